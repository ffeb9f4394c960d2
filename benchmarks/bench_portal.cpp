// The clubs' registration portal under load: 200 clubs, each logged in on a
// connection of its own to the server on the loopback address, save a
// shooter with two competitions at the same moment, several times over.
// Reported: median, 99th percentile and maximum of a save (from the POST to
// the server's answer) and the saves that failed.
#include "EndetMitTest.h"
#include "Probelauf.h"
#include "SkriptDialoge.h"

#include "start/DemoFest.h"

#include "anmeldung/PortalZugang.h"
#include "db/Database.h"
#include "db/SqlQuery.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

#include <benchmark/benchmark.h>

namespace {

// A default-constructed result (status 0, empty header and body) is what frage returns after a
// 30-second wait with no data.
struct HttpErgebnis
{
    int status = 0;
    QByteArray kopf;
    QByteArray rumpf;
};

// One request on a kept-alive connection, read to the end of its body.
HttpErgebnis frage(QTcpSocket& socket, const QByteArray& anfrage)
{
    socket.write(anfrage);
    QByteArray puffer;
    qsizetype ende = -1;
    // Reads until the blank line that ends the header, waiting up to 30 seconds for each chunk.
    while ((ende = puffer.indexOf("\r\n\r\n")) < 0) {
        if (!socket.waitForReadyRead(30000))
            return {};
        puffer += socket.readAll();
    }
    HttpErgebnis e;
    e.kopf = puffer.left(ende);
    // The status code is taken from characters 9 to 11 of the status line, so "HTTP/1.1 303 See
    // Other" gives 303.
    e.status = e.kopf.mid(9, 3).toInt();
    static const QRegularExpression laenge(QStringLiteral("Content-Length: *(\\d+)"),
                                           QRegularExpression::CaseInsensitiveOption);
    // Without a Content-Length header the match is empty and n is 0, so the body is only what
    // arrived together with the header.
    const qsizetype n = laenge.match(QString::fromLatin1(e.kopf)).captured(1).toLongLong();
    e.rumpf = puffer.mid(ende + 4);
    // Reads more data until the body holds the announced number of bytes.
    while (e.rumpf.size() < n) {
        if (!socket.waitForReadyRead(30000))
            return {};
        e.rumpf += socket.readAll();
    }
    return e;
}

// Builds the raw request text. A session cookie is sent only when one is given, and only POST gets
// a form content type plus a Content-Length equal to the body's size.
QByteArray anfrage(const QByteArray& methode, const QByteArray& pfad, const QByteArray& sitzung,
                   const QByteArray& rumpf = {})
{
    QByteArray text = methode + ' ' + pfad + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    if (!sitzung.isEmpty())
        text += "Cookie: sitzung=" + sitzung + "\r\n";
    if (methode == "POST")
        text += "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " + QByteArray::number(rumpf.size())
            + "\r\n";
    return text + "\r\n" + rumpf;
}

// The demo festival with 200 clubs holding access codes, and the portal serving it.
class PortalFest
{
public:
    // Builds the demo festival in a temporary folder, adds 200 clubs with access codes, then
    // starts the server on it and learns its port.
    PortalFest()
    {
        {
            // The demo's recompute names its clubs missing from the club list; nobody is there to answer.
            SkriptDialoge dialoge;
            // The inner block limits the SkriptDialoge to the creation of the demo.
            DemoFest::erstelle(m_ordner.path());
        }
        Database db(QDir(m_ordner.path()).filePath(QStringLiteral("sf.fdb")));
        db.open();
        SqlQuery stiche(db);
        // For each competition, this picks the smallest weapon name allowed at its distance,
        // leaving out the four listed weapons, in StichNr order.
        stiche.add(QStringLiteral("SELECT s.StichName, MIN(w.WaffenName) FROM StichDefinitionen s "
                                  "JOIN WaffenArten w ON w.Distanz = s.Distanz "
                                  "WHERE w.WaffenName NOT IN ('RF', 'CF', 'FP', 'SPK') "
                                  "GROUP BY s.StichNr, s.StichName ORDER BY s.StichNr, s.StichName"));
        stiche.open();
        SqlQuery alle(db);
        // The position of a competition in this complete order becomes its index in the form field
        // names waffe_N and doppel_N.
        alle.add(QStringLiteral("SELECT StichName FROM StichDefinitionen ORDER BY StichNr, StichName"));
        alle.open();
        QStringList reihenfolge;
        while (alle.next())
            reihenfolge << alle.value(0).toString();
        // Only the first two competitions are kept; each save enters the shooter in both.
        while (stiche.next() && m_stiche.size() < 2)
            m_stiche.append({int(reihenfolge.indexOf(stiche.value(0).toString())), stiche.value(0).toString(),
                             stiche.value(1).toString()});
        for (int i = 0; i < 200; ++i) {
            const QString name = QStringLiteral("Lastverein %1").arg(i);
            db.execute(QStringLiteral("INSERT INTO SFVereine (VereinName, VereinOrt) VALUES (?, 'Lastdorf')"), {name});
            // m_codes holds one code per club, in the order the clubs were inserted.
            m_codes << PortalZugang::stelleAus(db, name, QStringLiteral("Lastdorf"));
        }
        endetMitTest(m_server);
        // The server's complaints belong in the benchmark's output.
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Port 0 lets the server choose its own port, which it reports on standard output.
        m_server.start(QStringLiteral(ANZEIGETAFEL_PROGRAMM),
                       {QStringLiteral("--anmeldung"), QStringLiteral("--port"), QStringLiteral("0"),
                        QStringLiteral("--adresse"), QStringLiteral("127.0.0.1"), QStringLiteral("--je-adresse"),
                        QStringLiteral("1000"), QStringLiteral("--ordner"), m_ordner.path()});
        static const QRegularExpression adresse(QStringLiteral("http://127.0.0.1:(\\d+)/"));
        QString ausgabe;
        // Waits up to 60 seconds for each chunk of output. If the URL with the port never appears,
        // m_port stays 0 and every connection fails.
        while (m_port == 0 && m_server.waitForReadyRead(60000)) {
            ausgabe += QString::fromUtf8(m_server.readAllStandardOutput());
            if (const auto treffer = adresse.match(ausgabe); treffer.hasMatch())
                m_port = treffer.captured(1).toUShort();
        }
    }
    ~PortalFest()
    {
        // The server is asked to stop and is given up to ten seconds to finish.
        m_server.terminate();
        m_server.waitForFinished(10000);
    }

