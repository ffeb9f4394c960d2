// The paged grid model on a real database: pages read from a row's key on,
// joined seamlessly both ways, a row found by the database in the list's own
// order and the list read around it, the count kept through reloads,
// statements without order read whole, errors at load.
#include "TestDatenbank.h"

#include "db/DatabaseError.h"
#include "ui/SeitenGridModell.h"
#include "text/SprachTabelle.h"
#include "text/ProgrammSprache.h"
#include "text/SpaltenTitel.h"

#include <QSignalSpy>
#include <QtTest>

class TstSeitenGridModell : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void seitenNahtlos();
    void zeilenErstBeimHinsehen();
    void vergesseneUndNeuGeladeneSeiten();
    void findeZeile_data();
    void findeZeile();
    void anzahlNichtJeNeuLaden();
    void anfangUndEnde();
    void ohneSortierungGanz();
    void fehlerBeimLaden();
    void leereWerteUndAbsteigend_data();
    void leereWerteUndAbsteigend();
    void sortiertNachSpalte();
    void jedeSpalteDerSchalterTabellen();
    void vereinsUndGruppenSpaltenInDerFestSprache();

private:
    TestDatenbank m_test;
};

const QString sortiert = QStringLiteral("SELECT Nr, Name, Vorname FROM SFSchuetzen ORDER BY Name, Vorname ;");

void TstSeitenGridModell::initTestCase()
{
    // 1000 shooters; names sort in the reverse order of the numbers.
    m_test.db().execute(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE i INTEGER = 1; BEGIN WHILE (i <= 1000) DO BEGIN "
        "INSERT INTO SFSchuetzen (Nr, Name, Vorname, VereinOrt, VereinName, LizenzNr) "
        "VALUES (:i, 'Name' || LPAD(1001 - :i, 4, '0'), IIF(MOD(:i, 2) = 0, 'Anna', 'Beat'), 'Ort', 'Verein', :i); "
        "i = i + 1; END END"));
}

// Every row of the list from its start, reading on where the rows held end.
QStringList alleWerte(SeitenGridModell& modell, const QString& spalte)
{
    QStringList werte;
    for (int zeile = 0; zeile < modell.rowCount() || modell.canFetchMore({}); ++zeile)
        werte.append(modell.wert(zeile, spalte).toString());
    return werte;
}

// The rows above the first one held, read up to the list's start; how many came.
int holeBisZumAnfang(SeitenGridModell& modell)
{
    int dazu = 0;
    while (!modell.amAnfang())
        dazu += modell.holeDavor();
    return dazu;
}

