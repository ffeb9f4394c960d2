/*
 * Builds a hidden top-level window under the main window with name and caption.
 */
#include "ui/FensterHuelle.h"

FensterHuelle::FensterHuelle(const QString& name, const QString& titel, QWidget* hauptfenster)
    : QWidget(hauptfenster, Qt::Window)
{
    setObjectName(name);
    setWindowTitle(titel);
    hide();
}
