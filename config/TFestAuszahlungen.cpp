/*
 * Edits the payout table AuszahlungsDefinitionen on top of StichWaffenEditor, which supplies the
 * competition, distance and weapon fields. This form adds the point range, the amount and two
 * batch actions. Copying reads every row of the chosen competition, distance and weapon, turns
 * each into an UPDATE OR INSERT for the target weapon and runs the whole list in one call.
 * Deleting removes every row of the competition after a question. Both actions reload or clear the
 * form afterwards, whether or not the database reported an error.
 */
#include "TFestAuszahlungen.h"

#include "Steuerelemente.h"

#include "db/DatabaseError.h"
#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "ui/Dialoge.h"
#include "ui/SprachAnwendung.h"
#include "text/ProgrammSprache.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>

namespace {

EditorTabelle auszahlungsTabelle()
{
    // The key is competition, distance, weapon and first point. Rows are ordered by distance
    // first.
    return {.name = QStringLiteral("AuszahlungsDefinitionen"),
            .ordnung = QStringLiteral("Distanz, StichName, WaffenName, PunkteVon"),
            .felder = {EditorFeld::text(QStringLiteral("StichName"), 40, QStringLiteral("Stich")).alsSchluessel(),
                       EditorFeld::text(QStringLiteral("Distanz"), 10, QStringLiteral("Distanz")).alsSchluessel(),
                       EditorFeld::text(QStringLiteral("WaffenName"), 20, QStringLiteral("Waffe")).alsSchluessel(),
                       EditorFeld::ganzzahl(QStringLiteral("PunkteVon"), QStringLiteral("Punkte von")).alsSchluessel(),
                       EditorFeld::ganzzahl(QStringLiteral("PunkteBis"), QStringLiteral("bis")),
                       EditorFeld::dezimal(QStringLiteral("Auszahlung"), 2, 2, QStringLiteral("Auszahlung"))}};
}

// A stored number as a literal with the column's places; NULL stays NULL.
QString zahlLiteral(const QVariant& wert, int stellen)
{
    // A NULL column is copied as NULL rather than as 0. Any other value is formatted by sqlNumber
    // with the column's places: one for points, two for the amount.
    return wert.isNull() ? QStringLiteral("NULL") : sqlNumber(wert.toDouble(), stellen);
}

} // namespace

TFestAuszahlungen::TFestAuszahlungen(const QString& datenbankName, QWidget* hauptfenster)
    : StichWaffenEditor("TFestAuszahlungen", QStringLiteral("Definition der Auszahlungen"), auszahlungsTabelle(),
                        datenbankName, hauptfenster)
{
    QGridLayout* raster = maske();
    // Each row is added below those the base editor built, by asking the grid for its current row
    // count.
    int zeile = raster->rowCount();
    raster->addWidget(beschriftung(this, "LabelPunkteVon", QStringLiteral("Punkte von")), zeile, 0);
    auto* von = neu<QLineEdit>(this, "PunkteVon");
    raster->addWidget(von, zeile, 1);
    zeile = raster->rowCount();
    raster->addWidget(beschriftung(this, "LabelPunkteBis", QStringLiteral("bis")), zeile, 0);
    auto* bis = neu<QLineEdit>(this, "PunkteBis");
    raster->addWidget(bis, zeile, 1);
    zeile = raster->rowCount();
    raster->addWidget(beschriftung(this, "LabelAuszahlung", QStringLiteral("Auszahlung")), zeile, 0);
    auto* betrag = neu<QLineEdit>(this, "AuszahlungsBetrag");
    raster->addWidget(betrag, zeile, 1);
    raster->addWidget(beschriftung(this, "LabelFranken", QStringLiteral("Fr.")), zeile, 2);
    binde(von, QStringLiteral("PunkteVon"), QStringLiteral("0"));
    binde(bis, QStringLiteral("PunkteBis"), QStringLiteral("0"));
    binde(betrag, QStringLiteral("Auszahlung"), QStringLiteral("0.00"));

    zeile = raster->rowCount();
    auto* kopieren = knopf(this, "ButtonTabelleKopieren", QStringLiteral("Selbe Tabelle für folgende Waffe kopieren"));
    raster->addWidget(kopieren, zeile, 0);
    auto* zielWaffe = neu<QComboBox>(this, "CopyWaffe");
    raster->addWidget(zielWaffe, zeile, 1, 1, 2);
    // The list of target weapons follows the chosen distance through folgtDerDistanz.
    folgtDerDistanz(zielWaffe);
    auto* stichLoeschen = knopf(this, "ButtonStichLoeschen", QStringLiteral("Alle Einträge des Stichs löschen"));
    raster->addWidget(stichLoeschen, raster->rowCount(), 0, 1, 3);

    connect(kopieren, &QPushButton::clicked, this, &TFestAuszahlungen::ButtonTabelleKopierenClick);
    connect(stichLoeschen, &QPushButton::clicked, this, &TFestAuszahlungen::ButtonStichLoeschenClick);
}

