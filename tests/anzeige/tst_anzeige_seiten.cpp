// The results server's rankings in pages, in the server's own process: a
// page of rows with its running rank numbers, the links to the previous and
// next page, the search that opens the page of a name, a change that renders
// only the ranking it concerns again, and the old page served while the new
// one is being rendered.
#include "TestDatenbank.h"

#include "AnzeigeServer.h"
#include "Festival.h"

#include "db/SqlQuery.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSemaphore>
#include <QTcpServer>
#include <QtTest>

#include <memory>

namespace {

// Two hundred and fifty shooters at a hundred rows a page give three pages, and the last of them
// holds 50 rows that start at rank 201, as seiten_data expects.
constexpr int anzahl = 250;

// Shooters with results in competitions 1 and 2; the result falls with the
// number, so the ranking's order is the numbers' order.
const char* const fuelleFest = R"(
EXECUTE BLOCK AS
  DECLARE i INTEGER = 0;
BEGIN
  INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild, MaxAnzahlDoppel, AnzahlSchuesse,
                                 AnzahlProbe, DoppelGeld)
  VALUES ('Stich 1', 1, '300 m', 'A', 3, 10, 2, 15);
  INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild, MaxAnzahlDoppel, AnzahlSchuesse,
                                 AnzahlProbe, DoppelGeld)
  VALUES ('Stich 2', 2, '300 m', 'A', 3, 10, 2, 15);
  INSERT INTO SFVereine (VereinOrt, VereinName) VALUES ('Ort', 'Schützen');
  WHILE (i < %1) DO
  BEGIN
    INSERT INTO SFSchuetzen (Nr, Name, Vorname, VereinOrt, VereinName, LizenzNr, Jahrgang, Alterskat)
    VALUES (1000 + :i, 'Name' || (1000 + :i), 'Vorname', 'Ort', 'Schützen', 2000 + :i, 1970, 'E');
    INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, WaffenName, Distanz,
                           Resultat, Tiefschuss, DoppelGeld, Munition)
    VALUES (1000 + :i, 'Stich 1', 1, 1, 1, 'Stgw-90', '300 m', 1000 - :i, 0, 15, 12);
    INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, WaffenName, Distanz,
                           Resultat, Tiefschuss, DoppelGeld, Munition)
    VALUES (1000 + :i, 'Stich 2', 2, 2, 1, 'Stgw-90', '300 m', 1000 - :i, 0, 15, 12);
    i = i + 1;
  END
END
)";

// One HTTP answer as hole() reads it: the status, the body and the version number the server put
// in its header.
struct Abruf
{
    // hole() takes the reply's HTTP status attribute, so a reply that carries no status leaves 0
    // here.
    int status = 0;
    QByteArray inhalt;
    // -1 when the reply has no X-Anzeige-Stand header. Otherwise it holds the number of the
    // rendered version, which the tests compare between fetches to tell a kept page from one
    // rendered again.
    int stand = -1;
};

} // namespace

class TstAnzeigeSeiten : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void seiten_data();
    void seiten();
    void verweiseZuNachbarn();
    void sucheOeffnetSeite_data();
    void sucheOeffnetSeite();
    void alteSeiteWaehrendNeuzeichnen();
    void wartendeSeiteTraegtNeuestenStand();
    void auszahlungenNurWoEsWelcheGibt_data();
    void auszahlungenNurWoEsWelcheGibt();

private:
    Abruf hole(const QString& pfad);
    // A body that is not a JSON object gives an empty object, so lookups fall back to defaults
    // such as 0 or an empty array.
    QJsonObject json(const QString& pfad) { return QJsonDocument::fromJson(hole(pfad).inhalt).object(); }

    TestDatenbank m_testDb;
    std::unique_ptr<Festival> m_festival;
    std::unique_ptr<AnzeigeServer> m_server;
    QNetworkAccessManager m_netz;
    quint16 m_port = 0;
};

