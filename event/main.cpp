#include "registrierung/TSFSchuetzen.h"

#include "db/FirebirdEnvironment.h"
#include "ui/Schriften.h"
#include "ui/SignalBeenden.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    FirebirdEnvironment::prepare();
    QApplication app(argc, argv);
    richteSchriftenEin();
    QApplication::setApplicationName(QStringLiteral("Vovazidurarad"));
    TSFSchuetzen hauptfenster(QDir::currentPath());
    // Before the first connection, so the engine's own handlers do not win.
    schliesseBeiSignal(&hauptfenster);
    if (!hauptfenster.FormCreate())
        return 1;
    hauptfenster.show();
    return QApplication::exec();
}
