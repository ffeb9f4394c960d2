// Creates a demo festival in a working folder (default: the current one)
// when its festival database is missing; an existing festival is left alone.
// Runs the event program's windows unseen, without any dialog to answer.
//
//   ErstelleDemoFest [--issf | --feldschiessen] [FOLDER]
#include "start/DemoFest.h"

#include "db/DatabaseError.h"
#include "db/FirebirdEnvironment.h"
#include "ui/KonsolenDialoge.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

namespace {

// The unseen windows' platform notes (raise() and the like) are of no use to
// whoever runs the tool; its own errors are reported through the dialogs.
void nurKritisches(QtMsgType art, const QMessageLogContext&, const QString& text)
{
    if (art == QtCriticalMsg || art == QtFatalMsg)
        QTextStream(stderr) << text << '\n';
}

} // namespace

int main(int argc, char* argv[])
{
    qInstallMessageHandler(nurKritisches);
    FirebirdEnvironment::prepare();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList argumente = QCoreApplication::arguments().mid(1);
    DemoFest::Art art = DemoFest::Art::Fest;
    if (!argumente.isEmpty() && argumente.first() == QLatin1String("--issf"))
        art = DemoFest::Art::Issf;
    else if (!argumente.isEmpty() && argumente.first() == QLatin1String("--feldschiessen"))
        art = DemoFest::Art::Feldschiessen;
    if (art != DemoFest::Art::Fest)
        argumente.removeFirst();
    if (argumente.size() > 1 || (!argumente.isEmpty() && argumente.first().startsWith(QLatin1String("--")))) {
        QTextStream(stderr) << "Aufruf: ErstelleDemoFest [--issf | --feldschiessen] [Ordner]\n";
        return 2;
    }
    const QString ordner = QDir(argumente.isEmpty() ? QDir::currentPath() : argumente.first()).absolutePath();
    KonsolenDialoge dialoge;
    Dialoge::setzeAktuell(&dialoge);
    QTextStream out(stdout);
    try {
        if (!DemoFest::erstelle(ordner, art)) {
            out << "Im Ordner " << ordner << " gibt es schon ein Schützenfest.\n";
            return 0;
        }
    } catch (const DatabaseError& fehler) {
        QTextStream(stderr) << fehler.message() << '\n';
        return 1;
    }
    out << "Demo-Schützenfest in " << ordner << " erstellt.\n";
    return dialoge.anzahlFehler() == 0 ? 0 : 1;
}
