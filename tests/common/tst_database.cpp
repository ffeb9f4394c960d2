// The database layer on a real embedded Firebird file: naming rules, one
// statement at a time, errors carrying the database's message.
#include "TestDatenbank.h"

#include "db/AnweisungsBlock.h"
#include "db/Database.h"
#include "db/DatabaseError.h"
#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "db/SeitenPuffer.h"
#include "db/SqlScript.h"
#include "db/TransaktionsStart.h"

#include <QElapsedTimer>
#include <QtTest>

// Every slot runs on one TstDatabase object, so all tests share the one database in m_test. Each
// test that creates a table uses a name that no other test uses, so the tables stay apart however
// the slots run.
class TstDatabase : public QObject
{
    Q_OBJECT

private slots:
    void ordnerRegel_data();
    void ordnerRegel();
    void entfernteNamen_data();
    void entfernteNamen();
    void literale_data();
    void literale();
    void abgelehnteAnweisungWirftMitMeldung();
    void jedeAnweisungWirktFuerSich();
    void gesammelteTransaktion();
    void gesammelteTransaktionEndetMitFehler();
    void listeOhneSavepointImGanzenVorgang();
    void verworfeneTransaktion();
    void sperreWartetBegrenzt();
    void eigenesLesenNurLesend();
    void leererPflichtwertAbgelehnt();
    void anweisungenAlsEinBlock();
    void seitenPufferNachDateiGroesse();
    void existenzTest();
    void fehlerArten();
    void nichtOeffenbarNenntDatenbankUndGrund();
    void oeffnetBeimErstenGebrauch();
    void oeffnenBeimErstenGebrauchMisslingtMitDerAnweisung();
    void abfrageZeilenUndSpalten();
    void skriptTrenntAnweisungen();

private:
    // QtTest creates one object and runs each private slot on it in turn, so this member and its
    // database last for the whole run rather than for a single test.
    TestDatenbank m_test;
};

// Each row maps a folder setting to the full event database name. The same rows also check the
// shot database name, because the test only swaps the file name.
void TstDatabase::ordnerRegel_data()
{
    QTest::addColumn<QString>("ordner");
    QTest::addColumn<QString>("erwartet");
    const QString sep = QDir::separator();
    // A null folder gives the bare file name with no separator in front, so the name is resolved
    // against the working directory.
    QTest::newRow("leer: Arbeitsordner") << QString() << QStringLiteral("sf.fdb");
    QTest::newRow("Ordner") << QStringLiteral("/srv/fest") << QStringLiteral("/srv/fest") + sep + "sf.fdb";
    // Folder and file name are joined as they stand, a trailing separator included.
    QTest::newRow("Ordner mit Trenner") << QStringLiteral("/srv/fest") + sep
                                        << QStringLiteral("/srv/fest") + sep + sep + "sf.fdb";
    // A "host:path" folder is treated like any other folder: QDir::separator() is appended, so on
    // Windows a backslash follows the "/ZK31G" path.
    QTest::newRow("Server") << QStringLiteral("HAUPT-PC:/ZK31G")
                            << QStringLiteral("HAUPT-PC:/ZK31G") + sep + "sf.fdb";
}

void TstDatabase::ordnerRegel()
{
    QFETCH(QString, ordner);
    QFETCH(QString, erwartet);
    // Passing the folder once to each function checks that both names follow the same joining
    // rule.
    QCOMPARE(Database::eventDatabaseName(ordner), erwartet);
    // The expected shot name comes from the event name by text replacement, e.g. "/srv/fest" + sep
    // + "sdb.fdb". None of the folders contains "sf.fdb", so only the file name changes.
    QCOMPARE(Database::shotDatabaseName(ordner), QString(erwartet).replace("sf.fdb", "sdb.fdb"));
}

void TstDatabase::entfernteNamen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("entfernt");
    QTest::newRow("Server mit Windows-Pfad") << QStringLiteral("HAUPT-PC:\\ZK31G\\sf.fdb") << true;
    QTest::newRow("Server mit Unix-Pfad") << QStringLiteral("server:/srv/fest/sf.fdb") << true;
    QTest::newRow("Laufwerk") << QStringLiteral("C:\\Fest\\sf.fdb") << false;
    QTest::newRow("absoluter Pfad") << QStringLiteral("/srv/fest/sf.fdb") << false;
    QTest::newRow("Doppelpunkt im Pfad") << QStringLiteral("/srv/a:b/sf.fdb") << false;
    QTest::newRow("relativ") << QStringLiteral("sf.fdb") << false;
    QTest::newRow("Server mit Port") << QStringLiteral("127.0.0.1/3051:/srv/fest/sf.fdb") << true;
    QTest::newRow("relativer Ordner mit Doppelpunkt") << QStringLiteral("fest/a:b/sf.fdb") << false;
    QTest::newRow("Port ohne Zahl") << QStringLiteral("server/x:/srv/sf.fdb") << false;
}