void TstAnzeigeSeiten::initTestCase()
{
    // The %1 in the block becomes anzahl. Shooter 1000 + i gets the result 1000 - i in both
    // competitions, so shooter 1000 leads with 1000 and shooter 1249 is last with 751.
    m_testDb.db().execute(QString::fromUtf8(fuelleFest).arg(anzahl));
    // Competition 2 pays its winner; competition 1 pays nobody.
    m_testDb.db().execute(QStringLiteral("UPDATE Resultate SET Auszahlung = 12.5 WHERE SchuetzeNr = '1000' AND "
                                         "StichNr = 2"));
    m_festival = std::make_unique<Festival>(m_testDb.ordner());
    m_server = std::make_unique<AnzeigeServer>(*m_festival, m_testDb.ordner());
    // The server is the QTcpServer's parent, so the listener goes when m_server goes.
    auto* tcp = new QTcpServer(m_server.get());
    // Listening on port 0 of the loopback lets the system choose a free port, which is read back
    // once listen() has succeeded.
    QVERIFY(tcp->listen(QHostAddress::LocalHost));
    m_server->bind(tcp);
    m_port = tcp->serverPort();
}

Abruf TstAnzeigeSeiten::hole(const QString& pfad)
{
    QNetworkReply* antwort = m_netz.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(pfad))));
    QEventLoop schleife;
    connect(antwort, &QNetworkReply::finished, &schleife, &QEventLoop::quit);
    // Whichever comes first, the reply's finished signal or this 60-second timer, ends the loop. A
    // server that never answers fails the checks instead of blocking the run.
    QTimer::singleShot(60000, &schleife, &QEventLoop::quit);
    schleife.exec();
    // The header and the body are read before deleteLater(), while the reply still holds them.
    const QByteArray stand = antwort->rawHeader("X-Anzeige-Stand");
    Abruf abruf{antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), antwort->readAll(),
                stand.isEmpty() ? -1 : stand.toInt()};
    antwort->deleteLater();
    return abruf;
}

void TstAnzeigeSeiten::seiten_data()
{
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<int>("seite");
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<int>("ersterRang");
    QTest::newRow("erste") << "/api/stich/1" << 1 << 100 << 1;
    // Page 2 begins at rank 101, which is shooter Name1100, since a rank r shows shooter 1000 + r
    // - 1.
    QTest::newRow("zweite") << "/api/stich/1?seite=2" << 2 << 100 << 101;
    QTest::newRow("letzte, kürzer") << "/api/stich/1?seite=3" << 3 << 50 << 201;
    // A page past the end is answered with the last page, not with an empty one.
    QTest::newRow("hinter der letzten") << "/api/stich/1?seite=99" << 3 << 50 << 201;
    // A page number that cannot be read falls back to the first page.
    QTest::newRow("keine Zahl") << "/api/stich/1?seite=x" << 1 << 100 << 1;
}

void TstAnzeigeSeiten::seiten()
{
    QFETCH(QString, pfad);
    QFETCH(int, seite);
    QFETCH(int, zeilen);
    QFETCH(int, ersterRang);
    const QJsonObject liste = json(pfad);
    QCOMPARE(liste.value("seite").toInt(), seite);
    QCOMPARE(liste.value("seiten").toInt(), 3);
    const QJsonArray gezeigt = liste.value("zeilen").toArray();
    QCOMPARE(gezeigt.size(), zeilen);
    // Rank and shooter in the ranking's order: the result falls with the number.
    for (int i = 0; i < gezeigt.size(); ++i) {
        const QJsonArray zellen = gezeigt.at(i).toObject().value("zellen").toArray();
        QCOMPARE(zellen.at(0).toString(), QString::number(ersterRang + i));
        // For example, on page 3 the row i = 0 has rank 201, and 1000 + 201 - 1 + 0 gives
        // Name1200.
        QCOMPARE(zellen.at(1).toString(), QStringLiteral("Name%1 Vorname").arg(1000 + ersterRang - 1 + i));
    }
}

