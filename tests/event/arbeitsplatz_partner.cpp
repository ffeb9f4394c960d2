// One desk of the several-desk tests: the event program's real windows,
// offscreen, on a working folder whose settings name the office server.
// Registers `anzahl` new shooters, each with a result in competitions 1-3,
// and prints each saved shooter's number, or the message that stopped him.
#include "SkriptDialoge.h"
#include "StichTestHilfen.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4)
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
    for (int i = 1; i <= anzahl; ++i) {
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