void TstDatabase::entfernteNamen()
{
    QFETCH(QString, name);
    QFETCH(bool, entfernt);
    // The result depends on the name alone; no connection is made.
    QCOMPARE(Database::isRemote(name), entfernt);
}

// sqlText wraps the text in single quotes and doubles every apostrophe inside it. "''" becomes six
// quotes: the two outer ones plus each of the two doubled. A null QString yields the empty literal
// '' rather than NULL.
void TstDatabase::literale_data()
{
    QTest::addColumn<QString>("literal");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("Text") << sqlText("Müller") << QStringLiteral("'Müller'");
    QTest::newRow("Apostroph") << sqlText("D'Alessandro") << QStringLiteral("'D''Alessandro'");
    QTest::newRow("nur Apostrophe") << sqlText("''") << QStringLiteral("''''''");
    QTest::newRow("leer") << sqlText(QString()) << QStringLiteral("''");
    QTest::newRow("ganze Zahl") << sqlNumber(qint64(-1234567)) << QStringLiteral("-1234567");
    // The second argument fixes the number of decimals: 1234.5 with 2 gives "1234.50", with a dot
    // as the separator.
    QTest::newRow("Dezimal") << sqlNumber(1234.5, 2) << QStringLiteral("1234.50");
    // 0.05 to one decimal is expected as "0.1", not "0.0".
    QTest::newRow("gerundet") << sqlNumber(0.05, 1) << QStringLiteral("0.1");
}

void TstDatabase::literale()
{
    QFETCH(QString, literal);
    QFETCH(QString, erwartet);
    QCOMPARE(literal, erwartet);
}

// The engine reports unquoted identifiers in upper case, so the message is searched for
// "KEINETABELLE". statement() must return the SQL text exactly as it was passed.
void TstDatabase::abgelehnteAnweisungWirftMitMeldung()
{
    try {
        m_test.db().execute(QStringLiteral("INSERT INTO KeineTabelle VALUES (1)"));
        // This line is reached only if execute returned without throwing.
        QFAIL("no error");
    } catch (const DatabaseError& fehler) {
        QVERIFY2(fehler.message().contains("KEINETABELLE"), qPrintable(fehler.message()));
        QCOMPARE(fehler.statement(), QStringLiteral("INSERT INTO KeineTabelle VALUES (1)"));
    }
    // A failure at commit time (metadata, constraints) is reported too, not swallowed.
    m_test.db().execute(QStringLiteral("CREATE TABLE Doppelt (A INTEGER NOT NULL PRIMARY KEY)"));
    m_test.db().execute(QStringLiteral("INSERT INTO Doppelt VALUES (1)"));
    // A duplicate primary key must throw, the same as a missing table.
    QVERIFY_THROWS_EXCEPTION(DatabaseError, m_test.db().execute(QStringLiteral("INSERT INTO Doppelt VALUES (1)")));
    // Creating a table that already exists must throw as well.
    QVERIFY_THROWS_EXCEPTION(DatabaseError,
                             m_test.db().execute(QStringLiteral("CREATE TABLE Doppelt (A INTEGER)")));
}

// Outside any TransactionScope each execute stands alone. The failing INSERT ('x' into an INTEGER
// column) must not take the earlier INSERT of 1 with it.
void TstDatabase::jedeAnweisungWirktFuerSich()
{
    m_test.db().execute(QStringLiteral("CREATE TABLE Einzeln (A INTEGER)"));
    m_test.db().execute(QStringLiteral("INSERT INTO Einzeln VALUES (1)"));
    QVERIFY_THROWS_EXCEPTION(DatabaseError, m_test.db().execute(QStringLiteral("INSERT INTO Einzeln VALUES ('x')")));
    // The row written before the failure stays, and another connection sees it at once.
    auto zweite = m_test.zweiteVerbindung();
    // Reading through a separate connection proves the row is committed, not merely visible to the
    // writer.
    SqlQuery query(*zweite);
    query.add(QStringLiteral("SELECT COUNT(*) FROM Einzeln"));
    query.open();
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 1);
}

