// Several desks on one festival through a Firebird server of the test's own:
// new shooters registered at once at three desks, the same shooter changed at
// two, a save that meets another desk's lock, and a server that refuses.
#include "EndetMitTest.h"
#include "SkriptDialoge.h"
#include "StichTestHilfen.h"
#include "TestServer.h"

#include "db/DatabaseError.h"

#include <QProcess>
#include <QtTest>

#include <atomic>
#include <thread>

class TstMehrplatz : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void gleichzeitigRegistrieren_data();
    void gleichzeitigRegistrieren();
    void deskAbgestuerzt();
    void geaendertSeitLaden();
    void sperrKonfliktNochmals();
    void definitionGeaendertWaehrendDesksLaufen();
    void verbindungsFehler_data();
    void verbindungsFehler();

private:
    // A desk's working folder whose settings name the office server's folder.
    QString arbeitsplatz(const QString& name, const QString& datenbankOrdner);
    std::unique_ptr<TSFSchuetzen> starteDesk(const QString& name);
    // A new shooter with a result in competition 1, saved with F5 at the desk.
    void registriere(TSFSchuetzen* desk, const QString& name);

    std::unique_ptr<TestServer> m_server;
    std::unique_ptr<Database> m_db;
    QTemporaryDir m_plaetze;
    std::unique_ptr<SkriptDialoge> m_dialoge;
};

QString TstMehrplatz::arbeitsplatz(const QString& name, const QString& datenbankOrdner)
{
    const QString ordner = m_plaetze.filePath(name);
    QDir().mkpath(ordner);
    QFile datei(ordner + QStringLiteral("/FCONFIG.DAT"));
    datei.open(QIODevice::WriteOnly);
    datei.write(QStringLiteral("1\r\n%1\r\n%2\r\nN\r\nN\r\n0\r\n\r\nN\r\n").arg(ordner, datenbankOrdner).toLocal8Bit());
    return ordner;
}

std::unique_ptr<TSFSchuetzen> TstMehrplatz::starteDesk(const QString& name)
{
    auto fenster = starteVovazidurarad(arbeitsplatz(name, m_server->ordner()));
    if (fenster)
        fenster->show();
    return fenster;
}

void TstMehrplatz::registriere(TSFSchuetzen* desk, const QString& name)
{
    desk->ButtonLeerenClick();
    fuelleSchuetze(desk, QStringLiteral("Platz"), name, QStringLiteral("1980"));
    tickeStich(desk, 1);
    waehleWaffe(desk, 1, QStringLiteral("Stgw-90"));
    stichFeld(desk, 1, "Resultat")->setText(QStringLiteral("40"));
    desk->ButtonSpeichernClick();
}

void TstMehrplatz::initTestCase()
{
    m_server = std::make_unique<TestServer>();
    QVERIFY2(m_server->fehler().isEmpty(), qPrintable(m_server->fehler()));
    m_server->erstelleDatenbanken();
    m_db = std::make_unique<Database>(Database::eventDatabaseName(m_server->ordner()));
    m_db->open();
    leereStichFest(*m_db);
    for (int nr = 1; nr <= 3; ++nr)
        fuegeStichEin(*m_db, {QStringLiteral("Stich %1").arg(nr), nr});
}

void TstMehrplatz::init()
{
    m_dialoge = std::make_unique<SkriptDialoge>();
    m_db->execute(QStringLiteral("DELETE FROM Resultate"));
    m_db->execute(QStringLiteral("DELETE FROM SFSchuetzen"));
}

void TstMehrplatz::gleichzeitigRegistrieren_data()
{
    QTest::addColumn<int>("automatisch");
    QTest::addColumn<int>("proPlatz");
    QTest::newRow("automatische Nummern") << 1 << 200;
    QTest::newRow("fortlaufende Nummern") << 0 << 60;
}

