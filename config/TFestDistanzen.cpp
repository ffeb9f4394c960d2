/*
 * Edits the table Distanzen through the shared editor window. The table description has one key
 * column of width 10, the constructor binds one text line to it, and DatenOk stops the save of a
 * blank name.
 */
#include "TFestDistanzen.h"

#include "ui/SprachAnwendung.h"
#include "text/ProgrammSprache.h"

#include <QLineEdit>

namespace {

EditorTabelle distanzTabelle()
{
    return {.name = QStringLiteral("Distanzen"),
            .ordnung = QStringLiteral("Distanz"),
            .felder = {EditorFeld::text(QStringLiteral("Distanz"), 10, QStringLiteral("Distanz")).alsSchluessel()}};
}

} // namespace

TFestDistanzen::TFestDistanzen(const QString& datenbankName, QWidget* hauptfenster)
    : EditorFenster("TFestDistanzen", QStringLiteral("Definition der Distanzen"), distanzTabelle(), datenbankName,
                    hauptfenster)
{
    binde(textZeile("LabelDistanz", QStringLiteral("Distanz"), "Distanz"), QStringLiteral("Distanz"), QString());
}

bool TFestDistanzen::DatenOk()
{
    // Trimming first makes a name of blanks only, e.g. "  ", count as empty too.
    if (eingabe("Distanz").trimmed().isEmpty())
        return fehler(programmText(1171, QStringLiteral("Die Distanz darf nicht leer sein")), QStringLiteral("Distanz"));
    return true;
}

void TFestDistanzen::ZeigeEigeneFelderInSpracheAn(const SprachTabelle& sprache)
{
    zeigeTitel(sprache, 1095);
    wendeSpracheAn(this, sprache, {{776, "LabelDistanz"}});
}
