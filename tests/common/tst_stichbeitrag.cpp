// What a competition entry charges: the ammunition-free price, the junior
// reduction and the cartridges, for one double and for all of them.
#include "regeln/StichBeitrag.h"

#include <QtTest>

class TstStichBeitrag : public QObject
{
    Q_OBJECT

private slots:
    void beitrag_data();
    void beitrag();
    void junior_data();
    void junior();
    void alleDoppel_data();
    void alleDoppel();
};

void TstStichBeitrag::beitrag_data()
{
    QTest::addColumn<QString>("distanz");
    QTest::addColumn<QString>("waffe");
    QTest::addColumn<QString>("altersrang");
    QTest::addColumn<double>("geld");
    QTest::addColumn<double>("gebuehr");
    QTest::addColumn<int>("munition");
    // With the prices below, SPK, RF, FP and CF at 25 m and 50 m pay the ammunition-free 12 with
    // no cartridges, while OP at 25 m and RF at 300 m pay the full 15 with 20, so the same weapon
    // code can change class with the distance.
    QTest::newRow("25 m SPK") << "25 m" << "SPK" << "30" << 12.0 << 15.0 << 0;
    QTest::newRow("50 m RF") << "50 m" << "RF" << "30" << 12.0 << 15.0 << 0;
    QTest::newRow("50 m FP") << "50 m" << "FP" << "30" << 12.0 << 15.0 << 0;
    QTest::newRow("25 m CF") << "25 m" << "CF" << "30" << 12.0 << 15.0 << 0;
    QTest::newRow("25 m OP") << "25 m" << "OP" << "30" << 15.0 << 15.0 << 20;
    QTest::newRow("300 m RF") << "300 m" << "RF" << "30" << 15.0 << 15.0 << 20;
    // Rank 20 still counts as junior: 15 - 5 = 10 for both the double and the fee, while rank 21
    // pays the full 15.
    QTest::newRow("Altersrang 20") << "300 m" << "Stgw-90" << "20" << 10.0 << 10.0 << 20;
    QTest::newRow("Altersrang 21") << "300 m" << "Stgw-90" << "21" << 15.0 << 15.0 << 20;
    // The reduction also comes off the ammunition-free price: 12 - 5 = 7, and the fee drops to 15
    // - 5 = 10.
    QTest::newRow("Junior SPK") << "25 m" << "SPK" << "18" << 7.0 << 10.0 << 0;
}

void TstStichBeitrag::beitrag()
{
    QFETCH(QString, distanz);
    QFETCH(QString, waffe);
    QFETCH(QString, altersrang);
    QFETCH(double, geld);
    QFETCH(double, gebuehr);
    QFETCH(int, munition);
    // The rows fit reading these as full price 15, ammunition-free price 12, junior reduction 5
    // and 20 cartridges per double.
    const StichPreise preise{15.0, 12.0, 5.0, 20};
    QCOMPARE(DoppelGeldBeitrag(preise, distanz, waffe, altersrang), geld);
    QCOMPARE(GebuehrBeitrag(preise, altersrang), gebuehr);
    QCOMPARE(MunitionBeitrag(preise, distanz, waffe), munition);
}

void TstStichBeitrag::junior_data()
{
    QTest::addColumn<QString>("altersrang");
    QTest::addColumn<bool>("junior");
    // Any rank that parses to a number up to 20 is junior, 0 included; an empty or non-numeric
    // rank is not, so a failed parse isn't taken as rank 0.
    QTest::newRow("20") << "20" << true;
    QTest::newRow("21") << "21" << false;
    QTest::newRow("leer") << "" << false;
    QTest::newRow("keine Zahl") << "x" << false;
    QTest::newRow("0") << "0" << true;
}

void TstStichBeitrag::junior()
{
    QFETCH(QString, altersrang);
    QFETCH(bool, junior);
    QCOMPARE(IstJunior(altersrang), junior);
}

void TstStichBeitrag::alleDoppel_data()
{
    QTest::addColumn<QString>("altersrang");
    QTest::addColumn<bool>("nurGebuehr");
    QTest::addColumn<double>("geld");
    QTest::addColumn<int>("munition");
    // Three doubles: 15 francs with 20 cartridges at 25 m with "OP", the same
    // with "SPK" (12 francs without cartridges), and 8 francs with 10 at 25 m "OP".
    QTest::newRow("Elite") << "30" << false << 15.0 + 12.0 + 8.0 << 20 + 10;
    // The reduction of 5 comes off each double rather than once: 15 - 5, 12 - 5 and 8 - 5, while
    // the cartridges stay 30.
    QTest::newRow("Junior je Doppel") << "20" << false << 10.0 + 7.0 + 3.0 << 20 + 10;
    // With only the fee, the SPK double pays its own 15 instead of the ammunition-free 12, and no
    // cartridges are counted at all.
    QTest::newRow("nur Gebühr") << "30" << true << 15.0 + 15.0 + 8.0 << 0;
    QTest::newRow("nur Gebühr Junior") << "20" << true << 10.0 + 10.0 + 3.0 << 0;
}

void TstStichBeitrag::alleDoppel()
{
    QFETCH(QString, altersrang);
    QFETCH(bool, nurGebuehr);
    QFETCH(double, geld);
    QFETCH(int, munition);
    // Each double carries its own price and cartridge count; the 12.0 and 5.0 passed below act as
    // the ammunition-free price and the reduction, as the expected sums show.
    const QList<DoppelKauf> doppel{{1, 15.0, 20, QStringLiteral("25 m"), QStringLiteral("OP")},
                                   {2, 15.0, 20, QStringLiteral("25 m"), QStringLiteral("SPK")},
                                   {3, 8.0, 10, QStringLiteral("25 m"), QStringLiteral("OP")}};
    const StichKosten kosten = KostenAllerDoppel(doppel, 12.0, 5.0, altersrang, nurGebuehr);
    QCOMPARE(kosten.doppelGeld, geld);
    QCOMPARE(kosten.munition, munition);
    // An empty list gives 0 for any rank and either mode.
    QCOMPARE(KostenAllerDoppel({}, 12.0, 5.0, altersrang, nurGebuehr).doppelGeld, 0.0);
}

// Runs the slots without creating an application object.
QTEST_APPLESS_MAIN(TstStichBeitrag)
#include "tst_stichbeitrag.moc"