// Every desk picks the same free number at the same moment again and again:
// each shooter still gets his own, with his results and totals.
void TstMehrplatz::gleichzeitigRegistrieren()
{
    QFETCH(int, automatisch);
    QFETCH(int, proPlatz);
    setzeParameter(*m_db, QStringLiteral("Schützen Nummer"), automatisch);
    std::vector<std::unique_ptr<QProcess>> desks;
    for (int platz = 1; platz <= 3; ++platz) {
        auto desk = std::make_unique<QProcess>();
        desk->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        endetMitTest(*desk);
        desk->start(QStringLiteral(ARBEITSPLATZ_PROGRAMM),
                    {arbeitsplatz(QStringLiteral("platz%1").arg(platz), m_server->ordner()), QString::number(platz),
                     QString::number(proPlatz)});
        QVERIFY(desk->waitForStarted());
        desks.push_back(std::move(desk));
    }
    QStringList nummern;
    for (auto& desk : desks) {
        QVERIFY(desk->waitForFinished(480000));
        const QStringList zeilen = QString::fromUtf8(desk->readAllStandardOutput()).split(QLatin1Char('\n'),
                                                                                            Qt::SkipEmptyParts);
        for (const QString& zeile : zeilen)
            QVERIFY2(!zeile.startsWith(QLatin1String("FEHLER")), qPrintable(zeile));
        QCOMPARE(desk->exitCode(), 0);
        nummern += zeilen;
    }
    const int anzahl = 3 * proPlatz;
    QCOMPARE(nummern.size(), anzahl);
    QCOMPARE(QSet<QString>(nummern.begin(), nummern.end()).size(), anzahl);
    QCOMPARE(zeilenText(*m_db, QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT Nr) FROM SFSchuetzen")),
             QStringList{QStringLiteral("%1|%1").arg(anzahl)});
    // Each his three results, his total of them and his three fees.
    QCOMPARE(zeilenText(*m_db, QStringLiteral("SELECT COUNT(*) FROM Resultate WHERE DoppelNr = 1")),
             QStringList{QString::number(3 * anzahl)});
    QCOMPARE(zeilenText(*m_db, QStringLiteral("SELECT COUNT(*) FROM SFSchuetzen s WHERE TotalDoppel = 45 AND "
                                              "GesamtResultat = (SELECT SUM(Resultat) FROM Resultate r "
                                              "WHERE r.SchuetzeNr = s.Nr)")),
             QStringList{QString::number(anzahl)});
}

// A desk killed in the middle of its saves loses only its own unfinished
// save; the other desk goes on and finishes every one of its own.
void TstMehrplatz::deskAbgestuerzt()
{
    setzeParameter(*m_db, QStringLiteral("Schützen Nummer"), 0);
    QProcess ruhig, abgestuerzt;
    for (auto [desk, platz, anzahl] : {std::tuple{&ruhig, 1, 40}, {&abgestuerzt, 2, 400}}) {
        desk->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        endetMitTest(*desk);
        desk->start(QStringLiteral(ARBEITSPLATZ_PROGRAMM),
                    {arbeitsplatz(QStringLiteral("absturz%1").arg(platz), m_server->ordner()), QString::number(platz),
                     QString::number(anzahl)});
        QVERIFY(desk->waitForStarted());
    }
    QByteArray ausgabe;
    while (ausgabe.count('\n') < 5 && abgestuerzt.state() == QProcess::Running)
        if (abgestuerzt.waitForReadyRead(30000))
            ausgabe += abgestuerzt.readAllStandardOutput();
    QVERIFY2(abgestuerzt.state() == QProcess::Running, "the desk to be killed ended by itself");
    abgestuerzt.kill();
    QVERIFY(abgestuerzt.waitForFinished());
    ausgabe += abgestuerzt.readAllStandardOutput();
    QVERIFY(ruhig.waitForFinished(240000));
    const QString ruhigeAusgabe = QString::fromUtf8(ruhig.readAllStandardOutput());
    QVERIFY2(!ruhigeAusgabe.contains(QLatin1String("FEHLER")), qPrintable(ruhigeAusgabe));
    QCOMPARE(ruhigeAusgabe.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 40);

    const int gesehen = int(ausgabe.count('\n'));
    const auto anzahl = [this](const QString& name) {
        SqlQuery query(*m_db);
        query.add(QStringLiteral("SELECT COUNT(*) FROM SFSchuetzen WHERE Name = ?"));
        query.bind({name});
        query.open();
        return query.next() ? query.value(0).toInt() : -1;
    };
    QCOMPARE(anzahl(QStringLiteral("Platz1")), 40);
    const int gespeichert = anzahl(QStringLiteral("Platz2"));
    QVERIFY2(gespeichert == gesehen || gespeichert == gesehen + 1,
             qPrintable(QStringLiteral("%1 gespeichert, %2 gemeldet").arg(gespeichert).arg(gesehen)));
    // Every shooter saved, at either desk, is whole.
    QCOMPARE(zeilenText(*m_db, QStringLiteral("SELECT COUNT(*) FROM SFSchuetzen s WHERE 3 <> (SELECT COUNT(*) "
                                              "FROM Resultate r WHERE r.SchuetzeNr = s.Nr)")),
             QStringList{QStringLiteral("0")});
}

