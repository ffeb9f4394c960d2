// Numbers typed into fields that reach a statement: accepted as they stand or
// refused, never cleaned into another number.
#include "regeln/ZahlPruefung.h"

#include <QtTest>

class TstZahlPruefung : public QObject
{
    Q_OBJECT

private slots:
    void zahl_data();
    void zahl();
    void ganzzahl_data();
    void ganzzahl();
};

void TstZahlPruefung::zahl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("gueltig");
    QTest::addColumn<double>("wert");
    QTest::newRow("ganz") << "9" << true << 9.0;
    QTest::newRow("Punkt") << "10.5" << true << 10.5;
    QTest::newRow("Blanks") << " 8 " << true << 8.0;
    QTest::newRow("negativ") << "-1" << true << -1.0;
    QTest::newRow("Komma") << "9,5" << false << 0.0;
    QTest::newRow("Buchstabe") << "9a" << false << 0.0;
    QTest::newRow("SQL") << "1); DELETE FROM Resultate" << false << 0.0;
    QTest::newRow("leer") << "" << false << 0.0;
}

void TstZahlPruefung::zahl()
{
    QFETCH(QString, text);
    QFETCH(bool, gueltig);
    QFETCH(double, wert);
    const auto zahl = StrengeZahl(text);
    QCOMPARE(zahl.has_value(), gueltig);
    if (gueltig)
        QCOMPARE(*zahl, wert);
}

void TstZahlPruefung::ganzzahl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("gueltig");
    QTest::addColumn<int>("wert");
    QTest::newRow("20") << "20" << true << 20;
    QTest::newRow("Blanks") << " 3" << true << 3;
    QTest::newRow("Dezimal") << "2.5" << false << 0;
    QTest::newRow("leer") << "" << false << 0;
    QTest::newRow("Text") << "zwei" << false << 0;
}

void TstZahlPruefung::ganzzahl()
{
    QFETCH(QString, text);
    QFETCH(bool, gueltig);
    QFETCH(int, wert);
    const auto zahl = StrengeGanzzahl(text);
    QCOMPARE(zahl.has_value(), gueltig);
    if (gueltig)
        QCOMPARE(*zahl, wert);
}

QTEST_APPLESS_MAIN(TstZahlPruefung)
#include "tst_zahlpruefung.moc"
