#include "PlanwerkHauptfenster.h"

#include "db/FirebirdEnvironment.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    FirebirdEnvironment::prepare();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Planwerk"));
    PlanwerkHauptfenster hauptfenster;
    hauptfenster.show();
    return QApplication::exec();
}