// Desk A saves the shooter that desk B has loaded too: B's save is refused
// with the reason and shows the stored state; B's next save keeps both.
void TstMehrplatz::geaendertSeitLaden()
{
    fuegeSchuetzeEin(*m_db, {QStringLiteral("11"), QStringLiteral("Meier"), QStringLiteral("Hans")});
    auto a = starteDesk(QStringLiteral("a"));
    auto b = starteDesk(QStringLiteral("b"));
    QVERIFY(a && b);
    for (TSFSchuetzen* desk : {a.get(), b.get()}) {
        feld(desk, "SchuetzeNr")->setText(QStringLiteral("11"));
        desk->SucheSchuetzeMitNr();
    }
    feld(a.get(), "Tel")->setText(QStringLiteral("031 111 11 11"));
    a->ButtonSpeichernClick();
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{});

    feld(b.get(), "SchuetzeStrasse")->setText(QStringLiteral("Weg 2"));
    b->ButtonSpeichernClick();
    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    QVERIFY2(m_dialoge->fehlerTexte.first().contains(QStringLiteral("anderen Arbeitsplatz")),
             qPrintable(m_dialoge->fehlerTexte.first()));
    const QString abfrage = QStringLiteral("SELECT Tel, Strasse FROM SFSchuetzen WHERE Nr = '11'");
    QCOMPARE(zeilenText(*m_db, abfrage), QStringList{QStringLiteral("031 111 11 11|")});
    QCOMPARE(feld(b.get(), "Tel")->text(), QStringLiteral("031 111 11 11"));

    m_dialoge->leeren();
    feld(b.get(), "SchuetzeStrasse")->setText(QStringLiteral("Weg 2"));
    b->ButtonSpeichernClick();
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{});
    QCOMPARE(zeilenText(*m_db, abfrage), QStringList{QStringLiteral("031 111 11 11|Weg 2")});
}

