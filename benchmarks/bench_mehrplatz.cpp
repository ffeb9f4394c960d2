// The desk through the office server against the embedded engine, in one run:
// F5 of a shooter with three competitions and the alphabetical list, on a
// festival of 2,000 shooters in both; and F5 through the server while two
// other desks register shooters in a loop. Counters: the times of each side
// and Verhaeltnis, server over embedded (or loaded over idle). And two desks
// saving the same shooters at once: no save waits longer than the lock
// timeout before it is stored or the desk asks to try again.
#include "BenchFest.h"
#include "DreiSticheFest.h"
#include "EndetMitTest.h"
#include "Probelauf.h"
#include "SkriptDialoge.h"
#include "TestServer.h"

#include "db/SqlQuery.h"
#include "db/TransaktionsStart.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QString gemessenerSchuetze = QStringLiteral("1000000123");

void fuelle(Database& db)
{
    fuelleDreiSticheFest(db, umfang(2000, 300));
}

// The same festival on the test's own office server, with a desk started on it.
class ServerFest
{
public:
    ServerFest()
    {
        if (!m_server.fehler().isEmpty())
            qFatal("%s", qPrintable(m_server.fehler()));
        m_server.erstelleDatenbanken();
        Database db(Database::eventDatabaseName(m_server.ordner()));
        db.open();
        fuelle(db);
        m_fenster = starteVovazidurarad(arbeitsplatz(QStringLiteral("gemessen")));
        m_fenster->show();
    }
    TSFSchuetzen& fenster() { return *m_fenster; }
    // A working folder whose settings name the server's folder.
    QString arbeitsplatz(const QString& name)
    {
        const QString ordner = m_plaetze.filePath(name);
        QDir().mkpath(ordner);
        QFile datei(ordner + QStringLiteral("/FCONFIG.DAT"));
        datei.open(QIODevice::WriteOnly);
        datei.write(QStringLiteral("1\r\n%1\r\n%2\r\nN\r\nN\r\n0\r\n\r\nN\r\n").arg(ordner, m_server.ordner()).toLocal8Bit());
        return ordner;
    }

private:
    TestServer m_server;
    QTemporaryDir m_plaetze;
    std::unique_ptr<TSFSchuetzen> m_fenster;
};

BenchFest& eingebettet()
{
    static BenchFest& fest = behalteFest<BenchFest>(fuelle);
    return fest;
}

ServerFest* g_server = nullptr;

// Made on first use, after the embedded festival: the server's user is then
// the process's, and the embedded festival's desk is already connected.
ServerFest& server()
{
    if (!g_server) {
        g_server = new ServerFest;
        qAddPostRoutine([] {
            delete g_server;
            g_server = nullptr;
        });
    }
    return *g_server;
}

void ladeSchuetze(TSFSchuetzen& fenster)
{
    fenster.findChild<QLineEdit*>(QStringLiteral("SchuetzeNr"))->setText(gemessenerSchuetze);
    fenster.SucheSchuetzeMitNr();
}

// The list reads its rows where the view shows them: the cursor's row is
// read as the window would to paint it.
void zeigeListe(TSFSchuetzen& fenster)
{
    const auto* grid = fenster.findChild<QTableView*>(QStringLiteral("DBGridSF"));
    grid->model()->index(grid->currentIndex().row(), 0).data();
}

// Milliseconds of one F5 with a changed street, until the list shows it.
double speichere(TSFSchuetzen& fenster, int runde)
{
    fenster.findChild<QLineEdit*>(QStringLiteral("SchuetzeStrasse"))->setText(QString::number(runde));
    QElapsedTimer uhr;
    uhr.start();
    fenster.ButtonSpeichernClick();
    zeigeListe(fenster);
    return double(uhr.nsecsElapsed()) / 1e6;
}

double liste(TSFSchuetzen& fenster)
{
    QElapsedTimer uhr;
    uhr.start();
    fenster.SchuetzenListeAlfabetisch();
    zeigeListe(fenster);
    return double(uhr.nsecsElapsed()) / 1e6;
}

void berichte(benchmark::State& state, std::vector<double> a, std::vector<double> b, const char* nameA,
              const char* nameB)
{
    auto median = [](std::vector<double>& werte) {
        std::sort(werte.begin(), werte.end());
        return werte.empty() ? 0.0 : werte[werte.size() / 2];
    };
    const double ma = median(a);
    const double mb = median(b);
    state.counters[nameA] = ma;
    state.counters[nameB] = mb;
    state.counters["Verhaeltnis"] = ma > 0 ? mb / ma : 0.0;
}

void F5ServerGegenEingebettet(benchmark::State& state)
{
    TSFSchuetzen& lokal = eingebettet().fenster();
    TSFSchuetzen& entfernt = server().fenster();
    ladeSchuetze(lokal);
    ladeSchuetze(entfernt);
    std::vector<double> zeitenLokal, zeitenServer;
    int runde = 0;
    for (auto _ : state) {
        zeitenLokal.push_back(speichere(lokal, ++runde));
        zeitenServer.push_back(speichere(entfernt, runde));
    }
    berichte(state, zeitenLokal, zeitenServer, "eingebettet_ms", "server_ms");
}

