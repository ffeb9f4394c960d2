#include "AnzeigeStart.h"

#include "db/FirebirdEnvironment.h"
#include "ui/Dialoge.h"
#include "ui/KonsolenDialoge.h"
#include "ui/Schriften.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // A server shows no window; the list engine only needs fonts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    FirebirdEnvironment::prepare();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Anzeigetafel"));
    richteSchriftenEin();
    KonsolenDialoge dialoge;
    Dialoge::setzeAktuell(&dialoge);
    return AnzeigeStart::fuehreAus(QApplication::arguments());
}
