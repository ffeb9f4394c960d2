// The results server only reads: once its festival is open, every
// transaction of the process is read-only, and the database refuses writes.
#include "TestDatenbank.h"

#include "Festival.h"

#include "db/DatabaseError.h"
#include "db/TransaktionsStart.h"
#include "db/SqlQuery.h"

#include <QtTest>

#include <memory>

// One festival is opened once in initTestCase and every row of schreibenAbgewiesen then runs
// against it.
class TstNurLesen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void schreibenAbgewiesen_data();
    void schreibenAbgewiesen();

private:
    TestDatenbank m_testDb;
    std::unique_ptr<Festival> m_festival;
};

void TstNurLesen::initTestCase()
{
    // Before the server opens its festival this process writes as any other.
    QVERIFY(!TransaktionsStart::liestNur());
    // The single row "Meier" is written while the process may still write, so each case can later
    // read it back unchanged.
    m_testDb.db().execute(QStringLiteral("INSERT INTO SFSchuetzen (Nr, Name, VereinOrt, VereinName, LizenzNr) "
                                         "VALUES ('1', 'Meier', 'Bern', 'Feldschützen', '')"));
    // Opening the festival is what turns liestNur from false to true, as the two checks around it
    // require.
    m_festival = std::make_unique<Festival>(m_testDb.ordner());
    QVERIFY(TransaktionsStart::liestNur());
}

void TstNurLesen::schreibenAbgewiesen_data()
{
    QTest::addColumn<QString>("anweisung");
    QTest::newRow("einfügen") << "INSERT INTO SFSchuetzen (Nr, VereinOrt, VereinName, LizenzNr) VALUES ('2', 'a', 'b', '')";
    QTest::newRow("ändern") << "UPDATE SFSchuetzen SET Name = 'x'";
    QTest::newRow("löschen") << "DELETE FROM SFSchuetzen";
    // A schema change must be refused just like the data changes.
    QTest::newRow("Schema") << "CREATE TABLE Fremd (A INTEGER)";
}

void TstNurLesen::schreibenAbgewiesen()
{
    QFETCH(QString, anweisung);
    Festival& festival = *m_festival;
    // Each statement must throw a DatabaseError mentioning "read-only"; if execute returns
    // normally the row fails.
    try {
        festival.datenbank().execute(anweisung);
        QFAIL("the database took a write");
    } catch (const DatabaseError& fehler) {
        // The message itself is the failure text, so a different error shows what the database
        // said instead.
        QVERIFY2(fehler.message().contains(QStringLiteral("read-only")), qPrintable(fehler.message()));
    }
    // After the refused UPDATE or DELETE the table must still hold exactly the one row named
    // Meier.
    SqlQuery lesen(festival.datenbank());
    lesen.add(QStringLiteral("SELECT Name FROM SFSchuetzen"));
    lesen.open();
    QVERIFY(lesen.next());
    QCOMPARE(lesen.value(0).toString(), QStringLiteral("Meier"));
    QVERIFY(!lesen.next());
}

QTEST_MAIN(TstNurLesen)
#include "tst_nurlesen.moc"
