/*
 * Edits the group types in the table GruppenArten through the shared editor window. The
 * constructor lays out the mask and binds each control to its column. FuelleAuswahllisten fills
 * the competition box from StichDefinitionen and the three category boxes from
 * WaffenKategorieNamen. DatenOk hands five entries to pruefeGruppenArt and checks only the first
 * category, while LoeschenErlaubt allows a delete only when the competition box is filled.
 */
#include "TFestGruppenArt.h"

#include "DefinitionsPruefungen.h"
#include "Steuerelemente.h"

#include "ui/SprachAnwendung.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>

namespace {

// The key is the type name alone, so each name stands for one row, ordered by that name.
EditorTabelle gruppenArtenTabelle()
{
    return {.name = QStringLiteral("GruppenArten"),
            .ordnung = QStringLiteral("GruppenArtName"),
            .felder = {EditorFeld::text(QStringLiteral("GruppenArtName"), 40, QStringLiteral("Gruppen-Art")).alsSchluessel(),
                       EditorFeld::text(QStringLiteral("StichName"), 40, QStringLiteral("Stich-Name")),
                       EditorFeld::ganzzahl(QStringLiteral("AnzahlSchuetzen"), QStringLiteral("Anzahl Schützen")),
                       EditorFeld::ganzzahl(QStringLiteral("StreichResultate"), QStringLiteral("Streichresultate")),
                       EditorFeld::text(QStringLiteral("Kategorie1"), 80, QStringLiteral("1. Kategorie")),
                       EditorFeld::text(QStringLiteral("Kategorie2"), 80, QStringLiteral("2. Kategorie")),
                       EditorFeld::text(QStringLiteral("Kategorie3"), 80, QStringLiteral("3. Kategorie"))}};
}

// These serve both as object names of the three category boxes and as their column names, so the
// box at index n is bound to the column of the same name.
const char* const kategorieListen[] = {"Kategorie1", "Kategorie2", "Kategorie3"};

} // namespace

TFestGruppenArt::TFestGruppenArt(const QString& datenbankName, QWidget* hauptfenster)
    : EditorFenster("TFestGruppenArt", QStringLiteral("Definition der Gruppen-Arten"), gruppenArtenTabelle(),
                    datenbankName, hauptfenster)
{
    auto* name = textZeile("LabelGruppenArt", QStringLiteral("Gruppen-Art"), "GruppenArt");
    // rowCount is the first free row of the grid, so the competition box gets a new row with its
    // label in column 0 and the box in column 1.
    const int zeile = maske()->rowCount();
    maske()->addWidget(beschriftung(this, "LabelStichName", QStringLiteral("Stich-Name")), zeile, 0);
    auto* stich = neu<QComboBox>(this, "StichName");
    maske()->addWidget(stich, zeile, 1);
    auto* anzahl = textZeile("LabelAnzahlSchuetzen", QStringLiteral("Anzahl Schützen"), "AnzahlSchuetzen");
    auto* streich = textZeile("LabelStreichresultate", QStringLiteral("Streichresultate"), "Streichresultate");
    const char* labels[] = {"LabelKategorie1", "LabelKategorie2", "LabelKategorie3"};
    for (int nummer = 0; nummer < 3; ++nummer) {
        const int reihe = maske()->rowCount();
        // nummer + 1 numbers the labels from one: nummer 0 gives "1. Kategorie".
        maske()->addWidget(beschriftung(this, labels[nummer], QStringLiteral("%1. Kategorie").arg(nummer + 1)), reihe, 0);
        auto* kategorie = neu<QComboBox>(this, kategorieListen[nummer]);
        maske()->addWidget(kategorie, reihe, 1);
        binde(kategorie, QLatin1String(kategorieListen[nummer]), -1);
    }
    // The name line's object is GruppenArt while its column is GruppenArtName, so DatenOk reads it
    // under GruppenArt.
    binde(name, QStringLiteral("GruppenArtName"), QString());
    binde(stich, QStringLiteral("StichName"), -1);
    binde(anzahl, QStringLiteral("AnzahlSchuetzen"), QStringLiteral("5"));
    binde(streich, QStringLiteral("StreichResultate"), QStringLiteral("0"));
}

void TFestGruppenArt::FuelleAuswahllisten()
{
    fuelleAuswahl(steuerelement<QComboBox>(this, "StichName"),
                  spaltenWerte(QStringLiteral("SELECT StichName FROM StichDefinitionen ORDER BY StichName ;"),
                               QStringLiteral("StichName")));
    const QStringList kategorien = spaltenWerte(
        QStringLiteral("SELECT Kategorie FROM WaffenKategorieNamen ORDER BY Kategorie ;"), QStringLiteral("Kategorie"));
    fuelleAuswahl(steuerelement<QComboBox>(this, "Kategorie1"), kategorien);
    // The further categories are optional: an empty item takes a choice back.
    for (const char* optional : {"Kategorie2", "Kategorie3"})
        fuelleAuswahl(steuerelement<QComboBox>(this, optional), QStringList{QString()} + kategorien);
}

bool TFestGruppenArt::DatenOk()
{
    // Kategorie2 and Kategorie3 are not passed on, so their empty item passes the check. fehler
    // runs only when the check fails, and its result then becomes the answer of DatenOk.
    const Pruefergebnis ergebnis = pruefeGruppenArt(eingabe("GruppenArt"), eingabe("StichName"), eingabe("Kategorie1"),
                                                    eingabe("AnzahlSchuetzen"), eingabe("Streichresultate"));
    return ergebnis.ok() || fehler(ergebnis.meldung, ergebnis.feld);
}

// The key passed in is not looked at; only the current StichName box decides.
bool TFestGruppenArt::LoeschenErlaubt(const Werte&)
{
    // A type is deleted from a complete mask only, as it was loaded.
    return !eingabe("StichName").isEmpty();
}

void TFestGruppenArt::ZeigeEigeneFelderInSpracheAn(const SprachTabelle& sprache)
{
    zeigeTitel(sprache, 1098);
    wendeSpracheAn(this, sprache,
                   {{843, "LabelGruppenArt"},
                    {1007, "LabelStichName"},
                    {1008, "LabelAnzahlSchuetzen"},
                    {1062, "LabelStreichresultate"},
                    {1063, "LabelKategorie1"},
                    {1064, "LabelKategorie2"},
                    {1065, "LabelKategorie3"}});
}
