/*
 * Creates the settings dialog, owned by the main window, with its bilingual window title.
 */
#include "TFSEinstellungen.h"

TFSEinstellungen::TFSEinstellungen(QWidget* hauptfenster)
    : QDialog(hauptfenster)
{
    setObjectName(QStringLiteral("TFSEinstellungen"));
    setWindowTitle(QStringLiteral("Einstellungen und Sonstiges / Paramètres et divers"));
}
