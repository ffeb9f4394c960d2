// The field-shooting results import against a real MariaDB server that the
// test starts on the loopback address in a folder of its own: the event's
// club, years of birth with two and four digits, duplicates, new shooters,
// importing twice, awards, quotes, rounding, an unreachable server and no
// rows; the server set in the clearing window, and the environment overriding it.
#include "CConfig.h"
#include "EndetMitTest.h"
#include "FSResultateImport.h"
#include "FSServerEinstellungen.h"
#include "PlanwerkTestHilfen.h"
#include "SkriptDialoge.h"
#include "TFestLeeren.h"
#include "TestDatenbank.h"

#include "db/SqlLiteral.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Zeilen = QList<QStringList>;

// These are the connection details of the remote database. The apostrophe in the password
// exercises quoting: in SQL it is written doubled, and the stored settings and the password file
// must keep it intact.
const QString fernDb = "fsrangliste";
const QString fernBenutzer = "fsimport";
const QString fernPasswort = "ge'heim";

// A port of the loopback address that nobody listens on at the moment.
int freierPort()
{
    // The address has port 0, so bind lets the kernel choose a free loopback port; getsockname
    // reads the chosen port back. Closing the socket leaves the port unused for the server, or for
    // a connection that must fail.
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t laenge = sizeof adresse;
    bind(s, reinterpret_cast<sockaddr*>(&adresse), laenge);
    getsockname(s, reinterpret_cast<sockaddr*>(&adresse), &laenge);
    close(s);
    return ntohs(adresse.sin_port);
}

QString programm(const QString& name)
{
    // mariadb-install-db and mariadbd often sit in /usr/sbin, which may not be on PATH, so those
    // two folders are searched when PATH finds nothing. The result is empty if neither search
    // succeeds.
    const QString pfad = QStandardPaths::findExecutable(name);
    return pfad.isEmpty() ? QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/bin"}) : pfad;
}

} // namespace

// Runs one private MariaDB server for the whole run, and a fresh window and a freshly cleared
// local and remote database for each test.
class TstFSResultateImport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void jahrgaenge_data();
    void jahrgaenge();
    void ohneEinzigenVerein_data();
    void ohneEinzigenVerein();
    void serverNichtErreichbar();
    void keineResultate();
    void importZweimal();
    void rundung_data();
    void rundung();
    void serverImFensterEinstellen();

private:
    // Holds the server's data folder, socket and pid file; all of them are removed with the
    // object.
    QTemporaryDir m_serverOrdner;
    QProcess m_server;
    // The port is chosen once in initTestCase, and init stores it into the configuration before
    // every test.
    int m_port = 0;
    std::unique_ptr<TestDatenbank> m_db;
    // This object collects the error and information texts that the import shows, so tests compare
    // those texts instead of watching dialogs.
    std::unique_ptr<SkriptDialoge> m_dialoge;
    std::unique_ptr<TFestLeeren> m_fenster;

    // Opens a fresh TCP connection as the import user, runs the statements in order and removes
    // the connection again. The QSqlDatabase and QSqlQuery live in an inner scope so that they are
    // destroyed before removeDatabase; otherwise Qt warns that the connection is still in use.
    void fernAusfuehren(const QStringList& anweisungen);
    // The defaults describe a row that the import takes: the event's club SG Zug, the current year
    // and the 300m distance.
    void fuegeFernZeileEin(const QString& name, const QString& vorname, int jahrgang, const QString& resultat,
                           int kranz, const QString& verein = "SG Zug", int jahr = QDate::currentDate().year(),
                           const QString& distanz = "300m");
    QStringList resultate();
    // This is the path of CCONFIG.DAT, which lies in the test database's folder and holds the
    // stored server settings.
    QString cconfig() const { return QDir(m_db->ordner()).filePath("CCONFIG.DAT"); }
};