bool TFestAuszahlungen::DatenOk()
{
    // The base class checks competition, distance and weapon first; only then are the three number
    // fields checked.
    if (!StichDistanzWaffeOk())
        return false;
    // eingabe looks up widget names, so the amount is read as AuszahlungsBetrag, while its column
    // is Auszahlung.
    for (const char* feld : {"PunkteVon", "PunkteBis", "AuszahlungsBetrag"})
        if (eingabe(feld).trimmed().isEmpty())
            return fehler(QStringLiteral("Punkte und Auszahlung dürfen nicht leer sein"), QLatin1String(feld));
    return true;
}

void TFestAuszahlungen::SetzeEigeneLeerwerte()
{
    // Clearing the form also clears the target, so each copy needs a target chosen anew.
    steuerelement<QComboBox>(this, "CopyWaffe")->setCurrentIndex(-1);
}

void TFestAuszahlungen::ButtonTabelleKopierenClick()
{
    const QString zielWaffe = eingabe("CopyWaffe");
    // If any source key or the target is empty, the click does nothing and shows no message.
    if (eingabe("StichName").isEmpty() || eingabe("Distanz").isEmpty() || eingabe("Waffe").isEmpty()
        || zielWaffe.isEmpty())
        return;
    const QString stich = sqlText(eingabe("StichName"));
    const QString distanz = sqlText(eingabe("Distanz"));
    try {
        QStringList anweisungen;
        {
            // The source query lives in its own block, so it is destroyed before the statements
            // run on the same database.
            SqlQuery quelle(datenbank());
            quelle.add(QStringLiteral("SELECT * FROM AuszahlungsDefinitionen WHERE StichName = %1 AND Distanz = %2 AND "
                                      "WaffenName = %3 ;")
                           .arg(stich, distanz, sqlText(eingabe("Waffe"))));
            quelle.open();
            while (quelle.next()) {
                const Zeile zeile = aktuelleZeile(quelle);
                // Competition and distance come from the form and the weapon from the target.
                // Points keep one place and the amount two. Target rows whose key matches are
                // updated, and target rows with no match stay.
                anweisungen.append(QStringLiteral("UPDATE OR INSERT INTO AuszahlungsDefinitionen (StichName, Distanz, "
                                                  "WaffenName, PunkteVon, PunkteBis, Auszahlung)\n"
                                                  "VALUES (%1, %2, %3, %4, %5, %6) ;")
                                       .arg(stich, distanz, sqlText(zielWaffe),
                                            zahlLiteral(zeile.value(QStringLiteral("PUNKTEVON")), 1),
                                            zahlLiteral(zeile.value(QStringLiteral("PUNKTEBIS")), 1),
                                            zahlLiteral(zeile.value(QStringLiteral("AUSZAHLUNG")), 2)));
            }
        }
        // The target gets the whole table or, when the database refuses a row, none of it.
        datenbank().executeAll(anweisungen);
    } catch (const DatabaseError& fehler) {
        Dialoge::aktuell().datenbankFehler(fehler);
    }
    // The reload also runs after an error, so the form shows what the table holds now.
    InitDaten();
}

void TFestAuszahlungen::ButtonStichLoeschenClick()
{
    const QString stich = eingabe("StichName");
    // The question is asked only when a competition is entered. The delete filters on the
    // competition alone, so it covers every distance and weapon.
    if (stich.isEmpty()
        || !Dialoge::aktuell().frage(programmText(998, QStringLiteral("Wollen Sie wirklich alle Auszahlungs-Definitionen dieses Stichs löschen ?"))))
        return;
    try {
        fuehreAus({QStringLiteral("DELETE FROM AuszahlungsDefinitionen WHERE StichName = %1 ;").arg(sqlText(stich))});
    } catch (const DatabaseError& fehler) {
        Dialoge::aktuell().datenbankFehler(fehler);
    }
    ButtonClearClick();
}

void TFestAuszahlungen::ZeigeEigeneFelderInSpracheAn(const SprachTabelle& sprache)
{
    zeigeTitel(sprache, 1094);
    // The base editor's texts are applied first, then this form's own labels.
    StichWaffenEditor::ZeigeEigeneFelderInSpracheAn(sprache);
    wendeSpracheAn(this, sprache,
                   {{1059, "LabelPunkteVon"},
                    {1002, "LabelPunkteBis"},
                    {475, "LabelAuszahlung"},
                    {1060, "ButtonTabelleKopieren"},
                    {1061, "ButtonStichLoeschen"}});
}