namespace {

// The text is appended after "FROM", so callers can pass a WHERE clause with the table, e.g.
// "Gesperrt WHERE B = 1". The function returns -1 if COUNT(*) yields no row.
int zeilen(Database& db, const QString& tabelle)
{
    SqlQuery query(db);
    query.add(QStringLiteral("SELECT COUNT(*) FROM ") + tabelle);
    query.open();
    return query.next() ? query.value(0).toInt() : -1;
}

} // namespace

// Rows kept inside the outer scope: 1 (the NULL insert fails alone), none of the list 2/NULL
// (undone whole), 3 and 4, and 5 from the inner scope. That is 4 rows, seen by the second
// connection only after aussen.commit().
void TstDatabase::gesammelteTransaktion()
{
    Database& db = m_test.db();
    db.execute(QStringLiteral("CREATE TABLE Gesammelt (A INTEGER NOT NULL)"));
    auto zweite = m_test.zweiteVerbindung();
    {
        TransactionScope aussen(db);
        db.execute(QStringLiteral("INSERT INTO Gesammelt VALUES (1)"));
        // A rejected statement undoes only itself.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, db.execute(QStringLiteral("INSERT INTO Gesammelt VALUES (NULL)")));
        // A list stays all or nothing.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, db.executeAll({QStringLiteral("INSERT INTO Gesammelt VALUES (2)"),
                                                               QStringLiteral("INSERT INTO Gesammelt VALUES (NULL)")}));
        db.executeAll({QStringLiteral("INSERT INTO Gesammelt VALUES (3)"),
                       QStringLiteral("INSERT INTO Gesammelt VALUES (4)")});
        {
            // The inner scope is nested in aussen. Its commit only hands its rows to the outer
            // scope, as the 0 rows the second connection sees below show.
            TransactionScope innen(db);
            db.execute(QStringLiteral("INSERT INTO Gesammelt VALUES (5)"));
            innen.commit();
        }
        // Its own reads see what it wrote; others only what is committed.
        QCOMPARE(zeilen(db, QStringLiteral("Gesammelt")), 4);
        QCOMPARE(zeilen(*zweite, QStringLiteral("Gesammelt")), 0);
        aussen.commit();
    }
    QCOMPARE(zeilen(*zweite, QStringLiteral("Gesammelt")), 4);
    // Once the outermost scope has committed and ended, the connection is no longer in any scope.
    QVERIFY(!db.inTransactionScope());
}

void TstDatabase::verworfeneTransaktion()
{
    // An operation refused halfway leaves nothing, even when the refusal comes
    // from a nested scope; the next operation commits as usual.
    Database& db = m_test.db();
    db.execute(QStringLiteral("CREATE TABLE Verworfen (A INTEGER NOT NULL)"));
    // Two passes. Pass one commits the inner scope and rolls back the outer one. Pass two rolls
    // back the inner scope and then calls commit on the outer one. Both passes must leave 0 rows,
    // so a rollback at any level discards the whole operation.
    for (const bool innenVerworfen : {false, true}) {
        TransactionScope aussen(db);
        db.execute(QStringLiteral("INSERT INTO Verworfen VALUES (?)"), {1});
        {
            TransactionScope innen(db);
            db.execute(QStringLiteral("INSERT INTO Verworfen VALUES (?)"), {2});
            if (innenVerworfen)
                innen.rollback();
            else
                innen.commit();
        }
        if (innenVerworfen)
            aussen.commit();
        else
            aussen.rollback();
        QVERIFY(!db.inTransactionScope());
        // A fresh second connection per pass reads only committed data.
        QCOMPARE(zeilen(*m_test.zweiteVerbindung(), QStringLiteral("Verworfen")), 0);
    }
    {
        // No commit() is called here, yet the row is counted afterwards. A scope that ends without
        // an exception is therefore expected to commit.
        TransactionScope danach(db);
        db.execute(QStringLiteral("INSERT INTO Verworfen VALUES (?)"), {3});
    }
    QCOMPARE(zeilen(*m_test.zweiteVerbindung(), QStringLiteral("Verworfen")), 1);
}

