// "Alle Gruppen neu rechnen" through the groups window over 300 groups of
// five members in 60 clubs, with the price assignment by rank that follows
// it (prices for ranks 1 to 3 and 4 to 100 of each of two categories).
#include "BenchFest.h"
#include "NackteAnweisungen.h"
#include "SkriptDialoge.h"
#include "gruppen/TSFGruppen.h"
#include "Probelauf.h"
#include "registrierung/TSFSchuetzen.h"
#include "TestDatenbank.h"
#include "start/VovaziduraradStart.h"

#include "db/SqlQuery.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include <memory>

#include <benchmark/benchmark.h>

namespace {

// Clubs, the group competition, a type of two categories with its prices,
// and groups of five shooters with results; every fourth group shoots a
// weapon of the first category only.
const char* const fuelleFest = R"(
EXECUTE BLOCK AS
  DECLARE g INTEGER = 0;
  DECLARE m INTEGER;
  DECLARE nr INTEGER = 0;
BEGIN
  INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild, MaxAnzahlDoppel, AnzahlSchuesse,
                                 AnzahlProbe, DoppelGeld)
  VALUES ('Gruppenstich', 1, '300 m', 'A', 1, 10, 2, 15);
  INSERT INTO GruppenArten (GruppenArtName, StichName, AnzahlSchuetzen, StreichResultate, Kategorie1, Kategorie2)
  VALUES ('Sektion', 'Gruppenstich', 5, 1, 'Kategorie A', 'Kategorie D');
  INSERT INTO GruppenPreise (GruppenArtName, GruppenKategorie, RangVon, RangBis, GruppenPreis)
  VALUES ('Sektion', 'Kategorie A', 1, 3, 'Zinnbecher');
  INSERT INTO GruppenPreise (GruppenArtName, GruppenKategorie, RangVon, RangBis, GruppenPreis)
  VALUES ('Sektion', 'Kategorie A', 4, 100, 'Kranz');
  INSERT INTO GruppenPreise (GruppenArtName, GruppenKategorie, RangVon, RangBis, GruppenPreis)
  VALUES ('Sektion', 'Kategorie D', 1, 3, 'Zinnbecher');
  INSERT INTO GruppenPreise (GruppenArtName, GruppenKategorie, RangVon, RangBis, GruppenPreis)
  VALUES ('Sektion', 'Kategorie D', 4, 100, 'Kranz');
  WHILE (g < 60) DO
  BEGIN
    INSERT INTO SFVereine (VereinOrt, VereinName) VALUES ('Ort ' || :g, 'Schützen ' || :g);
    g = g + 1;
  END
  g = 0;
  WHILE (g < 300) DO
  BEGIN
    INSERT INTO Gruppen (GruppenNameG, GruppenArtG, VereinOrtG, VereinNameG, KategorieG)
    VALUES ('Gruppe ' || :g, 'Sektion', 'Ort ' || MOD(:g, 60), 'Schützen ' || MOD(:g, 60), 'Kategorie A');
    m = 0;
    WHILE (m < 5) DO
    BEGIN
      INSERT INTO SFSchuetzen (Nr, LizenzNr, Name, Vorname, VereinOrt, VereinName, Jahrgang, Alterskat)
      VALUES (:nr, 100000 + :nr, 'Name ' || :nr, 'Vorname', 'Ort ' || MOD(:g, 60), 'Schützen ' || MOD(:g, 60),
              1980, 'E');
      INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, WaffenName, Distanz,
                             Resultat, Tiefschuss)
      VALUES (:nr, 'Gruppenstich', 1, 0, 1, IIF(MOD(:g, 4) = 0 AND :m = 0, 'Freigw', 'Stgw-90'), '300 m',
              60 + MOD(:nr * 37, 41), MOD(:nr, 7));
      INSERT INTO GruppenSchuetzen (GruppenNameGS, GruppenArtGS, VereinOrtGS, VereinNameGS, SchuetzeNrGS)
      VALUES ('Gruppe ' || :g, 'Sektion', 'Ort ' || MOD(:g, 60), 'Schützen ' || MOD(:g, 60), :nr);
      nr = nr + 1;
      m = m + 1;
    END
    g = g + 1;
  END
