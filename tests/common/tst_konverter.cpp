/*
 * Exercises the text converters: whole and decimal numbers are read from loose input, where
 * foreign characters are dropped, only the first 80 characters count and a misplaced minus or a
 * number made of nothing but a point raises KonvertierungsFehler. The decimal mark comes from the
 * FormatEinstellungen passed in or, for DezimalAusTextSystem, from the system locale. Two date
 * helpers move between a year-first and a day-first layout by character position. Each *_data slot
 * fills rows that the slot of the same name fetches and compares.
 */
#include "text/Konverter.h"

#include <QLocale>
#include <QtTest>

// One private slot per behaviour; the slots share no state.
class TstKonverter : public QObject
{
    Q_OBJECT

private slots:
    void zahlAusText_data();
    void zahlAusText();
    void zahlAusTextSchneidetNach80Zeichen();
    void zahlAusTextUngueltig_data();
    void zahlAusTextUngueltig();
    void dezimalAusText_data();
    void dezimalAusText();
    void dezimalAusTextUngueltig_data();
    void dezimalAusTextUngueltig();
    void dezimalAusTextMitKomma_data();
    void dezimalAusTextMitKomma();
    void dezimalAusTextSystemNimmtSystemTrenner();
    void fehlermeldungNenntText();
    void datumAnzeige_data();
    void datumAnzeige();
    void datumSortierbar_data();
    void datumSortierbar();
};

// The rows show the rules: blanks, letters, commas, tabs and apostrophes are dropped ("1'500" ->
// 1500), the first point cuts off the fraction ("1.2.3" -> 1), a leading minus survives a blank
// ("- 12"), a second minus is dropped, and empty input gives 0.
void TstKonverter::zahlAusText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("zahl");
    QTest::newRow("leer") << "" << 0;
    QTest::newRow("drei Blanks") << "   " << 0;
    QTest::newRow("Buchstaben") << "abc" << 0;
    QTest::newRow("Blanks innen und aussen") << " 1 234 " << 1234;
    QTest::newRow("negativ") << "-12" << -12;
    QTest::newRow("Minus Blank Zahl") << "- 12" << -12;
    QTest::newRow("Bruchteil abgeschnitten") << "12.7" << 12;
    QTest::newRow("Hochkomma") << "1'500" << 1500;
    QTest::newRow("mehrere Punkte") << "1.2.3" << 1;
    QTest::newRow("Pluszeichen") << "+5" << 5;
    QTest::newRow("zweites Minus verworfen") << "--7" << -7;
    QTest::newRow("nur Punkt") << "." << 0;
    QTest::newRow("Komma und Tab") << "1,2\t3" << 123;
    QTest::newRow("Jahr") << "1975" << 1975;
    // The result is converted with int() before the comparison; these two rows hold the ends of
    // the signed 16-bit range.
    QTest::newRow("16 Bit oben") << "32767" << 32767;
    QTest::newRow("16 Bit unten") << "-32768" << -32768;
}

void TstKonverter::zahlAusText()
{
    QFETCH(QString, text);
    QFETCH(int, zahl);
    QCOMPARE(int(ZahlAusText(text)), zahl);
}

// Only 80 characters are read: 79 blanks plus "12" keep just the "1", and 80 letters push both
// digits past the cut, giving 0.
void TstKonverter::zahlAusTextSchneidetNach80Zeichen()
{
    QCOMPARE(int(ZahlAusText(QString(79, QLatin1Char(' ')) + QStringLiteral("12"))), 1);
    QCOMPARE(int(ZahlAusText(QString(80, QLatin1Char('x')) + QStringLiteral("12"))), 0);
}

// A minus after a digit or a point, or a minus with no digit at all, must raise
// KonvertierungsFehler.
void TstKonverter::zahlAusTextUngueltig_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("Minus nicht vorne") << "12-3";
    QTest::newRow("Minus allein") << "-";
    QTest::newRow("Minus Blank Punkt") << "- .";
    QTest::newRow("Minus nach Punkt") << "12.-3";
}

void TstKonverter::zahlAusTextUngueltig()
{
    QFETCH(QString, text);
    QVERIFY_THROWS_EXCEPTION(KonvertierungsFehler, ZahlAusText(text));
}

// With the default settings the first point is the decimal mark and later points are dropped
// ("1.2.3" -> 1.23); the comma is dropped ("12,5" -> 125). In "Fr. 12.50" the letters go, but the
// point after "Fr" is the first one, so the digits become 0.1250.
void TstKonverter::dezimalAusText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("zahl");
    QTest::newRow("Komma verworfen") << "12,5" << 125.0;
    QTest::newRow("erster Punkt bleibt") << "1.2.3" << 1.23;
    QTest::newRow("negativ") << "-0.5" << -0.5;
    QTest::newRow("Waehrung mit Punkt") << "Fr. 12.50" << 0.125;
    QTest::newRow("leer") << "" << 0.0;
    QTest::newRow("Blanks") << " 9 . 5 " << 9.5;
    QTest::newRow("Punkt am Ende") << "7." << 7.0;
    QTest::newRow("Minus vor Punkt") << "-.5" << -0.5;
    QTest::newRow("Resultat") << "98.4" << 98.4;
}

void TstKonverter::dezimalAusText()
{
    QFETCH(QString, text);
    QFETCH(double, zahl);
    QCOMPARE(DezimalAusText(text, FormatEinstellungen{}), zahl);
}

