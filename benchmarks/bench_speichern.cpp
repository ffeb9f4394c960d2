// Saving results through the registration desk: F5 for a shooter with five
// competitions, three doubles each and ten single shots per double, on a
// festival of 10,000 shooters; and recomputing every shooter of a festival
// of 1,000 shooters with five competitions each.
#include "BenchFest.h"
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

// Clubs, shooters, five competitions of three doubles with ten shots, and
// every shooter's first double of competition 1 with its shots (or, with
// `alleStiche`, of all five competitions), as loops the database runs.
const char* const fuelleFest = R"(
EXECUTE BLOCK AS
  DECLARE i INTEGER = 0;
  DECLARE s INTEGER;
  DECLARE k INTEGER;
BEGIN
  WHILE (i < 50) DO
  BEGIN
    INSERT INTO SFVereine (VereinOrt, VereinName) VALUES ('Ort ' || :i, 'Schützen ' || :i);
    i = i + 1;
  END
  s = 1;
  WHILE (s <= 5) DO
  BEGIN
    INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild, MaxAnzahlDoppel, AnzahlSchuesse,
                                   AnzahlProbe, SchuesseEingeben, DoppelGeld)
    VALUES ('Stich ' || :s, :s, '300 m', 'A', 3, 10, 2, 1, 15);
    s = s + 1;
  END
  i = 0;
  WHILE (i < %1) DO
  BEGIN
    INSERT INTO SFSchuetzen (Nr, Name, Vorname, VereinOrt, VereinName, LizenzNr, Jahrgang, Alterskat,
                             Altersrang, GesamtResultat, TotalDoppel, TotalMunition)
    VALUES (1000000000 + :i, 'Name' || MOD(:i * 7919, 10007), 'Vorname ' || :i, 'Ort ' || MOD(:i, 50),
            'Schützen ' || MOD(:i, 50), 100000 + :i, 1940 + MOD(:i, 70), 'E', 30, 90, 15, 12);
    s = 1;
    WHILE (s <= %2) DO
    BEGIN
      INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, WaffenName, Distanz,
                             Resultat, Tiefschuss, DoppelGeld, Munition)
      VALUES (1000000000 + :i, 'Stich ' || :s, :s, 0, 1, 'Stgw-90', '300 m', 90, 50, 15, 12);
      k = 1;
      WHILE (k <= 10) DO
      BEGIN
        INSERT INTO EinzelSchuesse (SchuetzeNr, StichName, DoppelNr, SchussNr, SchussWert)
        VALUES (1000000000 + :i, 'Stich ' || :s, 1, :k, 9);
        k = k + 1;
      END
      s = s + 1;
    END
    i = i + 1;
  END
END
)";

// Doubles 2 and 3 of every competition, with their shots, for one shooter.
const char* const weitereDoppel = R"(
EXECUTE BLOCK AS
  DECLARE s INTEGER = 1;
  DECLARE d INTEGER;
  DECLARE k INTEGER;
BEGIN
  WHILE (s <= 5) DO
  BEGIN
    UPDATE OR INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, WaffenName, Distanz,
                                     Resultat, Tiefschuss, DoppelGeld, Munition)
    VALUES ('%1', 'Stich ' || :s, :s, 0, 1, 'Stgw-90', '300 m', 90, 50, 15, 12);
    d = 2;
    WHILE (d <= 3) DO
    BEGIN
      INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, WaffenName, Distanz,
                             Resultat, Tiefschuss, DoppelGeld, Munition)
      VALUES ('%1', 'Stich ' || :s, :s, 0, :d, 'Stgw-90', '300 m', 90 - :d, 50, 15, 12);
      k = 1;
      WHILE (k <= 10) DO
      BEGIN
        UPDATE OR INSERT INTO EinzelSchuesse (SchuetzeNr, StichName, DoppelNr, SchussNr, SchussWert)
        VALUES ('%1', 'Stich ' || :s, :d, :k, 8);
        k = k + 1;
      END
      d = d + 1;
    END
    k = 1;
    WHILE (k <= 10) DO
    BEGIN
      UPDATE OR INSERT INTO EinzelSchuesse (SchuetzeNr, StichName, DoppelNr, SchussNr, SchussWert)
      VALUES ('%1', 'Stich ' || :s, 1, :k, 9);
      k = k + 1;
    END
    s = s + 1;
  END
END
)";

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
