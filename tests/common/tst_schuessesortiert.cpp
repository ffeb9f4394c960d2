// The sorted-shots text: right-aligned items, best first or in grid order,
// and the decimals of tenths scoring.
#include "regeln/SchuesseSortiert.h"

#include <QtTest>

using Zellen = QList<SchussZelle>;
// Registers the list type so the data tables can hold it as a column and QFETCH can read it back.
Q_DECLARE_METATYPE(Zellen)

class TstSchuesseSortiert : public QObject
{
    Q_OBJECT

private slots:
    void dezimalen_data();
    void dezimalen();
    void absteigend_data();
    void absteigend();
    void eingabefolge_data();
    void eingabefolge();
};

void TstSchuesseSortiert::dezimalen_data()
{
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("dezimalen");
    // Only the fractional maximum 10.9 expects one decimal; whole maxima, even 11 and 100, expect
    // none.
    QTest::newRow("10") << 10.0 << 0;
    QTest::newRow("10.9") << 10.9 << 1;
    QTest::newRow("100") << 100.0 << 0;
    QTest::newRow("11") << 11.0 << 0;
}

void TstSchuesseSortiert::dezimalen()
{
    QFETCH(double, max);
    QFETCH(int, dezimalen);
    QCOMPARE(SchussDezimalen(max), dezimalen);
}

void TstSchuesseSortiert::absteigend_data()
{
    QTest::addColumn<Zellen>("zellen");
    QTest::addColumn<double>("max");
    QTest::addColumn<QString>("text");
    // Each value is padded on the left to the width of the maximum and followed by one space: with
    // 10 that width is two, so 9 becomes " 9 " and the row reads "10  9  9 ".
    QTest::newRow("Zehnerwertung") << Zellen{9.0, 10.0, 9.0} << 10.0 << "10  9  9 ";
    QTest::newRow("10, 9, 8") << Zellen{10.0, 9.0, 8.0} << 10.0 << "10  9  8 ";
    // With 10.9 the width is four, as in "10.5", so 9.8 gets one leading space.
    QTest::newRow("Zehntelwertung") << Zellen{9.8, 10.5} << 10.9 << "10.5  9.8 ";
    QTest::newRow("Hunderterwertung") << Zellen{5.0, 100.0, 98.0} << 100.0 << "100  98   5 ";
    // Descending order drops empty cells, while 0 stays and 110 and -1 are left out.
    QTest::newRow("leere Zellen fehlen") << Zellen{9.0, std::nullopt, 10.0} << 10.0 << "10  9 ";
    QTest::newRow("Null erscheint") << Zellen{0.0, 7.0} << 10.0 << " 7  0 ";
    QTest::newRow("ab 110 und negativ nicht") << Zellen{110.0, -1.0, 8.0} << 10.0 << " 8 ";
    QTest::newRow("keine Schüsse") << Zellen{} << 10.0 << "";
}

void TstSchuesseSortiert::absteigend()
{
    QFETCH(Zellen, zellen);
    QFETCH(double, max);
    QFETCH(QString, text);
    QCOMPARE(SchuesseAbsteigend(zellen, max), text);
}

void TstSchuesseSortiert::eingabefolge_data()
{
    QTest::addColumn<Zellen>("zellen");
    QTest::addColumn<double>("max");
    QTest::addColumn<QString>("text");
    // Grid order keeps each cell in its place and prints an empty one as 0.
    QTest::newRow("leere Zelle als 0") << Zellen{9.0, std::nullopt, 10.0} << 10.0 << " 9  0 10 ";
    QTest::newRow("Hunderterwertung") << Zellen{98.0, 100.0} << 100.0 << " 98 100 ";
}

void TstSchuesseSortiert::eingabefolge()
{
    QFETCH(Zellen, zellen);
    QFETCH(double, max);
    QFETCH(QString, text);
    QCOMPARE(SchuesseInEingabefolge(zellen, max), text);
}

QTEST_APPLESS_MAIN(TstSchuesseSortiert)
#include "tst_schuessesortiert.moc"
