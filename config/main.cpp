#include "PlanwerkHauptfenster.h"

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
    QApplication::setApplicationName(QStringLiteral("Planwerk"));
    PlanwerkHauptfenster hauptfenster(QDir::currentPath());
    // Before the first connection: an engine that finds the signals taken
    // leaves them alone; taken after it, closing the connections never ends.
    schliesseBeiSignal(&hauptfenster);
    if (!hauptfenster.FormCreate())
        return 1;
    hauptfenster.show();
    return QApplication::exec();
}