void TstFSResultateImport::initTestCase()
{
    const QString installieren = programm("mariadb-install-db");
    const QString server = programm("mariadbd");
    QVERIFY2(!installieren.isEmpty() && !server.isEmpty(),
             "mariadb-server is not installed; scripts/setup.sh installs it");
    const QString daten = QDir(m_serverOrdner.path()).filePath("daten");
    const QString socket = QDir(m_serverOrdner.path()).filePath("mysql.sock");
    QStringList benutzer;
    // mariadbd refuses to start as the operating-system root unless --user names it, so the option
    // is added only when the test runs as root.
    if (geteuid() == 0)
        benutzer << "--user=root";
    QProcess install;
    // --no-defaults keeps the system's option files out. The normal authentication method gives
    // root a plain login without a password, which the socket connection below relies on.
    install.start(installieren, QStringList{"--no-defaults", "--datadir=" + daten, "--skip-test-db",
                                            "--auth-root-authentication-method=normal"}
                                    + benutzer);
    QVERIFY(install.waitForFinished(120000));
    QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());

    m_port = freierPort();
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    endetMitTest(m_server);
    m_server.start(server, QStringList{"--no-defaults", "--datadir=" + daten, "--socket=" + socket,
                                       "--port=" + QString::number(m_port), "--bind-address=127.0.0.1",
                                       "--skip-name-resolve", "--innodb-buffer-pool-size=16M",
                                       "--pid-file=" + QDir(m_serverOrdner.path()).filePath("mariadbd.pid")}
                                   + benutzer);
    QVERIFY(m_server.waitForStarted());

    // As root over the socket: the database, the table and a user for TCP with a password.
    QSqlDatabase root = QSqlDatabase::addDatabase("QMYSQL", "root");
    root.setUserName("root");
    root.setConnectOptions("UNIX_SOCKET=" + socket);
    bool offen = false;
    // The server needs time before it accepts connections, so the loop tries up to 300 times 100
    // ms, about 30 seconds.
    for (int versuch = 0; versuch < 300 && !offen; ++versuch) {
        offen = root.open();
        if (!offen)
            QThread::msleep(100);
    }
    // Because the channels are merged, the failure message shows the server's own output next to
    // the driver's error.
    QVERIFY2(offen, qPrintable(root.lastError().text() + "\n" + m_server.readAll()));
    QSqlQuery q(root);
    // The table mirrors the remote ranking table's columns in order. fuegeFernZeileEin inserts
    // without naming columns, so it depends on this order, and resultat is DECIMAL(5,1).
    for (const QString& sql : {
             "CREATE DATABASE " + fernDb,
             "CREATE USER '" + fernBenutzer + "'@'127.0.0.1' IDENTIFIED BY 'ge''heim'",
             "GRANT ALL ON " + fernDb + ".* TO '" + fernBenutzer + "'@'127.0.0.1'",
             "CREATE TABLE " + fernDb + ".schuetzen (kanton VARCHAR(2), distanz VARCHAR(10), vereinname VARCHAR(80), "
             "vereinort VARCHAR(80), jahr INT, name VARCHAR(40), vorname VARCHAR(40), jahrgang INT, "
             "resultat DECIMAL(5,1), strasse VARCHAR(40), plz VARCHAR(10), ort VARCHAR(40), telp VARCHAR(40), "
             "email VARCHAR(40), kranz INT, alterskategorie VARCHAR(10), altersrang INT, Dame INT, "
             "waffekurzz VARCHAR(20), kartenlimite INT, karte INT, fig INT)",
         })
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
    // The root query and connection are closed here, so cleanupTestCase can remove the connection
    // without it still being in use.
    q.finish();
    root.close();

    // The password goes to the test's own configuration folder, not the user's.
    QStandardPaths::setTestModeEnabled(true);
    // Variables inherited from the shell would override the stored settings, so they are cleared;
    // serverNichtErreichbar sets one of them itself.
    for (const char* name : {"SF_FS_HOST", "SF_FS_PORT", "SF_FS_DATENBANK", "SF_FS_BENUTZER", "SF_FS_PASSWORT"})
        qunsetenv(name);
    // The local database is created only after test mode is switched on.
    m_db = std::make_unique<TestDatenbank>();
}

