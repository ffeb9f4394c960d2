// The desk of the crash test: loads shooter 11 and saves him in a loop, each
// F5 giving his street, both results and so his total the values of one
// round, and prints the round once its save has returned.
#include "SkriptDialoge.h"
#include "StichTestHilfen.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3)
        return 2;
    SkriptDialoge dialoge;
    auto fenster = starteVovazidurarad(args.at(1));
    if (!fenster)
        return 3;
    fenster->show();
    feld(fenster.get(), "SchuetzeNr")->setText(QStringLiteral("11"));
    fenster->SucheSchuetzeMitNr();
    QTextStream out(stdout);
    for (qint64 runde = args.at(2).toLongLong();; ++runde) {
        feld(fenster.get(), "SchuetzeStrasse")->setText(QString::number(runde));
        for (int nr = 1; nr <= 2; ++nr)
            stichFeld(fenster.get(), nr, "Resultat")->setText(QString::number(runde % 50 + 1));
        fenster->ButtonSpeichernClick();
        if (!dialoge.fehlerTexte.isEmpty()) {
            out << "FEHLER " << dialoge.fehlerTexte.join(QLatin1Char('|')) << Qt::endl;
            return 1;
        }
        out << runde << Qt::endl;
    }
}
