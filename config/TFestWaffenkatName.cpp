/*
 * Keeps the names of the weapon categories. Its single key column is bound to one text field, and
 * a check refuses blank names before saving. These names fill the category list of the
 * category-assignment window.
 */
#include "TFestWaffenkatName.h"

#include "ui/SprachAnwendung.h"
#include "text/ProgrammSprache.h"

#include <QLineEdit>

namespace {

EditorTabelle kategorieNamenTabelle()
{
    // The name is both the only column and the key, and rows are listed alphabetically.
    return {.name = QStringLiteral("WaffenKategorieNamen"),
            .ordnung = QStringLiteral("Kategorie"),
            .felder = {EditorFeld::text(QStringLiteral("Kategorie"), 80, QStringLiteral("Kategorie")).alsSchluessel()}};
}

} // namespace

TFestWaffenkatName::TFestWaffenkatName(const QString& datenbankName, QWidget* hauptfenster)
    : EditorFenster("TFestWaffenkatName", QStringLiteral("Fest Waffenkategorie Name"), kategorieNamenTabelle(),
                    datenbankName, hauptfenster)
{
    // The field starts empty after clearing, because the bound default is an empty string.
    binde(textZeile("LabelKategorie", QStringLiteral("Kategorie"), "WaffenKategorie"), QStringLiteral("Kategorie"),
          QString());
}

bool TFestWaffenkatName::DatenOk()
{
    // Trimming means a name made only of blanks counts as empty.
    if (eingabe("WaffenKategorie").trimmed().isEmpty())
        return fehler(programmText(1180, QStringLiteral("Die Kategorie darf nicht leer sein")), QStringLiteral("WaffenKategorie"));
    return true;
}

void TFestWaffenkatName::ZeigeEigeneFelderInSpracheAn(const SprachTabelle& sprache)
{
    zeigeTitel(sprache, 1104);
    // Text 844 is the same label text the category-assignment window uses for its category field.
    wendeSpracheAn(this, sprache, {{844, "LabelKategorie"}});
}