// The first connection holds an uncommitted UPDATE of row 1 until haelt.commit(). This makes the
// second connection's UPDATE of the same row wait.
void TstDatabase::sperreWartetBegrenzt()
{
    // A desk holding a row keeps another desk's write waiting a few seconds,
    // never without end; the waiting desk gets a lock conflict to offer its retry.
    Database& db = m_test.db();
    db.execute(QStringLiteral("CREATE TABLE Gesperrt (A INTEGER NOT NULL PRIMARY KEY, B INTEGER)"));
    db.execute(QStringLiteral("INSERT INTO Gesperrt VALUES (1, 0)"));
    auto zweite = m_test.zweiteVerbindung();
    TransactionScope haelt(db);
    db.execute(QStringLiteral("UPDATE Gesperrt SET B = ? WHERE A = 1"), {1});
    QElapsedTimer uhr;
    uhr.start();
    try {
        // The exception unwinds the wartet scope, so the second connection's attempt is undone
        // before the catch runs.
        TransactionScope wartet(*zweite);
        zweite->execute(QStringLiteral("UPDATE Gesperrt SET B = ? WHERE A = 1"), {2});
        QFAIL("the second write did not wait for the lock");
    } catch (const DatabaseError& fehler) {
        // The error must be classed as a lock conflict, not as a general refusal.
        QVERIFY2(fehler.istSperrKonflikt(), qPrintable(fehler.message()));
    }
    // The wait must have lasted at least one second less than TransaktionsStart::sperrWartezeit:
    // for a wait of N seconds, at least (N-1)*1000 ms. This shows the write really waited before
    // giving up.
    QVERIFY(uhr.elapsed() >= (TransaktionsStart::sperrWartezeit - 1) * 1000);
    haelt.commit();
    // After the holder commits, the second connection sees B = 1, the first connection's value.
    QCOMPARE(zeilen(*zweite, QStringLiteral("Gesperrt WHERE B = 1")), 1);
}

void TstDatabase::eigenesLesenNurLesend()
{
    // A list's read of its own cannot write; the writes after it can.
    Database& db = m_test.db();
    db.execute(QStringLiteral("CREATE TABLE Gelesen (A INTEGER)"));
    {
        // The guard is built without a database, yet db.execute inside its lifetime runs
        // read-only. Its effect ends when the block closes.
        const TransaktionsStart::Lesend lesend;
        try {
            db.execute(QStringLiteral("INSERT INTO Gelesen VALUES (?)"), {1});
            QFAIL("a read of its own wrote");
        } catch (const DatabaseError& fehler) {
            // The refusal comes from the engine's read-only transaction, whose message contains
            // "read-only".
            QVERIFY2(fehler.message().contains(QStringLiteral("read-only")), qPrintable(fehler.message()));
        }
    }
    QCOMPARE(zeilen(db, QStringLiteral("Gelesen")), 0);
    // With the guard gone, the same kind of write succeeds, so the guard leaves no lasting effect.
    db.execute(QStringLiteral("INSERT INTO Gelesen VALUES (?)"), {2});
    QCOMPARE(zeilen(db, QStringLiteral("Gelesen")), 1);
}

void TstDatabase::leererPflichtwertAbgelehnt()
{
    // The driver would store 0 and '' for the nulls; the statement is refused
    // instead, alone or in a list, in a scope or by itself, and writes nothing.
    Database& db = m_test.db();
    db.execute(QStringLiteral("CREATE TABLE Pflicht (A INTEGER NOT NULL, B VARCHAR(10) NOT NULL, C INTEGER)"));
    const QString einfuegen = QStringLiteral("INSERT INTO Pflicht (A, B, C) VALUES (?, ?, ?)");
    // Two kinds of null are tried. The first is a typed null int for A, a QVariant of type int
    // with no value. The second is an untyped QVariant() for the VARCHAR column B. Both must be
    // refused.
    for (const QVariantList& werte : {QVariantList{QVariant(QMetaType::fromType<int>()), QStringLiteral("x"), 1},
                                      QVariantList{2, QVariant(), 1}}) {
        QVERIFY_THROWS_EXCEPTION(DatabaseError, db.execute(einfuegen, werte));
        TransactionScope scope(db);
        // The list's first statement (3, 'y', 3) is valid, but the whole list fails with the null
        // row. Even after scope.commit() nothing is stored, as the count of 0 shows.
        QVERIFY_THROWS_EXCEPTION(DatabaseError,
                                 db.executeAll(QList<Database::Statement>{{einfuegen, {3, QStringLiteral("y"), 3}},
                                                                          {einfuegen, werte}}));
        scope.commit();
    }
    QCOMPARE(zeilen(db, QStringLiteral("Pflicht")), 0);
    // A null where the column takes one stays a null.
    db.execute(einfuegen, {4, QStringLiteral(""), QVariant()});
    QCOMPARE(zeilen(db, QStringLiteral("Pflicht WHERE C IS NULL AND B = ''")), 1);
}