void TstFSResultateImport::cleanupTestCase()
{
    QSqlDatabase::removeDatabase("root");
    // terminate asks the server to shut down; kill is used only if it is still running after 30
    // seconds.
    m_server.terminate();
    if (!m_server.waitForFinished(30000))
        m_server.kill();
}

void TstFSResultateImport::init()
{
    // The import requires exactly one club with a canton code, and this single club, SG Zug, meets
    // that requirement for every test that does not change it.
    m_db->db().executeAll({"DELETE FROM Resultate", "DELETE FROM SFSchuetzen", "DELETE FROM SFVereine",
                           "INSERT INTO SFVereine (VereinOrt, VereinName, Kanton) VALUES ('Zug', 'SG Zug', 'ZG')"});
    fernAusfuehren({"DELETE FROM schuetzen"});
    // The settings are written again before every test because serverImFensterEinstellen
    // overwrites them.
    QVERIFY(FSServerEinstellungen::speichere(cconfig(), {"127.0.0.1", m_port, fernDb, fernBenutzer, fernPasswort}));
    // The dialog catcher is created before the window, and FormCreate must run before any button
    // is clicked.
    m_dialoge = std::make_unique<SkriptDialoge>();
    m_fenster = std::make_unique<TFestLeeren>(m_db->datenbankName(), QDir(m_db->ordner()).filePath("sdb.fdb"),
                                              m_db->ordner(), nullptr);
    m_fenster->FormCreate();
}

void TstFSResultateImport::cleanup()
{
    // The window is destroyed before the dialog catcher it reports to.
    m_fenster.reset();
    m_dialoge.reset();
}

void TstFSResultateImport::fernAusfuehren(const QStringList& anweisungen)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QMYSQL", "test");
        db.setHostName("127.0.0.1");
        db.setPort(m_port);
        db.setDatabaseName(fernDb);
        db.setUserName(fernBenutzer);
        db.setPassword(fernPasswort);
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        QSqlQuery q(db);
        for (const QString& sql : anweisungen)
            QVERIFY2(q.exec(sql), qPrintable(q.lastError().text() + "\n" + sql));
    }
    QSqlDatabase::removeDatabase("test");
}

void TstFSResultateImport::fuegeFernZeileEin(const QString& name, const QString& vorname, int jahrgang,
                                             const QString& resultat, int kranz, const QString& verein, int jahr,
                                             const QString& distanz)
{
    // mysqlText quotes the text values, so names with an apostrophe or a backslash reach the
    // server unchanged.
    const auto t = [](const QString& wert) { return FSResultateImport::mysqlText(wert); };
    // The values follow the table's column order. Each .arg fills the lowest placeholders still
    // open: first %1 and %2 get distance and club, then %3 gets the year, and so on up to %8 for
    // kranz. resultat is inserted as a bare number literal.
    fernAusfuehren({QString("INSERT INTO schuetzen VALUES ('ZG', %1, %2, 'Zug', %3, %4, %5, %6, %7, "
                            "'Gasse 1', '6300', 'Zug', NULL, NULL, %8, 'S', 3, 0, 'Stgw 90', 57, 1, 1)")
                        .arg(t(distanz), t(verein))
                        .arg(jahr)
                        .arg(t(name), t(vorname))
                        .arg(jahrgang)
                        .arg(resultat)
                        .arg(kranz)});
}