END
)";

// BenchFest runs fuelleFest on its database. The constructor then finds the groups window among
// the main window's children and opens it for 'Gruppenstich' at 300 m. The fill makes 300 groups
// of shooters 0 to 1499, with results 60 + MOD(nr * 37, 41), so 60 to 100. In the 75 groups with
// MOD(g, 4) = 0, the first member shoots 'Freigw'.
class Fest : public BenchFest
{
public:
    Fest()
        : BenchFest([](Database& db) { db.execute(QString::fromUtf8(fuelleFest)); })
    {
        m_gruppen = fenster().findChild<TSFGruppen*>(QStringLiteral("TSFGruppen"));
        m_gruppen->OeffneFuerStich(QStringLiteral("Gruppenstich"), 1, QStringLiteral("300 m"), 0);
        m_gruppen->show();
    }
    TSFGruppen& gruppen() { return *m_gruppen; }

private:
    // Points to a child of fenster(); it is not owned here.
    TSFGruppen* m_gruppen = nullptr;
};

// Returns the first column of the first row, or -1 when the query returns no row.
int zaehle(Database& db, const QString& sql)
{
    SqlQuery abfrage(db);
    abfrage.add(sql);
    abfrage.open();
    return abfrage.next() ? abfrage.value(0).toInt() : -1;
}

void AlleGruppenNeuRechnenMitPreisen(benchmark::State& state)
{
    // static: the fixture is fetched on the first run only and kept for later runs.
    static Fest& fest = behalteFest<Fest>();
    SkriptDialoge dialoge;
    auto* knopf = fest.gruppen().findChild<QPushButton*>(QStringLiteral("ButtonNeuRechnen"));
    // Seconds of each click alone, measured by a separate clock and handed to meldeVerhaeltnis
    // together with the recorded statements.
    std::vector<double> zeiten;
    QList<Database::Statement> anweisungen;
    for (auto _ : state) {
        // The reset, the answer and the recorder are set up with timing paused. Results and prices
        // are cleared so every click starts from the same state.
        state.PauseTiming();
        fest.db().execute(QStringLiteral("UPDATE Gruppen SET ResultatG = 0, PreisG = ''"));
        // One 'yes' is queued for each click, for a question the scripted dialogs may get while it
        // runs.
        dialoge.antworten.enqueue(true);
        Aufzeichnung aufzeichnung(fest.fenster().datenbank());
        QElapsedTimer uhr;
        state.ResumeTiming();
        uhr.start();
        knopf->click();
        zeiten.push_back(double(uhr.nsecsElapsed()) / 1e9);
        state.PauseTiming();
        // Recording ends outside the timed part; anweisungen keeps only the last iteration's
        // statements.
        aufzeichnung.beende();
        anweisungen = aufzeichnung.anweisungen();
        state.ResumeTiming();
    }
    meldeVerhaeltnis(state, fest.fenster().datenbank(), anweisungen, zeiten, wiederholungen(3));
    // The first error text collected by a scripted dialog marks the run as failed.
    if (!dialoge.fehlerTexte.isEmpty())
        state.SkipWithError(dialoge.fehlerTexte.first().toUtf8().constData());
    Database& db = fest.db();
    // The counters read the state the last click left: groups with a result and groups given a
    // price.
    state.counters["Gruppen"] = zaehle(db, QStringLiteral("SELECT COUNT(*) FROM Gruppen WHERE ResultatG > 0"));
    state.counters["MitPreis"] = zaehle(db, QStringLiteral("SELECT COUNT(*) FROM Gruppen WHERE PreisG <> ''"));
    // Every group was inserted as 'Kategorie A', so each counted 'Kategorie D' row was changed by
    // a recalculation.
    state.counters["KategorieD"] =
        zaehle(db, QStringLiteral("SELECT COUNT(*) FROM Gruppen WHERE KategorieG = 'Kategorie D'"));
}

} // namespace

BENCHMARK(AlleGruppenNeuRechnenMitPreisen)->Unit(benchmark::kMillisecond)->Iterations(wiederholungen(3));
