/*
 * Edits the rule of a mandatory-result table for each category in PflichtTabellen. The constructor
 * builds the mask, binds each field to its column with a default, and hides the D-participant
 * controls, which are still bound and stored. The grid lists the categories of the table name that
 * ZeigeTabelle set. Saving passes DatenOk, which checks and then writes back the normalised
 * values. The entries button emits a signal with the table and category. A deletion removes the
 * category row together with its bands.
 */
#include "TFestPflichtTab.h"

#include "DefinitionsPruefungen.h"
#include "Steuerelemente.h"

#include "db/SqlLiteral.h"
#include "ui/SprachAnwendung.h"

#include <QGridLayout>
#include <QLineEdit>

namespace {

EditorTabelle pflichtTabellenTabelle()
{
    // Table name and category form the key, and rows are stored by update-or-insert.
    return {.name = QStringLiteral("PflichtTabellen"),
            .ordnung = QStringLiteral("Kategorie"),
            .felder = {EditorFeld::text(QStringLiteral("TabelleName"), 40, QStringLiteral("Tabellenname")).alsSchluessel(),
                       EditorFeld::ganzzahl(QStringLiteral("Kategorie"), QStringLiteral("Kategorie")).alsSchluessel(),
                       EditorFeld::ganzzahl(QStringLiteral("MinPflichtRes"), QStringLiteral("Minimale Anzahl Pflichtresultate")),
                       EditorFeld::ganzzahl(QStringLiteral("EinResProWeitereA"), QStringLiteral("1 weiteres Pflichtresultat pro")),
                       EditorFeld::ganzzahl(QStringLiteral("EinResProWeitereD"), QStringLiteral("Teilnehmer (für Kat. D)")),
                       EditorFeld::dezimal(QStringLiteral("ProzNichtPflicht"), 1, 1, QStringLiteral("% der Nicht-Pflichtresultate"))},
            .speicherart = Speicherart::UpdateOrInsert};
}

} // namespace

TFestPflichtTab::TFestPflichtTab(const QString& datenbankName, QWidget* hauptfenster)
    : EditorFenster("TFestPflichtTab", QStringLiteral("Pflichttabelle der Kategorie"), pflichtTabellenTabelle(),
                    datenbankName, hauptfenster)
{
    auto* name = textZeile("LabelTabelleName", QStringLiteral("Tabellenname"), "TabelleName");
    // Read-only because ZeigeTabelle supplies the name, and the grid query filters on it.
    name->setReadOnly(true);
    auto* kategorie = textZeile("LabelKategorie", QStringLiteral("Kategorie"), "Kategorie");
    auto* minimum = textZeile("LabelMinPflichtRes", QStringLiteral("Minimale Anzahl Pflichtresultate"), "MinPflichtRes");
    QGridLayout* raster = maske();
    // The heading takes a new row below the fields so far and spans all three columns.
    raster->addWidget(beschriftung(this, "LabelNachTabelle", QStringLiteral("Nach dem Ende der Tabelle gilt:")),
                      raster->rowCount(), 0, 1, 3);
    auto* weitereA = textZeile("LabelWeitereA", QStringLiteral("1 weiteres Pflichtresultat pro"), "EinResProWeitereA");
    // rowCount() - 1 puts the unit label in the third column of the row that textZeile has just
    // added.
    raster->addWidget(beschriftung(this, "LabelTeilnehmerA", QStringLiteral("Teilnehmer")), raster->rowCount() - 1, 2);
    // Kept in the table for a second participant count that no computation uses.
    auto* weitereD = textZeile("LabelWeitereD", QStringLiteral("1 weiteres Pflichtresultat pro"), "EinResProWeitereD");
    raster->addWidget(beschriftung(this, "LabelTeilnehmerD",
                                   QStringLiteral("Teilnehmer (für Kat. D, nur wenn Kategorien unterschiedlich)")),
                      raster->rowCount() - 1, 2);
    // The D fields stay bound, so a new row still stores their default "0".
    for (const char* versteckt : {"LabelWeitereD", "EinResProWeitereD", "LabelTeilnehmerD"})
        steuerelement<QWidget>(this, versteckt)->hide();
    auto* prozent = textZeile("LabelProzNichtPflicht", QStringLiteral("% der Nicht-Pflichtresultate"), "ProzNichtPflicht");

    // The defaults are none for the name, "1" for the visible numbers and "0" for the hidden D
    // count.
    binde(name, QStringLiteral("TabelleName"), QVariant());
    binde(kategorie, QStringLiteral("Kategorie"), QStringLiteral("1"));
    binde(minimum, QStringLiteral("MinPflichtRes"), QStringLiteral("1"));
    binde(weitereA, QStringLiteral("EinResProWeitereA"), QStringLiteral("1"));
    binde(weitereD, QStringLiteral("EinResProWeitereD"), QStringLiteral("0"));
    binde(prozent, QStringLiteral("ProzNichtPflicht"), QStringLiteral("1"));
    setzeVersteckteSpalten({QStringLiteral("TabelleName"), QStringLiteral("EinResProWeitereD")});

    auto* eintraege = knopf(this, "ButtonEintraege", QStringLiteral("Tabelleneinträge definieren / ändern"));
    raster->addWidget(eintraege, raster->rowCount(), 0, 1, 3);
    connect(eintraege, &QPushButton::clicked, this, &TFestPflichtTab::ButtonEintraegeClick);
}