QStringList TstFSResultateImport::resultate()
{
    // Only the results of the Feldschiessen event are read. Each row becomes twelve values joined
    // by '|' and sorted by name, so a whole import can be compared as one list.
    SqlQuery abfrage(m_db->db());
    abfrage.add("SELECT r.SchuetzeNr, s.Name, CAST(r.Resultat AS INTEGER), r.AuszeichnungArt, r.StichNr, r.DoppelNr, "
                "r.WaffenName, r.Distanz, CAST(r.Limite1 AS INTEGER), r.AK, r.AKGedruckt, r.FS18FigTreffer "
                "FROM Resultate r JOIN SFSchuetzen s ON s.Nr = r.SchuetzeNr WHERE r.StichName = 'Feldschiessen' "
                "ORDER BY s.Name");
    abfrage.open();
    QStringList ergebnis;
    while (abfrage.next()) {
        QStringList werte;
        for (int i = 0; i < 12; ++i)
            werte.append(abfrage.value(i).toString());
        ergebnis.append(werte.join('|'));
    }
    return ergebnis;
}

// All rows use the year 2026. A two-digit year goes to the 1900s unless that would make the
// shooter older than 106: 85 gives 1985 and 20 gives 1920, but 19 gives 2019 because 1919 would
// mean 107 years. 10 gives 2010 because 1910 would mean 116. Both 2000 and 1900 give 2000 in both
// forms.
void TstFSResultateImport::jahrgaenge_data()
{
    QTest::addColumn<int>("jahrgang");
    QTest::addColumn<int>("jahr");
    QTest::addColumn<int>("zweistellig");
    QTest::addColumn<int>("vierstellig");
    QTest::newRow("85") << 85 << 2026 << 85 << 1985;
    QTest::newRow("1985") << 1985 << 2026 << 85 << 1985;
    QTest::newRow("2010") << 2010 << 2026 << 10 << 2010;
    QTest::newRow("10") << 10 << 2026 << 10 << 2010;
    QTest::newRow("2000") << 2000 << 2026 << 2000 << 2000;
    QTest::newRow("1900") << 1900 << 2026 << 2000 << 2000;
    QTest::newRow("2001") << 2001 << 2026 << 1 << 2001;
    QTest::newRow("1921, 105 Jahre") << 1921 << 2026 << 21 << 1921;
    QTest::newRow("1920, 106 Jahre") << 1920 << 2026 << 20 << 1920;
    QTest::newRow("19, 107 Jahre") << 19 << 2026 << 19 << 2019;
}

void TstFSResultateImport::jahrgaenge()
{
    QFETCH(int, jahrgang);
    QFETCH(int, jahr);
    QFETCH(int, zweistellig);
    QFETCH(int, vierstellig);
    const auto j = FSResultateImport::jahrgaenge(jahrgang, jahr);
    QCOMPARE(j.zweistellig, zweistellig);
    QCOMPARE(j.vierstellig, vierstellig);
}

// Each row breaks the single-club rule in a different way: a second club, an empty canton, or no
// club at all.
void TstFSResultateImport::ohneEinzigenVerein_data()
{
    QTest::addColumn<QStringList>("anweisungen");
    QTest::newRow("zwei Vereine") << QStringList{"INSERT INTO SFVereine (VereinOrt, VereinName, Kanton) "
                                                 "VALUES ('Baar', 'SV Baar', 'ZG')"};
    QTest::newRow("Kanton leer") << QStringList{"UPDATE SFVereine SET Kanton = ''"};
    QTest::newRow("kein Verein") << QStringList{"DELETE FROM SFVereine"};
}

// The import stops before it writes anything, and it shows only the one error.
void TstFSResultateImport::ohneEinzigenVerein()
{
    QFETCH(QStringList, anweisungen);
    m_db->db().executeAll(anweisungen);
    fuegeFernZeileEin("Muster", "Hans", 1985, "80", 1);
    klicke(m_fenster.get(), "ButtonFSResultateImportieren");
    QCOMPARE(m_dialoge->fehlerTexte,
             QStringList{"Es muss im OP/FS-Modul ein einziger Verein inkl. Kantons-Kürzel definiert sein"});
    QVERIFY(m_dialoge->informationsTexte.isEmpty());
    QCOMPARE(m_db->wert("SELECT COUNT(*) FROM SFSchuetzen").toInt(), 0);
    QCOMPARE(m_db->wert("SELECT COUNT(*) FROM Resultate").toInt(), 0);
}

