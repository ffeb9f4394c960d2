// Speed of printing and of the autosave: the backup of a festival with 5,000
// shooters, 25,000 result rows and 250,000 single shots (the office waits
// while it runs; target under 2 s), and one shooting card printed into a PDF
// file with barcode and shot picture.
#include "Probelauf.h"
#include "start/Sicherung.h"
#include "registrierung/TSFPrint.h"
#include "TestDatenbank.h"

#include "db/SqlQuery.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The function-local statics build one database per process and run the fill lambda once, so both
// benchmarks here, and StandblattInPdf's lookup of shooter 102500, see the same filled data.
TestDatenbank& festDatenbank()
{
    static TestDatenbank test;
    static const bool bereit = [] {
        Database& db = test.db();
        // Eighty clubs, 'Verein1' to 'Verein80'. The doubled quotes in the remark store a single
        // quote in each row, so the data includes text that holds one.
        db.execute(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE v INTEGER = 1; BEGIN WHILE (v <= 80) DO BEGIN "
            "INSERT INTO SFVereine (VereinName, VereinOrt, Kurzform, Bemerkungen) VALUES ('Verein' || :v, "
            "'Ort' || :v, 'V' || :v, 'Schützen ''von'' Ort'); v = v + 1; END END"));
        // Each i from 1 to 5000 gives shooter 100000 + i and five result rows (s = 1 to 5) of ten
        // shots each (k = 1 to 10): 5,000, 25,000 and 250,000 rows. An i with MOD(i, 6) = 1 opens
        // a group named after it. Each shooter joins the group of i - MOD(i - 1, 6): for i = 8
        // that is 8 - 1 = 7, 'Gruppe7', opened at i = 7. This makes 834 groups, and the last one,
        // 4999, has two members.
        db.execute(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE i INTEGER = 1; DECLARE s INTEGER; DECLARE k INTEGER; BEGIN "
            "WHILE (i <= 5000) DO BEGIN "
            "INSERT INTO SFSchuetzen (Nr, LizenzNr, Name, Vorname, Jahrgang, Alterskat, VereinOrt, VereinName, "
            "Strasse, PLZ, Ort, GesamtResultat, TotalDoppel, Bemerkungen) VALUES (100000 + :i, 'L' || :i, "
            "'Müller' || :i, 'Hans', 1950 + MOD(:i, 60), 'E', 'Ort' || (MOD(:i, 80) + 1), "
            "'Verein' || (MOD(:i, 80) + 1), 'Bahnhofstrasse ' || :i, '5000', 'Aarau', MOD(:i, 400), 45.5, "
            "'bezahlt'); "
            "s = 1; WHILE (s <= 5) DO BEGIN "
            "INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, WaffenName, "
            "Distanz, Resultat, AuszeichnungArt, Auszahlung, SchuesseSortiert) VALUES (100000 + :i, "
            "'Stich' || :s, :s, :s, 1, 'Stgw-90', '300 m', MOD(:i * 7 + :s, 100), 'KK', 12.5, "
            "' 10 10  9  9  8'); "
            "k = 1; WHILE (k <= 10) DO BEGIN "
            "INSERT INTO EinzelSchuesse (SchuetzeNr, StichName, DoppelNr, SchussNr, SchussWert, AktTotal, X, Y, R) "
            "VALUES (100000 + :i, 'Stich' || :s, 1, :k, MOD(:i + :k, 11), :k * 9, 0.012 * :k, -0.007 * :k, "
            "0.0139 * :k); k = k + 1; END s = s + 1; END "
            "IF (MOD(i, 6) = 1) THEN INSERT INTO Gruppen (GruppenNameG, VereinOrtG, VereinNameG, GruppenArtG, "
            "KategorieG, ResultatG) VALUES ('Gruppe' || :i, 'Ort' || (MOD(:i, 80) + 1), 'Verein' || (MOD(:i, 80) + 1), "
            "'Sektion', 'A', MOD(:i * 37, 500)); "
            "INSERT INTO GruppenSchuetzen (GruppenNameGS, GruppenArtGS, VereinOrtGS, VereinNameGS, SchuetzeNrGS) "
            "VALUES ('Gruppe' || (:i - MOD(:i - 1, 6)), 'Sektion', 'Ort' || (MOD(:i - MOD(:i - 1, 6), 80) + 1), "
            "'Verein' || (MOD(:i - MOD(:i - 1, 6), 80) + 1), 100000 + :i); "
            "i = i + 1; END END"));
        return true;
    }();
    // bereit exists only to run the lambda once; Q_UNUSED keeps the compiler from warning that it
    // is never read.
    Q_UNUSED(bereit);
    return test;
}

// Adds up the rows of every table that Sicherung::tabellen() names. There is one COUNT(*) per
// table, each read from the single row that an aggregate without GROUP BY returns.
int zeilen(Database& db)
{
    int anzahl = 0;
    for (const QString& tabelle : Sicherung::tabellen()) {
        SqlQuery abfrage(db);
        abfrage.add(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabelle));
        abfrage.open();
        abfrage.next();
        anzahl += abfrage.value(0).toInt();
    }
    return anzahl;
}