void TstSeitenGridModell::seitenNahtlos()
{
    SeitenGridModell modell;
    modell.lade(m_test.db(), sortiert);
    // One page at first; the grid fetches the next ones as it scrolls.
    QCOMPARE(modell.rowCount(), SeitenGridModell::seitenGroesse);
    QVERIFY(modell.canFetchMore({}));
    QCOMPARE(modell.columnCount(), 3);
    QCOMPARE(modell.record().indexOf(QStringLiteral("Vorname")), 2);
    modell.fetchMore({});
    QCOMPARE(modell.rowCount(), 2 * SeitenGridModell::seitenGroesse);
    for (int zeile : {0, SeitenGridModell::seitenGroesse - 1, SeitenGridModell::seitenGroesse, 999})
        QCOMPARE(modell.wert(zeile, QStringLiteral("Name")).toString(),
                 QStringLiteral("Name%1").arg(zeile + 1, 4, 10, QLatin1Char('0')));
    QCOMPARE(modell.rowCount(), 1000);
    QVERIFY(!modell.canFetchMore({}));
    QCOMPARE(modell.data(modell.index(999, 0)).toString(), QStringLiteral("1"));
    QVERIFY(modell.setHeaderData(1, Qt::Horizontal, QStringLiteral("Familienname")));
    QCOMPARE(modell.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Familienname"));
    QCOMPARE(modell.headerData(2, Qt::Horizontal).toString().toUpper(), QStringLiteral("VORNAME"));
}

void TstSeitenGridModell::zeilenErstBeimHinsehen()
{
    SeitenGridModell modell;
    modell.lade(m_test.db(), sortiert);
    QCOMPARE(modell.wert(5, QStringLiteral("Vorname")).toString(), QStringLiteral("Beat"));
    // Another desk changes two rows: the page already read keeps what it showed,
    // a page not looked at yet shows the change.
    m_test.db().execute(QStringLiteral("UPDATE SFSchuetzen SET Vorname = 'Cäsar' WHERE Nr IN ('995', '101')"));
    QCOMPARE(modell.wert(5, QStringLiteral("Vorname")).toString(), QStringLiteral("Beat"));
    QCOMPARE(modell.wert(899, QStringLiteral("Vorname")).toString(), QStringLiteral("Cäsar"));
    m_test.db().execute(QStringLiteral("UPDATE SFSchuetzen SET Vorname = 'Beat' WHERE Nr IN ('995', '101')"));
}

void TstSeitenGridModell::vergesseneUndNeuGeladeneSeiten()
{
    SeitenGridModell modell;
    modell.lade(m_test.db(), sortiert);
    QSignalSpy zurueckgesetzt(&modell, &QAbstractItemModel::modelReset);
    QSignalSpy geaendert(&modell, &QAbstractItemModel::dataChanged);
    QCOMPARE(modell.wert(5, QStringLiteral("Vorname")).toString(), QStringLiteral("Beat"));
    QCOMPARE(modell.wert(300, QStringLiteral("Vorname")).toString(), QStringLiteral("Anna"));
    m_test.db().execute(QStringLiteral("UPDATE SFSchuetzen SET Vorname = 'Cäsar' WHERE Nr IN ('995', '700')"));
    // Forgotten pages are read again and show the change.
    QCOMPARE(modell.wert(300, QStringLiteral("Vorname")).toString(), QStringLiteral("Anna"));
    modell.vergissSeiten();
    QCOMPARE(modell.wert(5, QStringLiteral("Vorname")).toString(), QStringLiteral("Cäsar"));
    // The same list loaded again changes its rows in place.
    m_test.db().execute(QStringLiteral("UPDATE SFSchuetzen SET Vorname = 'Dora' WHERE Nr = '700'"));
    modell.lade(m_test.db(), sortiert);
    QCOMPARE(modell.wert(300, QStringLiteral("Vorname")).toString(), QStringLiteral("Dora"));
    QCOMPARE(zurueckgesetzt.count(), 0);
    QCOMPARE(geaendert.count(), 1);
    // Another list resets the grid.
    modell.lade(m_test.db(), QStringLiteral("SELECT Nr, Name FROM SFSchuetzen ORDER BY Name ;"));
    QCOMPARE(zurueckgesetzt.count(), 1);
    QCOMPARE(modell.columnCount(), 2);
    m_test.db().execute(QStringLiteral("UPDATE SFSchuetzen SET Vorname = IIF(MOD(Nr, 2) = 0, 'Anna', 'Beat') "
                                       "WHERE Nr IN ('995', '700')"));
}

void TstSeitenGridModell::findeZeile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<QString>("nr");
    QTest::addColumn<int>("davor"); // rows before him in the whole list
    QTest::newRow("genau") << "Name0700" << "Beat" << "301" << 699;
    QTest::newRow("Anfang, Gross/klein") << "name07" << "b" << "301" << 699;
    QTest::newRow("erster von mehreren") << "Name05" << "" << "501" << 499;
    QTest::newRow("Vorname entscheidet") << "Name000" << "beat" << "999" << 1;
    QTest::newRow("ohne Texte: erste Zeile") << "" << "" << "1000" << 0;
    QTest::newRow("keiner") << "Zürcher" << "" << "" << -1;
    QTest::newRow("Hochkomma") << "O'Neill" << "" << "" << -1;
}

