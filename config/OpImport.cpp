#include "OpImport.h"

#include "db/Database.h"
#include "db/SqlLiteral.h"

#include <QDir>

namespace OpImport {

namespace {

constexpr int felder = 28;
constexpr QChar trenner = QLatin1Char('\t');

// Numbers of the earlier version: anything else than an integer counts as the default.
qint64 zahl(const QString& feld, qint64 vorgabe)
{
    bool ok = false;
    const int wert = feld.toInt(&ok);
    return ok ? wert : vorgabe;
}

QString ja(const QString& feld)
{
    return sqlNumber(qint64(feld == QLatin1String("Y") ? 1 : 0));
}

QString werte(const QStringList& liste)
{
    return QStringLiteral("VALUES (") + liste.join(QStringLiteral(", ")) + QStringLiteral(") ;");
}

} // namespace

QStringList anweisungen(const QStringList& zeilen)
{
    QStringList ergebnis;
    for (int i = 1; i < zeilen.size(); ++i) {
        const ImportZeile zeile{dateiName, i + 1};
        const QStringList felderDerZeile = zeile.felder(zeilen.at(i), trenner, felder);
        // f(n) is field n as the file counts them.
        const auto f = [&felderDerZeile](int n) { return felderDerZeile.at(n - 1); };
        const auto t = [&f](int n) { return sqlText(f(n)); };
        zeile.pflicht(f(1), 1);
        zeile.hoechstens(f(1), 1, 20);
        const qint64 op = zahl(f(6), 0);
        const qint64 fs = zahl(f(7), 0);

        ergebnis.append(QStringLiteral("INSERT INTO SFSchuetzen (Nr, LizenzNr, MatrikelNr, Name, Vorname, VereinOrt, "
                                       "VereinName, Alterskat, Altersrang,  Einteilung, Grad, Dame, Jahrgang, PLZ, "
                                       "Ort, Strasse) ")
                        + werte({t(1), t(2), t(20), t(3), t(4), t(23), t(24), t(10), sqlNumber(zahl(f(11), 0)), t(15),
                                 t(16), ja(f(14)), sqlNumber(zahl(f(5), 55)), t(21), t(22), t(25)}));
        const QString resultatSpalten = QStringLiteral(
            "INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, DoppelNr, WaffenName, Distanz, Resultat, ");
        if (op > 0)
            ergebnis.append(resultatSpalten
                            + QStringLiteral(" StichNrProgramm, AK, AKGedruckt, Wiederholungen, Nuller) ")
                            + werte({t(1), sqlText(QStringLiteral("Obligatorisch")), sqlNumber(qint64(1)),
                                     sqlNumber(qint64(1)), t(8), sqlText(QStringLiteral("300 m")), sqlNumber(op),
                                     sqlNumber(qint64(0)), ja(f(17)), ja(f(18)), sqlNumber(zahl(f(28), 0)),
                                     sqlNumber(zahl(f(12), 0))}));
        if (fs > 0)
            ergebnis.append(resultatSpalten
                            + QStringLiteral(" StichNrProgramm, AK, AKGedruckt, AuszeichnungArt, FS18FigTreffer) ")
                            + werte({t(1), sqlText(QStringLiteral("Feldschiessen")), sqlNumber(qint64(2)),
                                     sqlNumber(qint64(1)), t(9), sqlText(QStringLiteral("300 m")), sqlNumber(fs),
                                     sqlNumber(qint64(0)), ja(f(26)), ja(f(27)),
                                     sqlText(f(19) == QLatin1String("Y") ? QStringLiteral("KA") : QString()),
                                     ja(f(13))}));
    }
    return ergebnis;
}

int importiere(Database& db, const QString& ordner)
{
    const QStringList zeilen = ImportDatei::lese(QDir(ordner).filePath(dateiName));
    const QStringList liste = anweisungen(zeilen);
    if (!liste.isEmpty())
        db.executeAll(liste);
    return std::max(0, int(zeilen.size()) - 1);
}

} // namespace OpImport
