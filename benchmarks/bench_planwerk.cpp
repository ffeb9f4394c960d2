// The configuration program: start to its main window, and opening the
// definition editors on tables of a few hundred rows.
#include "PlanwerkHauptfenster.h"
#include "Probelauf.h"
#include "TFestAlterskat.h"
#include "TFestStiche.h"
#include "TFestWaffenkat.h"
#include "TestDatenbank.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// Each of the four tables filled below gets this many rows.
constexpr int zeilen = 300;

// A festival database with a few hundred competitions, templates, weapon
// assignments and age categories.
TestDatenbank& grosseDatenbank()
{
    // Function-local statics: the database is built and filled once, on the first call, and every
    // later benchmark reuses it.
    static TestDatenbank tdb;
    static const bool gefuellt = [] {
        Database& db = tdb.db();
        // The tables are emptied first, so each one holds exactly the generated rows and nothing
        // the test database may already contain.
        for (const char* tabelle : {"StichDefinitionen", "StichVorlagen", "WaffenKategorien", "Alterskategorien"})
            db.execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabelle)));
        for (int i = 0; i < zeilen; ++i) {
            // StichNr cycles through 1 to 5 (i % 5 + 1), so i = 7 gives competition number 3.
            db.execute(QStringLiteral("INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild) "
                                      "VALUES ('Stich %1', %2, '300 m', '300m A10')")
                           .arg(i)
                           .arg(i % 5 + 1));
            db.execute(QStringLiteral("INSERT INTO StichVorlagen (StichName, StichNr) VALUES ('Vorlage %1', 1)").arg(i));
            // Ten weapons share a category (i / 10), so i = 25 gives 'Kategorie 2' with 'Waffe
            // 25', and 300 rows make 30 categories.
            db.execute(QStringLiteral("INSERT INTO WaffenKategorien (Kategorie, Distanz, WaffenName) "
                                      "VALUES ('Kategorie %1', '300 m', 'Waffe %2')")
                           .arg(i / 10)
                           .arg(i));
            // AlterVon and AlterBis both take i % 121, which keeps ages between 0 and 120; for
            // example, i = 130 gives 9.
            db.execute(QStringLiteral("INSERT INTO Alterskategorien (Alterskat, AlterskatName, AlterVon, AlterBis) "
                                      "VALUES ('K%1', 'Kategorie %1', %2, %2)")
                           .arg(i)
                           .arg(i % 121));
        }
        return true;
    }();
    // The flag exists only to run the fill once, so it is otherwise unused.
    Q_UNUSED(gefuellt);
    return tdb;
}

template<class Editor>
void EditorOeffnen(benchmark::State& state)
{
    const QString datenbank = grosseDatenbank().datenbankName();
    // Construction and FormCreate happen once, outside the loop, so each iteration times only
    // showing the editor and handling its events.
    Editor editor(datenbank, nullptr);
    editor.FormCreate();
    for (auto _ : state) {
        editor.show();
        // Without this, the show and paint events would be handled after the timed region ends.
        QApplication::processEvents();
        // Hiding is left out of the timing; it returns the editor to the hidden state the next
        // iteration starts from.
        state.PauseTiming();
        editor.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(EditorOeffnen<TFestStiche>)->Unit(benchmark::kMillisecond)->Iterations(wiederholungen(20));
BENCHMARK(EditorOeffnen<TFestWaffenkat>)->Unit(benchmark::kMillisecond)->Iterations(wiederholungen(20));
BENCHMARK(EditorOeffnen<TFestAlterskat>)->Unit(benchmark::kMillisecond)->Iterations(wiederholungen(20));

void StartBisHauptfenster(benchmark::State& state)
{
    const QString ordner = grosseDatenbank().ordner();
    for (auto _ : state) {
        // The window is created inside the timed region, so construction, FormCreate and the first
        // show all count towards a start.
        auto fenster = std::make_unique<PlanwerkHauptfenster>(ordner);
        fenster->FormCreate();
        fenster->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(fenster.get());
        state.PauseTiming();
        // Destroying the window is not timed.
        fenster.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(StartBisHauptfenster)->Unit(benchmark::kMillisecond)->Iterations(wiederholungen(10));

} // namespace
