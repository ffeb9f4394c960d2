// Weapons preset by distance and the weapon shortcut keys.
#include "regeln/Waffen.h"

#include <QtTest>

class TstWaffen : public QObject
{
    Q_OBJECT

private slots:
    void vorgabe_data();
    void vorgabe();
    void taste_data();
    void taste();
};

void TstWaffen::vorgabe_data()
{
    QTest::addColumn<QString>("distanz");
    QTest::addColumn<QString>("waffe");
    QTest::newRow("50 m KK") << "50 m KK" << "Gewehr";
    QTest::newRow("10 m G") << "10 m G" << "Gewehr";
    QTest::newRow("10 m P") << "10 m P" << "Pistole";
    QTest::newRow("300 m") << "300 m" << "";
}

void TstWaffen::vorgabe()
{
    QFETCH(QString, distanz);
    QFETCH(QString, waffe);
    QCOMPARE(VorgabeWaffe(distanz), waffe);
}

void TstWaffen::taste_data()
{
    QTest::addColumn<QString>("distanz");
    QTest::addColumn<QChar>("taste");
    QTest::addColumn<QString>("waffe");
    QTest::newRow("300 m 9") << "300 m" << QChar('9') << "Stgw-90";
    QTest::newRow("50 m 9") << "50 m" << QChar('9') << "OP 9.00";
    QTest::newRow("25 m 9") << "25 m" << QChar('9') << "OP 9.00";
    QTest::newRow("300 m k klein") << "300 m" << QChar('k') << "Kar";
    QTest::newRow("300 m 2") << "300 m" << QChar('2') << "Stgw-57/02";
    QTest::newRow("50 m f") << "50 m" << QChar('f') << "FP";
    QTest::newRow("25 m C") << "25 m" << QChar('C') << "CF";
    QTest::newRow("50 m C nichts") << "50 m" << QChar('C') << "";
    QTest::newRow("10 m P nichts") << "10 m P" << QChar('9') << "";
}

void TstWaffen::taste()
{
    QFETCH(QString, distanz);
    QFETCH(QChar, taste);
    QFETCH(QString, waffe);
    QCOMPARE(WaffeFuerTaste(distanz, taste), waffe);
}

QTEST_APPLESS_MAIN(TstWaffen)
#include "tst_waffen.moc"