void TstDatabase::anweisungenAlsEinBlock()
{
    // Writes of every kind of value as one statement: texts of any length
    // (a question mark inside a literal is no placeholder), decimals given as
    // text, nulls, whole numbers and dates; a refused null undoes the block whole.
    Database& db = m_test.db();
    db.execute(QStringLiteral("CREATE TABLE Block (A INTEGER NOT NULL PRIMARY KEY, B VARCHAR(300) NOT NULL, "
                              "C DECIMAL(9,2), D DOUBLE PRECISION, E DATE, F VARCHAR(10))"));
    // The last value is the literal '?', not a placeholder. Each statement below binds five values
    // for the five placeholders.
    const QString schreibe = QStringLiteral("UPDATE OR INSERT INTO Block (A, B, C, D, E, F) VALUES (?, ?, ?, ?, ?, '?')");
    const QString lang(200, QChar(u'ü'));
    const QList<Database::Statement> anweisungen{
        {schreibe, {1, QStringLiteral("Zürich"), QStringLiteral("90.55"), 1.5, QDate(2026, 5, 24)}},
        {schreibe, {2, lang, QVariant(), QVariant(), QVariant()}},
        {QStringLiteral("UPDATE Block SET C = CAST(? AS VARCHAR(32)) WHERE A = ?"), {QStringLiteral("7.2"), 2}},
        {QStringLiteral("DELETE FROM Block WHERE A = ?"), {3}}};
    // AlsEinBlock folds the four statements into one. The recording shows that executeAll then
    // sends exactly one statement to the engine.
    const QList<Database::Statement> block = AlsEinBlock(anweisungen);
    QCOMPARE(block.size(), 1);
    QList<Database::Statement> aufgezeichnet;
    // While a list is set, every statement sent is appended to it. Passing nullptr stops the
    // recording before the list is inspected.
    db.setRecording(&aufgezeichnet);
    db.executeAll(block);
    db.setRecording(nullptr);
    QCOMPARE(aufgezeichnet.size(), 1);
    {
        SqlQuery query(db);
        query.add(QStringLiteral("SELECT A, B, CAST(C AS VARCHAR(20)), D, E, F FROM Block ORDER BY A"));
        query.open();
        QVERIFY(query.next());
        QCOMPARE(query.value(1).toString(), QStringLiteral("Zürich"));
        // "90.55" bound as text is stored in the DECIMAL column. It is read back through a VARCHAR
        // cast so the check compares exact text.
        QCOMPARE(query.value(2).toString(), QStringLiteral("90.55"));
        QCOMPARE(query.value(3).toDouble(), 1.5);
        QCOMPARE(query.value(4).toDate(), QDate(2026, 5, 24));
        QCOMPARE(query.value(5).toString(), QStringLiteral("?"));
        QVERIFY(query.next());
        QCOMPARE(query.value(1).toString(), lang);
        // Row 2 got C from the UPDATE with the text "7.2". DECIMAL(9,2) stores it with two
        // decimals, so it reads back as "7.20".
        QCOMPARE(query.value(2).toString(), QStringLiteral("7.20"));
        QVERIFY(query.value(3).isNull() && query.value(4).isNull());
        // The DELETE for A = 3 matched no row, so only rows 1 and 2 exist.
        QVERIFY(!query.next());
    }

    // One statement needs no block; a null for a NOT NULL column is refused
    // by the engine, and the block's earlier write goes with it.
    QCOMPARE(AlsEinBlock({anweisungen.first()}).first().sql, schreibe);
    // The block deletes row 1 and then fails on the null for B. The delete is undone with it, so 2
    // rows remain.
    QVERIFY_THROWS_EXCEPTION(DatabaseError,
                             db.executeAll(AlsEinBlock({{QStringLiteral("DELETE FROM Block WHERE A = ?"), {1}},
                                                        {schreibe, {4, QVariant(), 1, 1.0, QVariant()}}})));
    QCOMPARE(zeilen(db, QStringLiteral("Block")), 2);
}

