// The spreadsheet export of lists: the tab-separated XLS text, the semicolon
// CSV of "VVA_Import", sub-list lines, the file dialog and the preview's file.
#include "ListenTestHilfen.h"
#include "SkriptDialoge.h"
#include "TestDatenbank.h"

#include "liste/TListDisplay.h"
#include "liste/TSFList.h"
#include "settings/AllgEinstellungen.h"
#include "zeichnen/AktuelleAngaben.h"

#include <QPushButton>
#include <QtTest>

using namespace ListenTest;

namespace {

// Reads the file's raw bytes, so encoding and line ends are compared exactly. "<fehlt>" makes a
// missing file fail any comparison visibly.
QByteArray inhalt(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("<fehlt>");
}

} // namespace

class TstListenExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void exportDatei_data();
    void exportDatei();
    void knopfExportiertGezeigteListe();
    void abbruchSchreibtNichts();
    void vorschauSchreibtOhneDialog();
    void unschreibbareDatei();

private:
    void exportiere(TSFList& liste, const QString& maske, const QString& format, const QStringList& sql,
                    const QString& unter, const QString& datei);

    TestDatenbank m_db;
    AllgEinstellungen m_optionen;
    // Records the dialogs the export would show. The tests queue the file name that the save
    // dialog will answer and read back the error and information texts.
    SkriptDialoge m_dialoge;
};

