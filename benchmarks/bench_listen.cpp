// Speed of the list engine: a ranking of 5,000 rows with twelve elements per
// row printed into a PDF file, and the screen repaint of a group ranking of
// 500 groups of six members with the number of sub-list queries it runs.
#include "Probelauf.h"
#include "TestDatenbank.h"

#include "db/SqlLiteral.h"
#include "liste/TSFList.h"
#include "settings/AllgEinstellungen.h"
#include "zeichnen/BildschirmFlaeche.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPrinter>

#include <benchmark/benchmark.h>

namespace {

// Inserts one list element. weitere has the form 'extra columns=extra values' and is split at the
// first '='. 'DatenTyp, AnzahlKommastellen='Zahl', 2' adds two columns after Laenge and 'Zahl', 2
// after the fixed 150. The multi-argument arg fills %1 to %9 in one pass, so inserted text is
// never read as a marker.
void element(Database& db, const QString& maske, const QString& format, const QString& nr, const QString& teil,
             const QString& art, const QString& feld, int randX, const QString& weitere = {})
{
    db.execute(QStringLiteral("INSERT INTO ListElemente (MaskenName, FormatName, ReihenfolgeNr, ListenTeil, "
                              "ElementArt, DatenFeldName, RandX, Laenge%1) VALUES (%2, %3, %4, %5, %6, %7, %8, 150%9)")
                   .arg(weitere.isEmpty() ? QString() : QStringLiteral(", ") + weitere.section(QLatin1Char('='), 0, 0),
                        sqlText(maske), sqlText(format), sqlText(nr), sqlText(teil), sqlText(art), sqlText(feld),
                        sqlNumber(randX),
                        weitere.isEmpty() ? QString() : QStringLiteral(", ") + weitere.section(QLatin1Char('='), 1)));
}

// 5,000 shooters with a result each, and a ranking format of twelve row elements.
TestDatenbank& ranglistenDatenbank()
{
    // Built and filled once per process; both ranking benchmarks use it.
    static TestDatenbank test;
    static const bool bereit = [] {
        Database& db = test.db();
        // Shooters 100001 to 105000, each with one result in 'Feld': Resultat MOD(i * 7, 73), from
        // 0 to 72, and payout MOD(i, 13). For example, i = 10 gives 70 and 10.
        db.execute(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE i INTEGER = 1; BEGIN WHILE (i <= 5000) DO BEGIN "
            "INSERT INTO SFSchuetzen (Nr, LizenzNr, Name, Vorname, Jahrgang, Alterskat, VereinOrt, VereinName) "
            "VALUES (100000 + :i, 'L' || :i, 'Name' || :i, 'Vorname', 1950 + MOD(:i, 60), 'E', "
            "'Ort' || MOD(:i, 80), 'Verein' || MOD(:i, 80)); "
            "INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, WaffenName, "
            "Distanz, Resultat, AuszeichnungArt, Auszahlung) VALUES (100000 + :i, 'Feld', 1, 1, 1, 'Stgw 90', "
            "'300', MOD(:i * 7, 73), 'KK', MOD(:i, 13)); i = i + 1; END END"));
        const QString f = QStringLiteral("Rangliste Messung");
        const QString s = QStringLiteral("Schuetzen");
        db.execute(QStringLiteral("INSERT INTO ListDefinitionen (MaskenName, FormatName, HoeheKopf, HoeheKolTitel, "
                                  "HoeheZeile, HoeheFuss, LinkerRand, ObererRand, UntererRand) VALUES "
                                  "('Schuetzen', 'Rangliste Messung', 300, 100, 50, 100, 100, 100, 100)"));
        const QString zeile = QStringLiteral("Listenzeile");
        const QString feld = QStringLiteral("Datenfeld aus der Maske");
        // Twelve row elements placed side by side by RandX, from 0 to 1300, each 150 long.
        element(db, s, f, "01", zeile, QStringLiteral("Fortlaufende Nr"), {}, 0);
        element(db, s, f, "02", zeile, feld, "Nr", 100);
        element(db, s, f, "03", zeile, feld, "Name", 260);
        element(db, s, f, "04", zeile, feld, "Vorname", 420);
        element(db, s, f, "05", zeile, feld, "Jahrgang", 580);
        element(db, s, f, "06", zeile, feld, "Alterskat", 660);
        element(db, s, f, "07", zeile, feld, "VereinOrt", 720);
        element(db, s, f, "08", zeile, feld, "VereinName", 880);
        // This is the only row element given a SortierPrioritaet, so the ranking's order rests on
        // it.
        element(db, s, f, "09", zeile, feld, "Resultat1", 1040,
                QStringLiteral("DatenTyp, AnzahlKommastellen, TotalBilden, SortierPrioritaet="
                               "'Zahl', 1, 1, 1"));
        element(db, s, f, "10", zeile, feld, "AuszArt1", 1200);
        element(db, s, f, "11", zeile, feld, "Auszahlung1", 1300, QStringLiteral("DatenTyp, AnzahlKommastellen='Zahl', 2"));
        // The line sits at RandY 48, just under the 50 given as HoeheZeile.
        element(db, s, f, "12", zeile, QStringLiteral("Linie"), {}, 0, QStringLiteral("RandY=48"));
        // The one element outside the rows: Resultat1 again, in the 'Listenfuss' part, with
        // TotalBilden set.
        element(db, s, f, "13", QStringLiteral("Listenfuss"), feld, "Resultat1", 1040,
                QStringLiteral("DatenTyp, TotalBilden='Zahl', 1"));
        return true;
    }();
    Q_UNUSED(bereit);
    return test;
}

