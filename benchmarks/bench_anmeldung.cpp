// The desk taking over the online registrations of 50 clubs with 1,000
// shooters at once: each with two competitions and up to three doubles, a
// relay booked at 300 m, one in four matched by licence with a festival
// shooter, four groups per club. Target: at most 5 s.
#include "NackteAnweisungen.h"
#include "Probelauf.h"
#include "TestDatenbank.h"

#include "anmeldung/AnmeldungsUebernahme.h"
#include "db/SqlQuery.h"
#include "settings/AllgEinstellungen.h"
#include "text/FormatEinstellungen.h"
#include "text/SprachTabelle.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

// %1 registered shooters spread over the clubs, 20 to a club in the full run.
const char* const fuelleFest = R"(
EXECUTE BLOCK AS
  DECLARE i INTEGER = 0;
  DECLARE n INTEGER = %1;
  DECLARE v INTEGER;
  DECLARE k INTEGER;
BEGIN
  DELETE FROM StichDefinitionen;
  DELETE FROM GruppenArten;
  INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild, MaxAnzahlDoppel, AnzahlSchuesse,
    AnzahlProbe, MaxSchussWert, SKoenigFaktor, DoppelGeld, DoppelGeldOhneMun, ReduktionJunioren, Stufe1, Stufe2,
    Stufe3, Stufe4)
  VALUES ('Sektion', 1, '300 m', 'A', 1, 6, 2, 10, 1, 20, 18, 5, 0, 0, 0, 0);
  INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild, MaxAnzahlDoppel, AnzahlSchuesse,
    AnzahlProbe, MaxSchussWert, SKoenigFaktor, DoppelGeld, DoppelGeldOhneMun, ReduktionJunioren, Stufe1, Stufe2,
    Stufe3, Stufe4)
  VALUES ('Kunst', 2, '300 m', 'A', 3, 10, 2, 100, 1, 15, 12, 5, 0, 0, 0, 0);
  UPDATE OR INSERT INTO WaffenArten (Distanz, WaffenName) VALUES ('300 m', 'Stgw 90');
  INSERT INTO GruppenArten (GruppenArtName, StichName, AnzahlSchuetzen, StreichResultate, Kategorie1)
  VALUES ('Sektionsgruppe', 'Sektion', 5, 0, 'A');
  WHILE (i < 50) DO
  BEGIN
    INSERT INTO SFVereine (VereinOrt, VereinName) VALUES ('Ort ' || :i, 'Schützen ' || :i);
    i = i + 1;
  END
  i = 0;
  WHILE (i < n) DO
  BEGIN
    v = MOD(:i, 50);
    INSERT INTO AnmeldeSchuetzen (AnmeldeNr, VereinOrt, VereinName, Name, Vorname, Jahrgang, LizenzNr, Geaendert)
    VALUES (:i + 1, 'Ort ' || :v, 'Schützen ' || :v, 'Name ' || :i, 'Vorname', 1950 + MOD(:i, 60), 500000 + :i,
            CURRENT_TIMESTAMP);
    INSERT INTO AnmeldeStiche (AnmeldeNr, StichName, WaffenName, AnzahlDoppel)
    VALUES (:i + 1, 'Sektion', 'Stgw 90', 1);
    INSERT INTO AnmeldeStiche (AnmeldeNr, StichName, WaffenName, AnzahlDoppel)
    VALUES (:i + 1, 'Kunst', 'Stgw 90', 1 + MOD(:i, 3));
    INSERT INTO AbloeseBuchungen (Distanz, AbloeseNr, ScheibeNr, VereinOrt, VereinName, AnmeldeNr)
    VALUES ('300 m', 1 + :i / 10, 1 + MOD(:i, 10), 'Ort ' || :v, 'Schützen ' || :v, :i + 1);
    IF (MOD(:i, 4) = 0) THEN
      INSERT INTO SFSchuetzen (Nr, Name, Vorname, Jahrgang, VereinOrt, VereinName, LizenzNr)
      VALUES ('F' || :i, 'Name ' || :i, 'Vorname', 1950 + MOD(:i, 60), 'Ort ' || :v, 'Schützen ' || :v, 500000 + :i);
    -- Groups of five of a club's shooters in the order registered.
    k = :i / 50;
    IF (MOD(:k, 5) = 0) THEN
      INSERT INTO AnmeldeGruppen (GruppenNr, VereinOrt, VereinName, GruppenName, GruppenArt)
      VALUES (:v * 10 + :k / 5 + 1, 'Ort ' || :v, 'Schützen ' || :v, 'Gruppe ' || (:k / 5 + 1), 'Sektionsgruppe');
    INSERT INTO AnmeldeGruppenSchuetzen (GruppenNr, AnmeldeNr) VALUES (:v * 10 + :k / 5 + 1, :i + 1);
    i = i + 1;
  END
END
)";