void TstDatabase::seitenPufferNachDateiGroesse()
{
    // As many cache pages as the file has, within the bounds; the connection
    // of a program gets them from the engine.
    QCOMPARE(SeitenPuffer::fuerDateiGroesse(0), SeitenPuffer::wenigstens);
    QCOMPARE(SeitenPuffer::fuerDateiGroesse(8192LL * 3000), 3000);
    QCOMPARE(SeitenPuffer::fuerDateiGroesse(8192LL * 1000000), SeitenPuffer::hoechstens);
    Database& db = m_test.db();
    db.execute(QStringLiteral("CREATE TABLE Fuellung (A VARCHAR(8000))"));
    // 3000 rows of 8000 characters make the file large enough to need more than the lower bound.
    db.execute(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 3000) DO BEGIN "
                              "INSERT INTO Fuellung VALUES (LPAD('', 8000, 'x')); I = I + 1; END END"));
    // The file is measured while the connection is closed. Reopening then lets the new connection
    // take its buffers from the size the file now has.
    db.close();
    const qint64 groesse = QFileInfo(db.databaseName()).size();
    db.open();
    SqlQuery query(db);
    query.add(QStringLiteral("SELECT MON$PAGE_BUFFERS FROM MON$DATABASE"));
    query.open();
    QVERIFY(query.next());
    // Without this check, a small file would let the comparison below pass at the lower bound
    // alone.
    QVERIFY(SeitenPuffer::fuerDateiGroesse(groesse) > SeitenPuffer::wenigstens);
    // MON$PAGE_BUFFERS reports the page buffers the engine actually gave the connection.
    QCOMPARE(query.value(0).toInt(), SeitenPuffer::fuerDateiGroesse(groesse));
}

void TstDatabase::gesammelteTransaktionEndetMitFehler()
{
    // An error that ends the operation undoes all of it, nested scopes
    // included; a savepoint's part is undone alone where the error is caught.
    Database& db = m_test.db();
    db.execute(QStringLiteral("CREATE TABLE Abgebrochen (A INTEGER NOT NULL)"));
    try {
        // Both scopes are left by the exception without a commit, so the insert of 1 is undone
        // along with the inner scope's attempt.
        TransactionScope scope(db);
        db.execute(QStringLiteral("INSERT INTO Abgebrochen VALUES (?)"), {1});
        TransactionScope innen(db);
        db.execute(QStringLiteral("INSERT INTO Abgebrochen VALUES (NULL)"));
        QFAIL("rejected statement passed");
    } catch (const DatabaseError&) {
    }
    QVERIFY(!db.inTransactionScope());
    QCOMPARE(zeilen(*m_test.zweiteVerbindung(), QStringLiteral("Abgebrochen")), 0);

    {
        TransactionScope scope(db);
        db.execute(QStringLiteral("INSERT INTO Abgebrochen VALUES (1)"));
        // In part 2 both savepoint scopes are unwound by the thrown error, undoing 20 and 21. Part
        // 3 ends normally and keeps 30 and 31. Together with 1, that leaves 3 rows.
        for (int teil : {2, 3}) {
            try {
                SavepointScope savepoint(db);
                db.execute(QStringLiteral("INSERT INTO Abgebrochen VALUES (?)"), {teil * 10});
                SavepointScope innen(db);
                db.execute(QStringLiteral("INSERT INTO Abgebrochen VALUES (?)"), {teil * 10 + 1});
                if (teil == 2)
                    throw DatabaseError(QStringLiteral("Teil 2 abgebrochen"));
            } catch (const DatabaseError&) {
            }
        }
        scope.commit();
    }
    QCOMPARE(zeilen(*m_test.zweiteVerbindung(), QStringLiteral("Abgebrochen")), 3);
    SqlQuery summe(db);
    summe.add(QStringLiteral("SELECT SUM(A) FROM Abgebrochen WHERE A > ?"));
    // The condition A > 0 holds for all rows, so the sum is 1 + 30 + 31 = 62.
    summe.bind({0});
    summe.open();
    QVERIFY(summe.next());
    QCOMPARE(summe.value(0).toInt(), 1 + 30 + 31);
}

