/*
 * Edits the age categories in the table Alterskategorien: code, name, age range, sort order and
 * direction, with rows ordered by AlterVon. Widgets are bound to columns with the defaults used
 * for a new row. DatenOk passes the four main entries to pruefeAlterskategorie and reports its
 * message on the field it names.
 */
#include "TFestAlterskat.h"

#include "DefinitionsPruefungen.h"
#include "Steuerelemente.h"

#include "ui/SprachAnwendung.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>

namespace {

EditorTabelle alterskategorienTabelle()
{
    return {.name = QStringLiteral("Alterskategorien"),
            .ordnung = QStringLiteral("AlterVon"),
            .felder = {EditorFeld::text(QStringLiteral("Alterskat"), 10, QStringLiteral("Alterskategorie")).alsSchluessel(),
                       EditorFeld::text(QStringLiteral("AlterskatName"), 40, QStringLiteral("Name")),
                       EditorFeld::ganzzahl(QStringLiteral("AlterVon"), QStringLiteral("Alter von")),
                       EditorFeld::ganzzahl(QStringLiteral("AlterBis"), QStringLiteral("bis")),
                       EditorFeld::ganzzahl(QStringLiteral("SortierReihenfolge"), QStringLiteral("Sortier-Reihenfolge")),
                       EditorFeld::jaNein(QStringLiteral("SortierenAufwaerts"))}};
}

} // namespace

TFestAlterskat::TFestAlterskat(const QString& datenbankName, QWidget* hauptfenster)
    : EditorFenster("TFestAlterskat", QStringLiteral("Definition der Alterfskategorien"), alterskategorienTabelle(),
                    datenbankName, hauptfenster)
{
    auto* kategorie = textZeile("LabelAlterskategorie", QStringLiteral("Alterskategorie"), "Alterskategorie");
    auto* name = textZeile("LabelAlterskatName", QStringLiteral("Name"), "AlterskatName");
    auto* von = textZeile("LabelAlterVon", QStringLiteral("Alter von"), "AlterVon");
    auto* bis = textZeile("LabelAlterBis", QStringLiteral("bis"), "AlterBis");
    auto* reihenfolge = textZeile("LabelSortierReihenfolge", QStringLiteral("Sortier-Reihenfolge"), "SortierReihenfolge");
    // The age limits and the sort order accept only digits as they are typed, before DatenOk sees
    // them.
    for (QLineEdit* zahl : {von, bis, reihenfolge})
        nurZiffern(zahl);
    auto* aufwaerts = neu<QCheckBox>(this, "CheckBoxAufwaertsSortieren");
    aufwaerts->setText(QStringLiteral("Aufwaerts Sortieren"));
    // The check box has no label and sits in column 1 of a new row, below the edit fields.
    maske()->addWidget(aufwaerts, maske()->rowCount(), 1);

    // Binding comes after every widget exists. A new row starts with sort order 1 and ascending
    // checked, while both age fields start empty.
    binde(kategorie, QStringLiteral("Alterskat"), QString());
    binde(name, QStringLiteral("AlterskatName"), QString());
    binde(von, QStringLiteral("AlterVon"), QString());
    binde(bis, QStringLiteral("AlterBis"), QString());
    binde(reihenfolge, QStringLiteral("SortierReihenfolge"), QStringLiteral("1"));
    binde(aufwaerts, QStringLiteral("SortierenAufwaerts"), true);
}

bool TFestAlterskat::DatenOk()
{
    // The sort order and its direction are not part of this check.
    const Pruefergebnis ergebnis = pruefeAlterskategorie(eingabe("Alterskategorie"), eingabe("AlterskatName"),
                                                         eingabe("AlterVon"), eingabe("AlterBis"));
    // Returns true when the check passes. Otherwise fehler shows the message on the named field,
    // and its result is returned.
    return ergebnis.ok() || fehler(ergebnis.meldung, ergebnis.feld);
}

void TFestAlterskat::ZeigeEigeneFelderInSpracheAn(const SprachTabelle& sprache)
{
    zeigeTitel(sprache, 1097);
    wendeSpracheAn(this, sprache,
                   {{1004, "LabelAlterskategorie"},
                    {1003, "LabelAlterskatName"},
                    {1070, "LabelAlterVon"},
                    {1002, "LabelAlterBis"},
                    {1071, "LabelSortierReihenfolge"},
                    {1072, "CheckBoxAufwaertsSortieren"}});
}
