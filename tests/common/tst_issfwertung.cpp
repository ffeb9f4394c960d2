// Scoring in the international style without windows: tenths, passes of ten
// shots, the inner tens of the option and the weapon preset.
#include "regeln/IssfWertung.h"

#include <QtTest>

using Schuesse = QList<std::optional<double>>;
using Passen = QList<std::optional<double>>;
// Schuesse and Passen are the same list type, so this one declaration lets both serve as QTest
// column types.
Q_DECLARE_METATYPE(Schuesse)

namespace {

// Fills a list with anzahl engaged optionals that all hold wert, e.g. gleiche(3, 10.0) gives {10,
// 10, 10}.
Schuesse gleiche(int anzahl, double wert)
{
    return Schuesse(anzahl, wert);
}

} // namespace

// Data-driven checks of the free functions of IssfWertung: each *_data slot adds rows and the slot
// of the same name fetches and compares them.
class TstIssfWertung : public QObject
{
    Q_OBJECT

private slots:
    void zehntel_data();
    void zehntel();
    void passen_data();
    void passen();
    void innenZehner_data();
    void innenZehner();
    void vorgabeWaffe_data();
    void vorgabeWaffe();
};

// The rows expect tenth scoring for a maximum of 10.9 or 10.95 and not for 10.8, 11, 10 or 100.
void TstIssfWertung::zehntel_data()
{
    QTest::addColumn<double>("max");
    QTest::addColumn<bool>("zehntel");
    QTest::newRow("10") << 10.0 << false;
    QTest::newRow("10.8") << 10.8 << false;
    QTest::newRow("10.9") << 10.9 << true;
    QTest::newRow("10.95") << 10.95 << true;
    QTest::newRow("11") << 11.0 << false;
    QTest::newRow("100") << 100.0 << false;
}

void TstIssfWertung::zehntel()
{
    QFETCH(double, max);
    QFETCH(bool, zehntel);
    QCOMPARE(IstZehntelWertung(max), zehntel);
    // The number of decimals must follow the tenth decision: 1 with tenths, 0 without.
    QCOMPARE(IssfDezimalen(max), zehntel ? 1 : 0);
}

void TstIssfWertung::passen_data()
{
    QTest::addColumn<Schuesse>("schuesse");
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<double>("summe");
    QTest::addColumn<bool>("alle");
    QTest::addColumn<Passen>("passen");
    QTest::addColumn<double>("beste"); // -1: none

    // Twenty shots of 10.0 fill two passes of 100 each.
    QTest::newRow("20 mal 10.0") << gleiche(20, 10.0) << 2 << 200.0 << true << Passen{100.0, 100.0} << 100.0;
    // Only five shots fall in the second pass, so it stays empty while the sum still counts all
    // fifteen shots.
    QTest::newRow("15 Schuesse") << gleiche(15, 10.0) << 2 << 150.0 << true << Passen{100.0, std::nullopt} << 100.0;
    // Ten 9.0 then ten 10.5 give passes of 90 and 105, a sum of 195 and the second pass as the
    // best.
    Schuesse gemischt = gleiche(10, 9.0) + gleiche(10, 10.5);
    QTest::newRow("beste zweite") << gemischt << 2 << 195.0 << true << Passen{90.0, 105.0} << 105.0;
    // With only one pass row asked for, the best pass is still 105 and the sum 195, so neither is
    // limited to the listed rows.
    QTest::newRow("weniger Zeilen") << gemischt << 1 << 195.0 << true << Passen{90.0} << 105.0;
    QTest::newRow("ohne Passen") << gemischt << 0 << 195.0 << true << Passen{} << 105.0;
    Schuesse luecke = gleiche(20, 10.0);
    luecke[12] = std::nullopt;
    // A gap at the 13th shot stops the sum after the twelve shots before it (120), empties the
    // second pass and clears alleGefuellt.
    QTest::newRow("Luecke") << luecke << 2 << 120.0 << false << Passen{100.0, std::nullopt} << 100.0;
    // Nine shots make no full pass, so there is no best pass.
    QTest::newRow("9 Schuesse") << gleiche(9, 10.0) << 1 << 90.0 << true << Passen{std::nullopt} << -1.0;
    QTest::newRow("leer") << Schuesse{std::nullopt} << 1 << 0.0 << false << Passen{std::nullopt} << -1.0;
}

void TstIssfWertung::passen()
{
    QFETCH(Schuesse, schuesse);
    QFETCH(int, zeilen);
    QFETCH(double, summe);
    QFETCH(bool, alle);
    QFETCH(Passen, passen);
    QFETCH(double, beste);
    const PassenAuswertung a = WertePassenAus(schuesse, zeilen);
    QCOMPARE(a.summe, summe);
    QCOMPARE(a.alleGefuellt, alle);
    QCOMPARE(a.passen, passen);
    // value_or maps a missing best pass to -1, the convention of the beste column.
    QCOMPARE(a.bestePasse.value_or(-1.0), beste);
}

// Inner tens appear only for this competition and weapon; 98.5 and 97.5 both give "98", so halves
// round to the even neighbour.
void TstIssfWertung::innenZehner_data()
{
    QTest::addColumn<QString>("wettkampf");
    QTest::addColumn<QString>("waffe");
    QTest::addColumn<double>("beste"); // -1: none
    QTest::addColumn<QString>("innenZehner");
    const QString w = QStringLiteral("Einzelwettkampf 40 Schuss");
    const QString e = QStringLiteral("Einzel + Gabenstich");
    QTest::newRow("bester Passe") << w << e << 98.0 << "98";
    QTest::newRow("halb gerade") << w << e << 98.5 << "98";
    QTest::newRow("halb ungerade") << w << e << 97.5 << "98";
    QTest::newRow("ohne Passe") << w << e << -1.0 << "0";
    QTest::newRow("andere Waffe") << w << "Gewehr" << 98.0 << "0";
    QTest::newRow("anderer Wettkampf") << "Final" << e << 98.0 << "0";
}

void TstIssfWertung::innenZehner()
{
    QFETCH(QString, wettkampf);
    QFETCH(QString, waffe);
    QFETCH(double, beste);
    QFETCH(QString, innenZehner);
    // Turns the -1 of the column back into an empty optional before the call.
    const std::optional<double> passe = beste < 0 ? std::nullopt : std::optional<double>(beste);
    QCOMPARE(InnenZehnerNachOption(wettkampf, waffe, passe), innenZehner);
}

// The preset comes from the distance, and for "10 m P" also from the numbering flag ("Einzel" with
// it, "Pistole" without); "300 m" has none.
void TstIssfWertung::vorgabeWaffe_data()
{
    QTest::addColumn<QString>("distanz");
    QTest::addColumn<bool>("nummerierung");
    QTest::addColumn<QString>("waffe");
    QTest::newRow("50 m KK") << "50 m KK" << false << "Gewehr";
    QTest::newRow("10 m G") << "10 m G" << true << "Gewehr";
    QTest::newRow("10 m P") << "10 m P" << false << "Pistole";
    QTest::newRow("10 m P Einzel") << "10 m P" << true << "Einzel";
    QTest::newRow("300 m") << "300 m" << true << "";
}

void TstIssfWertung::vorgabeWaffe()
{
    QFETCH(QString, distanz);
    QFETCH(bool, nummerierung);
    QFETCH(QString, waffe);
    QCOMPARE(IssfVorgabeWaffe(distanz, nummerierung), waffe);
}

// The functions under test need no application object.
QTEST_APPLESS_MAIN(TstIssfWertung)
#include "tst_issfwertung.moc"