void TFestPflichtTab::ZeigeTabelle(const QString& tabelleName)
{
    // Sets the name first so that the grid shown next lists only that table's categories.
    setzeText("TabelleName", tabelleName);
    zeigeVorne();
}

QStringList TFestPflichtTab::GridAbfrage() const
{
    // The name is quoted with sqlText, and the rows are ordered by category.
    return {QStringLiteral("SELECT * FROM PflichtTabellen WHERE TabelleName = %1").arg(sqlText(eingabe("TabelleName"))),
            QStringLiteral("ORDER BY Kategorie ;")};
}

bool TFestPflichtTab::DatenOk()
{
    // Collects the raw text of every field, hidden ones included, for the check.
    const PflichtKategorieEingabe getippt{.tabelleName = eingabe("TabelleName"),
                                          .kategorie = eingabe("Kategorie"),
                                          .minPflichtRes = eingabe("MinPflichtRes"),
                                          .einResProWeitereA = eingabe("EinResProWeitereA"),
                                          .einResProWeitereD = eingabe("EinResProWeitereD"),
                                          .prozNichtPflicht = eingabe("ProzNichtPflicht")};
    const Pruefergebnis ergebnis = pruefePflichtKategorie(getippt);
    if (!ergebnis.ok())
        return fehler(ergebnis.meldung, ergebnis.feld);
    // Only after the check passes, the normalised values replace the typed text, so what is stored
    // is the normalised form.
    const PflichtKategorieEingabe normiert = normierePflichtKategorie(getippt);
    setzeText("Kategorie", normiert.kategorie);
    setzeText("MinPflichtRes", normiert.minPflichtRes);
    setzeText("EinResProWeitereA", normiert.einResProWeitereA);
    setzeText("EinResProWeitereD", normiert.einResProWeitereD);
    setzeText("ProzNichtPflicht", normiert.prozNichtPflicht);
    return true;
}

void TFestPflichtTab::ButtonEintraegeClick()
{
    // Validates first, so the signal carries the checked and normalised category, converted with
    // toInt.
    if (DatenOk())
        emit eintraegeZeigen(eingabe("TabelleName"), eingabe("Kategorie").toInt());
}

void TFestPflichtTab::NormiereLoeschSchluessel()
{
    // A category that is not an integer becomes 0, so the deletion key is always a number.
    setzeText("Kategorie", QString::number(ganzzahlOderErsatz(eingabe("Kategorie"), 0)));
}

QString TFestPflichtTab::LoeschFrage() const
{
    return QStringLiteral("Wollen Sie die Tabelle ") + eingabe("Kategorie") + QStringLiteral(" wirklich löschen ?");
}

QList<QStringList> TFestPflichtTab::LoeschAnweisungen(const Werte& schluessel) const
{
    // Both deletes share the condition, removing the category's rule and every band of that table
    // and category.
    const QString bedingung = QStringLiteral("WHERE TabelleName = %1 AND Kategorie = %2 ;")
                                  .arg(schluessel.value(QStringLiteral("TabelleName")),
                                       schluessel.value(QStringLiteral("Kategorie")));
    return {{QStringLiteral("DELETE FROM PflichtTabellen"), bedingung},
            {QStringLiteral("DELETE FROM PflichtTabellenEintraege"), bedingung}};
}

void TFestPflichtTab::ZeigeEigeneFelderInSpracheAn(const SprachTabelle& sprache)
{
    // Language entry 1101 gives the title, and the other entries relabel the visible labels and
    // the button.
    zeigeTitel(sprache, 1101);
    wendeSpracheAn(this, sprache,
                   {{1005, "LabelTabelleName"},
                    {844, "LabelKategorie"},
                    {1073, "LabelMinPflichtRes"},
                    {1074, "LabelNachTabelle"},
                    {1075, "LabelWeitereA"},
                    {1076, "LabelTeilnehmerA"},
                    {1077, "LabelProzNichtPflicht"},
                    {1078, "ButtonEintraege"}});
}