void TstDatabase::listeOhneSavepointImGanzenVorgang()
{
    // Where an error undoes the whole operation (or a savepoint around the
    // part), a list runs as its statements alone; its failure still leaves nothing.
    Database& db = m_test.db();
    db.execute(QStringLiteral("CREATE TABLE Vorgang (A INTEGER NOT NULL)"));
    const QList<Database::Statement> liste{{QStringLiteral("INSERT INTO Vorgang VALUES (?)"), {1}},
                                           {QStringLiteral("INSERT INTO Vorgang VALUES (?)"), {2}}};
    // Counts the recorded statements whose SQL contains "SAVEPOINT". This shows whether executeAll
    // wrapped the list.
    const auto savepoints = [](const QList<Database::Statement>& aufgezeichnet) {
        return std::count_if(aufgezeichnet.cbegin(), aufgezeichnet.cend(),
                             [](const Database::Statement& a) { return a.sql.contains(QLatin1String("SAVEPOINT")); });
    };
    QList<Database::Statement> aufgezeichnet;
    db.setRecording(&aufgezeichnet);
    {
        TransactionScope teilweise(db);
        // In a plain scope the list is wrapped, which accounts for the two SAVEPOINT statements
        // counted next.
        db.executeAll(liste);
    }
    QCOMPARE(savepoints(aufgezeichnet), 2);
    aufgezeichnet.clear();
    {
        // GanzerVorgang means any error undoes the whole scope, so the list runs unwrapped and no
        // SAVEPOINT is recorded.
        TransactionScope ganz(db, TransactionScope::Fehlerfall::GanzerVorgang);
        db.executeAll(liste);
    }
    QCOMPARE(savepoints(aufgezeichnet), 0);
    try {
        TransactionScope ganz(db, TransactionScope::Fehlerfall::GanzerVorgang);
        // The failing list in a GanzerVorgang scope throws, and the scope is undone whole,
        // including the first insert.
        db.executeAll({liste.first(), {QStringLiteral("INSERT INTO Vorgang VALUES (NULL)"), {}}});
        QFAIL("rejected statement passed");
    } catch (const DatabaseError&) {
    }
    // Once it has ended, a list in a plain scope is all or nothing again.
    aufgezeichnet.clear();
    {
        TransactionScope teilweise(db);
        try {
            // The error is caught inside the scope, and the list's savepoint undoes its first
            // insert. The scope then ends normally with nothing from this list.
            db.executeAll({liste.first(), {QStringLiteral("INSERT INTO Vorgang VALUES (NULL)"), {}}});
        } catch (const DatabaseError&) {
        }
    }
    db.setRecording(nullptr);
    QCOMPARE(savepoints(aufgezeichnet), 2);
    // Four rows remain: 1 and 2 from each of the first two scopes, which end without commit() and
    // are still kept. The two failing lists add nothing.
    QCOMPARE(zeilen(*m_test.zweiteVerbindung(), QStringLiteral("Vorgang")), 4);
}

// A key another desk took is told apart from other refusals (a held row:
// tst_mehrplatz).
void TstDatabase::fehlerArten()
{
    Database& db = m_test.db();
    db.execute(QStringLiteral("CREATE TABLE Schluessel (A INTEGER NOT NULL PRIMARY KEY, B INTEGER)"));
    db.execute(QStringLiteral("INSERT INTO Schluessel VALUES (1, 0)"));
    try {
        // The key 1 was just inserted, so this second insert collides with it.
        db.execute(QStringLiteral("INSERT INTO Schluessel VALUES (?, 0)"), {1});
        QFAIL("duplicate key passed");
    } catch (const DatabaseError& fehler) {
        // On failure the engine's error code is printed, as that code is what tells the two kinds
        // apart.
        QVERIFY2(fehler.istDoppelterSchluessel() && !fehler.istSperrKonflikt(), qPrintable(fehler.code()));
    }
}

void TstDatabase::existenzTest()
{
    // The tables checked here are present in the test database that m_test opens.
    QVERIFY(m_test.db().exists(QStringLiteral("SFSchuetzen")));
    QVERIFY(m_test.db().exists(QStringLiteral("Standblatt")));
    QVERIFY(!m_test.db().exists(QStringLiteral("Stich6")));
    // A name containing quotes and OR is reported missing. It is not matched as part of an
    // expression.
    QVERIFY(!m_test.db().exists(QStringLiteral("x' OR '1'='1")));
}

void TstDatabase::nichtOeffenbarNenntDatenbankUndGrund()
{
    // The path lies in a folder that does not exist, so opening must fail.
    Database datenbank(QStringLiteral("/kein/solcher/ordner/sf.fdb"));
    try {
        datenbank.open();
        QFAIL("opened a missing database");
    } catch (const DatabaseError& fehler) {
        QVERIFY2(fehler.message().contains("/kein/solcher/ordner/sf.fdb"), qPrintable(fehler.message()));
        // Either wording of the operating system's reason is accepted.
        QVERIFY2(fehler.message().contains("No such file") || fehler.message().contains("I/O error"),
                 qPrintable(fehler.message()));
    }
    // The failed open must not leave a new database file behind.
    QVERIFY(!QFileInfo::exists(QStringLiteral("/kein/solcher/ordner/sf.fdb")));
}

