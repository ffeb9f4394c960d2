// The format editors' previews: repainting the print preview of a format with
// many elements, reading its elements again after a save, and showing a list
// format's preview through the list engine.
#include "Probelauf.h"
#include "TDruckbild.h"
#include "TListElement.h"
#include "TestDatenbank.h"

#include "db/DatabaseCreator.h"
#include "db/SqlLiteral.h"
#include "liste/TSFList.h"
#include "settings/AllgEinstellungen.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>

#include <benchmark/benchmark.h>

namespace {

// Sixty elements per format. With X = (i % 6) * 300 and Y = (i / 6) * 60 they form six columns of
// ten rows.
constexpr int elemente = 60;
const QString format = QStringLiteral("Vorschau");

// A shooter, and a print and a list format of many text, field and outline elements.
TestDatenbank& datenbank()
{
    static TestDatenbank tdb;
    static const bool gefuellt = [] {
        Database& db = tdb.db();
        // A separate shot database file, sdb.fdb, in the test folder; the preview window and the
        // list element window below are given its path.
        DatabaseCreator::createShotDatabase(QDir(tdb.ordner()).filePath(QStringLiteral("sdb.fdb")));
        db.execute(QStringLiteral("INSERT INTO SFSchuetzen (Nr, LizenzNr, Name, Vorname, VereinOrt, VereinName) VALUES ('1', 'L1', 'Ammann', 'Urs', 'Bern', 'SV')"));
        db.execute(QStringLiteral("INSERT INTO SFSchuetzen (Nr, LizenzNr, Name, Vorname, VereinOrt, VereinName) VALUES ('2', 'L2', 'Brunner', 'Eva', 'Thun', 'FSG')"));
        db.execute(QStringLiteral("INSERT INTO ListDefinitionen (MaskenName, FormatName, TabellenName, HoeheKopf, "
                                  "HoeheKolTitel, HoeheZeile, HoeheFuss) VALUES ('Schuetzen', %1, 'Standblatt', 200, "
                                  "100, 400, 100)").arg(sqlText(format)));
        // The element types are taken in turn by i % 3: fixed text, data field, rectangle.
        static const char* arten[] = {"Fixer Text", "Datenfeld aus der Maske", "Rechteck"};
        for (int i = 0; i < elemente; ++i) {
            // QString::arg fills every %2 with the same zero-padded number. For i = 7: order
            // number '007', text 'Feld 007', type 'Datenfeld aus der Maske', X 300, Y 60, length
            // 150, height 40.
            const QString werte = QStringLiteral("'Schuetzen', %1, '%2', '%3', 'Name', 'Text', 'Feld %2', %4, %5, 150, 40")
                                      .arg(sqlText(format))
                                      .arg(i, 3, 10, QLatin1Char('0'))
                                      .arg(QLatin1String(arten[i % 3]))
                                      .arg((i % 6) * 300)
                                      .arg((i / 6) * 60);
            const QString spalten = QStringLiteral("MaskenName, FormatName, ReihenfolgeNr, ElementArt, DatenFeldName, "
                                                   "DatenTyp, Fixtext, RandX, RandY, Laenge, Hoehe");
            db.execute(QStringLiteral("INSERT INTO PrintElemente (%1) VALUES (%2)").arg(spalten, werte));
            // The same values go into the list format's elements, all as row elements
            // ('Listenzeile').
            db.execute(QStringLiteral("INSERT INTO ListElemente (%1, ListenTeil) VALUES (%2, 'Listenzeile')")
                           .arg(spalten, werte));
        }
        return true;
    }();
    Q_UNUSED(gefuellt);
    return tdb;
}

// The constructor opens the preview of the format and loads its elements, so each benchmark below
// times only its own loop over a ready preview.
struct Druckbild
{
    Druckbild()
        : bild(datenbank().datenbankName(), QDir(datenbank().ordner()).filePath(QStringLiteral("sdb.fdb")),
               datenbank().ordner(), nullptr)
    {
        bild.ZeigeDruckbild(QStringLiteral("Schuetzen"), format, QStringLiteral("Standblatt"), 1.0, QString());
        bild.ZeichneNeu(QStringLiteral("010"));
    }
    TDruckbild bild;
};

void DruckbildMalen(benchmark::State& state)
{
    Druckbild d;
    // grab() renders the drawing area into a pixmap, which forces a full repaint; DoNotOptimize
    // keeps the result from being dropped.
    for (auto _ : state)
        benchmark::DoNotOptimize(d.bild.zeichenBereich()->grab());
}
BENCHMARK(DruckbildMalen)->Unit(benchmark::kMillisecond)->Iterations(wiederholungen(20));

void DruckbildElementeNeuLesen(benchmark::State& state)
{
    Druckbild d;
    for (auto _ : state) {
        // Each iteration reads the elements again, as the constructor did; the element count is
        // kept so the call is not optimized away.
        d.bild.ZeichneNeu(QStringLiteral("010"));
        benchmark::DoNotOptimize(d.bild.elemente().size());
    }
}
BENCHMARK(DruckbildElementeNeuLesen)->Unit(benchmark::kMillisecond)->Iterations(wiederholungen(20));

void ListenVorschauAnzeigen(benchmark::State& state)
{
    TestDatenbank& tdb = datenbank();
    AllgEinstellungen optionen;
    TSFList liste(tdb.db(), optionen, tdb.ordner(), TSFList::Variante::Planwerk);
    TListElement fenster(tdb.datenbankName(), QDir(tdb.ordner()).filePath(QStringLiteral("sdb.fdb")), nullptr);
    fenster.FormCreate();
    fenster.setzeListe(liste, tdb.db());
    fenster.ZeigeFormat({QStringLiteral("Schuetzen"), format, QStringLiteral("Standblatt"), QString(), 1.0});
    {
        // The display check box is ticked with its signals blocked, so no slot connected to it
        // runs during setup. The blocker releases the signals at the end of this block.
        auto* anzeige = fenster.findChild<QCheckBox*>(QStringLiteral("CheckBoxAnzeige"));
        const QSignalBlocker still(anzeige);
        anzeige->setChecked(true);
    }
    for (auto _ : state) {
        fenster.ListeAnzeigen();
        // Events posted while the list is shown are handled inside the timed iteration.
        QApplication::processEvents();
    }
}
BENCHMARK(ListenVorschauAnzeigen)->Unit(benchmark::kMillisecond)->Iterations(wiederholungen(20));

} // namespace
