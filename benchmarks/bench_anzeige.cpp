// The results server under load: 200 browsers on the loopback address, each
// holding an event stream and fetching the ranking of 5,000 shooters again
// and again (median and 99th percentile of the fetches, failed requests),
// and the desk's F5 on the same festival with and without that load. Under
// abuse: the server's memory before and after 30,000 distinct addresses, and
// how fast a visitor is served while one address holds 1,060 silent
// connections. On a festival of ANZEIGE_SCHUETZEN shooters (100,000 unless
// set): the time from the server's start to the index and to the first
// ranking page served, a ranking page's latency while a desk saves every
// second, the time from a saved result to its ranking's new page (the desk's
// F5 included, also told alone), and the server's peak memory.
#include "BenchFest.h"
#include "EndetMitTest.h"
#include "Dateigrenze.h"
#include "Probelauf.h"

#include "registrierung/TSFSchuetzen.h"
#include "resultate/TSFStich.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <memory>

#include <benchmark/benchmark.h>

namespace {

const char* const fuelleFest = R"(
EXECUTE BLOCK AS
  DECLARE i INTEGER = 0;
BEGIN
  INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild, MaxAnzahlDoppel, AnzahlSchuesse,
                                 AnzahlProbe, DoppelGeld)
  VALUES ('Stich 1', 1, '300 m', 'A', 3, 10, 2, 15);
  WHILE (i < 20) DO
  BEGIN
    INSERT INTO SFVereine (VereinOrt, VereinName) VALUES ('Ort ' || :i, 'Schützen ' || :i);
    i = i + 1;
  END
  i = 0;
  WHILE (i < %1) DO
  BEGIN
    INSERT INTO SFSchuetzen (Nr, Name, Vorname, VereinOrt, VereinName, LizenzNr, Jahrgang, Alterskat)
    VALUES (100000 + :i, 'Name' || MOD(:i * 7919, 10007), 'Vorname ' || :i, 'Ort ' || MOD(:i, 20),
            'Schützen ' || MOD(:i, 20), 200000 + :i, 1940 + MOD(:i, 70), 'E');
    INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, WaffenName, Distanz,
                           Resultat, Tiefschuss, DoppelGeld, Munition)
    VALUES (100000 + :i, 'Stich 1', 1, 1, 1, 'Stgw-90', '300 m', 50 + MOD(:i * 31, 51), MOD(:i, 100), 15, 12);
    i = i + 1;
  END
END
)";

// The festival, the desk on it and the server serving it, kept for all runs.
class AnzeigeFest : public BenchFest
{
public:
    explicit AnzeigeFest(int schuetzen)
        : BenchFest([schuetzen](Database& db) { db.execute(QString::fromUtf8(fuelleFest).arg(schuetzen)); })
    {
        endetMitTest(m_server);
        m_start.start();
        m_server.start(QStringLiteral(ANZEIGETAFEL_PROGRAMM),
                       {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--ordner"),
                        fenster().arbeitsOrdner()});
        static const QRegularExpression adresse(QStringLiteral("http://localhost:(\\d+)/"));
        QString ausgabe;
        while (m_port == 0 && m_server.waitForReadyRead(60000)) {
            ausgabe += QString::fromUtf8(m_server.readAllStandardOutput());
            if (const auto treffer = adresse.match(ausgabe); treffer.hasMatch())
                m_port = treffer.captured(1).toUShort();
        }
    }
    ~AnzeigeFest() override
    {
        m_server.terminate();
        m_server.waitForFinished(10000);
    }
    quint16 port() const { return m_port; }
    // The memory the server holds, in megabytes (VmRSS; VmHWM: the most it held).
    double speicherMb(const QByteArray& art = QByteArrayLiteral("VmRSS:")) const
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(m_server.processId()));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& zeile : status.readAll().split('\n'))
            if (zeile.startsWith(art))
                return zeile.mid(art.size()).trimmed().split(' ').value(0).toLongLong() / 1024.0;
        return -1;
    }
    // Since the server was started.
    double sekundenSeitStart() const { return m_start.nsecsElapsed() / 1e9; }

private:
    QProcess m_server;
    quint16 m_port = 0;
    QElapsedTimer m_start;
};

AnzeigeFest& fest()
{
    static AnzeigeFest& f = behalteFest<AnzeigeFest>(umfang(5000, 200));
    return f;
}

AnzeigeFest& grossesFest()
{
    const int schuetzen = qEnvironmentVariableIsSet("ANZEIGE_SCHUETZEN")
        ? qEnvironmentVariableIntValue("ANZEIGE_SCHUETZEN")
        : umfang(100000, 300);
    static AnzeigeFest& f = behalteFest<AnzeigeFest>(schuetzen);
    return f;
}

