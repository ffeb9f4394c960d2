// The other program of the start benchmark: the event program or Planwerk,
// their real windows offscreen, on a festival folder. Prints "bereit" once its
// main window is shown and runs until its standard input closes, ending as the
// program ends, its connections closed. With "speichert" the
// event program stays in the middle of a save: a shooter's row written, the
// transaction open, as while an F5 waits for the operator's answer.
#include "PlanwerkHauptfenster.h"
#include "registrierung/TSFSchuetzen.h"
#include "start/VovaziduraradStart.h"

#include "db/Database.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3)
        return 2;
    const QString ordner = args.at(1);
    const bool speichert = args.value(3) == QLatin1String("speichert");
    std::unique_ptr<QWidget> fenster;
    std::unique_ptr<TransactionScope> speicherung;
    if (args.at(2) == QLatin1String("planwerk")) {
        auto planwerk = std::make_unique<PlanwerkHauptfenster>(ordner);
        if (!planwerk->FormCreate())
            return 3;
        fenster = std::move(planwerk);
    } else {
        auto desk = starteVovazidurarad(ordner);
        if (!desk)
            return 3;
        if (speichert) {
            speicherung = std::make_unique<TransactionScope>(desk->datenbank());
            desk->datenbank().execute(
                QStringLiteral("UPDATE SFSchuetzen SET Strasse = 'in Arbeit' WHERE Nr = (SELECT MIN(Nr) FROM SFSchuetzen)"));
        }
        fenster = std::move(desk);
    }
    QSocketNotifier eingabe(0, QSocketNotifier::Read);
    QObject::connect(&eingabe, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    fenster->show();
    QCoreApplication::processEvents();
    QTextStream(stdout) << "bereit" << Qt::endl;
    return QApplication::exec();
}