void ListeServerGegenEingebettet(benchmark::State& state)
{
    TSFSchuetzen& lokal = eingebettet().fenster();
    TSFSchuetzen& entfernt = server().fenster();
    std::vector<double> zeitenLokal, zeitenServer;
    for (auto _ : state) {
        zeitenLokal.push_back(liste(lokal));
        zeitenServer.push_back(liste(entfernt));
    }
    berichte(state, zeitenLokal, zeitenServer, "eingebettet_ms", "server_ms");
}

// F5 through the server alone, then while two other desks register shooters.
void F5NebenZweiDesks(benchmark::State& state)
{
    ServerFest& fest = server();
    TSFSchuetzen& fenster = fest.fenster();
    ladeSchuetze(fenster);
    std::vector<double> allein, belastet;
    int runde = 0;
    for (auto _ : state)
        allein.push_back(speichere(fenster, ++runde));
    std::vector<std::unique_ptr<QProcess>> desks;
    for (int platz = 1; platz <= 2; ++platz) {
        auto desk = std::make_unique<QProcess>();
        endetMitTest(*desk);
        desk->start(QStringLiteral(ARBEITSPLATZ_PROGRAMM),
                    {fest.arbeitsplatz(QStringLiteral("last%1").arg(platz)), QString::number(platz),
                     QStringLiteral("100000")});
        desk->waitForReadyRead(30000);
        desks.push_back(std::move(desk));
    }
    for (size_t i = 0; i < allein.size(); ++i)
        belastet.push_back(speichere(fenster, ++runde));
    for (auto& desk : desks) {
        desk->kill();
        desk->waitForFinished();
    }
    berichte(state, allein, belastet, "allein_ms", "belastet_ms");
}

// This desk and a partner desk save the same twenty shooters at once, each a
// changed street, both answering "try again" with yes. Counters: the longest
// save, the questions to try again (lock conflicts) and the saves refused
// because the other desk had saved the shooter since he was loaded.
void ZweiDesksGleicheSchuetzen(benchmark::State& state)
{
    BenchFest& fest = eingebettet();
    TSFSchuetzen& fenster = fest.fenster();
    SqlQuery abfrage(fest.db());
    abfrage.add(QStringLiteral("SELECT FIRST 20 Nr FROM SFSchuetzen ORDER BY Nr"));
    abfrage.open();
    QStringList nummern;
    while (abfrage.next())
        nummern << abfrage.value(0).toString();
    const int runden = umfang(10, 2);
    for (auto _ : state) {
        QProcess partner;
        endetMitTest(partner);
        partner.start(QStringLiteral(ARBEITSPLATZ_PROGRAMM),
                      QStringList{fenster.arbeitsOrdner(), QStringLiteral("2"), QString::number(runden)} + nummern);
        SkriptDialoge dialoge;
        std::vector<double> hier;
        for (int runde = 1; runde <= runden; ++runde)
            for (const QString& nr : nummern) {
                for (int n = 0; n < 5; ++n)
                    dialoge.antworten.enqueue(true);
                fenster.findChild<QLineEdit*>(QStringLiteral("SchuetzeNr"))->setText(nr);
                fenster.SucheSchuetzeMitNr();
                hier.push_back(speichere(fenster, runde));
            }
        partner.waitForFinished(600000);
        std::vector<double> dort;
        // A shooter the other desk saved since he was loaded is refused with a
        // message and shown as stored: that is the check between desks at work.
        int gemeldet = dialoge.fehlerTexte.size();
        for (const QByteArray& zeile : partner.readAllStandardOutput().split('\n')) {
            if (zeile.contains("FEHLER"))
                ++gemeldet;
            if (!zeile.trimmed().isEmpty())
                dort.push_back(zeile.split(' ').first().toDouble());
        }
        berichte(state, hier, dort, "hier_ms", "partner_ms");
        const double laengste = std::max(*std::max_element(hier.begin(), hier.end()),
                                          dort.empty() ? 0.0 : *std::max_element(dort.begin(), dort.end()));
        state.counters["laengste_ms"] = laengste;
        state.counters["Nachfragen"] = dialoge.fragen.size();
        state.counters["Gemeldet"] = gemeldet;
        if (dort.size() != hier.size())
            state.SkipWithError("the partner desk did not save every shooter");
        else if (laengste > 1000.0 * (TransaktionsStart::sperrWartezeit + 1))
            state.SkipWithError("a save waited longer than the lock timeout");
    }
}

BENCHMARK(F5ServerGegenEingebettet)->Unit(benchmark::kMillisecond)->Iterations(wiederholungen(25));
BENCHMARK(ListeServerGegenEingebettet)->Unit(benchmark::kMillisecond)->Iterations(wiederholungen(25));
BENCHMARK(F5NebenZweiDesks)->Unit(benchmark::kMillisecond)->Iterations(wiederholungen(25));
BENCHMARK(ZweiDesksGleicheSchuetzen)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
