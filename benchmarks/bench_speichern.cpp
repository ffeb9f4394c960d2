// Saving results through the registration desk: F5 for a shooter with five
// competitions, three doubles each and ten single shots per double, on a
// festival of 10,000 shooters; and recomputing every shooter of a festival
// of 1,000 shooters with five competitions each.
#include "BenchFest.h"
#include "FestFuellung.h"
#include "NackteAnweisungen.h"
#include "Probelauf.h"
#include "registrierung/TSFSchuetzen.h"
#include "resultate/TSFStich.h"
#include "TestDatenbank.h"
#include "start/VovaziduraradStart.h"

#include "db/SqlQuery.h"

#include <QApplication>
#include <QLineEdit>
#include <QElapsedTimer>
#include <QTableWidget>

#include <functional>
#include <memory>
#include <utility>

#include <benchmark/benchmark.h>

namespace {

constexpr int anzahlStiche = 5;

qint64 naechsteTransaktion(Database& db)
{
    SqlQuery abfrage(db);
    abfrage.add(QStringLiteral("SELECT MON$NEXT_TRANSACTION FROM MON$DATABASE"));
    abfrage.open();
    return abfrage.next() ? abfrage.value(0).toLongLong() : 0;
}

const QString gemessenerSchuetze = QStringLiteral("1000000321");

using Fest = BenchFest;

Fest& grossesFest()
{
    static Fest& fest = behalteFest<Fest>([](Database& db) {
        db.execute(QString::fromUtf8(fuelleFest).arg(umfang(10000, 500)).arg(1));
        db.execute(QString::fromUtf8(weitereDoppel).arg(gemessenerSchuetze));
    });
    return fest;
}

Fest& kleinesFest()
{
    static Fest& fest = behalteFest<Fest>(
        [](Database& db) { db.execute(QString::fromUtf8(fuelleFest).arg(umfang(1000, 20)).arg(anzahlStiche)); });
    return fest;
}

void SpeichernMitFuenfStichen(benchmark::State& state)
{
    TSFSchuetzen& fenster = grossesFest().fenster();
    fenster.findChild<QLineEdit*>(QStringLiteral("SchuetzeNr"))->setText(gemessenerSchuetze);
    fenster.SucheSchuetzeMitNr();
    const qint64 transaktionenVorher = naechsteTransaktion(fenster.datenbank());
    // Across the repetitions (each a call of its own), so that every save
    // changes a shot.
    static int wert = 0;
    std::vector<double> zeiten;
    // The statements of the save before: replayed after this one, they change
    // every row back as a save does. This save's own would find each row as
    // they leave it, and a write that checks first would write nothing.
    static QList<Database::Statement> letzte;
    QList<Database::Statement> anweisungen;
    for (auto _ : state) {
        state.PauseTiming();
        // A shot typed anew in every competition, so that each save writes it.
        ++wert;
        for (int nr = 1; nr <= anzahlStiche; ++nr) {
            auto* schuesse = fenster.stichFenster(nr)->findChild<QTableWidget*>(QStringLiteral("Einzelschuesse"));
            schuesse->item(wert % 10, 1)->setText(QString::number(7 + wert % 3));
        }
        Aufzeichnung aufzeichnung(fenster.datenbank());
        QElapsedTimer uhr;
        state.ResumeTiming();
        uhr.start();
        fenster.ButtonSpeichernClick();
        zeiten.push_back(double(uhr.nsecsElapsed()) / 1e9);
        state.PauseTiming();
        aufzeichnung.beende();
        anweisungen = std::exchange(letzte, aufzeichnung.anweisungen());
        state.ResumeTiming();
    }
    if (anweisungen.isEmpty())
        anweisungen = letzte;
    // Each commit waits for the disk, so their number matters as much as the CPU.
    state.counters["Transaktionen"] =
        double(naechsteTransaktion(fenster.datenbank()) - transaktionenVorher - 1) / double(state.iterations());
    state.counters["Doppel"] = double(fenster.stichFenster(1)->findChild<QTableWidget*>(QStringLiteral("DBGridSF4"))
                                          ->rowCount());
    meldeVerhaeltnis(state, fenster.datenbank(), anweisungen, zeiten, wiederholungen(3));
}

void FuenfStichfensterSpeichern(benchmark::State& state)
{
    // The result windows' part of F5 alone, without the shooter row and the list.
    TSFSchuetzen& fenster = grossesFest().fenster();
    fenster.findChild<QLineEdit*>(QStringLiteral("SchuetzeNr"))->setText(gemessenerSchuetze);
    fenster.SucheSchuetzeMitNr();
    for (auto _ : state)
        for (int nr = 1; nr <= anzahlStiche; ++nr)
            fenster.stichFenster(nr)->Speichern();
}

void AlleNeuSpeichern(benchmark::State& state)
{
    TSFSchuetzen& fenster = kleinesFest().fenster();
    std::vector<double> zeiten;
    QList<Database::Statement> anweisungen;
    for (auto _ : state) {
        Aufzeichnung aufzeichnung(fenster.datenbank());
        QElapsedTimer uhr;
        uhr.start();
        fenster.AlleNeuSpeichern();
        zeiten.push_back(double(uhr.nsecsElapsed()) / 1e9);
        aufzeichnung.beende();
        anweisungen = aufzeichnung.anweisungen();
    }
    meldeVerhaeltnis(state, fenster.datenbank(), anweisungen, zeiten, wiederholungen(3));
}

BENCHMARK(SpeichernMitFuenfStichen)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(wiederholungen(25))
    ->ReportAggregatesOnly(true);
BENCHMARK(FuenfStichfensterSpeichern)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(wiederholungen(25))
    ->ReportAggregatesOnly(true);
BENCHMARK(AlleNeuSpeichern)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
