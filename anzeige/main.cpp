#include "AnzeigeStart.h"

#include "db/FirebirdEnvironment.h"
#include "ui/Dialoge.h"
#include "ui/KonsolenDialoge.h"
#include "ui/Schriften.h"
#include "ui/SignalBeenden.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    // Before any thread starts: a stop signal must never reach the engine.
    fangeStoppSignaleAb();
    // A server shows no window; the list engine only needs fonts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    FirebirdEnvironment::prepare();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Anzeigetafel"));
    richteSchriftenEin();
    // SIGTERM and SIGINT end the event loop through this widget, never shown.
    QWidget signalEmpfaenger;
    schliesseBeiSignal(&signalEmpfaenger);
    KonsolenDialoge dialoge;
    Dialoge::setzeAktuell(&dialoge);
    return AnzeigeStart::fuehreAus(QApplication::arguments());
}
