// Club results of one competition for 300 clubs and 5,000 participants,
// computed through the clubs window under the rule set "SSV 300m 2011".
#include "BenchFest.h"
#include "NackteAnweisungen.h"
#include "Probelauf.h"
#include "registrierung/TSFSchuetzen.h"
#include "vereine/TSFVereine.h"
#include "TestDatenbank.h"
#include "start/VovaziduraradStart.h"

#include "db/SqlQuery.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// 300 clubs of categories 0 to 4, 5,000 shooters spread over them with a
// whole-number result in competition 1, and 500 shooters without one.
const char* const fuelleFest = R"(
EXECUTE BLOCK AS
  DECLARE i INTEGER = 0;
BEGIN
  INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild, PflichtTabelle)
  VALUES ('Sektion', 1, '300 m', 'A', 'SSV 300m 2011');
  WHILE (i < 300) DO
  BEGIN
    INSERT INTO SFVereine (VereinOrt, VereinName, SSVSektNr, Kat300m, Stammsektion)
    VALUES ('Ort ' || :i, 'Schützen ' || :i, 1000 + :i, MOD(:i, 5), MOD(:i, 2));
    i = i + 1;
  END
  i = 0;
  WHILE (i < 5500) DO
  BEGIN
    INSERT INTO SFSchuetzen (Nr, Name, Vorname, VereinOrt, VereinName, LizenzNr, Alterskat)
    VALUES (:i, 'Name ' || :i, 'V', 'Ort ' || MOD(:i, 300), 'Schützen ' || MOD(:i, 300), :i, 'E');
    IF (i < 5000) THEN
      INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, WaffenName, Distanz,
                             Resultat)
      VALUES (:i, 'Sektion', 1, 1, 1, 'Stgw 90', '300 m', 60 + MOD(:i * 7, 41));
    i = i + 1;
  END
END
)";

// The festival is filled by BenchFest. The clubs window is then shown and competition "Sektion"
// chosen, so that each button click computes the club results of that one competition.
class Fest : public BenchFest
{
public:
    Fest()
        : BenchFest([](Database& db) { db.execute(QString::fromUtf8(fuelleFest)); })
    {
        m_vereine = fenster().findChild<TSFVereine*>();
        m_vereine->show();
        // Handles the show before the combo box is set.
        QApplication::processEvents();
        auto* stiche = m_vereine->findChild<QComboBox*>(QStringLiteral("StichName"));
        // `findText` gives -1 if the fill made no "Sektion", and that leaves no competition
        // selected.
        stiche->setCurrentIndex(stiche->findText(QStringLiteral("Sektion")));
    }
    TSFVereine& vereine() { return *m_vereine; }

private:
    TSFVereine* m_vereine = nullptr;
};

void VereinsresultateEinesStichs(benchmark::State& state)
{
    // The static reference makes `behalteFest` run at most once, whatever the number of
    // iterations.
    static Fest& fest = behalteFest<Fest>();
    std::vector<double> zeiten;
    QList<Database::Statement> anweisungen;
    // Each iteration records the statements of one computation, and only the last iteration's list
    // is kept for the report.
    for (auto _ : state) {
        Aufzeichnung aufzeichnung(fest.fenster().datenbank());
        QElapsedTimer uhr;
        uhr.start();
        fest.vereine().ButtonVereinsResBerechnenClick();
        zeiten.push_back(double(uhr.nsecsElapsed()) / 1e9);
        aufzeichnung.beende();
        anweisungen = aufzeichnung.anweisungen();
    }
    // The counters are read after the loop, from whatever SFVereinsWettkampf holds after the last
    // computation. They show how many clubs and participants were scored.
    SqlQuery zeilen(fest.db());
    zeilen.add(QStringLiteral("SELECT COUNT(*), SUM(Teilnehmer) FROM SFVereinsWettkampf"));
    zeilen.open();
    // COUNT(*) always gives one row, so the result of `next` needs no check.
    zeilen.next();
    state.counters["Vereine"] = zeilen.value(0).toInt();
    state.counters["Teilnehmer"] = zeilen.value(1).toInt();
    meldeVerhaeltnis(state, fest.fenster().datenbank(), anweisungen, zeiten, wiederholungen(3));
}

BENCHMARK(VereinsresultateEinesStichs)->Unit(benchmark::kMillisecond)->Iterations(wiederholungen(5));

} // namespace