void TstSeitenGridModell::findeZeile()
{
    QFETCH(QString, name);
    QFETCH(QString, vorname);
    QFETCH(QString, nr);
    QFETCH(int, davor);
    SeitenGridModell modell;
    modell.lade(m_test.db(), sortiert);
    const int zeile = modell.findeZeile({{QStringLiteral("Name"), name}, {QStringLiteral("Vorname"), vorname}});
    if (davor < 0) {
        QCOMPARE(zeile, -1);
        return;
    }
    QVERIFY(zeile >= 0);
    QCOMPARE(modell.wert(zeile, QStringLiteral("Nr")).toString(), nr);
    // The list is read around him: scrolled up to its start, the rows above
    // him are the whole list's, none left out or twice.
    QCOMPARE(zeile + holeBisZumAnfang(modell), davor);
    const QStringList namen = alleWerte(modell, QStringLiteral("Name"));
    QCOMPARE(namen.size(), 1000);
    QCOMPARE(alleWerte(modell, QStringLiteral("Nr")).at(davor), nr);
    QCOMPARE(namen.first(), QStringLiteral("Name0001"));
    QCOMPARE(namen.last(), QStringLiteral("Name1000"));
    QCOMPARE(QSet<QString>(namen.cbegin(), namen.cend()).size(), 1000);
    // By a column's value: the same shooter.
    QCOMPARE(modell.wert(modell.findeZeile(QStringLiteral("Nr"), nr), QStringLiteral("Nr")).toString(), nr);
}

void TstSeitenGridModell::anzahlNichtJeNeuLaden()
{
    SeitenGridModell modell;
    QList<Database::Statement> anweisungen;
    const auto gezaehlt = [&anweisungen] {
        return std::count_if(anweisungen.cbegin(), anweisungen.cend(), [](const Database::Statement& anweisung) {
            return anweisung.sql.contains(QLatin1String("COUNT(*)"));
        });
    };
    m_test.db().setRecording(&anweisungen);
    modell.lade(m_test.db(), sortiert);
    QCOMPARE(modell.anzahlZeilen(), 1000);
    QCOMPARE(gezaehlt(), 1);
    // A shooter registered at this desk: the list read again keeps its count
    // and takes the one added; nothing counts the list again.
    m_test.db().execute(QStringLiteral("INSERT INTO SFSchuetzen (Nr, Name, Vorname, VereinOrt, VereinName, LizenzNr) "
                                       "VALUES ('5000', 'Name0500', 'Zora', 'Ort', 'Verein', '5000')"));
    modell.lade(m_test.db(), sortiert);
    QCOMPARE(modell.findeZeile(QStringLiteral("Nr"), QStringLiteral("5000")) >= 0, true);
    modell.zaehleDazu(1);
    QCOMPARE(modell.anzahlZeilen(), 1001);
    QCOMPARE(gezaehlt(), 1);
    // Another list is counted anew; a count made since the reload includes the row already.
    modell.lade(m_test.db(), QStringLiteral("SELECT Nr, Name FROM SFSchuetzen ORDER BY Name ;"));
    QCOMPARE(modell.anzahlZeilen(), 1001);
    modell.zaehleDazu(1);
    QCOMPARE(modell.anzahlZeilen(), 1001);
    QCOMPARE(gezaehlt(), 2);
    // Back to the first list (after a lookup): its count is kept; asked for afresh, it is made again.
    modell.lade(m_test.db(), sortiert);
    QCOMPARE(modell.anzahlZeilen(), 1001);
    QCOMPARE(gezaehlt(), 2);
    modell.vergissAnzahlen();
    modell.lade(m_test.db(), sortiert);
    QCOMPARE(modell.anzahlZeilen(), 1001);
    QCOMPARE(gezaehlt(), 3);
    // A list held whole from end to end is its own count.
    modell.lade(m_test.db(), QStringLiteral("SELECT Nr, Name FROM SFSchuetzen WHERE Nr STARTING WITH '50' "
                                            "ORDER BY Name ;"));
    QCOMPARE(modell.anzahlZeilen(), 12);
    QCOMPARE(gezaehlt(), 3);
    m_test.db().setRecording(nullptr);
    m_test.db().execute(QStringLiteral("DELETE FROM SFSchuetzen WHERE Nr = '5000'"));
}