// 500 groups of six members in 50 clubs, and a group ranking with sub-lists.
TestDatenbank& gruppenDatenbank()
{
    static TestDatenbank test;
    static const bool bereit = [] {
        Database& db = test.db();
        // For i from 1 to 3000, integer division g = (i - 1) / 6 + 1 puts six shooters in each of
        // 500 groups: i = 1 to 6 in group 1, i = 7 in group 2. The group row is written with its
        // first member (MOD(i, 6) = 1). Members share the club MOD(g, 50).
        db.execute(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE i INTEGER = 1; DECLARE g INTEGER; BEGIN "
            "WHILE (i <= 3000) DO BEGIN g = (i - 1) / 6 + 1; "
            "IF (MOD(i, 6) = 1) THEN INSERT INTO Gruppen (GruppenNameG, VereinOrtG, VereinNameG, GruppenArtG, "
            "KategorieG, ResultatG) VALUES ('Gruppe' || :g, 'Ort' || MOD(:g, 50), 'Verein' || MOD(:g, 50), "
            "'Sektion', 'A', MOD(:g * 37, 500)); "
            "INSERT INTO SFSchuetzen (Nr, LizenzNr, Name, Vorname, VereinOrt, VereinName) VALUES (200000 + :i, "
            "'L' || :i, 'Name' || :i, 'V', 'Ort' || MOD(:g, 50), 'Verein' || MOD(:g, 50)); "
            "INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, WaffenName, "
            "Distanz, Resultat) VALUES (200000 + :i, 'Gruppe', 1, 1, 1, 'Stgw 90', '300', MOD(:i * 7, 73)); "
            "INSERT INTO GruppenSchuetzen (GruppenNameGS, GruppenArtGS, VereinOrtGS, VereinNameGS, SchuetzeNrGS) "
            "VALUES ('Gruppe' || :g, 'Sektion', 'Ort' || MOD(:g, 50), 'Verein' || MOD(:g, 50), 200000 + :i); "
            "i = i + 1; END END"));
        const QString f = QStringLiteral("Gruppenrangliste Messung");
        const QString g = QStringLiteral("Gruppen");
        // This format also sets HoeheUnterZeile, alongside the 'Unterlistenzeile' elements below.
        db.execute(QStringLiteral("INSERT INTO ListDefinitionen (MaskenName, FormatName, HoeheKopf, HoeheKolTitel, "
                                  "HoeheZeile, HoeheUnterZeile, HoeheFuss) VALUES "
                                  "('Gruppen', 'Gruppenrangliste Messung', 300, 100, 60, 45, 100)"));
        const QString feld = QStringLiteral("Datenfeld aus der Maske");
        // Each group row shows the running number, name, club and ResultatG; each sub-list row
        // shows a member's Name and Resultat1. Both parts set SortierPrioritaet on their result.
        element(db, g, f, "1", QStringLiteral("Listenzeile"), QStringLiteral("Fortlaufende Nr"), {}, 0);
        element(db, g, f, "2", QStringLiteral("Listenzeile"), feld, "GruppenNameG", 100);
        element(db, g, f, "3", QStringLiteral("Listenzeile"), feld, "VereinNameG", 300);
        element(db, g, f, "4", QStringLiteral("Listenzeile"), feld, "ResultatG", 600,
                QStringLiteral("SortierPrioritaet=1"));
        element(db, g, f, "5", QStringLiteral("Unterlistenzeile"), feld, "Name", 150);
        element(db, g, f, "6", QStringLiteral("Unterlistenzeile"), feld, "Resultat1", 600,
                QStringLiteral("SortierPrioritaet=1"));
        return true;
    }();
    Q_UNUSED(bereit);
    return test;
}

