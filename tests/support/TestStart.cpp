// Every test program's application starts with the fonts the programs set
// up, so that what a test measures and prints is what the office sees.
#include "ui/Schriften.h"

#include <QGuiApplication>

namespace {

void starte()
{
    // Programs without a GUI application draw no text.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        richteSchriftenEin();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(starte)
