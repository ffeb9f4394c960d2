// The list display window and the configuration program's preview engine:
// the window's look and drawing area, painting through the real widget, the
// preview's printing, sub-lists, totals and the shot database.
#include "ListenTestHilfen.h"
#include "SkriptDialoge.h"
#include "TestDatenbank.h"

#include "db/DatabaseCreator.h"
#include "liste/Einzelrangliste.h"
#include "liste/TListDisplay.h"
#include "liste/TSFList.h"
#include "settings/AllgEinstellungen.h"
#include "text/SprachTabelle.h"
#include "zeichnen/ZeichenRekorder.h"

#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace ListenTest;
using Art = ZeichenRekorder::Art;

// Drives TSFList through its display window, screen drawing and paper drawing, recording the
// drawing with ZeichenRekorder. The two list formats are created once in initTestCase and shared
// by the slots.
class TstListenAnzeige : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fensterUndZeichenflaeche();
    void malenHoltNurNaheUnterlisten();
    void meldungNachDemMalenEinmal();
    void vorschauDrucktAlleSeitenOhneDialog();
    void vorschauSprache();
    void vorschauGruppenOhneWettkampf();
    void totaleDerVorschau_data();
    void totaleDerVorschau();
    void vorschauAusSchussdatenbank();
    void ranglisteOhneAndereStiche_data();
    void ranglisteOhneAndereStiche();
    void bildschirmBisZumEndeWiePapier_data();
    void bildschirmBisZumEndeWiePapier();

private:
    // Finds the drawing area by its object name inside the display window; findChild gives nullptr
    // if no such child exists.
    QWidget* listBox(TSFList& liste) { return liste.anzeige().findChild<QWidget*>(QStringLiteral("ListBox")); }
    // Sets the main query to every group and opens the group list in the given format with its
    // members as a sub-list.
    void zeigeGruppen(TSFList& liste, const QString& format);
    // Builds the ranking for competition 2 and shows it under the name "Kunst".
    void zeigeRangliste(TSFList& liste);

    TestDatenbank m_db;
    AllgEinstellungen m_optionen;
    // Scripted dialogs: the slots read the error messages shown from fehlerTexte, clear them with
    // leeren() and steer the print confirmation with druckenBestaetigen.
    SkriptDialoge m_dialoge;
};