// Another desk holds the shooter's row while this one saves: the save waits,
// is told, rolled back whole, and offered again; the retry then finds the
// other desk's change and shows it instead of overwriting it.
void TstMehrplatz::sperrKonfliktNochmals()
{
    fuegeSchuetzeEin(*m_db, {QStringLiteral("11"), QStringLiteral("Meier"), QStringLiteral("Hans")});
    auto b = starteDesk(QStringLiteral("b"));
    QVERIFY(b);
    feld(b.get(), "SchuetzeNr")->setText(QStringLiteral("11"));
    b->SucheSchuetzeMitNr();

    std::atomic<bool> gesperrt = false;
    const QString name = Database::eventDatabaseName(m_server->ordner());
    std::thread anderer([&] {
        Database db(name);
        db.open();
        TransactionScope transaktion(db);
        db.execute(QStringLiteral("UPDATE SFSchuetzen SET Tel = 'anderer Platz' WHERE Nr = '11'"));
        gesperrt = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        transaktion.commit();
    });
    while (!gesperrt)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    m_dialoge->antworten.enqueue(true);
    feld(b.get(), "SchuetzeStrasse")->setText(QStringLiteral("Weg 2"));
    b->ButtonSpeichernClick();
    anderer.join();

    QCOMPARE(m_dialoge->fragen.size(), 1);
    QVERIFY2(m_dialoge->fragen.first().contains(QStringLiteral("Nochmals versuchen")),
             qPrintable(m_dialoge->fragen.first()));
    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    QCOMPARE(zeilenText(*m_db, QStringLiteral("SELECT Tel, Strasse FROM SFSchuetzen WHERE Nr = '11'")),
             QStringList{QStringLiteral("anderer Platz|NULL")});
    QCOMPARE(feld(b.get(), "Tel")->text(), QStringLiteral("anderer Platz"));
    QVERIFY(!b->datenbank().inTransactionScope());
}

// The configuration program raises a competition's fee while a desk runs:
// its save goes through at once, the running desk keeps working with the
// fee it read at its start, and a desk started after the change charges
// the new one.
void TstMehrplatz::definitionGeaendertWaehrendDesksLaufen()
{
    auto laufend = starteDesk(QStringLiteral("laufend"));
    QVERIFY(laufend);
    registriere(laufend.get(), QStringLiteral("Vorher"));

    QElapsedTimer uhr;
    uhr.start();
    m_db->execute(QStringLiteral("UPDATE StichDefinitionen SET DoppelGeld = 20 WHERE StichName = 'Stich 1'"));
    QVERIFY2(uhr.elapsed() < 1000, qPrintable(QString::number(uhr.elapsed())));

    registriere(laufend.get(), QStringLiteral("Nachher"));
    auto neu = starteDesk(QStringLiteral("neu"));
    QVERIFY(neu);
    registriere(neu.get(), QStringLiteral("Neu gestartet"));

    QCOMPARE(m_dialoge->fehlerTexte, QStringList{});
    QCOMPARE(zeilenText(*m_db, QStringLiteral("SELECT Vorname, TotalDoppel, GesamtResultat FROM SFSchuetzen ORDER BY "
                                              "Vorname")),
             (QStringList{QStringLiteral("Nachher|15|40"), QStringLiteral("Neu gestartet|20|40"),
                          QStringLiteral("Vorher|15|40")}));
    m_db->execute(QStringLiteral("UPDATE StichDefinitionen SET DoppelGeld = 15 WHERE StichName = 'Stich 1'"));
}

void TstMehrplatz::verbindungsFehler_data()
{
    QTest::addColumn<QString>("fall");
    QTest::newRow("falsches Passwort") << "passwort";
    QTest::newRow("Server nicht erreichbar") << "port";
    QTest::newRow("Datenbank fehlt") << "datenbank";
}

// A desk that cannot reach the festival says which server and database and
// why, and starts no window.
void TstMehrplatz::verbindungsFehler()
{
    QFETCH(QString, fall);
    QString ordner = m_server->ordner();
    if (fall == QLatin1String("port"))
        ordner.replace(QString::number(m_server->port()), QString::number(m_server->port() + 1));
    if (fall == QLatin1String("datenbank"))
        ordner += QStringLiteral("/fehlt");
    if (fall == QLatin1String("passwort"))
        qputenv("ISC_PASSWORD", "falsch");
    auto fenster = starteVovazidurarad(arbeitsplatz(QStringLiteral("fehler-") + fall, ordner));
    qputenv("ISC_PASSWORD", TestServer::passwort);
    QVERIFY(!fenster);
    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    const QString meldung = m_dialoge->fehlerTexte.first();
    QVERIFY2(meldung.contains(Database::eventDatabaseName(ordner)), qPrintable(meldung));
}

QTEST_MAIN(TstMehrplatz)
#include "tst_mehrplatz.moc"