// Input with no digit left after dropping characters, such as "a.b" or "- .", must raise
// KonvertierungsFehler, as must a minus that is not in front.
void TstKonverter::dezimalAusTextUngueltig_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("Minus nicht vorne") << "12-3";
    QTest::newRow("Minus allein") << "-";
    QTest::newRow("Punkt allein") << ".";
    QTest::newRow("Minus und Punkt") << "-.";
    QTest::newRow("Minus Blank Punkt") << "- .";
    QTest::newRow("Buchstaben um Punkt") << "a.b";
}

void TstKonverter::dezimalAusTextUngueltig()
{
    QFETCH(QString, text);
    QVERIFY_THROWS_EXCEPTION(KonvertierungsFehler, DezimalAusText(text, FormatEinstellungen{}));
}

// With a comma as decimal separator a kept point is no decimal mark.
void TstKonverter::dezimalAusTextMitKomma_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("zahl");
    QTest::addColumn<bool>("fehler");
    // Even with the comma as separator, "12,5" still reads as 125 in these rows.
    QTest::newRow("Komma verworfen") << "12,5" << 125.0 << false;
    QTest::newRow("ganze Zahl") << "-40" << -40.0 << false;
    QTest::newRow("Punkt") << "12.5" << 0.0 << true;
}

void TstKonverter::dezimalAusTextMitKomma()
{
    QFETCH(QString, text);
    QFETCH(double, zahl);
    QFETCH(bool, fehler);
    // Settings that name a comma as the decimal separator.
    const FormatEinstellungen komma{QLatin1Char(',')};
    if (fehler)
        QVERIFY_THROWS_EXCEPTION(KonvertierungsFehler, DezimalAusText(text, komma));
    else
        QCOMPARE(DezimalAusText(text, komma), zahl);
}

void TstKonverter::dezimalAusTextSystemNimmtSystemTrenner()
{
    // Built only to learn the system's decimal separator; decimalPoint() returns a string, so
    // front() takes its first character.
    const FormatEinstellungen system{QLocale::system().decimalPoint().front()};
    // "Fr 1'250" holds no point, so it reads as 1250 under any system separator.
    QCOMPARE(DezimalAusTextSystem(QStringLiteral("Fr 1'250")), 1250.0);
    const QString text = QStringLiteral("12.5");
    // "12.5" parses only when the system separator is a point; otherwise the point counts as
    // misplaced and must raise KonvertierungsFehler.
    if (system.dezimalTrenner == QLatin1Char('.'))
        QCOMPARE(DezimalAusTextSystem(text), 12.5);
    else
        QVERIFY_THROWS_EXCEPTION(KonvertierungsFehler, DezimalAusTextSystem(text));
}

// The message must quote the rejected input and name the kind of number: whole number versus
// floating-point value. QFAIL is reached only if no exception was thrown.
void TstKonverter::fehlermeldungNenntText()
{
    try {
        ZahlAusText(QStringLiteral("12-3"));
        QFAIL("kein Fehler");
    } catch (const KonvertierungsFehler& fehler) {
        QCOMPARE(fehler.meldung(), QStringLiteral("'12-3' ist kein gültiger ganzzahliger Wert."));
    }
    try {
        DezimalAusText(QStringLiteral("."), FormatEinstellungen{});
        QFAIL("kein Fehler");
    } catch (const KonvertierungsFehler& fehler) {
        QCOMPARE(fehler.meldung(), QStringLiteral("'.' ist kein gültiger Gleitkommawert."));
    }
}

// The layout works by position: characters 9-10, 6-7 and 1-4 are joined with points, so
// "abcdefghij" gives "ij.fg.abcd". Text shorter than ten characters gives "", and anything after
// the tenth character, such as a time, is ignored.
void TstKonverter::datumAnzeige_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("datum");
    QTest::newRow("ISO") << "2014-06-21" << "21.06.2014";
    QTest::newRow("9 Zeichen") << "2014-6-21" << "";
    QTest::newRow("mit Uhrzeit") << "2014-06-21 12:30" << "21.06.2014";
    QTest::newRow("sortierbar") << "2014.06.21" << "21.06.2014";
    QTest::newRow("leer") << "" << "";
    QTest::newRow("keine Ziffern") << "abcdefghij" << "ij.fg.abcd";
}

void TstKonverter::datumAnzeige()
{
    QFETCH(QString, text);
    QFETCH(QString, datum);
    QCOMPARE(DatumAnzeige(text), datum);
}

// The reverse layout: day and month are moved behind the year with points. Slashes in place of
// points are accepted, and text too short for the positions ("1.6.2014") gives "".
void TstKonverter::datumSortierbar_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("datum");
    QTest::newRow("Anzeige") << "21.06.2014" << "2014.06.21";
    QTest::newRow("kurz") << "1.6.2014" << "";
    QTest::newRow("Schraegstriche") << "21/06/2014" << "2014.06.21";
    QTest::newRow("mit Uhrzeit") << "21.06.2014 12:30" << "2014.06.21";
    QTest::newRow("leer") << "" << "";
}

void TstKonverter::datumSortierbar()
{
    QFETCH(QString, text);
    QFETCH(QString, datum);
    QCOMPARE(DatumSortierbar(text), datum);
}

// The converters need no application object.
QTEST_APPLESS_MAIN(TstKonverter)
#include "tst_konverter.moc"
