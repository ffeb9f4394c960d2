#include "VVADatenDateien.h"

#include <QDate>
#include <QHash>

#include <algorithm>

namespace VVADatenDateien {

namespace {

// The federation's export leaves out empty fields at the end of a record.
constexpr auto fehlendeLeer = ImportZeile::FehlendeFelder::Leer;
constexpr int vereinsFelder = 13;
constexpr int schuetzenFelder = 12;
// Field numbers (1-based) of the categories in the column order of VVAVereine.
constexpr int kategorieFelder[] = {8, 11, 12, 9, 10, 13};
// The clubs desk's range of a category.
constexpr int hoechsteKategorie = 19;
// Canton numbers have two digits; those without a code stand for Switzerland.
constexpr int hoechsteKantonNr = 99;
// The columns of VVAVereine and VVASchuetzen. A club's town and name, and a
// shooter's names, are copied into the festival's ISO 8859-1 columns.
constexpr ImportTextFeld vereinsTexte[] = {{1, 20, false}, {5, 80, true}, {6, 80, true}};
// Room for a blank and the suffix within the licence column's 20 characters.
constexpr int lizenzBreite = 17;
constexpr ImportTextFeld schuetzenTexte[] = {{1, 20, false}, {2, 80, true},  {3, 80, true},  {5, lizenzBreite, false},
                                             {6, 40, true},  {7, 40, true},  {8, 10, false}, {9, 40, false}};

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

// A date of birth "dd.mm.yyyy" from 1900 to today, or empty; by hand, as the
// format parser is slow for files of tens of thousands of lines.
void pruefeGeburtsdatum(const ImportZeile& zeile, const QString& text, int feldNummer)
{
    if (text.isEmpty())
        return;
    bool form = text.size() == 10 && text.at(2) == QLatin1Char('.') && text.at(5) == QLatin1Char('.');
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        form = form && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9');
    const QDate datum = form ? QDate(text.mid(6, 4).toInt(), text.mid(3, 2).toInt(), text.left(2).toInt()) : QDate();
    QString erwartet;
    if (!datum.isValid())
        erwartet = QStringLiteral("kein Datum der Form tt.mm.jjjj");
    else if (datum.year() < 1900 || datum > QDate::currentDate())
        erwartet = QStringLiteral("kein Geburtsdatum von 1900 bis heute");
    if (!erwartet.isEmpty())
        zeile.fehler(QStringLiteral("Feld %1 \"%2\" ist %3").arg(QString::number(feldNummer), text, erwartet));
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
    QHash<QString, int> sektionen;
    for (int i = 1; i < zeilen.size(); ++i) {
        const ImportZeile zeile{dateiName, i + 1};
        const QStringList f = zeile.felder(zeilen.at(i), trenner, vereinsFelder, fehlendeLeer);
        zeile.pflicht(f.at(0), 1);
        zeile.texte(f, vereinsTexte);
        if (const int frueher = sektionen.value(f.at(0)); frueher > 0)
            zeile.fehler(
                QStringLiteral("Feld 1: die Sektion %1 steht schon in Zeile %2").arg(f.at(0), QString::number(frueher)));
        sektionen.insert(f.at(0), zeile.nummer);
        VVAVerein verein;
        verein.kanton = kantonKuerzel(zeile.ganzzahl(f.at(1), 2, 0, hoechsteKantonNr));
        for (int feld : kategorieFelder) {
            const QString& wert = f.at(feld - 1);
            verein.kategorien.append(wert.isEmpty() ? 0 : zeile.ganzzahl(wert, feld, 0, hoechsteKategorie));
        }
        const bool nimmtTeil = std::any_of(teilnahme.cbegin(), teilnahme.cend(),
                                           [&f](int feld) { return !f.at(feld - 1).isEmpty(); });
        if (!nimmtTeil)
            continue;
        verein.sektNr = f.at(0);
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
    // Where each licence of a section, and each licence as stored, was found.
    QHash<std::pair<QString, QString>, int> mitgliedschaften;
    QHash<QString, int> gespeichert;
    for (int i = 1; i < zeilen.size(); ++i) {
        const ImportZeile zeile{dateiName, i + 1};
        const QStringList f = zeile.felder(zeilen.at(i), trenner, schuetzenFelder, fehlendeLeer);
        const QString lizenz = f.at(4);
        zeile.pflicht(lizenz, 5);
        zeile.texte(f, schuetzenTexte);
        pruefeGeburtsdatum(zeile, f.at(9), 10);
        if (const int frueher = mitgliedschaften.value({lizenz, f.at(0)}); frueher > 0)
            zeile.fehler(QStringLiteral("Feld 5: die Lizenz %1 ist schon in Zeile %2 Mitglied der Sektion %3")
                             .arg(lizenz, QString::number(frueher), f.at(0)));
        mitgliedschaften.insert({lizenz, f.at(0)}, zeile.nummer);

        // A shooter's records follow one another, the main membership first:
        // the suffixes count his memberships, and another shooter's count
        // must not go on in his.
        const bool haupt = f.at(11) == QLatin1String("ja");
        if (lizenz != vorherigeLizenz && !haupt)
            zeile.fehler(QStringLiteral("Feld 12 \"%1\": die erste Zeile der Lizenz %2 ist nicht ihre "
                                        "Hauptmitgliedschaft (erwartet \"ja\")")
                             .arg(f.at(11), lizenz));
        if (lizenz != vorherigeLizenz)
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
        if (const int frueher = gespeichert.value(schuetze.lizenzNr); frueher > 0)
            zeile.fehler(QStringLiteral("Feld 5: die Lizenznummer %1 ergibt sich schon aus Zeile %2")
                             .arg(schuetze.lizenzNr, QString::number(frueher)));
        gespeichert.insert(schuetze.lizenzNr, zeile.nummer);
        schuetze.abMitglied = zusatz;
        schuetze.sektNr = f.at(0);
        schuetze.vereinOrt = f.at(1);
        schuetze.vereinName = f.at(2);
        schuetze.name = f.at(5);
        schuetze.vorname = f.at(6);
        schuetze.plz = f.at(7);
        schuetze.ort = f.at(8);
        schuetze.gebDat = f.at(9);
        schuetze.dame = f.at(10) == QLatin1String("weiblich") ? 1 : 0;
        ergebnis.append(schuetze);
    }
    return ergebnis;
}

} // namespace VVADatenDateien
