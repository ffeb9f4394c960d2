// A competition's ranking read from the shooter and that competition alone:
// only where the statement names nothing else, and then with the same rows
// as the view of all five competitions gives, the shooters without a
// purchase among them unless the condition drops them.
#include "TestDatenbank.h"

#include "StandblattQuelle.h"

#include "db/SqlQuery.h"

#include <QtTest>

// Data-driven test of ohneFremdeStiche. Each row pairs a query on a Standblatt view with the
// columns to read and a flag for whether the query should be rewritten. The rewritten query must
// yield the same rows as the original.
class TstStandblattQuelle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void quelle_data();
    void quelle();

private:
    QStringList zeilen(const QStringList& abfrage, const QStringList& spalten);

    // One database serves all rows. initTestCase fills it once, and the rows only read from it.
    TestDatenbank m_testDb;
};

// Sets up two competitions and three shooters. Shooter 3 has no result, so a query that keeps
// shooters without results shows him as an extra row.
void TstStandblattQuelle::initTestCase()
{
    Database& db = m_testDb.db();
    for (int stich = 1; stich <= 2; ++stich)
        db.execute(QStringLiteral("INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild, "
                                  "MaxAnzahlDoppel, AnzahlSchuesse, AnzahlProbe, DoppelGeld) "
                                  "VALUES ('Stich %1', %1, '300 m', 'A', 3, 10, 2, 15)")
                       .arg(stich));
    // Shooter 1 twice in competition 2, shooter 2 in competition 1 only, shooter 3 in none.
    const char* const resultate[][4] = {{"1", "1", "1", "90"}, {"1", "2", "1", "80"}, {"1", "2", "2", "85"},
                                        {"2", "1", "1", "70"}};
    // Each shooter's LizenzNr equals his Nr, 1 to 3.
    for (int nr = 1; nr <= 3; ++nr)
        db.execute(QStringLiteral("INSERT INTO SFSchuetzen (Nr, Name, Vorname, VereinOrt, VereinName, LizenzNr) "
                                  "VALUES ('%1', 'Name %1', 'Vorname', 'Ort', 'Verein', '%1')")
                       .arg(nr));
    // Each entry is shooter, competition number, DoppelNr and result. The competition number fills
    // StichName, StichNr and StichNrProgramm alike.
    for (const auto& r : resultate)
        db.execute(QStringLiteral("INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, "
                                  "WaffenName, Distanz, Resultat) VALUES ('%1', 'Stich %2', %2, %2, %3, 'Stgw-90', "
                                  "'300 m', %4)")
                       .arg(QLatin1String(r[0]), QLatin1String(r[1]), QLatin1String(r[2]), QLatin1String(r[3])));
}

QStringList TstStandblattQuelle::zeilen(const QStringList& abfrage, const QStringList& spalten)
{
    SqlQuery q(m_testDb.db());
    q.lines() = abfrage;
    // Only the first line is searched, so the column list takes effect only where that line holds
    // SELECT *. Later lines stay as given.
    q.lines()[0].replace(QStringLiteral("SELECT *"), QStringLiteral("SELECT ") + spalten.join(QStringLiteral(", ")));
    q.open();
    QStringList gelesen;
    while (q.next()) {
        QStringList werte;
        for (int i = 0; i < spalten.size(); ++i)
            werte << q.value(i).toString();
        // Builds one string per row, with the values in column order joined by '/'.
        gelesen << werte.join(QLatin1Char('/'));
    }
    // Sorted so that two queries returning the same rows in a different order compare equal.
    gelesen.sort();
    return gelesen;
}

void TstStandblattQuelle::quelle_data()
{
    QTest::addColumn<QStringList>("abfrage");
    QTest::addColumn<QStringList>("spalten");
    // Whether ohneFremdeStiche is expected to change the query.
    QTest::addColumn<bool>("schmal");
    const QStringList nrDoppel2{QStringLiteral("Nr"), QStringLiteral("DoppelNr2"), QStringLiteral("Resultat2")};
    QTest::newRow("Rangliste") << QStringList{QStringLiteral("SELECT * FROM Standblatt2 WHERE Resultat2 > 0")}
                               << nrDoppel2 << true;
    // Resultat1 appears only inside a quoted literal, and the condition continues on a second
    // line. Neither may stop the narrowing.
    QTest::newRow("Text mit fremden Wörtern, Zeile angefügt")
        << QStringList{QStringLiteral("SELECT * FROM Standblatt2 WHERE Resultat2 > 0"),
                       QStringLiteral("AND ( Waffe2 = 'Stagw' OR Waffe2 = 'Resultat1' )")}
        << nrDoppel2 << true;
    // A top-level OR on Nr lets shooter 3 through although he has no Resultat2, so the narrowed
    // query must still return shooters without results.
    QTest::newRow("oder auf oberster Stufe: auch Schützen ohne Resultat")
        << QStringList{QStringLiteral("SELECT * FROM Standblatt2 WHERE Resultat2 > 0 OR Nr = '3'")} << nrDoppel2
        << true;
    // No WHERE at all, so all three shooters appear, shooter 3 without a Stich 1 result.
    QTest::newRow("ohne Bedingung: auch Schützen ohne Resultat")
        << QStringList{QStringLiteral("SELECT * FROM Standblatt1")} << QStringList{QStringLiteral("Nr"),
                                                                                QStringLiteral("Resultat1")}
        << true;
    // The condition reads Resultat1, which belongs to another competition, so the query must come
    // back unchanged.
    QTest::newRow("Bedingung auf einem anderen Stich")
        << QStringList{QStringLiteral("SELECT * FROM Standblatt2 WHERE Resultat2 > 0 AND Resultat1 > 80")}
        << nrDoppel2 << false;
    // Reading a column of another competition also keeps the query unchanged, even with a
    // narrowable condition.
    QTest::newRow("Spalte eines anderen Stichs")
        << QStringList{QStringLiteral("SELECT * FROM Standblatt2 WHERE Resultat2 > 0")}
        << QStringList{QStringLiteral("Nr"), QStringLiteral("Resultat1")} << false;
    // A second table joined in the FROM clause keeps the query unchanged.
    QTest::newRow("mit den Vereinen")
        << QStringList{QStringLiteral("SELECT * FROM Standblatt2, SFVereine WHERE Resultat2 > 0 AND "
                                      "Standblatt2.VereinOrt = SFVereine.VereinOrt")}
        << QStringList{QStringLiteral("Nr")} << false;
}

void TstStandblattQuelle::quelle()
{
    QFETCH(QStringList, abfrage);
    QFETCH(QStringList, spalten);
    QFETCH(bool, schmal);
    const QStringList ergebnis = ohneFremdeStiche(m_testDb.db(), abfrage, spalten);
    // A query counts as narrowed exactly when the returned lines differ from the input.
    QCOMPARE(ergebnis != abfrage, schmal);
    // When narrowed, the first line must no longer name any Standblatt view, ignoring letter case.
    // Unchanged queries are exempt.
    QVERIFY(!ergebnis.first().contains(QStringLiteral("Standblatt"), Qt::CaseInsensitive) || !schmal);
    // Both queries, read with the same columns and sorted, must give identical rows.
    QCOMPARE(zeilen(ergebnis, spalten), zeilen(abfrage, spalten));
}

QTEST_GUILESS_MAIN(TstStandblattQuelle)
#include "tst_standblattquelle.moc"