void TstDatabase::oeffnetBeimErstenGebrauch()
{
    Database datenbank(m_test.datenbankName());
    // openOnFirstUse only marks the database to open later; it stays closed until a statement
    // needs it.
    datenbank.openOnFirstUse();
    QVERIFY(!datenbank.isOpen());
    SqlQuery abfrage(datenbank);
    abfrage.add(QStringLiteral("SELECT COUNT(*) FROM Distanzen"));
    // Running the query opens the connection.
    abfrage.open();
    QVERIFY(datenbank.isOpen());
    QVERIFY(abfrage.next());
    // The count must match what TestDatenbank reads through its own connection.
    QCOMPARE(abfrage.value(0).toInt(), m_test.wert(QStringLiteral("SELECT COUNT(*) FROM Distanzen")).toInt());
    datenbank.close();
    QVERIFY(!datenbank.isOpen());
}

// The reason comes with each statement until the database can be opened.
void TstDatabase::oeffnenBeimErstenGebrauchMisslingtMitDerAnweisung()
{
    Database datenbank(QStringLiteral("/kein/solcher/ordner/sf.fdb"));
    datenbank.openOnFirstUse();
    // The attempt repeats because each statement tries to open again. Each time it fails with the
    // path in the message, and the database stays closed.
    for (int versuch = 1; versuch <= 2; ++versuch) {
        try {
            datenbank.execute(QStringLiteral("DELETE FROM Distanzen"));
            QFAIL("ran a statement on a missing database");
        } catch (const DatabaseError& fehler) {
            QVERIFY2(fehler.message().contains("/kein/solcher/ordner/sf.fdb"), qPrintable(fehler.message()));
        }
        QVERIFY(!datenbank.isOpen());
    }
}

void TstDatabase::abfrageZeilenUndSpalten()
{
    m_test.db().execute(QStringLiteral("CREATE TABLE Zeilen (Nr INTEGER, Text VARCHAR(10))"));
    for (int i = 1; i <= 3; ++i)
        m_test.db().execute(QStringLiteral("INSERT INTO Zeilen VALUES (%1, %2)").arg(i).arg(sqlText("z" + QString::number(i))));
    SqlQuery query(m_test.db());
    query.add(QStringLiteral("SELECT Nr, Text FROM Zeilen"));
    // A second add appends to the statement text, so ORDER BY applies to the SELECT given before
    // it.
    query.add(QStringLiteral("ORDER BY Nr DESC"));
    query.open();
    // recordCount gives 3 both before and after next(), so reading a row does not change it.
    QCOMPARE(query.recordCount(), 3);
    QVERIFY(query.next());
    QCOMPARE(query.value(QStringLiteral("nr")).toInt(), 3); // names are case-insensitive
    QCOMPARE(query.recordCount(), 3);
    QCOMPARE(query.value(QStringLiteral("Text")).toString(), QStringLiteral("z3"));
    // An unknown column name throws DatabaseError rather than returning an empty value.
    QVERIFY_THROWS_EXCEPTION(DatabaseError, query.value(QStringLiteral("Fehlt")));
    // Column names come back in upper case, as the engine reports unquoted names.
    QCOMPARE(query.columnNames(), (QStringList{"NR", "TEXT"}));
}

void TstDatabase::skriptTrenntAnweisungen()
{
    const QString skript = QStringLiteral("-- Kommentar\nCREATE TABLE A (\n  X VARCHAR(10) );\n"
                                          "INSERT INTO A VALUES ('a;\nb');\r\nCREATE VIEW V AS SELECT * FROM A ;\n");
    // The split is expected to drop the "--" comment line and leave out each ending ";". A ";" or
    // newline inside a quoted literal stays part of its statement, and the "\r\n" line end is
    // handled as well: 3 statements in all.
    const QStringList anweisungen = SqlScript::statements(skript);
    QCOMPARE(anweisungen.size(), 3);
    QCOMPARE(anweisungen.at(1), QStringLiteral("INSERT INTO A VALUES ('a;\nb')"));
    // The object name matches without regard to case ("v" finds VIEW V). The space before the ";"
    // is not part of the result.
    QCOMPARE(SqlScript::createStatement(anweisungen, QStringLiteral("v")), QStringLiteral("CREATE VIEW V AS SELECT * FROM A"));
    // "A2" names neither the table A nor the view V, so the result is empty.
    QVERIFY(SqlScript::createStatement(anweisungen, QStringLiteral("A2")).isEmpty());
}

// Builds a main with a QCoreApplication and no GUI. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstDatabase)
#include "tst_database.moc"
