// Numbers typed into fields that reach a statement: accepted as they stand or
// refused, never cleaned into another number.
#include "regeln/ZahlPruefung.h"

#include <QtTest>

// Checks how typed text is turned into numbers, using rows of accepted and refused input.
// StrengeZahl and StrengeGanzzahl either return a value or no value at all. PruefeGetippteZahl
// returns one of four verdicts for a text and an allowed number of decimals. Each `_data` slot
// lists its cases, and the paired slot fetches them and compares.
class TstZahlPruefung : public QObject
{
    Q_OBJECT

private slots:
    void zahl_data();
    void zahl();
    void ganzzahl_data();
    void ganzzahl();
    void getippt_data();
    void getippt();
};

void TstZahlPruefung::zahl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("gueltig");
    QTest::addColumn<double>("wert");
    QTest::newRow("ganz") << "9" << true << 9.0;
    QTest::newRow("Punkt") << "10.5" << true << 10.5;
    // Blanks around the number are accepted, and so is a leading minus.
    QTest::newRow("Blanks") << " 8 " << true << 8.0;
    QTest::newRow("negativ") << "-1" << true << -1.0;
    // A comma decimal separator is refused outright, not read as a point.
    QTest::newRow("Komma") << "9,5" << false << 0.0;
    QTest::newRow("Buchstabe") << "9a" << false << 0.0;
    // Text that starts with a valid number but goes on is refused whole, not cut down to the
    // leading 1.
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
    // The value column is read only for accepted rows, so refused rows carry 0.0 and it is never
    // compared.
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
    // A point followed only by zeros still counts as an integer: "12.0" gives 12, while "2.5" is
    // refused.
    QTest::newRow("mit Null Dezimalen") << "12.0" << true << 12;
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

void TstZahlPruefung::getippt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("dezimalen");
    QTest::addColumn<int>("erwartet");
    // The expected verdict is stored as int, so the column needs no metatype registered for the
    // enum.
    QTest::newRow("ganz") << "80" << 0 << int(GetippteZahl::Passt);
    QTest::newRow("Buchstabe statt Null") << "8o" << 0 << int(GetippteZahl::KeineZahl);
    // A fraction where no decimals are allowed gives KeineGanzeZahl, not ZuVieleDezimalen.
    QTest::newRow("Zehntel in ganzen Punkten") << "80.5" << 0 << int(GetippteZahl::KeineGanzeZahl);
    QTest::newRow("Punkt Null in ganzen Punkten") << "80.0" << 0 << int(GetippteZahl::Passt);
    QTest::newRow("Zehntel") << "91.3" << 1 << int(GetippteZahl::Passt);
    // Trailing zeros do not count as decimals: "9.50" fits one decimal, while "9.55" gives
    // ZuVieleDezimalen.
    QTest::newRow("Zehntel mit Null") << "9.50" << 1 << int(GetippteZahl::Passt);
    QTest::newRow("Hundertstel in Zehnteln") << "9.55" << 1 << int(GetippteZahl::ZuVieleDezimalen);
    QTest::newRow("Franken") << "16.05" << 2 << int(GetippteZahl::Passt);
    QTest::newRow("Komma") << "9,5" << 1 << int(GetippteZahl::KeineZahl);
}

void TstZahlPruefung::getippt()
{
    QFETCH(QString, text);
    QFETCH(int, dezimalen);
    QFETCH(int, erwartet);
    QCOMPARE(int(PruefeGetippteZahl(text, dezimalen)), erwartet);
}

QTEST_APPLESS_MAIN(TstZahlPruefung)
#include "tst_zahlpruefung.moc"