void TstSeitenGridModell::anfangUndEnde()
{
    // The list's last page at once, read on upwards without a gap; then its first again.
    SeitenGridModell modell;
    modell.lade(m_test.db(), sortiert);
    modell.zeigeEnde();
    QVERIFY(!modell.canFetchMore({}));
    QVERIFY(!modell.amAnfang());
    QCOMPARE(modell.rowCount(), SeitenGridModell::seitenGroesse);
    QCOMPARE(modell.wert(modell.rowCount() - 1, QStringLiteral("Name")).toString(), QStringLiteral("Name1000"));
    QCOMPARE(holeBisZumAnfang(modell), 1000 - SeitenGridModell::seitenGroesse);
    const QStringList namen = alleWerte(modell, QStringLiteral("Name"));
    QCOMPARE(namen.size(), 1000);
    QCOMPARE(QSet<QString>(namen.cbegin(), namen.cend()).size(), 1000);
    modell.zeigeEnde();
    modell.zeigeAnfang();
    QVERIFY(modell.amAnfang());
    QCOMPARE(modell.wert(0, QStringLiteral("Name")).toString(), QStringLiteral("Name0001"));
}

void TstSeitenGridModell::ohneSortierungGanz()
{
    SeitenGridModell modell;
    modell.lade(m_test.db(), QStringLiteral("SELECT Nr, Name FROM SFSchuetzen WHERE Nr STARTING WITH '99' ;"));
    QCOMPARE(modell.rowCount(), 11);
    QVERIFY(!modell.canFetchMore({}));
    QVERIFY(modell.findeZeile({{QStringLiteral("Name"), QStringLiteral("Name0002")}}) >= 0);
    QCOMPARE(modell.wert(modell.findeZeile(QStringLiteral("Nr"), QStringLiteral("995")), QStringLiteral("Name"))
                 .toString(),
             QStringLiteral("Name0006"));
    QVERIFY(!modell.wert(10, QStringLiteral("Nr")).toString().isEmpty());
}

void TstSeitenGridModell::fehlerBeimLaden()
{
    SeitenGridModell modell;
    modell.lade(m_test.db(), sortiert);
    QVERIFY_THROWS_EXCEPTION(DatabaseError, modell.lade(m_test.db(), QStringLiteral("SELECT Nr FROM Fehlt ORDER BY Nr")));
    // A condition the database evaluates only at the first row fails at load too.
    QVERIFY_THROWS_EXCEPTION(DatabaseError, modell.lade(m_test.db(), QStringLiteral("SELECT Nr FROM SFSchuetzen "
                                                                                    "WHERE Jahrgang = 'abc' ORDER BY Name")));
    // The grid keeps showing the rows it showed, and reads on in its list.
    QCOMPARE(modell.rowCount(), SeitenGridModell::seitenGroesse);
    QCOMPARE(modell.columnCount(), 3);
    QCOMPARE(modell.wert(999, QStringLiteral("Name")).toString(), QStringLiteral("Name1000"));
}

void TstSeitenGridModell::leereWerteUndAbsteigend_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("davor");
    QTest::addColumn<int>("leerAn");
    QTest::newRow("aufsteigend") << sortiert << 700 << 0;
    QTest::newRow("absteigend") << "SELECT Nr, Name FROM SFSchuetzen ORDER BY Name DESC, Nr" << 300 << 1000;
}

void TstSeitenGridModell::leereWerteUndAbsteigend()
{
    // A shooter without a name sorts first going up and last going down, as
    // the database sorts; the place found agrees with the rows shown.
    QFETCH(QString, sql);
    QFETCH(int, davor);
    QFETCH(int, leerAn);
    m_test.db().execute(QStringLiteral("INSERT INTO SFSchuetzen (Nr, Name, Vorname, VereinOrt, VereinName, LizenzNr) "
                                       "VALUES ('0', NULL, NULL, 'Ort', 'Verein', '0')"));
    const auto aufraeumen = qScopeGuard([this] { m_test.db().execute(QStringLiteral("DELETE FROM SFSchuetzen WHERE Nr = '0'")); });
    SeitenGridModell modell;
    modell.setzeEindeutig({QStringLiteral("Nr")});
    modell.lade(m_test.db(), sql);
    const int zeile = modell.findeZeile({{QStringLiteral("Name"), QStringLiteral("Name0700")}});
    QCOMPARE(modell.wert(zeile, QStringLiteral("Name")).toString(), QStringLiteral("Name0700"));
    QCOMPARE(zeile + holeBisZumAnfang(modell), davor);
    const QStringList namen = alleWerte(modell, QStringLiteral("Name"));
    QCOMPARE(namen.size(), 1001);
    QVERIFY(modell.wert(leerAn, QStringLiteral("Name")).isNull());
    // From the shooter without a name on, both ways.
    const int leer = modell.findeZeile(QStringLiteral("Nr"), QStringLiteral("0"));
    QCOMPARE(leer, leerAn);
}

