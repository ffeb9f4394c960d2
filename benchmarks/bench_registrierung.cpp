// The registration desk on a festival of 10,000 shooters: saving a shooter,
// the alphabetical list, a CONTAINING search on the name, a licence lookup.
#include "BenchFest.h"
#include "Probelauf.h"
#include "registrierung/TSFSchuetzen.h"

#include <QComboBox>
#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace {

// The number of shooters passes through umfang before the fill statement is formatted with it.
constexpr int anzahlSchuetzen = 10000;

// One statement that the database runs as a loop: fifty clubs, every fiftieth
// shooter a Müller, licences from 100000 on.
const char* const fuelleFest = R"(
EXECUTE BLOCK AS
  DECLARE i INTEGER = 0;
BEGIN
  WHILE (i < 50) DO
  BEGIN
    INSERT INTO SFVereine (VereinOrt, VereinName) VALUES ('Ort ' || :i, 'Schützen ' || :i);
    i = i + 1;
  END
  i = 0;
  WHILE (i < %1) DO
  BEGIN
    INSERT INTO SFSchuetzen (Nr, Name, Vorname, VereinOrt, VereinName, LizenzNr, Jahrgang, Alterskat,
                             Altersrang, Strasse, PLZ, Ort, GesamtResultat, TotalDoppel, TotalMunition)
    VALUES (1000000000 + :i,
            CASE WHEN MOD(:i, 50) = 0 THEN 'Hasenmüller' ELSE 'Name' || MOD(:i * 7919, 10007) END,
            'Vorname ' || :i, 'Ort ' || MOD(:i, 50), 'Schützen ' || MOD(:i, 50), 100000 + :i,
            1940 + MOD(:i, 70), 'E', 30, 'Strasse ' || :i, '3000', 'Bern', MOD(:i, 100), 20, 30);
    i = i + 1;
  END
END
)";

// The fill statement's %1 becomes the shooter count. The festival is held in a static, so it is
// built on the first call only.
TSFSchuetzen& hauptfenster()
{
    static BenchFest& fest = behalteFest<BenchFest>(
        [](Database& db) { db.execute(QString::fromUtf8(fuelleFest).arg(umfang(anzahlSchuetzen, 500))); });
    return fest.fenster();
}

QLineEdit* feld(const char* name)
{
    // Looks up a field by object name and returns null when none matches.
    return hauptfenster().findChild<QLineEdit*>(QLatin1String(name));
}

void SchuetzeSpeichern(benchmark::State& state)
{
    TSFSchuetzen& fenster = hauptfenster();
    // Starts well above the generated licences (100000 upwards), and the number is incremented
    // before use, so the first save uses 900001.
    int lizenz = 900000;
    for (auto _ : state) {
        state.PauseTiming();
        fenster.Leeren();
        fenster.findChild<QComboBox*>(QStringLiteral("SchuetzeVerein"))->setCurrentIndex(7);
        // Names spread over the list, as new shooters come.
        feld("SchuetzeName")->setText(QStringLiteral("Name%1").arg(lizenz * 7919 % 10007));
        feld("SchuetzeVorname")->setText(QStringLiteral("Schütze %1").arg(lizenz));
        feld("SchuetzeJahrgang")->setText(QStringLiteral("1985"));
        feld("LizenzNr")->setText(QString::number(++lizenz));
        state.ResumeTiming();
        // Both the validity check and the save are timed; the save runs only when the check
        // passes.
        if (fenster.SchuetzenDatenOk())
            fenster.SchuetzeSpeichern(true);
        benchmark::DoNotOptimize(feld("SchuetzeNr")->text());
    }
}

void AlfabetischeListe(benchmark::State& state)
{
    for (auto _ : state)
        hauptfenster().SchuetzenListeAlfabetisch();
}

void SucheEnthaeltName(benchmark::State& state)
{
    QLineEdit* name = feld("SchuetzeName");
    for (auto _ : state) {
        // The same term is set on every iteration. The fill makes every fiftieth shooter a
        // Hasenmüller, so the search matches one in fifty.
        name->setText(QStringLiteral("mül"));
        hauptfenster().Suchen(name, SuchOperator::Enthaelt);
    }
}

void SucheMitLizenz(benchmark::State& state)
{
    // Steps of 397 from 100000 land on generated licences while they stay below 100000 plus the
    // number of shooters.
    int lizenz = 100000;
    for (auto _ : state) {
        feld("LizenzNr")->setText(QString::number(lizenz));
        lizenz += 397;
        hauptfenster().SucheSchuetzeMitLizenz();
        benchmark::DoNotOptimize(feld("SchuetzeName")->text());
    }
}

void mitMedian(benchmark::internal::Benchmark* benchmark)
{
    // Each repetition runs one iteration, and only the aggregates over the repetitions are
    // reported.
    benchmark->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(wiederholungen(25))
        ->ReportAggregatesOnly(true);
}

BENCHMARK(SchuetzeSpeichern)->Apply(mitMedian);
BENCHMARK(AlfabetischeListe)->Apply(mitMedian);
BENCHMARK(SucheEnthaeltName)->Apply(mitMedian);
BENCHMARK(SucheMitLizenz)->Apply(mitMedian);

} // namespace
