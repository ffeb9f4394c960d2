/*
 * Starts the application. Stop signals and the database environment are set up before the Qt
 * application exists; the main window is then created, given its help and shown, and the event
 * loop runs.
 */
#include "registrierung/TSFSchuetzen.h"
#include "start/VovaziduraradHilfe.h"

#include "db/FirebirdEnvironment.h"
#include "ui/Schriften.h"
#include "ui/SignalBeenden.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    // Before any thread starts: a stop signal must never reach the engine.
    fangeStoppSignaleAb();
    FirebirdEnvironment::prepare();
    QApplication app(argc, argv);
    richteSchriftenEin();
    QApplication::setApplicationName(QStringLiteral("Vovazidurarad"));
    TSFSchuetzen hauptfenster(QDir::currentPath());
    schliesseBeiSignal(&hauptfenster);
    // A failed FormCreate ends with exit code 1; a stop requested meanwhile closes the window and
    // ends with 0.
    if (!hauptfenster.FormCreate())
        return 1;
    if (stoppAngefordert()) {
        hauptfenster.close();
        return 0;
    }
    richteHilfeEin(hauptfenster);
    hauptfenster.show();
    return QApplication::exec();
}