void TstSeitenGridModell::sortiertNachSpalte()
{
    SeitenGridModell modell;
    modell.setzeEindeutig({QStringLiteral("Nr")});
    modell.lade(m_test.db(), sortiert);
    QCOMPARE(modell.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Schützen-Nr."));
    QCOMPARE(modell.headerData(0, Qt::Horizontal, SpaltenNameRolle).toString(), QStringLiteral("NR"));
    // Half the rows share each first name: the list's own order keeps equal
    // ones in place, so that no row repeats or goes missing across pages.
    modell.sort(2, Qt::DescendingOrder);
    const QStringList namen = alleWerte(modell, QStringLiteral("Name"));
    QCOMPARE(QSet<QString>(namen.cbegin(), namen.cend()).size(), 1000);
    QCOMPARE(modell.wert(0, QStringLiteral("Vorname")).toString(), QStringLiteral("Beat"));
    QCOMPARE(modell.wert(0, QStringLiteral("Name")).toString(), QStringLiteral("Name0002"));
    QCOMPARE(modell.wert(500, QStringLiteral("Vorname")).toString(), QStringLiteral("Anna"));
    const int zeile = modell.findeZeile({{QStringLiteral("Name"), QStringLiteral("Name0001")}});
    QCOMPARE(modell.wert(zeile, QStringLiteral("Name")).toString(), QStringLiteral("Name0001"));
    QCOMPARE(zeile + holeBisZumAnfang(modell), 500);
}

void TstSeitenGridModell::jedeSpalteDerSchalterTabellen()
{
    // The tables whose rows the desk's grids list: every column has a title in words.
    SeitenGridModell modell;
    modell.lade(m_test.db(), QStringLiteral(
                                 "SELECT TRIM(RDB$FIELD_NAME) AS SPALTE FROM RDB$RELATION_FIELDS WHERE TRIM(RDB$RELATION_NAME) IN "
                                 "('SFSCHUETZEN', 'SFVEREINE', 'VVAVEREINE', 'VVASCHUETZEN', 'GRUPPENSCHUETZEN') "
                                 "ORDER BY 1 ;"));
    // A table whose every entry is filled: a title that reads like its column ("PLZ") still shows the entry.
    SprachTabelle sprache(QDir::tempPath());
    for (int nr = 1; nr <= SprachTabelle::anzahlEintraege; ++nr)
        sprache.setzeEintrag(nr, QStringLiteral("Titel"));
    setzeProgrammSprache(&sprache);
    QStringList ohneTitel;
    for (int zeile = 0; zeile < modell.rowCount(); ++zeile) {
        const QString spalte = modell.data(modell.index(zeile, 0)).toString();
        if (SpaltenTitel(spalte) == spalte)
            ohneTitel.append(spalte);
    }
    vergissProgrammSprache(&sprache);
    QVERIFY2(ohneTitel.isEmpty(), qPrintable(ohneTitel.join(QStringLiteral(", "))));
}

void TstSeitenGridModell::vereinsUndGruppenSpaltenInDerFestSprache()
{
    // The clubs' and groups' columns are titled in the festival's language, as their windows are.
    SprachTabelle sprache(QDir::tempPath());
    const QStringList franzoesisch = SprachTabelle::geliefert(2);
    for (int nr = 1; nr <= franzoesisch.size(); ++nr)
        sprache.setzeEintrag(nr, franzoesisch.at(nr - 1));
    setzeProgrammSprache(&sprache);
    const QStringList titel{SpaltenTitel(QStringLiteral("ZUHANDEN")), SpaltenTitel(QStringLiteral("TELG")),
                            SpaltenTitel(QStringLiteral("KAT50MG")), SpaltenTitel(QStringLiteral("PREISG"))};
    vergissProgrammSprache(&sprache);
    QCOMPARE(titel, (QStringList{QStringLiteral("À l'attention de"), QStringLiteral("Téléphone B"),
                                 QStringLiteral("Cat. 50m F"), QStringLiteral("Prix")}));
}

QTEST_MAIN(TstSeitenGridModell)
#include "tst_seitengridmodell.moc"
