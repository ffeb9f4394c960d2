// Year of birth, age, age category and rank, on the delivered age categories
// of a real event database.
#include "TestDatenbank.h"

#include "db/SqlLiteral.h"
#include "regeln/Altersrang.h"
#include "regeln/DatumEingabe.h"
#include "text/Konverter.h"

#include <QtTest>

// QTest creates one instance of this class, so m_db and anything a data row writes into it persist
// across rows and slots.
class TstAltersrang : public QObject
{
    Q_OBJECT

private slots:
    void jahrgangAusText_data();
    void jahrgangAusText();
    void jahrgangKeineZahl_data();
    void jahrgangKeineZahl();
    void alterImJahr_data();
    void alterImJahr();
    void altersRang_data();
    void altersRang();
    void datumOderHeute_data();
    void datumOderHeute();

private:
    // Holds the delivered age categories until a row of altersRang replaces them; the replacement
    // then stays for every later row.
    TestDatenbank m_db;
};

// The rows expect a year from 1 to 2100 to come back unchanged, two-digit years included. Zero,
// negative years and years above 2100 all become 2000, and surrounding blanks are ignored.
void TstAltersrang::jahrgangAusText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("jahrgang");
    QTest::newRow("vierstellig") << "1988" << 1988;
    QTest::newRow("zweistellig") << "88" << 88;
    QTest::newRow("Blanks") << " 1975 " << 1975;
    QTest::newRow("2100") << "2100" << 2100;
    QTest::newRow("über 2100") << "2150" << 2000;
    QTest::newRow("null") << "0" << 2000;
    QTest::newRow("negativ") << "-5" << 2000;
}

void TstAltersrang::jahrgangAusText()
{
    QFETCH(QString, text);
    QFETCH(int, jahrgang);
    QCOMPARE(JahrgangAusText(text), jahrgang);
}

// Anything that is not a whole number must be refused, even a decimal such as 19.5.
void TstAltersrang::jahrgangKeineZahl_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("Buchstaben") << "abc";
    QTest::newRow("Buchstabe in der Zahl") << "19x8";
    QTest::newRow("Dezimalpunkt") << "19.5";
}

// QFAIL is reached only when no KonvertierungsFehler is thrown. The message must repeat the
// offending text, and QVERIFY2 prints it if it does not.
void TstAltersrang::jahrgangKeineZahl()
{
    QFETCH(QString, text);
    try {
        JahrgangAusText(text);
        QFAIL("no conversion error");
    } catch (const KonvertierungsFehler& fehler) {
        QVERIFY2(fehler.meldung().contains(text), qPrintable(fehler.meldung()));
    }
}

// Two-digit years pivot on the reference year: 20 reads as 2020 (2026 − 2020 = 6), but 21 reads as
// 1921 (2026 − 1921 = 105).
void TstAltersrang::alterImJahr_data()
{
    QTest::addColumn<int>("jahrgang");
    QTest::addColumn<int>("jahr");
    QTest::addColumn<int>("alter");
    QTest::newRow("1988") << 1988 << 2026 << 38;
    QTest::newRow("88 wie 1988") << 88 << 2026 << 38;
    QTest::newRow("20 heisst 2020") << 20 << 2026 << 6;
    QTest::newRow("21 heisst 1921") << 21 << 2026 << 105;
    QTest::newRow("2000") << 2000 << 2026 << 26;
    QTest::newRow("2006: 20 Jahre") << 2006 << 2026 << 20;
    QTest::newRow("1966: 60 Jahre") << 1966 << 2026 << 60;
}

void TstAltersrang::alterImJahr()
{
    QFETCH(int, jahrgang);
    QFETCH(int, jahr);
    QFETCH(int, alter);
    QCOMPARE(AlterImJahr(jahrgang, jahr), alter);
}

