// Start of each program to its main window while the other one runs on the
// same festival as a process of its own: 20 starts of Planwerk beside the
// event program idle, in the middle of a save and registering shooters in a
// loop, and 20 starts of the event program beside Planwerk. Counters: each
// start's milliseconds (start_01 ...), the median and the slowest.
#include "DreiSticheFest.h"
#include "PlanwerkHauptfenster.h"
#include "Probelauf.h"
#include "TestDatenbank.h"
#include "registrierung/TSFSchuetzen.h"
#include "start/VovaziduraradStart.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

TestDatenbank& fest()
{
    static TestDatenbank datenbank;
    static const bool gefuellt = [] {
        fuelleDreiSticheFest(datenbank.db(), umfang(2000, 100));
        return true;
    }();
    Q_UNUSED(gefuellt);
    return datenbank;
}

// The other program, running until the measurement ends. Its first line
// says it is at work: "bereit", or the number of a shooter saved.
class AnderesProgramm
{
public:
    AnderesProgramm(const QString& programm, const QStringList& argumente)
    {
        m_prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_prozess.start(programm, QStringList{fest().ordner()} + argumente);
        while (m_prozess.state() != QProcess::NotRunning && !m_prozess.canReadLine())
            m_prozess.waitForReadyRead(60000);
        const QByteArray zeile = m_prozess.readLine().trimmed();
        if (zeile.isEmpty() || zeile.startsWith("FEHLER"))
            qFatal("the other program did not start: %s %s", qPrintable(argumente.join(' ')), zeile.constData());
    }
    // The start partner ends when its input closes; a desk registering in a loop is stopped.
    ~AnderesProgramm()
    {
        m_prozess.closeWriteChannel();
        if (!m_prozess.waitForFinished(5000)) {
            m_prozess.kill();
            m_prozess.waitForFinished();
        }
    }

private:
    QProcess m_prozess;
};

void berichte(benchmark::State& state, std::vector<double> zeiten)
{
    for (size_t i = 0; i < zeiten.size(); ++i)
        state.counters[QStringLiteral("start_%1").arg(i + 1, 2, 10, QLatin1Char('0')).toStdString()] = zeiten[i];
    std::sort(zeiten.begin(), zeiten.end());
    state.counters["median_ms"] = zeiten.empty() ? 0.0 : zeiten[zeiten.size() / 2];
    state.counters["max_ms"] = zeiten.empty() ? 0.0 : zeiten.back();
}

template<typename Start>
void miss(benchmark::State& state, const QString& programm, const QStringList& argumente, Start start)
{
    AnderesProgramm laeuft(programm, argumente);
    std::vector<double> zeiten;
    for (auto _ : state) {
        QElapsedTimer uhr;
        uhr.start();
        auto fenster = start();
        fenster->show();
        QApplication::processEvents();
        zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
        state.PauseTiming();
        fenster.reset();
        state.ResumeTiming();
    }
    berichte(state, zeiten);
}

std::unique_ptr<PlanwerkHauptfenster> starteWerk()
{
    auto fenster = std::make_unique<PlanwerkHauptfenster>(fest().ordner());
    if (!fenster->FormCreate())
        qFatal("Planwerk did not start");
    return fenster;
}

std::unique_ptr<TSFSchuetzen> starteDesk()
{
    auto fenster = starteVovazidurarad(fest().ordner());
    if (!fenster)
        qFatal("the event program did not start");
    return fenster;
}

const QString startpartner = QStringLiteral(STARTPARTNER_PROGRAMM);

void PlanwerkNebenDesk(benchmark::State& state)
{
    miss(state, startpartner, {QStringLiteral("vovazidurarad")}, starteWerk);
}

void PlanwerkNebenSpeicherndemDesk(benchmark::State& state)
{
    miss(state, startpartner, {QStringLiteral("vovazidurarad"), QStringLiteral("speichert")}, starteWerk);
}

void DeskNebenPlanwerk(benchmark::State& state)
{
    miss(state, startpartner, {QStringLiteral("planwerk")}, starteDesk);
}

// Last: the desk is stopped in the middle of its work, and its locks are
// found out only after the engine's deadlock timeout.
void PlanwerkNebenRegistrierendemDesk(benchmark::State& state)
{
    miss(state, QStringLiteral(ARBEITSPLATZ_PROGRAMM), {QStringLiteral("1"), QStringLiteral("100000")}, starteWerk);
}

BENCHMARK(PlanwerkNebenDesk)->Unit(benchmark::kMillisecond)->Iterations(wiederholungen(20));
BENCHMARK(PlanwerkNebenSpeicherndemDesk)->Unit(benchmark::kMillisecond)->Iterations(wiederholungen(20));
BENCHMARK(DeskNebenPlanwerk)->Unit(benchmark::kMillisecond)->Iterations(wiederholungen(20));
BENCHMARK(PlanwerkNebenRegistrierendemDesk)->Unit(benchmark::kMillisecond)->Iterations(wiederholungen(20));

} // namespace