// Back to all pending: what a take-over wrote is undone.
const char* const zuruecksetzen = R"(
EXECUTE BLOCK AS
BEGIN
  DELETE FROM SFSchuetzen WHERE Nr NOT STARTING WITH 'F';
  DELETE FROM Resultate;
  DELETE FROM Gruppen;
  DELETE FROM GruppenSchuetzen;
  UPDATE SFSchuetzen SET Alterskat = NULL, Altersrang = 0, TotalDoppel = 0, TotalMunition = 0;
  UPDATE AnmeldeSchuetzen SET SchuetzeNr = NULL, Uebernommen = NULL;
  UPDATE AbloeseBuchungen SET SchuetzeNr = NULL;
END
)";

// Holds one test database, filled once with the registrations, for all iterations; setzeZurueck
// returns it to all pending between runs, and uebernimmAlle runs one take-over on it.
class Fest
{
public:
    Fest()
    {
        // In the full run this makes 1,000 registrations (100 in a smoke run), spread as i mod 50
        // over the 50 clubs: 20 to a club, so k = i / 50 runs 0 to 19 and each club gets groups 1
        // to 4 of five shooters.
        m_test.db().execute(QString::fromUtf8(fuelleFest).arg(umfang(1000, 100)));
    }
    Database& db() { return m_test.db(); }
    // Shooters whose Nr starts with 'F' are the festival's own (one in four registrations) and
    // stay, only losing what the take-over set on them; every other shooter, result and group was
    // written by a take-over and goes.
    void setzeZurueck() { m_test.db().execute(QString::fromUtf8(zuruecksetzen)); }
    // Reads the first value of the query as an integer, used for the counts after the loop.
    int zahl(const QString& sql) { return m_test.wert(sql).toInt(); }
    UebernahmeErgebnis uebernimmAlle()
    {
        // A new take-over for each call, on the same database and settings, so no state from an
        // earlier iteration carries over in it.
        AnmeldungsUebernahme uebernahme(m_test.db(), m_optionen, m_format, m_sprache);
        return uebernahme.uebernimmAlle();
    }

private:
    TestDatenbank m_test;
    AllgEinstellungen m_optionen;
    FormatEinstellungen m_format;
    SprachTabelle m_sprache{QStringLiteral("/nirgends")};
};

void UebernahmeAllerVereine(benchmark::State& state)
{
    Fest fest;
    std::vector<double> zeiten;
    QList<Database::Statement> anweisungen;
    UebernahmeErgebnis ergebnis;
    for (auto _ : state) {
        // Resetting is outside the timing, so each measured iteration starts from the same
        // all-pending festival.
        state.PauseTiming();
        fest.setzeZurueck();
        state.ResumeTiming();
        // Made inside the loop, so each iteration records only its own statements; the last
        // iteration's list is what gets replayed.
        Aufzeichnung aufzeichnung(fest.db());
        QElapsedTimer uhr;
        uhr.start();
        ergebnis = fest.uebernimmAlle();
        // Seconds per iteration, of which meldeVerhaeltnis takes the median as the operation's
        // time.
        zeiten.push_back(double(uhr.nsecsElapsed()) / 1e9);
        // Recording stops before the copy, so the count queries below are not recorded.
        aufzeichnung.beende();
        anweisungen = aufzeichnung.anweisungen();
    }
    // These counters describe the last iteration's take-over and the festival it left.
    state.counters["Uebernommen"] = ergebnis.uebernommen;
    state.counters["Abgelehnt"] = double(ergebnis.abgelehnt.size());
    state.counters["Schuetzen"] = fest.zahl(QStringLiteral("SELECT COUNT(*) FROM SFSchuetzen"));
    state.counters["Doppel"] = fest.zahl(QStringLiteral("SELECT COUNT(*) FROM Resultate"));
    state.counters["Gruppen"] = fest.zahl(QStringLiteral("SELECT COUNT(*) FROM Gruppen"));
    state.counters["Abloesen"] =
        fest.zahl(QStringLiteral("SELECT COUNT(*) FROM AbloeseBuchungen WHERE SchuetzeNr IS NOT NULL"));
    // The take-over must accept every registration, 1,000 in the full run or 100 in a smoke run,
    // and refuse none; otherwise the timing is reported as an error.
    if (ergebnis.uebernommen != umfang(1000, 100) || !ergebnis.abgelehnt.isEmpty())
        state.SkipWithError("not every registered shooter was taken over");
    // The statements alone, on the festival as it was before the take-over.
    fest.setzeZurueck();
    // One run on the bare connection, so its median is that single time.
    meldeVerhaeltnis(state, fest.db(), anweisungen, zeiten, 1);
}

// Three iterations, or one in a smoke run.
BENCHMARK(UebernahmeAllerVereine)->Unit(benchmark::kMillisecond)->Iterations(wiederholungen(3));

} // namespace
