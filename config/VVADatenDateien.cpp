#include "VVADatenDateien.h"

#include <QDate>
#include <QHash>

#include <algorithm>

namespace VVADatenDateien {

namespace {

constexpr QChar trenner = QLatin1Char(';');
// The federation's export leaves out empty fields at the end of a record.
constexpr auto fehlendeLeer = ImportZeile::FehlendeFelder::Leer;
constexpr int vereinsFelder = 13;
constexpr int schuetzenFelder = 12;
// Field numbers (1-based) of the categories in the column order of VVAVereine.
constexpr int kategorieFelder[] = {8, 11, 12, 9, 10, 13};

// The category fields that make a club take part in a discipline.
QList<int> teilnahmeFelder(const QString& distanz)
{
    static const QHash<QString, QList<int>> felder{
        {QStringLiteral("300m"), {8}},       {QStringLiteral("50/25m Pistole"), {11, 12}},
        {QStringLiteral("50m KK"), {9}},     {QStringLiteral("10m Gewehr"), {10}},
        {QStringLiteral("10m Pistole"), {13}},
    };
    return felder.value(distanz);
}

// "dd.mm.yyyy" and a day of the calendar; by hand, as the format parser is slow
// for files of tens of thousands of lines.
bool istDatum(const QString& text)
{
    if (text.size() != 10 || text.at(2) != QLatin1Char('.') || text.at(5) != QLatin1Char('.'))
        return false;
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!text.at(i).isDigit())
            return false;
    return QDate(text.mid(6, 4).toInt(), text.mid(3, 2).toInt(), text.left(2).toInt()).isValid();
}

} // namespace

QString schuetzenDatei(const QString& distanz)
{
    static const QHash<QString, QString> dateien{
        {QStringLiteral("300m"), QStringLiteral("BANLASSG300.TXT")},
        {QStringLiteral("50/25m Pistole"), QStringLiteral("BANLASSP50.TXT")},
        {QStringLiteral("50m KK"), QStringLiteral("BANLASSG50.TXT")},
        {QStringLiteral("10m Gewehr"), QStringLiteral("BANLASSG10.TXT")},
        {QStringLiteral("10m Pistole"), QStringLiteral("BANLASSP10.TXT")},
    };
    return dateien.value(distanz);
}

QString kantonKuerzel(int kantonNr)
{
    static const QHash<int, QString> kuerzel{
        {0, "CH"},  {1, "ZH"},  {2, "BE"},  {3, "LU"},  {4, "UR"},  {5, "SZ"},  {6, "OW"},  {7, "NW"},
        {8, "GL"},  {9, "ZG"},  {10, "FR"}, {11, "SO"}, {12, "BS"}, {13, "BL"}, {14, "SH"}, {15, "AR"},
        {16, "AI"}, {17, "SG"}, {18, "GR"}, {19, "AG"}, {20, "TG"}, {21, "TI"}, {22, "VD"}, {23, "VS"},
        {24, "NE"}, {25, "GE"}, {26, "JU"}, {36, "BL"}, {37, "FR"}, {41, "LI"}, {43, "SH"}, {44, "OS"},
        {47, "VD"}, {50, "ZS"}, {51, "AS"}, {53, "CB"},
    };
    return kuerzel.value(kantonNr, QStringLiteral("CH"));
}

QList<VVAVerein> vereine(const QStringList& zeilen, const QString& distanz, const QString& dateiName)
{
    const QList<int> teilnahme = teilnahmeFelder(distanz);
    QList<VVAVerein> ergebnis;
    for (int i = 1; i < zeilen.size(); ++i) {
        const ImportZeile zeile{dateiName, i + 1};
        const QStringList f = zeile.felder(zeilen.at(i), trenner, vereinsFelder, fehlendeLeer);
        // Categories reach SQL as numbers, so each must be one.
        VVAVerein verein;
        for (int feld : kategorieFelder) {
            const QString& wert = f.at(feld - 1);
            verein.kategorien.append(wert.isEmpty() ? QStringLiteral("0") : QString::number(zeile.ganzzahl(wert, feld)));
        }
        const bool nimmtTeil = std::any_of(teilnahme.cbegin(), teilnahme.cend(),
                                           [&f](int feld) { return !f.at(feld - 1).isEmpty(); });
        if (!nimmtTeil)
            continue;
        zeile.pflicht(f.at(0), 1);
        zeile.hoechstens(f.at(0), 1, 20);
        verein.sektNr = f.at(0);
        verein.kanton = kantonKuerzel(zeile.ganzzahl(f.at(1), 2));
        verein.ort = f.at(4);
        verein.name = f.at(5);
        verein.sprache = f.at(6);
        ergebnis.append(verein);
    }
    return ergebnis;
}

QList<VVASchuetze> schuetzen(const QStringList& zeilen, const QString& dateiName)
{
    QList<VVASchuetze> ergebnis;
    QString vorherigeLizenz;
    QString zusatz;
    for (int i = 1; i < zeilen.size(); ++i) {
        const ImportZeile zeile{dateiName, i + 1};
        const QStringList f = zeile.felder(zeilen.at(i), trenner, schuetzenFelder, fehlendeLeer);
        const QString lizenz = f.at(4);
        zeile.pflicht(lizenz, 5);
        // Room for a blank and the suffix within the column's 20 characters.
        zeile.hoechstens(lizenz, 5, 17);
        zeile.hoechstens(f.at(0), 1, 20);
        zeile.hoechstens(f.at(5), 6, 40);
        zeile.hoechstens(f.at(6), 7, 40);
        zeile.hoechstens(f.at(7), 8, 10);
        zeile.hoechstens(f.at(8), 9, 40);
        const QString gebDat = f.at(9);
        if (!gebDat.isEmpty() && !istDatum(gebDat))
            zeile.fehler(QStringLiteral("Feld 10 \"%1\" ist kein Datum der Form tt.mm.jjjj").arg(gebDat));

        if (f.at(11) == QLatin1String("ja") && lizenz != vorherigeLizenz)
            zusatz = QStringLiteral("A");
        else if (zusatz == QLatin1String("A"))
            zusatz = QStringLiteral("B1");
        else if (zusatz.startsWith(QLatin1Char('B')) && zusatz != QLatin1String("B9"))
            zusatz = QStringLiteral("B") + QString::number(zusatz.mid(1).toInt() + 1);
        else
            zusatz.clear();
        vorherigeLizenz = lizenz;
        if (zusatz.isEmpty())
            continue;

        VVASchuetze schuetze;
        schuetze.lizenzNr = zusatz == QLatin1String("A") ? lizenz : lizenz + QLatin1Char(' ') + zusatz;
        schuetze.abMitglied = zusatz;
        schuetze.sektNr = f.at(0);
        schuetze.vereinOrt = f.at(1);
        schuetze.vereinName = f.at(2);
        schuetze.name = f.at(5);
        schuetze.vorname = f.at(6);
        schuetze.plz = f.at(7);
        schuetze.ort = f.at(8);
        schuetze.gebDat = gebDat;
        schuetze.dame = f.at(10) == QLatin1String("weiblich") ? 1 : 0;
        ergebnis.append(schuetze);
    }
    return ergebnis;
}

} // namespace VVADatenDateien