// The variable is read when the button is clicked and is cleared right after, so later tests use
// the stored port again.
void TstFSResultateImport::serverNichtErreichbar()
{
    fuegeFernZeileEin("Muster", "Hans", 1985, "80", 1);
    // The variable overrides the port stored in the configuration.
    qputenv("SF_FS_PORT", QByteArray::number(freierPort()));
    klicke(m_fenster.get(), "ButtonFSResultateImportieren");
    qunsetenv("SF_FS_PORT");
    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    // The message names the database and the host, and then the driver's reason, which depends on
    // the system.
    QVERIFY2(m_dialoge->fehlerTexte.first().startsWith("Die Internet-Datenbank fsrangliste auf 127.0.0.1 ist nicht "
                                                       "erreichbar: "),
             qPrintable(m_dialoge->fehlerTexte.first()));
    QCOMPARE(m_db->wert("SELECT COUNT(*) FROM SFSchuetzen").toInt(), 0);
    QCOMPARE(m_db->wert("SELECT COUNT(*) FROM Resultate").toInt(), 0);
}

// Each remote row differs from the event in exactly one of club, year and distance, so the import
// must filter on all three.
void TstFSResultateImport::keineResultate()
{
    // Other club, other year, other distance: nothing of the event's club.
    fuegeFernZeileEin("Muster", "Hans", 1985, "80", 1, "SV Baar");
    fuegeFernZeileEin("Muster", "Hans", 1985, "80", 1, "SG Zug", QDate::currentDate().year() - 1);
    fuegeFernZeileEin("Muster", "Hans", 1985, "80", 1, "SG Zug", QDate::currentDate().year(), "50m");
    klicke(m_fenster.get(), "ButtonFSResultateImportieren");
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{"Keine Resultate in der Internet-Datenbank gefunden"});
    QVERIFY(m_dialoge->informationsTexte.isEmpty());
    QCOMPARE(m_db->wert("SELECT COUNT(*) FROM Resultate").toInt(), 0);
}