void TstListenAnzeige::initTestCase()
{
    Database& db = m_db.db();
    // Shooters 1001 to 1120 form groups of six, since g = (i - 1) / 6 + 1 gives G01 for 1 to 6 and
    // G02 for 7 to 12. A group row is inserted with its first member (MOD(i, 6) = 1), LPAD pads
    // the number to two digits, and the results are 60 + i. Shooter 1001 alone shoots the
    // competition 'Anderer'.
    db.execute(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE i INTEGER = 1; DECLARE g INTEGER; BEGIN "
        "WHILE (i <= 120) DO BEGIN g = (i - 1) / 6 + 1; "
        "IF (MOD(i, 6) = 1) THEN INSERT INTO Gruppen (GruppenNameG, VereinOrtG, VereinNameG, GruppenArtG, "
        "KategorieG) VALUES ('G' || LPAD(:g, 2, '0'), 'Chur', 'SV Alpen', 'Sektion', 'A'); "
        "INSERT INTO SFSchuetzen (Nr, LizenzNr, Name, Vorname, VereinOrt, VereinName) "
        "VALUES (1000 + :i, 'L' || :i, 'Name' || (1000 + :i), 'V', 'Chur', 'SV Alpen'); "
        "INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, WaffenName, "
        "Distanz, Resultat) VALUES (1000 + :i, IIF(:i = 1, 'Anderer', 'Gruppe'), 1, 1, 1, 'Stgw 90', '300', 60 + :i); "
        "INSERT INTO GruppenSchuetzen (GruppenNameGS, GruppenArtGS, VereinOrtGS, VereinNameGS, SchuetzeNrGS) "
        "VALUES ('G' || LPAD(:g, 2, '0'), 'Sektion', 'Chur', 'SV Alpen', 1000 + :i); "
        "i = i + 1; END END"));

    // A header height of 400 tenths; it is the first term of the area height checked in
    // fensterUndZeichenflaeche.
    Geometrie g;
    g.kopf = 400;
    format(db, "Gruppen", "Gruppenrangliste1", g);
    // The group name is the list row, and each member's name and result are sub-list rows, the
    // latter with a sort priority. The header graphic names logo.jpg, which
    // meldungNachDemMalenEinmal expects an error message about.
    element(db, "Gruppen", "Gruppenrangliste1", "1", "Listenzeile", "Datenfeld aus der Maske",
            {{"DatenFeldName", "GruppenNameG"}, {"SortierPrioritaet", 1}, {"Aufsteigend", 1}});
    element(db, "Gruppen", "Gruppenrangliste1", "2", "Unterlistenzeile", "Datenfeld aus der Maske",
            {{"DatenFeldName", "Name"}, {"RandX", 200}});
    element(db, "Gruppen", "Gruppenrangliste1", "3", "Unterlistenzeile", "Datenfeld aus der Maske",
            {{"DatenFeldName", "Resultat1"}, {"RandX", 600}, {"SortierPrioritaet", 1}, {"Aufsteigend", 1}});
    element(db, "Gruppen", "Gruppenrangliste1", "4", "Listenkopf", "Grafik (JPG)", {{"GrafikDateiName", "logo.jpg"}});

    // The ranking of competition 2: 300 shooters, results and low shots
    // repeating, so that many rows are equal in every sort key of the format.
    db.execute(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE i INTEGER = 1; BEGIN WHILE (i <= 300) DO BEGIN "
        "INSERT INTO SFSchuetzen (Nr, LizenzNr, Name, Vorname, Jahrgang, VereinOrt, VereinName) "
        "VALUES (5000 + :i, 'R' || :i, 'Rang' || MOD(:i * 37, 301), 'V', 1950 + MOD(:i, 50), 'Chur', 'SV Alpen'); "
        "INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, WaffenName, "
        "Distanz, Resultat, Tiefschuss, Auszahlung) VALUES (5000 + :i, 'Kunst', 2, 2, 1, 'Stgw 90', '300', "
        "80 + MOD(:i, 7), MOD(:i, 3), MOD(:i, 4) * 5); "
        "i = i + 1; END END"));

    // A single-field format used with a 1000-row query for the printing check.
    format(db, "Schuetzen", "Lange Liste");
    element(db, "Schuetzen", "Lange Liste", "1", "Listenzeile", "Datenfeld aus der Maske", {{"DatenFeldName", "N"}});
}

void TstListenAnzeige::zeigeGruppen(TSFList& liste, const QString& format)
{
    liste.UniQuerySF2().lines() = {"SELECT * FROM Gruppen"};
    liste.ListeAnzeigen("Gruppen", "GruppenSchuetzenDaten", "Gruppe", 1, false, 6, format);
}

void TstListenAnzeige::zeigeRangliste(TSFList& liste)
{
    StichRanglistenWahl wahl;
    wahl.stichNr = 2;
    ZeigeRangliste(liste, *StichRangliste(wahl), "Kunst", 2);
}