void TstAnzeigeSeiten::verweiseZuNachbarn()
{
    const QString erste = QString::fromUtf8(hole(QStringLiteral("/stich/1")).inhalt);
    // The first page has no previous page, so it must carry no prev link at all.
    QVERIFY(!erste.contains(QStringLiteral("rel=\"prev\"")));
    QVERIFY(erste.contains(QStringLiteral("<a href=\"/stich/1?seite=2\" rel=\"next\">")));
    // The current page is shown as plain text rather than as a link.
    QVERIFY(erste.contains(QStringLiteral("<span aria-current=\"page\">1</span>")));
    const QString zweite = QString::fromUtf8(hole(QStringLiteral("/stich/1?seite=2")).inhalt);
    QVERIFY(zweite.contains(QStringLiteral("<a href=\"/stich/1?seite=1\" rel=\"prev\">")));
    QVERIFY(zweite.contains(QStringLiteral("<a href=\"/stich/1?seite=3\" rel=\"next\">")));
    QVERIFY(zweite.contains(QStringLiteral("<span aria-current=\"page\">2</span>")));
    // The search of the ranking stays on the ranking.
    QVERIFY(zweite.contains(QStringLiteral("<form class=\"suche\" action=\"/stich/1\">")));
}

void TstAnzeigeSeiten::sucheOeffnetSeite_data()
{
    QTest::addColumn<QString>("suche");
    QTest::addColumn<int>("seite");
    // Name1042 has rank 43, which is on page 1.
    QTest::newRow("Seite 1") << "Name1042" << 1;
    // The lower-case "name1180" still finds Name1180, rank 181, on page 2, so the search ignores
    // case.
    QTest::newRow("Seite 2") << "name1180" << 2;
    // Name1249 is the last shooter, rank 250, on the third page.
    QTest::newRow("Seite 3") << "Name1249" << 3;
    // A search with no hit leaves the list on its first page.
    QTest::newRow("kein Treffer") << "Zzyzx" << 1;
}

void TstAnzeigeSeiten::sucheOeffnetSeite()
{
    QFETCH(QString, suche);
    QFETCH(int, seite);
    const QJsonObject liste = json(QStringLiteral("/api/stich/1?q=") + suche);
    QCOMPARE(liste.value("seite").toInt(), seite);
    if (suche != u"Zzyzx")
        QVERIFY(QJsonDocument(liste.value("zeilen").toArray()).toJson().toLower().contains(suche.toLower().toUtf8()));
}

void TstAnzeigeSeiten::alteSeiteWaehrendNeuzeichnen()
{
    // Both rankings rendered and kept.
    const Abruf vorher1 = hole(QStringLiteral("/stich/1"));
    const Abruf vorher2 = hole(QStringLiteral("/stich/2"));
    QCOMPARE(vorher1.status, 200);
    QCOMPARE(vorher2.status, 200);
    // Fetched twice with no change in between, the page keeps its version, so it is served from
    // what was kept.
    QCOMPARE(hole(QStringLiteral("/stich/1")).stand, vorher1.stand);

    // The rendering thread is held busy; competition 1 changes.
    QSemaphore halt;
    QSemaphore begonnen;
    // The lambda runs on the rendering thread's context. It reports that it has begun and then
    // blocks on halt, so nothing queued behind it can render until halt is released.
    QMetaObject::invokeMethod(m_server->werk().kontext(), [&] {
        begonnen.release();
        halt.acquire();
    });
    // Waiting for begonnen makes sure the thread is really blocked before the change is announced.
    QVERIFY(begonnen.tryAcquire(1, 10000));
    m_server->aenderung(QStringLiteral("/stich/1"));
    QElapsedTimer uhr;
    uhr.start();
    const Abruf waehrend = hole(QStringLiteral("/stich/1"));
    // The blocked renderer must not hold up the answer: it has to come within five seconds.
    QVERIFY2(uhr.elapsed() < 5000, qPrintable(QString::number(uhr.elapsed())));
    QCOMPARE(waehrend.status, 200);
    QCOMPARE(waehrend.stand, vorher1.stand);
    QCOMPARE(waehrend.inhalt, vorher1.inhalt);
    // Releasing halt lets the queued rendering of competition 1 run.
    halt.release();

    // Rendered again: competition 1's page is new, competition 2's the one kept.
    QTRY_VERIFY_WITH_TIMEOUT(hole(QStringLiteral("/stich/1")).stand > vorher1.stand, 10000);
    // The new page carries the server's current version number.
    QCOMPARE(hole(QStringLiteral("/stich/1")).stand, m_server->stand());
    // Competition 2 was not part of the change, so it keeps the version rendered before.
    QCOMPARE(hole(QStringLiteral("/stich/2")).stand, vorher2.stand);
}

