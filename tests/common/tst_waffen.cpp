// Weapons preset by distance and the weapon shortcut keys.
#include "regeln/Waffen.h"

#include <QtTest>

// Checks two lookups against fixed rows: the weapon preset for a distance text, and the weapon
// picked by one key at a distance. Each `_data` slot fills QtTest columns with one named row per
// case. The matching slot fetches the row and compares the function's result with the expected
// text. An empty expected text means the lookup gives no weapon.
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
    // "300 m" has no preset and is expected to give the empty text.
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
    // The same key depends on the distance: '9' expects Stgw-90 at 300 m, OP 9.00 at 50 m and 25
    // m, and nothing at "10 m P".
    QTest::newRow("300 m 9") << "300 m" << QChar('9') << "Stgw-90";
    QTest::newRow("50 m 9") << "50 m" << QChar('9') << "OP 9.00";
    QTest::newRow("25 m 9") << "25 m" << QChar('9') << "OP 9.00";
    // Lower-case keys such as 'k', 's', 'r' and 'o' are expected to select the weapons their rows
    // name.
    QTest::newRow("300 m k klein") << "300 m" << QChar('k') << "Kar";
    QTest::newRow("300 m 2") << "300 m" << QChar('2') << "Stgw-57/02";
    QTest::newRow("50 m f") << "50 m" << QChar('f') << "FP";
    QTest::newRow("25 m C") << "25 m" << QChar('C') << "CF";
    QTest::newRow("300 m 3") << "300 m" << QChar('3') << "Stgw-57/03";
    QTest::newRow("300 m M") << "300 m" << QChar('M') << "MQ";
    QTest::newRow("300 m F") << "300 m" << QChar('F') << "Freigw";
    QTest::newRow("300 m s klein") << "300 m" << QChar('s') << "Stagw";
    QTest::newRow("300 m 4 nichts") << "300 m" << QChar('4') << "";
    QTest::newRow("50 m O") << "50 m" << QChar('O') << "OP";
    QTest::newRow("50 m 7") << "50 m" << QChar('7') << "OP 7.65";
    QTest::newRow("50 m r klein") << "50 m" << QChar('r') << "RF";
    QTest::newRow("25 m o klein") << "25 m" << QChar('o') << "OP";
    QTest::newRow("25 m 7") << "25 m" << QChar('7') << "OP 7.65";
    QTest::newRow("25 m R") << "25 m" << QChar('R') << "RF";
    // Keys are bound per distance: 'F' gives Freigw at 300 m but nothing at 25 m, and 'C' gives CF
    // at 25 m but nothing at 50 m.
    QTest::newRow("25 m F nichts") << "25 m" << QChar('F') << "";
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