// The local shooters cover the matching cases: 11 is stored as 1985 and is found by remote 85; 12
// is stored as 85 and is found by remote 1985; Dora appears twice, as 21 with a licence number and
// 22 without. The expected rows show her result going to 22. O'Brien has no local entry and
// becomes a new shooter, so there are six shooters afterwards.
void TstFSResultateImport::importZweimal()
{
    m_db->db().executeAll({
        "INSERT INTO SFSchuetzen (Nr, LizenzNr, Name, Vorname, Jahrgang, VereinOrt, VereinName) "
        "VALUES ('11', 'L1', 'Muster', 'Hans', 1985, 'Zug', 'SG Zug')",
        "INSERT INTO SFSchuetzen (Nr, LizenzNr, Name, Vorname, Jahrgang, VereinOrt, VereinName) "
        "VALUES ('12', 'L2', 'Kurz', 'Karl', 85, 'Zug', 'SG Zug')",
        "INSERT INTO SFSchuetzen (Nr, LizenzNr, Name, Vorname, Jahrgang, VereinOrt, VereinName) "
        "VALUES ('21', 'L7', 'Doppelt', 'Dora', 1990, 'Zug', 'SG Zug')",
        "INSERT INTO SFSchuetzen (Nr, LizenzNr, Name, Vorname, Jahrgang, VereinOrt, VereinName) "
        "VALUES ('22', '', 'Doppelt', 'Dora', 1990, 'Zug', 'SG Zug')",
        "INSERT INTO SFSchuetzen (Nr, LizenzNr, Name, Vorname, Jahrgang, VereinOrt, VereinName) "
        "VALUES ('13', 'L3', 'Zwei', 'Zora', 1995, 'Zug', 'SG Zug')",
    });
    fuegeFernZeileEin("Muster", "Hans", 85, "85.6", 1);
    fuegeFernZeileEin("Kurz", "Karl", 1985, "70", 0);
    fuegeFernZeileEin("Doppelt", "Dora", 1990, "60", 1);
    fuegeFernZeileEin("O'Brien \\ Sohn", "Nina", 2010, "50", 0);
    // Only a 1 in "kranz" is the wreath.
    fuegeFernZeileEin("Zwei", "Zora", 1995, "55", 2);
    // The new shooter's number is 10000001 followed by its check digits.
    const QString neu = "10000001" + PruefZiffern("10000001");
    const QStringList erwartet{
        "22|Doppelt|60|KA|2|1|Stgw 90|300 m|57|1|0|1",
        "12|Kurz|70||2|1|Stgw 90|300 m|57|1|0|1",
        "11|Muster|86|KA|2|1|Stgw 90|300 m|57|1|0|1",
        neu + "|O'Brien \\ Sohn|50||2|1|Stgw 90|300 m|57|1|0|1",
        "13|Zwei|55||2|1|Stgw 90|300 m|57|1|0|1",
    };
    // The second run must give the same five rows and still six shooters, so importing again
    // replaces results and shooters instead of adding to them.
    for (int lauf = 1; lauf <= 2; ++lauf) {
        klicke(m_fenster.get(), "ButtonFSResultateImportieren");
        QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
        QCOMPARE(m_dialoge->informationsTexte, QStringList{"5 Resultate übertragen"});
        QCOMPARE(resultate(), erwartet);
        QCOMPARE(m_db->wert("SELECT COUNT(*) FROM SFSchuetzen").toInt(), 6);
        // The captured texts are cleared so the second run's messages are checked on their own.
        m_dialoge->leeren();
    }
    // The new shooter takes the four-digit year of birth 2010, the age category, the age rank and
    // the street from the remote row. The remote NULL telephone is stored as an empty string, not
    // NULL, and the licence number is empty.
    QCOMPARE(m_db->wert("SELECT Jahrgang || '|' || Alterskat || '|' || Altersrang || '|' || Strasse || '|' || "
                        "COALESCE(Tel, 'null') || '|' || LizenzNr || '|' FROM SFSchuetzen WHERE Nr = " + sqlText(neu))
                 .toString(),
             QString("2010|S|3|Gasse 1|||"));
}

// Halves round to the even neighbour: 84.5 gives 84, 85.5 gives 86 and 0.5 gives 0, while other
// fractions round to the nearest whole number.
void TstFSResultateImport::rundung_data()
{
    QTest::addColumn<QString>("resultat");
    QTest::addColumn<int>("gerundet");
    QTest::newRow("84.5 zur geraden 84") << "84.5" << 84;
    QTest::newRow("85.5 zur geraden 86") << "85.5" << 86;
    QTest::newRow("84.6") << "84.6" << 85;
    QTest::newRow("84.4") << "84.4" << 84;
    QTest::newRow("0.5 zur geraden 0") << "0.5" << 0;
}

void TstFSResultateImport::rundung()
{
    QFETCH(QString, resultat);
    QFETCH(int, gerundet);
    fuegeFernZeileEin("Muster", "Hans", 1985, resultat, 1);
    klicke(m_fenster.get(), "ButtonFSResultateImportieren");
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    QCOMPARE(m_db->wert("SELECT Resultat FROM Resultate").toDouble(), double(gerundet));
}