// One settings object for every TSFList in this file, created on first call.
AllgEinstellungen& optionen()
{
    static AllgEinstellungen werte;
    return werte;
}

void Rangliste5000InPdf(benchmark::State& state)
{
    TestDatenbank& test = ranglistenDatenbank();
    TSFList liste(test.db(), optionen(), test.ordner());
    // The list reads Standblatt, limited to rows where Resultat1 is set.
    liste.UniQuerySF2().lines() = {QStringLiteral("SELECT * FROM Standblatt"),
                                   QStringLiteral("WHERE Resultat1 IS NOT NULL")};
    // The list is shown once before the loop, so the timed part is the printing alone.
    liste.ListeAnzeigen(QStringLiteral("Schuetzen"), {}, QStringLiteral("Feld"), 1, false, 0,
                        QStringLiteral("Rangliste Messung"));
    const QString pdf = QDir(test.ordner()).filePath(QStringLiteral("rangliste.pdf"));
    // The list's printer is switched to PDF output into the test folder; the PDF_kB counter is
    // that file's size after the last print.
    liste.drucker().setOutputFormat(QPrinter::PdfFormat);
    liste.drucker().setOutputFileName(pdf);
    for (auto _ : state)
        liste.ListeDrucken(QStringLiteral("Schuetzen"), {}, 999, QStringLiteral("Rangliste Messung"));
    state.counters["Zeilen"] = liste.AnzahlListenZeilen();
    state.counters["PDF_kB"] = QFileInfo(pdf).size() / 1024.0;
}
BENCHMARK(Rangliste5000InPdf)->Unit(benchmark::kMillisecond)->Iterations(wiederholungen(3));

// Ordering and fetching the 5,000 rows, which showing the list adds before any drawing.
void Rangliste5000Holen(benchmark::State& state)
{
    TestDatenbank& test = ranglistenDatenbank();
    TSFList liste(test.db(), optionen(), test.ordner());
    for (auto _ : state) {
        // The query text is assigned before each fetch, so every iteration begins with the same
        // two lines.
        liste.UniQuerySF2().lines() = {QStringLiteral("SELECT * FROM Standblatt"),
                                       QStringLiteral("WHERE Resultat1 IS NOT NULL")};
        liste.DatenSortiertHolen(QStringLiteral("Schuetzen"), QStringLiteral("Rangliste Messung"), false);
    }
    state.counters["Zeilen"] = liste.AnzahlListenZeilen();
}
BENCHMARK(Rangliste5000Holen)->Unit(benchmark::kMillisecond)->Iterations(wiederholungen(3));

void Gruppenrangliste500Neuzeichnen(benchmark::State& state)
{
    TestDatenbank& test = gruppenDatenbank();
    TSFList liste(test.db(), optionen(), test.ordner());
    liste.UniQuerySF2().lines() = {QStringLiteral("SELECT * FROM Gruppen")};
    liste.ListeAnzeigen(QStringLiteral("Gruppen"), QStringLiteral("GruppenSchuetzenDaten"), QStringLiteral("Gruppe"),
                        1, false, 6, QStringLiteral("Gruppenrangliste Messung"));
    // The display's viewport scrolled to the middle of the list.
    const int roll = static_cast<int>(state.range(0));
    QImage bild(1000, 700, QImage::Format_RGB32);
    int abfragen = 0;
    for (auto _ : state) {
        // The image is cleared each iteration so every repaint starts from white; the painter is
        // created anew and ends with the iteration.
        bild.fill(Qt::white);
        QPainter maler(&bild);
        // Translating by -roll and passing the rectangle at y = roll puts list coordinates roll to
        // roll + 700 on image rows 0 to 700. With roll 20000, list y 20000 lands on row 0.
        maler.translate(0, -roll);
        BildschirmFlaeche flaeche(maler, QRect(0, roll, 1000, 700));
        // The counter's difference across one repaint gives that repaint's sub-list queries; the
        // last iteration's value is reported.
        const int vorher = liste.unterlistenAbfragen();
        liste.zeichneBildschirm(flaeche, roll);
        abfragen = liste.unterlistenAbfragen() - vorher;
    }
    state.counters["Gruppen"] = liste.AnzahlListenZeilen();
    state.counters["Unterlistenabfragen"] = abfragen;
}
BENCHMARK(Gruppenrangliste500Neuzeichnen)
    ->Arg(0)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(wiederholungen(5));

} // namespace
