// The desk's ten-minute backup on a festival of 100,000 shooters
// (BENCH_SCHUETZEN), each in five competitions with ten shots: as it was
// every run, the table scripts and the whole database with gbak
// (`GanzesFest`, now hourly, with the level 0 after it, all in the background:
// `DeskWartetSekunden` is how long the desk waits for it), against a level 1 of the changed pages after a
// minute of saving (`StufeNachEinerMinute`), taken the set number of changed
// shooters after its level 0 (`StufeNull`, hourly after gbak). Each reports
// the seconds to its last file and the bytes written.
#include "FestFuellung.h"
#include "Probelauf.h"
#include "SchnellFuellen.h"
#include "TestDatenbank.h"
#include "start/SicherungSkripte.h"
#include "start/SicherungStufen.h"
#include "start/SicherungsAblauf.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <memory>

#include <benchmark/benchmark.h>

namespace {

int schuetzen()
{
    return umfang(qEnvironmentVariableIntValue("BENCH_SCHUETZEN") > 0 ? qEnvironmentVariableIntValue("BENCH_SCHUETZEN")
                                                                       : 100000,
                  300);
}

// Shooters saved in a minute by the office's desks together, generously.
constexpr int geaenderteSchuetzen = 200;

// A minute of saving: shooters spread over the whole festival get a second
// double with its shots in their first competition and new totals.
const char* const eineMinuteSpeichern = R"(
EXECUTE BLOCK AS
  DECLARE i INTEGER = 0;
  DECLARE nr VARCHAR(20);
  DECLARE k INTEGER;
BEGIN
  WHILE (i < %2) DO
  BEGIN
    nr = 1000000000 + MOD(:i * 7919 + %3, %1);
    UPDATE OR INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, WaffenName, Distanz,
                                     Resultat, Tiefschuss, DoppelGeld, Munition)
    VALUES (:nr, 'Stich 1', 1, 0, 2, 'Stgw-90', '300 m', 88, 50, 15, 12);
    k = 1;
    WHILE (k <= 10) DO
    BEGIN
      UPDATE OR INSERT INTO EinzelSchuesse (SchuetzeNr, StichName, DoppelNr, SchussNr, SchussWert)
      VALUES (:nr, 'Stich 1', 2, :k, 8);
      k = k + 1;
    END
    UPDATE SFSchuetzen SET GesamtResultat = 178, TotalDoppel = 30 WHERE Nr = :nr;
    i = i + 1;
  END
END
)";

// Made on first use; it goes, with its gigabytes, while the application still exists.
TestDatenbank& fest()
{
    static std::unique_ptr<TestDatenbank> test;
    if (!test) {
        test = std::make_unique<TestDatenbank>();
        fuelleSchnell(test->db(), {QString::fromUtf8(fuelleFest).arg(schuetzen()).arg(5)});
        qAddPostRoutine([] { test.reset(); });
    }
    return *test;
}

qint64 bytesIm(const QString& ordner, const QStringList& muster = {})
{
    qint64 bytes = 0;
    for (const QFileInfo& datei : QDir(ordner).entryInfoList(muster, QDir::Files))
        bytes += datei.size();
    return bytes;
}

void berichte(benchmark::State& state, qint64 bytes)
{
    state.counters["Schuetzen"] = schuetzen();
    state.counters["MB"] = double(bytes) / 1e6;
}

double stufe(Database& db, const QString& ordner, int nummer, bool neueKette)
{
    SicherungStufen stufen;
    QString fehler;
    QObject::connect(&stufen, &SicherungStufen::fehlgeschlagen, [&fehler](const QString& meldung) { fehler = meldung; });
    QElapsedTimer uhr;
    uhr.start();
    stufen.starte(db, ordner, nummer, neueKette);
    stufen.warteAufEnde(-1);
    const double sekunden = double(uhr.nsecsElapsed()) / 1e9;
    if (!fehler.isEmpty())
        qFatal("%s", qPrintable(fehler));
    return sekunden;
}

void GanzesFest(benchmark::State& state)
{
    Database& db = fest().db();
    QTemporaryDir ordner;
    for (auto _ : state) {
        SicherungsAblauf ablauf;
        QString fehler;
        for (const auto signal : {&SicherungsAblauf::ganzeDatenbankFehlgeschlagen, &SicherungsAblauf::stufeFehlgeschlagen})
            QObject::connect(&ablauf, signal, [&fehler](const QString& m) { fehler = m; });
        QElapsedTimer uhr;
        uhr.start();
        ablauf.sichere(db, ordner.path(), 1);
        state.counters["DeskWartetSekunden"] = double(uhr.nsecsElapsed()) / 1e9;
        ablauf.skripte().warteAufEnde(-1);
        state.counters["SkriptSekunden"] = double(uhr.nsecsElapsed()) / 1e9;
        ablauf.warteAufEnde(-1);
        if (!fehler.isEmpty())
            qFatal("%s", qPrintable(fehler));
        state.SetIterationTime(double(uhr.nsecsElapsed()) / 1e9);
    }
    berichte(state, bytesIm(ordner.path()));
}

void StufeNull(benchmark::State& state)
{
    QTemporaryDir ordner;
    for (auto _ : state)
        state.SetIterationTime(stufe(fest().db(), ordner.path(), 1, true));
    berichte(state, bytesIm(ordner.path(), {"sf.NBK1.0"}));
}

void StufeNachEinerMinute(benchmark::State& state)
{
    Database& db = fest().db();
    QTemporaryDir ordner;
    stufe(db, ordner.path(), 1, true);
    int nummer = 1;
    for (auto _ : state) {
        state.PauseTiming();
        db.execute(QString::fromUtf8(eineMinuteSpeichern).arg(schuetzen()).arg(geaenderteSchuetzen).arg(nummer));
        state.ResumeTiming();
        state.SetIterationTime(stufe(db, ordner.path(), ++nummer, false));
    }
    berichte(state, bytesIm(ordner.path(), {QStringLiteral("sf.NBK%1.1").arg(nummer)}));
    state.counters["GeaenderteSchuetzen"] = geaenderteSchuetzen;
}

} // namespace

BENCHMARK(GanzesFest)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(StufeNull)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(StufeNachEinerMinute)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(wiederholungen(3));
