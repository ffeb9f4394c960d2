// Loading the federation data of one discipline: 50,000 shooters and their
// clubs from the working folder into an empty federation copy.
#include "Probelauf.h"
#include "TestDatenbank.h"
#include "VVADaten.h"

#include "db/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

namespace {

// The shooter count is chosen by `umfang` from the two sizes given.
const int schuetzen = umfang(50000, 1000);
constexpr int vereine = 500;

// Lines are joined with CRLF and end with one, written as Latin-1. Any failure to open the file
// stops the program through qFatal.
void schreibe(const QString& pfad, const QStringList& zeilen)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(pfad));
    datei.write((zeilen.join("\r\n") + "\r\n").toLatin1());
}

// Both input files are written once, before the loop. Each starts with a "Kopf" header line.
// Shooter i belongs to club i modulo 500 and gets licence 100000 + i.
void VVADatenLaden(benchmark::State& state)
{
    TestDatenbank tdb;
    const QDir ordner(tdb.ordner());
    QStringList vereinsZeilen{"Kopf"};
    for (int i = 0; i < vereine; ++i)
        vereinsZeilen.append(QStringLiteral("%1;%2;x;y;Ort %1;Verein %1;Deutsch;1;;;;;").arg(i).arg(i % 27));
    schreibe(ordner.filePath("VEREINEXPORTB.TXT"), vereinsZeilen);
    QStringList schuetzenZeilen{"Kopf"};
    for (int i = 0; i < schuetzen; ++i)
        schuetzenZeilen.append(QStringLiteral("%1;Ort %1;Verein %1;-;%2;Name %2;Vorname;5000;Aarau;01.02.1980;männlich;ja")
                                   .arg(i % vereine)
                                   .arg(100000 + i));
    schreibe(ordner.filePath("BANLASSG300.TXT"), schuetzenZeilen);
    for (auto _ : state) {
        state.PauseTiming();
        // Deleting the loaded data untimed means each timed load starts on an empty federation
        // copy.
        VVADaten::loesche(tdb.db());
        state.ResumeTiming();
        VVADaten::lade(tdb.db(), tdb.ordner(), "300m");
    }
}

} // namespace

BENCHMARK(VVADatenLaden)->Unit(benchmark::kMillisecond)->Iterations(wiederholungen(2));
