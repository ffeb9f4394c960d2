// One desk of the several-desk tests: the event program's real windows,
// offscreen, on a working folder whose settings name the office server.
// Registers `anzahl` new shooters, each with a result in competitions 1-3,
// and prints each saved shooter's number, or the message that stopped him.
// With the numbers of shooters after `anzahl`, it saves those shooters again
// and again instead (a changed street each time), `anzahl` rounds, printing
// each save's milliseconds, as another desk working on the same shooters.
#include "SkriptDialoge.h"
#include "StichTestHilfen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4)
        return 2;
    const QString platz = args.at(2);
    const int anzahl = args.at(3).toInt();
    SkriptDialoge dialoge;
    QTextStream out(stdout);
    auto fenster = starteVovazidurarad(args.at(1));
    if (!fenster) {
        out << "FEHLER " << dialoge.fehlerTexte.join(QLatin1Char('|')) << Qt::endl;
        return 3;
    }
    fenster->show();
    const QStringList nummern = args.mid(4);
    for (int runde = 1; !nummern.isEmpty() && runde <= anzahl; ++runde) {
        for (const QString& nr : nummern) {
            dialoge.leeren();
            for (int n = 0; n < 5; ++n)
                dialoge.antworten.enqueue(true);
            feld(fenster.get(), "SchuetzeNr")->setText(nr);
            fenster->SucheSchuetzeMitNr();
            feld(fenster.get(), "SchuetzeStrasse")->setText(QStringLiteral("Platz %1 Runde %2").arg(platz).arg(runde));
            QElapsedTimer uhr;
            uhr.start();
            fenster->ButtonSpeichernClick();
            out << uhr.elapsed() << (dialoge.fehlerTexte.isEmpty() ? "" : " FEHLER") << Qt::endl;
        }
    }
    for (int i = 1; nummern.isEmpty() && i <= anzahl; ++i) {
        dialoge.leeren();
        // A desk asked to try again does so.
        for (int n = 0; n < 5; ++n)
            dialoge.antworten.enqueue(true);
        fenster->ButtonLeerenClick();
        fuelleSchuetze(fenster.get(), QStringLiteral("Platz") + platz, QStringLiteral("Schütze %1").arg(i),
                       QStringLiteral("1980"));
        for (int nr = 1; nr <= 3; ++nr) {
            tickeStich(fenster.get(), nr);
            waehleWaffe(fenster.get(), nr, QStringLiteral("Stgw-90"));
            stichFeld(fenster.get(), nr, "Resultat")->setText(QString::number(i % 50 + nr));
        }
        fenster->ButtonSpeichernClick();
        if (!dialoge.fehlerTexte.isEmpty())
            out << "FEHLER " << dialoge.fehlerTexte.join(QLatin1Char('|')) << Qt::endl;
        else
            out << feld(fenster.get(), "SchuetzeNr")->text() << Qt::endl;
    }
    return 0;
}