void TstListenExport::initTestCase()
{
    Database& db = m_db.db();
    schuetze(db, "101", "Ammann", "Urs", "Bern", "SV Bern");
    schuetze(db, "102", "Müller", "Eva", "Bern", "SV Bern");
    // The second shooter has a semicolon, quotes and an umlaut. The expected output shows that
    // cells are written without quoting or escaping.
    db.execute("UPDATE SFSchuetzen SET Dame = 1, Bemerkungen = 'Gast; \"Junior\"' WHERE Nr = '102'");
    resultat(db, "101", "Feld", 1, 95);
    resultat(db, "102", "Feld", 1, 88.5);
    // The group Mutze holds both shooters, so the sub-list export can list them under it.
    db.execute("INSERT INTO Gruppen (GruppenNameG, VereinOrtG, VereinNameG, GruppenArtG, KategorieG) "
               "VALUES ('Mutze', 'Bern', 'SV Bern', 'Sektion', 'A')");
    for (const char* nr : {"101", "102"})
        db.execute(QStringLiteral("INSERT INTO GruppenSchuetzen VALUES ('Mutze', 'Sektion', 'Bern', 'SV Bern', '%1')")
                       .arg(nr));

    // The federation's import file.
    format(db, "Schuetzen", "VVA_Import");
    element(db, "Schuetzen", "VVA_Import", "1", "Listenzeile", "Fixer Text", {{"Fixtext", "FS"}});
    element(db, "Schuetzen", "VVA_Import", "2", "Listenzeile", "Datenfeld aus der Maske",
            {{"DatenFeldName", "SchuetzeNr"}, {"DatenTyp", "Text"}, {"SortierPrioritaet", 1}, {"Aufsteigend", 1}});
    element(db, "Schuetzen", "VVA_Import", "3", "Listenzeile", "Aktuelles Jahr");
    // The header element is left out of the export, so "nicht exportiert" never appears in the
    // expected file.
    element(db, "Schuetzen", "VVA_Import", "4", "Listenkopf", "Fixer Text", {{"Fixtext", "nicht exportiert"}});

    // Every kind in one row, header and footer left out.
    const QString alle = QStringLiteral("Rangliste Stich 1");
    format(db, "Schuetzen", alle);
    int nr = 0;
    auto zeilenElement = [&](const QString& art, const QVariantMap& spalten) {
        // Element keys are zero-padded to two digits, "01" to "10", so as text they sort in the
        // order created.
        element(db, "Schuetzen", alle, QStringLiteral("%1").arg(++nr, 2, 10, QLatin1Char('0')), "Listenzeile", art,
                spalten);
    };
    zeilenElement("Fortlaufende Nr", {});
    zeilenElement("Datenfeld aus der Maske", {{"DatenFeldName", "Name"}, {"DatenTyp", "Text"}});
    zeilenElement("Linie", {});
    // Two decimals give "95.00" and "88.50". Sorting on the result puts Ammann first.
    zeilenElement("Datenfeld aus der Maske",
                  {{"DatenFeldName", "Resultat1"}, {"DatenTyp", "Zahl"}, {"AnzahlKommastellen", 2},
                   {"SortierPrioritaet", 1}, {"TotalBilden", 1}});
    zeilenElement("Datenfeld aus der Maske", {{"DatenFeldName", "Bemerkungen"}, {"DatenTyp", "Text"}});
    zeilenElement("Datenfeld(er) mit SQL-Select in Fixtext", {{"Fixtext", "&Einzelschuesse"}, {"DatenFeldName", "Nr"}});
    // The checkbox writes its Fixtext "D" for a set flag and an empty cell otherwise, as in the
    // two expected rows.
    zeilenElement("Datenfeld aus der Maske", {{"DatenFeldName", "Dame"}, {"DatenTyp", "Checkbox"}, {"Fixtext", "D"}});
    zeilenElement("Barcode", {{"DatenFeldName", "Nr"}});
    zeilenElement("Grafik (JPG)", {{"GrafikDateiName", "fehlt.jpg"}});
    // The CR LF inside the text is written into the cell as is, splitting the row across two
    // physical lines.
    zeilenElement("Fixer Text", {{"Fixtext", "zwei\r\nZeilen"}});
    element(db, "Schuetzen", alle, "99", "Listenfuss", "Datenfeld aus der Maske",
            {{"DatenFeldName", "Resultat1"}, {"DatenTyp", "Zahl"}, {"TotalBilden", 1}});

    // Groups with their members, best first.
    format(db, "Gruppen", "Gruppenrangliste1");
    element(db, "Gruppen", "Gruppenrangliste1", "1", "Listenzeile", "Datenfeld aus der Maske",
            {{"DatenFeldName", "GruppenNameG"}, {"DatenTyp", "Text"}});
    element(db, "Gruppen", "Gruppenrangliste1", "2", "Listenzeile", "Datenfeld aus der Maske",
            {{"DatenFeldName", "VereinNameG"}, {"DatenTyp", "Text"}});
    element(db, "Gruppen", "Gruppenrangliste1", "3", "Unterlistenzeile", "Fortlaufende Nr");
    element(db, "Gruppen", "Gruppenrangliste1", "4", "Unterlistenzeile", "Datenfeld aus der Maske",
            {{"DatenFeldName", "Name"}, {"DatenTyp", "Text"}});
    // Members are numbered and sorted by result with one decimal: "95.0" before "88.5".
    element(db, "Gruppen", "Gruppenrangliste1", "5", "Unterlistenzeile", "Datenfeld aus der Maske",
            {{"DatenFeldName", "Resultat1"}, {"DatenTyp", "Zahl"}, {"AnzahlKommastellen", 1},
             {"SortierPrioritaet", 1}});

    format(db, "Schuetzen", "Ohne Zeilen");
    // The only element is a header, which the export leaves out, so the file holds no cells at
    // all.
    element(db, "Schuetzen", "Ohne Zeilen", "1", "Listenkopf", "Fixer Text", {{"Fixtext", "Kopf"}});
}

void TstListenExport::exportiere(TSFList& liste, const QString& maske, const QString& format, const QStringList& sql,
                                 const QString& unter, const QString& datei)
{
    // The query must be set before ListeAnzeigen runs it. The file name is queued only after
    // leeren, which would otherwise discard it.
    liste.UniQuerySF2().lines() = sql;
    liste.ListeAnzeigen(maske, unter, QStringLiteral("Feld"), 1, false, 0, format);
    m_dialoge.leeren();
    m_dialoge.dateien.enqueue(datei);
    liste.ListeExportieren(maske, unter, format);
}