// One browser: an event stream held open and the ranking fetched on a
// second connection, one request after the other.
class Browser : public QObject
{
public:
    Browser(quint16 port, std::atomic<bool>& weiter, QVector<double>& zeiten, int& fehler)
        : m_port(port), m_weiter(weiter), m_zeiten(zeiten), m_fehler(fehler)
    {
        m_strom.connectToHost(QHostAddress::LocalHost, port);
        m_strom.write("GET /ereignisse HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: text/event-stream\r\n\r\n");
        connect(&m_strom, &QTcpSocket::readyRead, this, [this] { m_strom.readAll(); });
        connect(&m_abruf, &QTcpSocket::readyRead, this, &Browser::lies);
        connect(&m_abruf, &QTcpSocket::errorOccurred, this, [this] {
            ++m_fehler;
            m_abruf.abort();
            frage();
        });
        m_abruf.connectToHost(QHostAddress::LocalHost, port);
        frage();
    }

private:
    void frage()
    {
        if (!m_weiter)
            return;
        if (m_abruf.state() == QAbstractSocket::UnconnectedState)
            m_abruf.connectToHost(QHostAddress::LocalHost, m_port);
        m_puffer.clear();
        m_laenge = -1;
        m_uhr.start();
        // As a browser asks: compressed, if the server offers it.
        m_abruf.write("GET /stich/1 HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept-Encoding: gzip, deflate\r\n\r\n");
    }

    void lies()
    {
        m_puffer += m_abruf.readAll();
        if (m_laenge < 0) {
            const qsizetype ende = m_puffer.indexOf("\r\n\r\n");
            if (ende < 0)
                return;
            static const QRegularExpression laenge(QStringLiteral("Content-Length: *(\\d+)"),
                                                   QRegularExpression::CaseInsensitiveOption);
            const QString kopf = QString::fromLatin1(m_puffer.left(ende));
            m_ok = kopf.startsWith(QStringLiteral("HTTP/1.1 200"));
            m_laenge = laenge.match(kopf).captured(1).toLongLong();
            m_puffer.remove(0, ende + 4);
        }
        if (m_puffer.size() < m_laenge)
            return;
        m_zeiten.append(m_uhr.nsecsElapsed() / 1e6);
        if (!m_ok)
            ++m_fehler;
        frage();
    }

    quint16 m_port;
    std::atomic<bool>& m_weiter;
    QVector<double>& m_zeiten;
    int& m_fehler;
    QTcpSocket m_strom;
    QTcpSocket m_abruf;
    QByteArray m_puffer;
    qint64 m_laenge = -1;
    bool m_ok = false;
    QElapsedTimer m_uhr;
};

