// Every test program's application starts with the fonts the programs set
// up, so that what a test measures and prints is what the office sees, and
// with settings (window places) of its own that vanish when it ends: no test
// sees what another test or the machine's user left.
#include "ui/Schriften.h"

#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>

namespace {

void starte()
{
    static QTemporaryDir einstellungen;
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (const QSettings::Scope bereich : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, bereich, einstellungen.path());
    // Programs without a GUI application draw no text.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        richteSchriftenEin();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(starte)