void TstListenExport::exportDatei_data()
{
    QTest::addColumn<QString>("maske");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("sql");
    QTest::addColumn<QString>("unter");
    QTest::addColumn<QByteArray>("erwartet");
    // The year is taken from the same source the "Aktuelles Jahr" element uses, so the expected
    // text does not depend on the current date.
    const QByteArray jahr = AktuelleAngaben::jahr().toLatin1();

    // The layout is the list name, an empty row, the column titles, an empty row, then the data.
    // Each row has one cell per line element, each followed by a separator, and ends in CR LF.
    QTest::newRow("VVA_Import")
        << "Schuetzen" << "VVA_Import" << QStringList{"SELECT * FROM Resultate", "WHERE StichNr = 1"} << ""
        << QByteArray("VVA_Import;;;\r\n;;;\r\nFS;SchuetzeNr;Jahr;\r\n;;;\r\n"
                      "FS;101;" + jahr + ";\r\nFS;102;" + jahr + ";\r\n");
    // The line leaves a title cell but no data cell; the select kind and the
    // picture none at all; cells are written unquoted in Windows-1252.
    QTest::newRow("alle Arten")
        << "Schuetzen" << "Rangliste Stich 1" << QStringList{"SELECT * FROM Standblatt"} << ""
        << QByteArray("Rangliste Stich 1\t\t\t\t\t\t\t\t\t\t\r\n\t\t\t\t\t\t\t\t\t\t\r\n"
                      "\tName\t\tResultat1\tBemerkungen\tDame\tNr\t\tzwei\r\nZeilen\t\r\n\t\t\t\t\t\t\t\t\t\t\r\n"
                      "1\tAmmann\t95.00\t\t\t101\tzwei\r\nZeilen\t\r\n"
                      "2\tM\xFCller\t88.50\tGast; \"Junior\"\tD\t102\tzwei\r\nZeilen\t\r\n");
    // Each group row is followed by its members' sub-list rows, numbered from 1.
    QTest::newRow("Gruppen mit Mitgliedern")
        << "Gruppen" << "Gruppenrangliste1" << QStringList{"SELECT * FROM Gruppen"} << "GruppenSchuetzenDaten"
        << QByteArray("Gruppenrangliste1\t\t\r\n\t\t\r\nGruppenNameG\tVereinNameG\t\r\n\t\t\r\n"
                      "Mutze\tSV Bern\t\r\n1\tAmmann\t95.0\t\r\n2\tM\xFCller\t88.5\t\r\n");
    // Without line elements, not even the list name is written: only two bare line ends remain.
    QTest::newRow("ohne Zeilenelemente") << "Schuetzen" << "Ohne Zeilen" << QStringList{"SELECT * FROM Standblatt"}
                                         << "" << QByteArray("\r\n\r\n");
}

void TstListenExport::exportDatei()
{
    QFETCH(QString, maske);
    QFETCH(QString, format);
    QFETCH(QStringList, sql);
    QFETCH(QString, unter);
    QFETCH(QByteArray, erwartet);
    TSFList liste(m_db.db(), m_optionen, m_db.ordner());
    const QString datei = QDir(m_db.ordner()).filePath(QStringLiteral("export.txt"));
    // Removes an earlier row's file so an export that writes nothing cannot pass on stale content.
    QFile::remove(datei);
    exportiere(liste, maske, format, sql, unter, datei);
    QCOMPARE(inhalt(datei), erwartet);
    // Comparing with an empty list prints any error texts in the failure message.
    QCOMPARE(m_dialoge.fehlerTexte, QStringList());
}