// Each string of kategorien is one category row with four comma-separated fields, in the order of
// the column comment; an empty list keeps the delivered table. Rows that rely on the delivered
// table must come first, because a replacing row deletes it for the rest of the run.
void TstAltersrang::altersRang_data()
{
    QTest::addColumn<QStringList>("kategorien"); // Alterskat, AlterVon, AlterBis, SortierenAufwaerts
    QTest::addColumn<int>("jahrgang");
    QTest::addColumn<QString>("kategorie");
    QTest::addColumn<int>("rang");
    QTest::addColumn<int>("alter");

    const QStringList geliefert; // the delivered rows: JJ, J, E, S, V, SV, all sorting upwards
    QTest::newRow("Junior 20") << geliefert << 2006 << "J" << 20 << 20;
    QTest::newRow("Elite 21") << geliefert << 2005 << "E" << 21 << 21;
    QTest::newRow("Veteran 60") << geliefert << 1966 << "V" << 60 << 60;
    // Age 70 (2026 − 1956) fits no category, so E is expected and the rank equals the age.
    QTest::newRow("keine Kategorie") << QStringList{"X,30,40,1"} << 1956 << "E" << 70 << 70;
    // The same age, 50 (2026 − 1976), ranks 70 when its category sorts downwards and 50 when it
    // sorts upwards.
    QTest::newRow("abwärts sortiert") << QStringList{"S,40,80,0"} << 1976 << "S" << 70 << 50;
    QTest::newRow("aufwärts sortiert") << QStringList{"S,40,80,1"} << 1976 << "S" << 50 << 50;
}

void TstAltersrang::altersRang()
{
    QFETCH(QStringList, kategorien);
    QFETCH(int, jahrgang);
    QFETCH(QString, kategorie);
    QFETCH(int, rang);
    QFETCH(int, alter);
    if (!kategorien.isEmpty()) {
        m_db.db().execute(QStringLiteral("DELETE FROM Alterskategorien"));
        for (const QString& zeile : kategorien) {
            const QStringList teile = zeile.split(QLatin1Char(','));
            // Only the name is quoted through sqlText; the three numeric fields enter the SQL as
            // written.
            m_db.db().execute(QStringLiteral("INSERT INTO Alterskategorien (Alterskat, AlterVon, AlterBis, "
                                             "SortierenAufwaerts) VALUES (%1, %2, %3, %4)")
                                  .arg(sqlText(teile[0]), teile[1], teile[2], teile[3]));
        }
    }
    // The reference year is fixed so that the expected ages do not move with the clock.
    const Altersrang ergebnis = BestimmeAltersRang(LeseAltersKategorien(m_db.db()), jahrgang, 2026);
    QCOMPARE(ergebnis.kategorie, kategorie);
    QCOMPARE(ergebnis.rang, rang);
    QCOMPARE(ergebnis.alter, alter);
}

// The reference day is passed in rather than read from the clock. Empty text, words and impossible
// dates such as 31 February all fall back to it.
void TstAltersrang::datumOderHeute_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("datum");
    const QDate heute(2026, 6, 21);
    QTest::newRow("dd.mm.yyyy") << "03.04.1980" << QDate(1980, 4, 3);
    QTest::newRow("d.m.yyyy") << "3.4.1980" << QDate(1980, 4, 3);
    QTest::newRow("leer") << "" << heute;
    QTest::newRow("kein Datum") << "gestern" << heute;
    QTest::newRow("31. Februar") << "31.02.1980" << heute;
}

void TstAltersrang::datumOderHeute()
{
    QFETCH(QString, text);
    QFETCH(QDate, datum);
    QCOMPARE(DatumOderHeute(text, QDate(2026, 6, 21)), datum);
    // DatumText must also zero-pad day and month, so the date parsed from 3.4.1980 formats as
    // 03.04.1980.
    QCOMPARE(DatumText(datum), datum.toString(QStringLiteral("dd.MM.yyyy")));
}

QTEST_GUILESS_MAIN(TstAltersrang)
#include "tst_altersrang.moc"