// Empty settings make the import fail with a message. The port "33o6" contains a letter o and is
// refused while the window stays open; a valid port closes the window, and the next import
// succeeds with the settings entered there.
void TstFSResultateImport::serverImFensterEinstellen()
{
    // Nothing stored: the import says what is missing and writes nothing.
    QVERIFY(FSServerEinstellungen::speichere(cconfig(), {}));
    fuegeFernZeileEin("Muster", "Hans", 1985, "80", 1);
    klicke(m_fenster.get(), "ButtonFSResultateImportieren");
    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    QVERIFY2(m_dialoge->fehlerTexte.first().startsWith("Der Server der Internet-Datenbank ist nicht eingestellt"),
             qPrintable(m_dialoge->fehlerTexte.first()));
    QCOMPARE(m_db->wert("SELECT COUNT(*) FROM Resultate").toInt(), 0);

    // The organiser sets the server in the clearing window; a port that is no number is refused first.
    m_dialoge->leeren();
    klicke(m_fenster.get(), "ButtonFSServer");
    auto* einstellungen = m_fenster->findChild<QWidget*>("TFSServerEinstellungen");
    QVERIFY(einstellungen && einstellungen->isVisible());
    setzeWert(einstellungen, "FSHost", "127.0.0.1");
    setzeWert(einstellungen, "FSPort", "33o6");
    setzeWert(einstellungen, "FSDatenbank", fernDb);
    setzeWert(einstellungen, "FSBenutzer", fernBenutzer);
    setzeWert(einstellungen, "FSPasswort", fernPasswort);
    klicke(einstellungen, "ButtonSpeichern");
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{"Der Port muss eine ganze Zahl von 1 bis 65535 sein"});
    QVERIFY(einstellungen->isVisible());
    setzeWert(einstellungen, "FSPort", QString::number(m_port));
    klicke(einstellungen, "ButtonSpeichern");
    QVERIFY(!einstellungen->isVisible());

    m_dialoge->leeren();
    klicke(m_fenster.get(), "ButtonFSResultateImportieren");
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    QCOMPARE(m_dialoge->informationsTexte, QStringList{"1 Resultate übertragen"});

    // Host, port, database and user are kept with the configuration; the
    // password only in the user's own file, outside the festival's folder.
    QCOMPARE(dateiInhalt(cconfig()), "1\r\n127.0.0.1\r\n" + QByteArray::number(m_port) + "\r\n" + fernDb.toUtf8()
                                         + "\r\n" + fernBenutzer.toUtf8() + "\r\n");
    // Every file under the festival's folder, subfolders included, is searched for the password.
    QDirIterator dateien(m_db->ordner(), QDir::Files, QDirIterator::Subdirectories);
    while (dateien.hasNext()) {
        const QString datei = dateien.next();
        QVERIFY2(!dateiInhalt(datei).contains(fernPasswort.toUtf8()), qPrintable(datei));
    }
    const QFileInfo passwort(FSServerEinstellungen::passwortDatei());
    QVERIFY(!passwort.absoluteFilePath().startsWith(QDir(m_db->ordner()).absolutePath()));
    QCOMPARE(dateiInhalt(passwort.absoluteFilePath()), fernPasswort.toUtf8());
    // Only the owner may read and write the password file; Qt's User flags describe the current
    // user, who owns it, so group and others get nothing.
    QCOMPARE(passwort.permissions(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

    // Shown again, the window offers what is stored; the language line stays when the main window rewrites it.
    klicke(m_fenster.get(), "ButtonFSServer");
    // The window is reused, not recreated, and it shows the stored port and the password again.
    QCOMPARE(wertVon(einstellungen, "FSPort").toString(), QString::number(m_port));
    QCOMPARE(wertVon(einstellungen, "FSPasswort").toString(), fernPasswort);
    // Rewriting the configuration with value 2 must keep the server lines below it readable.
    QVERIFY(CConfig::schreibe(cconfig(), 2));
    QCOMPARE(FSServerEinstellungen::gespeichert(cconfig()).datenbank, fernDb);
}

// QTEST_MAIN creates a QApplication, which the window and its settings dialog need.
QTEST_MAIN(TstFSResultateImport)
#include "tst_fsresultateimport.moc"