    struct Stich
    {
        // The competition's position in the complete StichNr order, not in the list of two.
        int index;
        QString name;
        QString waffe;
    };
    quint16 port() const { return m_port; }
    const QStringList& codes() const { return m_codes; }
    const QList<Stich>& stiche() const { return m_stiche; }

private:
    QTemporaryDir m_ordner;
    QProcess m_server;
    quint16 m_port = 0;
    QStringList m_codes;
    QList<Stich> m_stiche;
};

PortalFest& fest()
{
    // Built on the first call and kept, together with its running server, until static
    // destruction.
    static PortalFest f;
    return f;
}

// A club's leader: logged in, the form read, then saving on its connection.
struct Verein
{
    std::unique_ptr<QTcpSocket> socket;
    QByteArray sitzung;
    QByteArray token;
};

// The vector is taken by copy and sorted, and the value at min(size - 1, p * size) is returned.
// With 1000 values, p = 0.5 gives index 500, p = 0.99 gives index 990, and p = 1.0 is clamped to
// 999, the maximum. An empty input gives 0.
double perzentil(QVector<double> werte, double p)
{
    if (werte.isEmpty())
        return 0;
    std::sort(werte.begin(), werte.end());
    return werte.at(std::min<qsizetype>(werte.size() - 1, qsizetype(p * werte.size())));
}

void ZweihundertVereine(benchmark::State& state)
{
    PortalFest& f = fest();
    const int saves = wiederholungen(5);
    for (auto _ : state) {
        // Setup is not timed: starting the threads, connecting, logging in and reading the form.
        state.PauseTiming();
        const int anzahl = int(f.codes().size());
        // Each thread appends only to its own club's vector, so the times need no lock.
        std::vector<QVector<double>> zeiten(anzahl);
        // Counts failed connections, missing sessions or tokens, and saves not answered with 303.
        std::atomic<int> fehler{0};
        // bereit and los form a barrier: every thread reports ready, then all start saving
        // together once los is set.
        std::atomic<int> bereit{0};
        std::atomic<bool> los{false};
        std::vector<std::thread> threads;
        // The run counter goes into each shooter's name (Last<lauf>x<s>), so names differ between
        // iterations.
        static int lauf = 0;
        ++lauf;
        for (int v = 0; v < anzahl; ++v) {
            threads.emplace_back([&, v] {
                QTcpSocket socket;
                socket.connectToHost(QHostAddress::LocalHost, f.port());
                if (!socket.waitForConnected(30000)) {
                    ++fehler;
                    // Reporting ready even on failure keeps the main thread's wait below from
                    // hanging.
                    ++bereit;
                    return;
                }
                // The club logs in with its percent-encoded code. The session id is read from the
                // cookie in the answer's header.
                const HttpErgebnis anmeldung =
                    frage(socket, anfrage("POST", "/anmeldung", {}, "code=" + QUrl::toPercentEncoding(f.codes()[v])));
                static const QRegularExpression cookie(QStringLiteral("sitzung=([0-9a-f]+)"));
                const QByteArray sitzung = cookie.match(QString::fromLatin1(anmeldung.kopf)).captured(1).toLatin1();
                const HttpErgebnis formular = frage(socket, anfrage("GET", "/schuetze/neu", sitzung));
                // The form's hidden token must be sent back with every save.
                static const QRegularExpression token(QStringLiteral("name=\"token\" value=\"([0-9a-f]+)\""));
                const QByteArray t = token.match(QString::fromUtf8(formular.rumpf)).captured(1).toLatin1();
                // A missing session or token is counted as an error, but the thread still waits
                // and sends its saves.
                if (sitzung.isEmpty() || t.isEmpty())
                    ++fehler;
                ++bereit;
                while (!los)
                    std::this_thread::yield();
                for (int s = 0; s < saves; ++s) {
                    // The licence is 100000 + v * 100 + s, so club 3's third save (s = 2) uses
                    // 100302. Numbers stay distinct while there are fewer than 100 saves per club.
                    QByteArray rumpf = "token=" + t + "&name=Last" + QByteArray::number(lauf) + "x"
                        + QByteArray::number(s) + "&vorname=Vereinsmitglied&jahrgang=" + QByteArray::number(1950 + s)
                        + "&lizenz=" + QByteArray::number(100000 + v * 100 + s);
                    // For each competition: its name, the weapon under waffe_<index>, and
                    // doppel_<index>=1.
                    for (const PortalFest::Stich& stich : f.stiche())
                        rumpf += "&stich=" + QUrl::toPercentEncoding(stich.name) + "&waffe_"
                            + QByteArray::number(stich.index) + '=' + QUrl::toPercentEncoding(stich.waffe) + "&doppel_"
                            + QByteArray::number(stich.index) + "=1";
                    // Only the save request and its answer are timed.
                    QElapsedTimer uhr;
                    uhr.start();
                    const HttpErgebnis e = frage(socket, anfrage("POST", "/schuetze/neu", sitzung, rumpf));
                    zeiten[v].append(uhr.nsecsElapsed() / 1e6);
                    // A 303 redirect counts as success. A timed-out request has status 0 and
                    // counts as a failure.
                    if (e.status != 303)
                        ++fehler;
                }
            });
        }
        // Polls every 10 ms until every thread has logged in or failed.
        while (bereit < anzahl)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Timing resumes before los is set, so the measured time covers the concurrent saves and
        // the joins.
        state.ResumeTiming();
        los = true;
        for (std::thread& t : threads)
            t.join();
        QVector<double> alle;
        for (const QVector<double>& z : zeiten)
            alle += z;
        state.counters["Median_ms"] = perzentil(alle, 0.5);
        state.counters["P99_ms"] = perzentil(alle, 0.99);
        state.counters["Max_ms"] = perzentil(alle, 1.0);
        state.counters["Speicherungen"] = alle.size();
        state.counters["Fehler"] = fehler.load();
        // The run fails if any error was counted or if samples are missing, for example from a
        // thread that never connected and so recorded none.
        if (fehler > 0 || alle.size() < anzahl * saves)
            state.SkipWithError("failed saves");
    }
}

} // namespace

BENCHMARK(ZweihundertVereine)->Unit(benchmark::kMillisecond)->Iterations(1);