// Browsers in a thread of their own, so that the desk keeps its own.
class Last
{
public:
    Last(quint16 port, int anzahl)
    {
        m_thread.start();
        QMetaObject::invokeMethod(
            &m_kontext,
            [this, port, anzahl] {
                for (int i = 0; i < anzahl; ++i)
                    m_browser.push_back(std::make_unique<Browser>(port, m_weiter, m_zeiten, m_fehler));
            },
            Qt::BlockingQueuedConnection);
    }
    ~Last()
    {
        m_weiter = false;
        QMetaObject::invokeMethod(&m_kontext, [this] { m_browser.clear(); }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    QVector<double> zeiten()
    {
        QVector<double> kopie;
        QMetaObject::invokeMethod(&m_kontext, [&] { kopie = m_zeiten; }, Qt::BlockingQueuedConnection);
        return kopie;
    }
    int fehler()
    {
        int n = 0;
        QMetaObject::invokeMethod(&m_kontext, [&] { n = m_fehler; }, Qt::BlockingQueuedConnection);
        return n;
    }

private:
    struct Kontext : QObject
    {
        explicit Kontext(QThread& thread) { moveToThread(&thread); }
    };
    QThread m_thread;
    Kontext m_kontext{m_thread};
    std::atomic<bool> m_weiter{true};
    QVector<double> m_zeiten;
    int m_fehler = 0;
    std::vector<std::unique_ptr<Browser>> m_browser;
};

double perzentil(QVector<double> werte, double p)
{
    if (werte.isEmpty())
        return 0;
    std::sort(werte.begin(), werte.end());
    return werte.at(std::min<qsizetype>(werte.size() - 1, qsizetype(p * werte.size())));
}

void ZweihundertBrowser(benchmark::State& state)
{
    AnzeigeFest& f = fest();
    for (auto _ : state) {
        Last last(f.port(), 200);
        // Each browser fetches the ranking a few times.
        QElapsedTimer uhr;
        uhr.start();
        while (last.zeiten().size() < 200 * wiederholungen(5) && uhr.elapsed() < 120000)
            QThread::msleep(50);
        const QVector<double> zeiten = last.zeiten();
        state.counters["Median_ms"] = perzentil(zeiten, 0.5);
        state.counters["P99_ms"] = perzentil(zeiten, 0.99);
        state.counters["Abrufe"] = zeiten.size();
        state.counters["Fehler"] = last.fehler();
        if (last.fehler() > 0 || zeiten.size() < 200)
            state.SkipWithError("failed requests");
    }
}

// One visitor's connection, kept alive, asking one address after the other;
// from a loopback address of its own where `von` is given.
class Besucher
{
public:
    explicit Besucher(quint16 port, const QHostAddress& von = {})
    {
        if (!von.isNull())
            m_verbindung.bind(von);
        m_verbindung.connectToHost(QHostAddress::LocalHost, port);
    }

    // The status of the answer, 0 when none came.
    int hole(const QByteArray& pfad)
    {
        if (m_verbindung.state() != QAbstractSocket::ConnectedState && !m_verbindung.waitForConnected(10000))
            return 0;
        m_verbindung.write("GET " + pfad + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        QByteArray puffer;
        qsizetype ende = -1;
        while ((ende = puffer.indexOf("\r\n\r\n")) < 0) {
            if (!m_verbindung.waitForReadyRead(10000))
                return 0;
            puffer += m_verbindung.readAll();
        }
        static const QRegularExpression laenge(QStringLiteral("Content-Length: *(\\d+)"),
                                               QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression stand(QStringLiteral("X-Anzeige-Stand: *(\\d+)"),
                                              QRegularExpression::CaseInsensitiveOption);
        const QString kopf = QString::fromLatin1(puffer.left(ende));
        const auto standTreffer = stand.match(kopf);
        m_stand = standTreffer.hasMatch() ? standTreffer.captured(1).toInt() : -1;
        const qsizetype rest = laenge.match(kopf).captured(1).toLongLong() - (puffer.size() - ende - 4);
        for (qsizetype gelesen = 0; gelesen < rest;) {
            if (m_verbindung.bytesAvailable() == 0 && !m_verbindung.waitForReadyRead(10000))
                return 0;
            gelesen += m_verbindung.readAll().size();
        }
        return kopf.section(QLatin1Char(' '), 1, 1).toInt();
    }
    // The change count the last page was rendered at (X-Anzeige-Stand), -1 without.
    int stand() const { return m_stand; }

private:
    QTcpSocket m_verbindung;
    int m_stand = -1;
};

// Distinct addresses, unknown paths and searches half and half: none of them
// may be kept, so the server's memory stays where it was.
void VieleAdressen(benchmark::State& state)
{
    AnzeigeFest& f = fest();
    const int anzahl = umfang(30000, 300);
    for (auto _ : state) {
        Besucher besucher(f.port());
        besucher.hole("/");
        const double vorher = f.speicherMb();
        int fehler = 0;
        for (int i = 0; i < anzahl; ++i) {
            const QByteArray pfad = i % 2 ? "/gibt/es/nicht/" + QByteArray::number(i) : "/suche?q=x" + QByteArray::number(i);
            if (besucher.hole(pfad) == 0)
                ++fehler;
        }
        state.counters["Adressen"] = anzahl;
        state.counters["Speicher_vorher_MB"] = vorher;
        state.counters["Speicher_nachher_MB"] = f.speicherMb();
        state.counters["Fehler"] = fehler;
        if (fehler > 0)
            state.SkipWithError("failed requests");
    }
}

// One address opens 1,060 connections and sends nothing; a visitor from
// another address must still be served at once.
void StilleVerbindungen(benchmark::State& state)
{
    AnzeigeFest& f = fest();
    Dateigrenze::hebeAn();
    for (auto _ : state) {
        std::vector<std::unique_ptr<QTcpSocket>> still;
        for (int i = 0; i < 1060; ++i) {
            still.push_back(std::make_unique<QTcpSocket>());
            still.back()->connectToHost(QHostAddress::LocalHost, f.port());
        }
        for (const auto& verbindung : still)
            verbindung->waitForConnected(1000);
        QThread::msleep(200);
        QElapsedTimer uhr;
        uhr.start();
        Besucher besucher(f.port(), QHostAddress(QStringLiteral("127.0.0.2")));
        const int status = besucher.hole("/");
        state.counters["Besucher_ms"] = uhr.nsecsElapsed() / 1e6;
        if (status != 200)
            state.SkipWithError("the visitor was not served");
    }
}

// F5 of one shooter whose result changes every time.
void speichere(TSFSchuetzen& fenster, int wert)
{
    fenster.stichFenster(1)->findChild<QLineEdit*>(QStringLiteral("Resultat"))->setText(QString::number(wert));
    fenster.ButtonSpeichernClick();
}

void F5(benchmark::State& state)
{
    AnzeigeFest& f = fest();
    TSFSchuetzen& fenster = f.fenster();
    fenster.findChild<QLineEdit*>(QStringLiteral("SchuetzeNr"))->setText(QStringLiteral("100150"));
    fenster.SucheSchuetzeMitNr();
    std::unique_ptr<Last> last;
    if (state.range(0) == 1) {
        last = std::make_unique<Last>(f.port(), 200);
        QThread::msleep(500);
    }
    int wert = 60;
    for (auto _ : state)
        speichere(fenster, 60 + (++wert % 40));
}

// The large festival: from the start to serving, a ranking page while the
// desk saves a result every second, and from each save to its ranking's new
// page; the server's peak memory over all of it.
void GrossesFest(benchmark::State& state)
{
    AnzeigeFest& f = grossesFest();
    for (auto _ : state) {
        Besucher besucher(f.port());
        const bool index = besucher.hole("/") == 200;
        state.counters["Start_Index_s"] = f.sekundenSeitStart();
        const bool rangliste = besucher.hole("/stich/1") == 200;
        state.counters["Start_Rangliste_s"] = f.sekundenSeitStart();
        TSFSchuetzen& fenster = f.fenster();
        fenster.findChild<QLineEdit*>(QStringLiteral("SchuetzeNr"))->setText(QStringLiteral("100007"));
        fenster.SucheSchuetzeMitNr();
        QVector<double> abrufe;
        QVector<double> neueSeite;
        QVector<double> speichern;
        int fehler = index && rangliste ? 0 : 1;
        const int speicherungen = wiederholungen(10);
        for (int i = 0; i < speicherungen; ++i) {
            besucher.hole("/api/stich/1");
            const int vorher = besucher.stand();
            QElapsedTimer seitSpeichern;
            seitSpeichern.start();
            speichere(fenster, 60 + i % 40);
            // The desk's own F5 is part of the time to the new page.
            speichern.append(seitSpeichern.nsecsElapsed() / 1e6);
            // Pages of the ranking fetched during the second until the next save.
            double neu = -1;
            int seite = 1;
            while (seitSpeichern.elapsed() < 1000 || neu < 0) {
                QElapsedTimer uhr;
                uhr.start();
                const QByteArray pfad = "/stich/1?seite=" + QByteArray::number(seite);
                if (besucher.hole(pfad) != 200)
                    ++fehler;
                abrufe.append(uhr.nsecsElapsed() / 1e6);
                seite = seite % 5 + 1;
                if (neu < 0 && besucher.hole("/api/stich/1") == 200 && besucher.stand() > vorher)
                    neu = seitSpeichern.nsecsElapsed() / 1e6;
                if (seitSpeichern.elapsed() > 60000)
                    break;
            }
            neueSeite.append(neu);
        }
        state.counters["Schuetzen"] = qEnvironmentVariableIsSet("ANZEIGE_SCHUETZEN")
            ? qEnvironmentVariableIntValue("ANZEIGE_SCHUETZEN")
            : umfang(100000, 300);
        state.counters["Seite_Median_ms"] = perzentil(abrufe, 0.5);
        state.counters["Seite_P99_ms"] = perzentil(abrufe, 0.99);
        state.counters["Seite_Max_ms"] = perzentil(abrufe, 1.0);
        state.counters["Neue_Seite_Median_ms"] = perzentil(neueSeite, 0.5);
        state.counters["Neue_Seite_Max_ms"] = perzentil(neueSeite, 1.0);
        state.counters["F5_Median_ms"] = perzentil(speichern, 0.5);
        state.counters["Speicher_Spitze_MB"] = f.speicherMb(QByteArrayLiteral("VmHWM:"));
        state.counters["Fehler"] = fehler;
        if (fehler > 0 || neueSeite.contains(-1))
            state.SkipWithError("failed requests or no new page");
    }
}

BENCHMARK(GrossesFest)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ZweihundertBrowser)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(VieleAdressen)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(StilleVerbindungen)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(F5)
    ->ArgName("Last")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(wiederholungen(20))
    ->Repetitions(wiederholungen(3))
    ->ReportAggregatesOnly(true);

} // namespace
