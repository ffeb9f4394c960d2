#include "TSFSchuetzen.h"
#include "VovaziduraradStart.h"

#include "db/FirebirdEnvironment.h"
#include "ui/SignalBeenden.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    FirebirdEnvironment::prepare();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vovazidurarad"));
    auto hauptfenster = starteVovazidurarad(QDir::currentPath());
    if (!hauptfenster)
        return 1;
    schliesseBeiSignal(hauptfenster.get());
    hauptfenster->show();
    return QApplication::exec();
}