// The display must be visible, on top, 700 wide, white, with the scroll area and the print button.
void TstListenAnzeige::fensterUndZeichenflaeche()
{
    TSFList liste(m_db.db(), m_optionen, m_db.ordner());
    zeigeGruppen(liste, "Gruppenrangliste1");
    TListDisplay& fenster = liste.anzeige();
    QVERIFY(fenster.isVisible());
    QCOMPARE(fenster.windowTitle(), QStringLiteral("Listen Anzeige"));
    QVERIFY(fenster.windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(fenster.width(), 700);
    QCOMPARE(fenster.palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(fenster.findChild<QScrollArea*>(QStringLiteral("ScrollBox")));
    // 400 + 100 + 100 + 2 x 20 x 50 + 6 x 20 x 50 = 8600 tenths -> 2646.2 pixels
    QCOMPARE(listBox(liste)->size(), QSize(1000, 2646));
    QCOMPARE(fenster.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->text(), QStringLiteral("Drucken"));
}

void TstListenAnzeige::malenHoltNurNaheUnterlisten()
{
    TSFList liste(m_db.db(), m_optionen, m_db.ordner());
    zeigeGruppen(liste, "Gruppenrangliste1");
    // Counts sub-list queries before painting, so only the painting's own queries are compared.
    const int vorher = liste.unterlistenAbfragen();
    const QImage bild = listBox(liste)->grab().toImage();
    // Grabbing the whole drawing area must run six sub-list queries, fewer than the 20 groups.
    QCOMPARE(liste.unterlistenAbfragen() - vorher, 6);
    // Something dark was drawn where the first group's name stands.
    bool dunkel = false;
    // Looks for any pixel darker than mid-grey in the box where the first group's name is drawn.
    for (int x = 0; x < 60 && !dunkel; ++x)
        for (int y = 150; y < 175 && !dunkel; ++y)
            dunkel = qGray(bild.pixel(x, y)) < 128;
    QVERIFY(dunkel);
}

void TstListenAnzeige::meldungNachDemMalenEinmal()
{
    TSFList liste(m_db.db(), m_optionen, m_db.ordner());
    m_dialoge.leeren();
    zeigeGruppen(liste, "Gruppenrangliste1");
    listBox(liste)->grab();
    listBox(liste)->grab();
    // Shown after the painting, not inside it, and once for the list.
    QVERIFY(m_dialoge.fehlerTexte.isEmpty());
    // QTRY_COMPARE keeps processing events until the queued message appears, or until it times
    // out.
    QTRY_COMPARE(m_dialoge.fehlerTexte.size(), 1);
    QVERIFY(m_dialoge.fehlerTexte.first().contains(QStringLiteral("logo.jpg")));
    // A further paint after the message must not show it again.
    listBox(liste)->grab();
    QCoreApplication::processEvents();
    QCOMPARE(m_dialoge.fehlerTexte.size(), 1);
}

void TstListenAnzeige::vorschauDrucktAlleSeitenOhneDialog()
{
    // The preview variant of the list, fed with a 1000-row query.
    TSFList liste(m_db.db(), m_optionen, m_db.ordner(), TSFList::Variante::Planwerk);
    liste.UniQuerySF2().lines() = zahlenSql(1000);
    liste.ListeAnzeigen("Schuetzen", "", true, 0, "Lange Liste");
    const QString pdf = QDir(m_db.ordner()).filePath(QStringLiteral("vorschau.pdf"));
    liste.drucker().setOutputFormat(QPrinter::PdfFormat);
    liste.drucker().setOutputFileName(pdf);
    m_dialoge.leeren();
    // Confirmation is answered negatively during the click, yet the PDF must still be written; the
    // flag is restored at once for the other slots.
    m_dialoge.druckenBestaetigen = false;
    QTest::mouseClick(liste.anzeige().findChild<QPushButton*>(QStringLiteral("BitBtn1")), Qt::LeftButton);
    m_dialoge.druckenBestaetigen = true;
    QProcess info;
    // The page count is read with the external pdfinfo tool, waiting up to 30 seconds.
    info.start(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY(info.waitForFinished(30000));
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    // 46 rows on the first page, 52 on each further one.
    const int seiten = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(text).captured(1).toInt();
    // 46 + 18 x 52 = 982 rows do not fit all 1000, and 46 + 19 x 52 = 1034 do, hence 20 pages.
    QCOMPARE(seiten, 20);
    QProcess leser;
    // pdftotext reads only the last page, which must hold the last row, 1000.
    leser.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(seiten), pdf, QStringLiteral("-")});
    QVERIFY(leser.waitForFinished(30000));
    QVERIFY(QString::fromUtf8(leser.readAllStandardOutput()).contains(QStringLiteral("1000")));

    // The preview knows no last page, whatever the caller asks for: on a
    // full 2970 page 47 rows, then 53 per page.
    ZeichenRekorder r(2970);
    liste.zeichnePapier(r, 1);
    // 47 + 18 x 53 = 1001 rows cover the list, so 19 pages are drawn, with 18 page breaks between
    // them.
    QCOMPARE(r.alle(Art::NeueSeite).size(), 18);
    QCOMPARE(r.texte().filter(QStringLiteral("1000")).size(), 1);
}

// Language entry 437 relabels the second button only in the preview variant; the other variant
// keeps its own label.
void TstListenAnzeige::vorschauSprache()
{
    SprachTabelle sprache;
    sprache.setzeEintrag(437, QStringLiteral("Export EXCEL"));
    TSFList vorschau(m_db.db(), m_optionen, m_db.ordner(), TSFList::Variante::Planwerk);
    vorschau.ZeigeFelderInSpracheAn(sprache);
    QCOMPARE(vorschau.anzeige().findChild<QPushButton*>(QStringLiteral("BitBtn2"))->text(),
             QStringLiteral("Export EXCEL"));
    TSFList fest(m_db.db(), m_optionen, m_db.ordner());
    fest.ZeigeFelderInSpracheAn(sprache);
    QCOMPARE(fest.anzeige().findChild<QPushButton*>(QStringLiteral("BitBtn2"))->text(),
             QStringLiteral("EXCEL-Export"));
}

void TstListenAnzeige::vorschauGruppenOhneWettkampf()
{
    TSFList liste(m_db.db(), m_optionen, m_db.ordner(), TSFList::Variante::Planwerk);
    liste.ListenFormatNr = 1;
    // The main query is limited to two groups.
    liste.UniQuerySF2().lines() = {"SELECT * FROM Gruppen ", "ROWS 2 ; "};
    liste.ListeAnzeigen("Gruppen", "GruppenSchuetzenDaten", true, 5, "Gruppenrangliste1");
    ZeichenRekorder r(2970);
    liste.zeichnePapier(r, 1);
    QStringList namen;
    // The sub-list names are the texts drawn at x 300 on paper.
    for (const auto& e : r.alle(Art::Text))
        if (e.kasten.x() == 300)
            namen.append(e.text);
    // All six members of G01, the other competition's one included, best first.
    QCOMPARE(namen.mid(0, 6), (QStringList{"Name1006", "Name1005", "Name1004", "Name1003", "Name1002", "Name1001"}));
}

void TstListenAnzeige::totaleDerVorschau_data()
{
    QTest::addColumn<bool>("vorschau");
    QTest::addColumn<QString>("summe");
    // Rows 5 and 7, each totalled by two elements on the same field.
    QTest::newRow("Festprogramm addiert") << false << "24";
    QTest::newRow("Vorschau setzt in der ersten Zeile") << true << "19";
}

void TstListenAnzeige::totaleDerVorschau()
{
    QFETCH(bool, vorschau);
    QFETCH(QString, summe);
    // Static, so the format "Doppelt" is created only once across both data rows in the shared
    // database.
    static bool angelegt = false;
    if (!angelegt) {
        angelegt = true;
        format(m_db.db(), "Schuetzen", "Doppelt");
        for (const char* nr : {"1", "2"})
            element(m_db.db(), "Schuetzen", "Doppelt", nr, "Listenzeile", "Datenfeld aus der Maske",
                    {{"DatenFeldName", "W"}, {"DatenTyp", "Zahl"}, {"TotalBilden", 1}});
        element(m_db.db(), "Schuetzen", "Doppelt", "3", "Listenfuss", "Datenfeld aus der Maske",
                {{"DatenFeldName", "W"}, {"DatenTyp", "Zahl"}, {"TotalBilden", 1}});
    }
    TSFList liste(m_db.db(), m_optionen, m_db.ordner(),
                  vorschau ? TSFList::Variante::Planwerk : TSFList::Variante::Vovazidurarad);
    // RDB$DATABASE has exactly one row, so the union yields the two rows 5 and 7.
    liste.UniQuerySF2().lines() = {"SELECT 5 AS W FROM RDB$DATABASE UNION ALL SELECT 7 FROM RDB$DATABASE ;"};
    liste.ListeAnzeigen("Schuetzen", "", true, 0, "Doppelt");
    ZeichenRekorder r;
    liste.zeichneBildschirm(r, 0);
    // The last text drawn on screen is the footer total.
    QCOMPARE(r.texte().last(), summe);
}

void TstListenAnzeige::vorschauAusSchussdatenbank()
{
    const QString sdb = QDir(m_db.ordner()).filePath(QStringLiteral("sdb.fdb"));
    // A separate shot database with two passes: one of three shots on target 7, one of one shot on
    // target 8.
    DatabaseCreator::createShotDatabase(sdb);
    Database schuesse(sdb);
    schuesse.open();
    schuesse.execute("INSERT INTO Passen (SchuetzeNr, ScheibeNr, Datum, Zeit, AnzahlSchuesse) "
                     "VALUES ('1001', 7, 20240615, 93015, 3)");
    schuesse.execute("INSERT INTO Passen (SchuetzeNr, ScheibeNr, Datum, Zeit, AnzahlSchuesse) "
                     "VALUES ('1002', 8, 20240615, 94000, 2)");
    for (int k = 1; k <= 3; ++k)
        schuesse.execute(QStringLiteral("INSERT INTO Schuesse (SchussNr, SchussWert, Datum, Zeit, ScheibeNr) "
                                        "VALUES (%1, %2, 20240615, 93015, 7)").arg(k).arg(k + 7));
    schuesse.execute("INSERT INTO Schuesse (SchussNr, SchussWert, Datum, Zeit, ScheibeNr) "
                     "VALUES (1, 10, 20240615, 94000, 8)");

    format(m_db.db(), "SchussabrechnungPassen", "Passen");
    element(m_db.db(), "SchussabrechnungPassen", "Passen", "1", "Listenzeile", "Datenfeld aus der Maske",
            {{"DatenFeldName", "SchuetzeNr"}});
    element(m_db.db(), "SchussabrechnungPassen", "Passen", "2", "Unterlistenzeile", "Datenfeld aus der Maske",
            {{"DatenFeldName", "SchussWert"}, {"RandX", 300}, {"DatenTyp", "Zahl"}, {"AnzahlKommastellen", 1}});

    TSFList liste(m_db.db(), m_optionen, m_db.ordner(), TSFList::Variante::Planwerk);
    // The list reads its data from the shot database.
    liste.verbindeDatenMit(schuesse);
    liste.UniQuerySF2().lines() = {"SELECT * FROM SchuetzenPasse ", "ROWS 2 ; "};
    m_dialoge.leeren();
    liste.ListeAnzeigen("SchussabrechnungPassen", "Schuesse", true, 5, "Passen");
    ZeichenRekorder r;
    liste.zeichneBildschirm(r, 0);
    QStringList texte = r.texte();
    // Two pass rows plus the four shots as sub-list rows, each shot shown with one decimal, such
    // as "8.0".
    QCOMPARE(texte.size(), 2 + 4);
    QCOMPARE(texte.filter(QRegularExpression(QStringLiteral("^\\d+\\.0$"))).size(), 4);
    QVERIFY(m_dialoge.fehlerTexte.isEmpty());
}

void TstListenAnzeige::ranglisteOhneAndereStiche_data()
{
    QTest::addColumn<QString>("weiteresFeld");
    QTest::addColumn<QString>("gelesen");
    // The SQL must join only competition 2 unless a field of another competition is shown; a field
    // of the shooter keeps the join.
    QTest::newRow("Format des Stichs") << "" << "FROM SFSchuetzen JOIN Stich2";
    QTest::newRow("Feld eines anderen Stichs") << "Resultat3" << "FROM Standblatt2";
    QTest::newRow("Feld des Schuetzen") << "LizenzNr" << "FROM SFSchuetzen JOIN Stich2";
}

void TstListenAnzeige::ranglisteOhneAndereStiche()
{
    QFETCH(QString, weiteresFeld);
    QFETCH(QString, gelesen);
    // Removes the extra footer element even when a QCOMPARE leaves the slot early, so later rows
    // and slots see the bare format.
    const auto entferne = qScopeGuard([this] {
        m_db.db().execute("DELETE FROM ListElemente WHERE FormatName = 'Rangliste Stich 2' AND ReihenfolgeNr = '999'");
    });
    if (!weiteresFeld.isEmpty())
        element(m_db.db(), "Schuetzen", "Rangliste Stich 2", "999", "Listenfuss", "Datenfeld aus der Maske",
                {{"DatenFeldName", weiteresFeld}});
    TSFList liste(m_db.db(), m_optionen, m_db.ordner());
    zeigeRangliste(liste);
    // The shooters with the one competition where the format shows no other.
    QVERIFY2(liste.UniQuerySF2().sql().contains(gelesen), qPrintable(liste.UniQuerySF2().sql()));
    QCOMPARE(liste.AnzahlListenZeilen(), 300);
}

namespace {

// What a list shows, by block: a row by its number {nr, 0}, a sub-list row
// by its row and number, the footer's figures as {-1, 0} (its date and time
// change as the clock runs). A page's number, the last text on paper before
// the next page or the job's end, belongs to no row.
using Inhalt = QMap<QPair<int, int>, QStringList>;

// Collects the recorded texts by block. Entries that are not text are skipped, and so is a text
// followed by a page break or the end, which is the page number. Footer texts count only when they
// look like a decimal number.
Inhalt inhalt(const ZeichenRekorder& r)
{
    static const QRegularExpression zahl(QStringLiteral("^-?\\d+\\.\\d+$"));
    using Block = ZeichenFlaeche::ListenBlock;
    Inhalt bloecke;
    int zeile = 0;
    for (qsizetype i = 0; i < r.eintraege.size(); ++i) {
        const ZeichenRekorder::Eintrag& e = r.eintraege.at(i);
        const Art danach = i + 1 < r.eintraege.size() ? r.eintraege.at(i + 1).art : Art::Text;
        if (e.art != Art::Text || danach == Art::NeueSeite || danach == Art::Ende)
            continue;
        if (e.block == Block::Zeile)
            bloecke[{zeile = e.blockNr, 0}] << e.text;
        else if (e.block == Block::Unterzeile)
            bloecke[{zeile, e.blockNr}] << e.text;
        else if (e.block == Block::Fuss && zahl.match(e.text).hasMatch())
            bloecke[{-1, 0}] << e.text;
    }
    return bloecke;
}

// Counts only list rows: the key's row is positive and its sub-list number is 0, so the footer key
// {-1, 0} and sub-list keys are left out.
int anzahlZeilen(const Inhalt& inhalt)
{
    int zeilen = 0;
    for (auto it = inhalt.cbegin(); it != inhalt.cend(); ++it)
        zeilen += it.key().first > 0 && it.key().second == 0;
    return zeilen;
}

} // namespace

void TstListenAnzeige::bildschirmBisZumEndeWiePapier_data()
{
    QTest::addColumn<bool>("rangliste");
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<int>("unterzeilen");
    QTest::addColumn<QString>("total");
    // 300 x (0 + 5 + 10 + 15) / 4 francs.
    QTest::newRow("Einzelrangliste mit Gleichstaenden") << true << 300 << 0 << "2250.00";
    // Twenty groups with 119 sub-list rows and no numeric footer.
    QTest::newRow("Gruppen mit Unterlisten") << false << 20 << 119 << "";
}

void TstListenAnzeige::bildschirmBisZumEndeWiePapier()
{
    QFETCH(bool, rangliste);
    QFETCH(int, zeilen);
    QFETCH(int, unterzeilen);
    QFETCH(QString, total);
    TSFList liste(m_db.db(), m_optionen, m_db.ordner());
    m_dialoge.leeren();
    if (rangliste)
        zeigeRangliste(liste);
    else
        zeigeGruppen(liste, "Gruppenrangliste1");
    QCOMPARE(liste.AnzahlListenZeilen(), zeilen);

    // Scrolled down screen by screen, as the display's scroll bar pages: each
    // screen draws only its own rows, with at most one screen's rows around it.
    const int flaeche = listBox(liste)->height();
    const int bildschirm = 400;
    // Drawing uses tenths, with 3.25 tenths per pixel and rows 50 tenths high: 400 x 325 / 100 /
    // 50 + 1 = 27 rows per screen.
    const int zeilenJeBildschirm = 400 * 325 / 100 / 50 + 1;
    Inhalt gesehen;
    for (int roll = 0; roll < flaeche; roll += bildschirm) {
        ZeichenRekorder r;
        // The visible window in tenths: 1300 high, starting at roll x 3.25.
        r.sichtbar = QRect(0, roll * 325 / 100, 3250, bildschirm * 325 / 100);
        liste.zeichneBildschirm(r, roll);
        const Inhalt teil = inhalt(r);
        // At most three screens' worth of rows (81) may be drawn per screen.
        QVERIFY2(anzahlZeilen(teil) <= 3 * zeilenJeBildschirm, qPrintable(QString::number(anzahlZeilen(teil))));
        for (auto it = teil.cbegin(); it != teil.cend(); ++it) {
            // A block drawn on two screens must read the same on both.
            if (gesehen.contains(it.key()))
                QCOMPARE(it.value(), gesehen.value(it.key()));
            gesehen.insert(it.key(), it.value());
        }
    }
    QCOMPARE(anzahlZeilen(gesehen), zeilen);
    // Every key that is neither a list row nor the footer is a sub-list row.
    QCOMPARE(gesehen.size() - zeilen - (total.isEmpty() ? 0 : 1), unterzeilen);
    if (!total.isEmpty())
        QCOMPARE(gesehen.value({-1, 0}), QStringList{total});

    ZeichenRekorder papier(2970);
    // INT_MAX as the page asks for the whole list on paper.
    liste.zeichnePapier(papier, INT_MAX);
    const Inhalt gedruckt = inhalt(papier);
    // Paper and screen must show the same blocks with the same texts.
    QCOMPARE(gesehen.keys(), gedruckt.keys());
    for (auto it = gesehen.cbegin(); it != gesehen.cend(); ++it)
        QVERIFY2(it.value() == gedruckt.value(it.key()),
                 qPrintable(QStringLiteral("%1/%2: %3 | %4")
                                .arg(it.key().first)
                                .arg(it.key().second)
                                .arg(it.value().join(u','), gedruckt.value(it.key()).join(u','))));
    // The display's window scrolled to its end draws through the real widget.
    QScrollArea* rollbereich = liste.anzeige().findChild<QScrollArea*>(QStringLiteral("ScrollBox"));
    // Scrolls to the end and paints the real viewport, which must draw without an "unknown field"
    // error.
    rollbereich->verticalScrollBar()->setValue(rollbereich->verticalScrollBar()->maximum());
    rollbereich->viewport()->grab();
    QVERIFY(rollbereich->verticalScrollBar()->value() > 0);
    QVERIFY(m_dialoge.fehlerTexte.filter(QStringLiteral("Unbekanntes Feld")).isEmpty());
}

// Creates the application object that the widget slots need.
QTEST_MAIN(TstListenAnzeige)
#include "tst_listen_anzeige.moc"
