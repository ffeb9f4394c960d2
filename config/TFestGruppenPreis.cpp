/*
 * Edits the group prices in the table GruppenPreise, one row per group type, category and first
 * rank. The constructor lays out two choice boxes, three text lines, a button that empties the
 * whole table and a wrapped hint. FuelleAuswahllisten fills the boxes from GruppenArten and
 * WaffenKategorieNamen, and DatenOk hands all five entries to pruefeGruppenPreis. The table asks
 * for the UpdateOrInsert way of saving.
 */
#include "TFestGruppenPreis.h"

#include "DefinitionsPruefungen.h"
#include "Steuerelemente.h"

#include "db/DatabaseError.h"
#include "ui/Dialoge.h"
#include "ui/SprachAnwendung.h"
#include "text/ProgrammSprache.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>

namespace {

EditorTabelle gruppenPreiseTabelle()
{
    // RangVon is the third key column, so one type and category can hold several rank ranges, e.g.
    // ranks 1 to 3 and 4 to 10 as two rows told apart by RangVon 1 and 4.
    return {.name = QStringLiteral("GruppenPreise"),
            .ordnung = QStringLiteral("GruppenArtName, GruppenKategorie, RangVon"),
            .felder = {EditorFeld::text(QStringLiteral("GruppenArtName"), 40, QStringLiteral("Gruppen-Art")).alsSchluessel(),
                       EditorFeld::text(QStringLiteral("GruppenKategorie"), 80, QStringLiteral("Kategorie")).alsSchluessel(),
                       EditorFeld::ganzzahl(QStringLiteral("RangVon"), QStringLiteral("Rang von")).alsSchluessel(),
                       EditorFeld::ganzzahl(QStringLiteral("RangBis"), QStringLiteral("bis")),
                       EditorFeld::text(QStringLiteral("GruppenPreis"), 40, QStringLiteral("Gruppen-Preis"))},
            .speicherart = Speicherart::UpdateOrInsert};
}

} // namespace

TFestGruppenPreis::TFestGruppenPreis(const QString& datenbankName, QWidget* hauptfenster)
    : EditorFenster("TFestGruppenPreis", QStringLiteral("Definition der Gruppen-Preise"), gruppenPreiseTabelle(),
                    datenbankName, hauptfenster)
{
    // Each pair holds the label's and the box's object name; texte holds the label text at the
    // same index.
    const std::pair<const char*, const char*> listen[] = {{"LabelGruppenArt", "GruppenArt"},
                                                          {"LabelKategorie", "Kategorie"}};
    const QString texte[] = {QStringLiteral("Gruppen-Art"), QStringLiteral("Kategorie")};
    for (int nummer = 0; nummer < 2; ++nummer) {
        const int zeile = maske()->rowCount();
        maske()->addWidget(beschriftung(this, listen[nummer].first, texte[nummer]), zeile, 0);
        maske()->addWidget(neu<QComboBox>(this, listen[nummer].second), zeile, 1);
    }
    auto* von = textZeile("LabelRangVon", QStringLiteral("Rang von"), "RangVon");
    auto* bis = textZeile("LabelRangBis", QStringLiteral("bis"), "RangBis");
    auto* preis = textZeile("LabelGruppenPreis", QStringLiteral("Gruppen-Preis (Text)"), "GruppenPreis");
    // The two boxes were made inside the loop without keeping a pointer, so they are found again
    // by object name.
    binde(steuerelement<QComboBox>(this, "GruppenArt"), QStringLiteral("GruppenArtName"), -1);
    binde(steuerelement<QComboBox>(this, "Kategorie"), QStringLiteral("GruppenKategorie"), -1);
    binde(von, QStringLiteral("RangVon"), QString());
    binde(bis, QStringLiteral("RangBis"), QString());
    binde(preis, QStringLiteral("GruppenPreis"), QString());

    auto* alleLoeschen = knopf(this, "ButtonAlleLoeschen", QStringLiteral("Alle Preise löschen"));
    // Row span 1 and column span 2 let the button stretch over both the label and the input
    // column; the hint below does the same.
    maske()->addWidget(alleLoeschen, maske()->rowCount(), 0, 1, 2);
    auto* hinweis = beschriftung(
        this, "LabelHinweis",
        QStringLiteral("In der Gruppen-Maske können sie die Preise zuweisen, indem Sie alle Gruppen neu rechnen lassen. "
                       "Wenn Sie hier keine Preise definieren, können Sie einzelne Preise in der Gruppen-Maske auch "
                       "manuell im Preis-Feld eingeben."));
    // Word wrap keeps the long hint inside the two columns instead of widening the window.
    hinweis->setWordWrap(true);
    maske()->addWidget(hinweis, maske()->rowCount(), 0, 1, 2);
    connect(alleLoeschen, &QPushButton::clicked, this, &TFestGruppenPreis::ButtonAlleLoeschenClick);
}

void TFestGruppenPreis::FuelleAuswahllisten()
{
    // Neither box gets an empty item; the type and the category are both key columns.
    fuelleAuswahl(steuerelement<QComboBox>(this, "GruppenArt"),
                  spaltenWerte(QStringLiteral("SELECT GruppenArtName FROM GruppenArten ORDER BY GruppenArtName ;"),
                               QStringLiteral("GruppenArtName")));
    fuelleAuswahl(steuerelement<QComboBox>(this, "Kategorie"),
                  spaltenWerte(QStringLiteral("SELECT Kategorie FROM WaffenKategorieNamen ORDER BY Kategorie ;"),
                               QStringLiteral("Kategorie")));
}

bool TFestGruppenPreis::DatenOk()
{
    const Pruefergebnis ergebnis = pruefeGruppenPreis(eingabe("GruppenArt"), eingabe("Kategorie"), eingabe("RangVon"),
                                                      eingabe("RangBis"), eingabe("GruppenPreis"));
    // fehler runs only when the check fails; its result then becomes the answer.
    return ergebnis.ok() || fehler(ergebnis.meldung, ergebnis.feld);
}

void TFestGruppenPreis::ButtonAlleLoeschenClick()
{
    // A no to the question ends here and leaves the table as it is.
    if (!Dialoge::aktuell().frage(programmText(999, QStringLiteral("Wollen Sie wirklich alle Gruppenpreise in der Datenbank löschen ?"))))
        return;
    try {
        // The single DELETE has no WHERE clause and removes the prices of every type and category.
        fuehreAus({QStringLiteral("DELETE FROM GruppenPreise ;")});
    } catch (const DatabaseError& fehler) {
        Dialoge::aktuell().datenbankFehler(fehler);
    }
    // This runs after both a successful and a failed delete, since it stands outside the try.
    ButtonClearClick();
}

void TFestGruppenPreis::ZeigeEigeneFelderInSpracheAn(const SprachTabelle& sprache)
{
    zeigeTitel(sprache, 1099);
    wendeSpracheAn(this, sprache,
                   {{843, "LabelGruppenArt"},
                    {844, "LabelKategorie"},
                    {1066, "LabelRangVon"},
                    {1002, "LabelRangBis"},
                    {1067, "LabelGruppenPreis"},
                    {1068, "ButtonAlleLoeschen"},
                    {1069, "LabelHinweis"}});
}
