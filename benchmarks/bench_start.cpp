// Start of the event program to its main window on an empty delivered
// database, and opening one connection.
#include "Probelauf.h"
#include "registrierung/TSFSchuetzen.h"
#include "start/VovaziduraradStart.h"

#include "db/Database.h"
#include "db/DatabaseCreator.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The two benchmarks share one temporary folder. Its event database is created once, by the static
// initializer, on the first call.
QTemporaryDir& festOrdner()
{
    static QTemporaryDir ordner;
    static const bool erstellt = [] {
        DatabaseCreator::createEventDatabase(ordner.filePath(QStringLiteral("sf.fdb")));
        return true;
    }();
    Q_UNUSED(erstellt);
    return ordner;
}

// Times starting the desk on the folder, showing its window and one round of pending events.
// Destroying the window is left out of the timing.
void StartBisHauptfenster(benchmark::State& state)
{
    const QString ordner = festOrdner().path();
    for (auto _ : state) {
        auto fenster = starteVovazidurarad(ordner);
        fenster->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(fenster.get());
        state.PauseTiming();
        // Destroying under paused timing keeps this start's teardown out of the next one's
        // measured time.
        fenster.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(StartBisHauptfenster)->Unit(benchmark::kMillisecond)->Iterations(wiederholungen(20));

void VerbindungOeffnen(benchmark::State& state)
{
    const QString datei = festOrdner().filePath(QStringLiteral("sf.fdb"));
    for (auto _ : state) {
        // The connection object is made and dropped inside the timed loop, so its teardown counts
        // too.
        Database datenbank(datei);
        datenbank.open();
        benchmark::DoNotOptimize(datenbank.isOpen());
    }
}
BENCHMARK(VerbindungOeffnen)->Unit(benchmark::kMillisecond)->Iterations(wiederholungen(50));

} // namespace