void TstListenExport::knopfExportiertGezeigteListe()
{
    TSFList liste(m_db.db(), m_optionen, m_db.ordner());
    liste.UniQuerySF2().lines() = {"SELECT * FROM Resultate", "WHERE StichNr = 1"};
    liste.ListeAnzeigen("Schuetzen", "", "Feld", 1, false, 0, "VVA_Import");
    QVERIFY(liste.anzeige().isVisible());
    QCOMPARE(liste.anzeige().windowTitle(), QStringLiteral("Listen Anzeige"));
    const QString datei = QDir(m_db.ordner()).filePath(QStringLiteral("knopf.csv"));
    m_dialoge.leeren();
    m_dialoge.dateien.enqueue(datei);
    // The export button is found by its object name.
    auto* knopf = liste.anzeige().findChild<QPushButton*>(QStringLiteral("BitBtn2"));
    QVERIFY(knopf);
    QCOMPARE(knopf->text(), QStringLiteral("EXCEL-Export"));
    QTest::mouseClick(knopf, Qt::LeftButton);
    QVERIFY(inhalt(datei).startsWith("VVA_Import;;;\r\n"));
    // Three matches: the column title row "FS;SchuetzeNr;..." and the rows for 101 and 102, each
    // after the preceding CR LF.
    QCOMPARE(inhalt(datei).count("\r\nFS;"), 3);
}

void TstListenExport::abbruchSchreibtNichts()
{
    TSFList liste(m_db.db(), m_optionen, m_db.ordner());
    liste.UniQuerySF2().lines() = {"SELECT * FROM Standblatt"};
    liste.ListeAnzeigen("Schuetzen", "", "Feld", 1, false, 0, "Rangliste Stich 1");
    // No file name is queued, so the save dialog acts as cancelled.
    m_dialoge.leeren();
    const QStringList vorher = QDir(m_db.ordner()).entryList(QDir::Files);
    liste.ListeExportieren("Schuetzen", "", "Rangliste Stich 1");
    // The folder listing must be unchanged: no file is created or left behind.
    QCOMPARE(QDir(m_db.ordner()).entryList(QDir::Files), vorher);
    QVERIFY(m_dialoge.fehlerTexte.isEmpty());
    QVERIFY(m_dialoge.informationsTexte.isEmpty());
}

void TstListenExport::vorschauSchreibtOhneDialog()
{
    TSFList liste(m_db.db(), m_optionen, m_db.ordner(), TSFList::Variante::Planwerk);
    // The query asks for two rows, which sets the six line ends counted below.
    liste.UniQuerySF2().lines() = {"SELECT * FROM Resultate ", "ROWS 2 ; "};
    liste.ListeAnzeigen("Schuetzen", "", true, 5, "VVA_Import");
    m_dialoge.leeren();
    // No file name is queued, yet the preview variant writes its file anyway.
    liste.ListeExportieren("Schuetzen", "", "VVA_Import");
    // The preview writes its TAB file into the working folder.
    const QByteArray text = inhalt(QDir(m_db.ordner()).filePath(QStringLiteral("VVA_Import.XLS")));
    QVERIFY(text.startsWith("VVA_Import\t\t\t\r\n\t\t\t\r\nFS\tSchuetzeNr\tJahr\t\r\n"));
    // Six line ends: title, empty row, column titles, empty row and the two data rows.
    QCOMPARE(text.count("\r\n"), 6);
    QVERIFY(m_dialoge.fehlerTexte.isEmpty());
}

void TstListenExport::unschreibbareDatei()
{
    TSFList liste(m_db.db(), m_optionen, m_db.ordner());
    // The folders in the path do not exist, so the file cannot be opened.
    exportiere(liste, "Schuetzen", "VVA_Import", {"SELECT * FROM Resultate"}, "",
               QDir(m_db.ordner()).filePath(QStringLiteral("gibt/es/nicht.csv")));
    // Exactly one error is reported, and it names the file.
    QCOMPARE(m_dialoge.fehlerTexte.size(), 1);
    QVERIFY(m_dialoge.fehlerTexte.first().contains(QStringLiteral("nicht.csv")));
}

QTEST_MAIN(TstListenExport)
#include "tst_listen_export.moc"