// A page still waiting for its turn when a further change comes reads the
// festival only then: it is rendered once, and at the later change.
void TstAnzeigeSeiten::wartendeSeiteTraegtNeuestenStand()
{
    // This fetch makes sure the page has been rendered once before the renderer is blocked.
    QCOMPARE(hole(QStringLiteral("/stich/1")).status, 200);
    QSemaphore halt;
    QSemaphore begonnen;
    QMetaObject::invokeMethod(m_server->werk().kontext(), [&] {
        begonnen.release();
        halt.acquire();
    });
    QVERIFY(begonnen.tryAcquire(1, 10000));
    // The server's number rises with each announced change, even while nothing is rendered.
    const int vorher = m_server->stand();
    for (int aenderung = 1; aenderung <= 2; ++aenderung) {
        m_server->aenderung(QStringLiteral("/stich/1"));
        // Each change must raise the number by one at once, so the second loop ends at vorher + 2.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->stand(), vorher + aenderung, 5000);
    }
    halt.release();
    bool fertig = false;
    // danach() queues a callback behind the work already waiting. When fertig is set, the
    // rendering that was held back has finished.
    m_server->werk().danach([&fertig] { fertig = true; });
    QTRY_VERIFY_WITH_TIMEOUT(fertig, 30000);
    // Kept at the second change: served as it is, not rendered again.
    QCOMPARE(hole(QStringLiteral("/stich/1")).stand, vorher + 2);
}

void TstAnzeigeSeiten::auszahlungenNurWoEsWelcheGibt_data()
{
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<QString>("erster");
    QTest::addColumn<QString>("zweiter");
    // Competition 1 pays nobody, so its first two rows show empty cells in the payout column.
    QTest::newRow("ohne Auszahlungen") << "/api/stich/1" << "" << "";
    // Only shooter 1000, the winner of competition 2, was paid 12.5, so the second row shows 0.00.
    QTest::newRow("mit einer Auszahlung") << "/api/stich/2" << "12.50" << "0.00";
}

void TstAnzeigeSeiten::auszahlungenNurWoEsWelcheGibt()
{
    QFETCH(QString, pfad);
    QFETCH(QString, erster);
    QFETCH(QString, zweiter);
    const QJsonObject liste = json(pfad);
    // The column stays, over the rows' values or over none.
    const qsizetype spalte = liste.value("spalten").toArray().toVariantList().indexOf(QStringLiteral("Fr."));
    QVERIFY(spalte > 0);
    const QJsonArray zeilen = liste.value("zeilen").toArray();
    QCOMPARE(zeilen.at(0).toObject().value("zellen").toArray().at(spalte).toString(), erster);
    QCOMPARE(zeilen.at(1).toObject().value("zellen").toArray().at(spalte).toString(), zweiter);
    // The footer's last cell ends with the total: 0.00 where nothing is paid, and 12.50 in
    // competition 2.
    QCOMPARE(liste.value("fuss").toArray().last().toString().endsWith(erster.isEmpty() ? "0.00" : "12.50"), true);
}

QTEST_MAIN(TstAnzeigeSeiten)
#include "tst_anzeige_seiten.moc"