void Sicherung5000Schuetzen(benchmark::State& state)
{
    TestDatenbank& test = festDatenbank();
    // Counting visits every row once, as the festival's own queries have
    // done long before an autosave; the bulk fill's first visit is not timed.
    state.counters["Zeilen"] = zeilen(test.db());
    QTemporaryDir ordner;
    int nummer = 0;
    for (auto _ : state) {
        // nummer starts at 0, and each iteration asks Sicherung::naechsteNummer for the number
        // after the last one. The timed work is that step plus one full backup.
        nummer = Sicherung::naechsteNummer(nummer);
        Sicherung::schreibe(test.db(), ordner.path(), nummer);
    }
    // Size of the backup numbered 1, summed over its table files; QFileInfo gives 0 for a file
    // that does not exist. For example, 3,145,728 bytes reports MB = 3.0.
    qint64 bytes = 0;
    for (const QString& tabelle : Sicherung::tabellen())
        bytes += QFileInfo(Sicherung::dateiName(ordner.path(), tabelle, 1)).size();
    state.counters["MB"] = bytes / 1048576.0;
}
BENCHMARK(Sicherung5000Schuetzen)->Unit(benchmark::kMillisecond)->Iterations(wiederholungen(3));

void StandblattInPdf(benchmark::State& state)
{
    TestDatenbank& test = festDatenbank();
    Database& db = test.db();
    // The format rows are written once per process, on this benchmark's first run, into the shared
    // database. The lambda's reference to db is used only during that call.
    static const bool format = [&db] {
        // A competition definition for 'Stich1', the row that the Standblatt query's LEFT JOIN on
        // StichName1 finds.
        db.execute(QStringLiteral("INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild) "
                                  "VALUES ('Stich1', 1, '300 m', 'A')"));
        // The one active shooting card, in place of the delivered one.
        db.execute(QStringLiteral("UPDATE PrintDefinitionen SET AktivPrint = 0 WHERE MaskenName = 'Schuetzen'"));
        db.execute(QStringLiteral("INSERT INTO PrintDefinitionen (MaskenName, FormatName, AktivPrint, LinkerRand, "
                                  "ObererRand) VALUES ('Schuetzen', 'Standblatt mit Schussbild', 1, 100, 100)"));
        // Each entry is the rest of a VALUES list: order number, element type, data field, fixed
        // text, X, Y, length. For instance, '08' is a barcode of Nr at X 1200, Y 100, 600 long.
        const QStringList elemente = {
            "'01', 'Fixer Text', NULL, 'Standblatt', 0, 0, 1200",
            "'02', 'Datenfeld aus der Maske', 'Nr', NULL, 0, 100, 300",
            "'03', 'Datenfeld aus der Maske', 'Name', NULL, 300, 100, 600",
            "'04', 'Datenfeld aus der Maske', 'Vorname', NULL, 900, 100, 600",
            "'05', 'Datenfeld aus der Maske', 'VereinName', NULL, 0, 160, 900",
            "'06', 'Datenfeld aus der Maske', 'Waffe1', NULL, 0, 220, 300",
            "'07', 'Datenfeld aus der Maske', 'Nr', '&Gruppe', 300, 220, 600",
            "'08', 'Barcode', 'Nr', NULL, 1200, 100, 600",
            "'09', 'Linie', NULL, NULL, 0, 300, 1800",
            "'10', 'Fixer Text', 'Stich1', '&Schussbild Stich', 0, 400, 0",
            "'11', 'Datenfeld aus der Maske', 'Nr', '&Schussbild 300m', 700, 1200, 0",
            "'12', 'Aktuelles Datum', NULL, NULL, 0, 2600, 400",
        };
        for (const QString& e : elemente)
            db.execute(QStringLiteral("INSERT INTO PrintElemente (MaskenName, FormatName, ReihenfolgeNr, ElementArt, "
                                      "DatenFeldName, Fixtext, RandX, RandY, Laenge) VALUES ('Schuetzen', "
                                      "'Standblatt mit Schussbild', %1)").arg(e));
        // Only the barcode gets a height, 150; element 11, matched by its fixed text, gets line
        // thickness 1 and ten elements.
        db.execute(QStringLiteral("UPDATE PrintElemente SET Hoehe = 150 WHERE ElementArt = 'Barcode'"));
        db.execute(QStringLiteral("UPDATE PrintElemente SET LinienDicke = 1, AnzahlElemente = 10 "
                                  "WHERE Fixtext = '&Schussbild 300m'"));
        return true;
    }();
    Q_UNUSED(format);
    QPrinter drucker;
    const QString pdf = QDir(test.ordner()).filePath(QStringLiteral("standblatt.pdf"));
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pdf);
    TSFPrint print(db, drucker, test.ordner());
    for (auto _ : state) {
        // The record is queried and opened again in each iteration, so the time covers fetching
        // shooter 102500 (i = 2500 of the fill) as well as printing the card.
        SqlQuery& satz = print.UniQuerySF2();
        satz.lines() = {QStringLiteral("SELECT * FROM Standblatt "),
                        QStringLiteral("LEFT JOIN Stichdefinitionen ON ( StichName1 = StichName ) "),
                        QStringLiteral("WHERE Nr = '102500' ;")};
        satz.open();
        satz.next();
        print.ZusatzText = QStringLiteral(" ");
        print.PrintNormal(QStringLiteral("Schuetzen"), 0, QStringLiteral("AktivPrint"), false);
    }
    state.counters["PDF_kB"] = QFileInfo(pdf).size() / 1024.0;
}
BENCHMARK(StandblattInPdf)->Unit(benchmark::kMillisecond)->Iterations(wiederholungen(10));

} // namespace
