/*
 * Edits competition templates through the shared competition editor in template mode, changing
 * only the delete question.
 */
#include "TFestVorlagen.h"

TFestVorlagen::TFestVorlagen(const QString& datenbankName, QWidget* hauptfenster)
    : WettkampfEditor(Art::Vorlage, "TFestVorlagen", QStringLiteral("Definition der Wettkampf-Vorlagen"),
                      datenbankName, hauptfenster)
{
}

QString TFestVorlagen::LoeschFrage() const
{
    return QStringLiteral("Wollen Sie wirklich die Vorlage in der Datenbank löschen ?");
}
