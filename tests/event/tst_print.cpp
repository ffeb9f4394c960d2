// The print engine on a real event database: which format a call chooses and
// in which orientation, how records are drawn on a card (the differences
// from lists and every special text command), shot columns and pictures,
// label sheets, and what reaches a PDF file.
#include "DruckTestHilfen.h"
#include "SkriptDialoge.h"
#include "registrierung/TSFPrint.h"
#include "TestDatenbank.h"

#include "anmeldung/AbloesenBuchung.h"

#include "db/SqlQuery.h"
#include "ui/DruckZiel.h"

#include <QPrinter>
#include <QtTest>

using namespace DruckTest;
using Art = ZeichenRekorder::Art;

namespace {

// Mask name used by every format here except the "Vereine" format in formatWahl, which checks that
// flags of other masks are ignored.
const QString maske = QStringLiteral("Schuetzen");
// Format name used by druckeElement and by most single-card tests.
const QString karte = QStringLiteral("Karte");

// Where and how a text was drawn, as "text @x,y".
QString ort(const ZeichenRekorder::Eintrag& e)
{
    // Uses only the top-left corner of the box, so tests can pin exact positions without caring
    // about width and height.
    return QStringLiteral("%1 @%2,%3").arg(e.text).arg(e.kasten.x()).arg(e.kasten.y());
}

// Keeps drawing order and drops texts that were drawn empty, so the expected lists name only real
// output.
QStringList orte(const ZeichenRekorder& rekorder)
{
    QStringList liste;
    for (const ZeichenRekorder::Eintrag& e : rekorder.alle(Art::Text))
        if (!e.text.isEmpty())
            liste.append(ort(e));
    return liste;
}

// Solid circles of one line width, as half the box width; the picture tests use width 2 for target
// rings and the tested shot width for hits, and dashed circles are never counted.
QList<int> kreisRadien(const ZeichenRekorder& rekorder, int dicke)
{
    QList<int> radien;
    for (const ZeichenRekorder::Eintrag& e : rekorder.alle(Art::Ellipse))
        if (e.dicke == dicke && !e.gestrichelt)
            radien.append(e.kasten.width() / 2);
    return radien;
}

} // namespace

// The database is built once for the whole class, while init rebuilds the engine, printer, dialogs
// and recorder, so each test starts with an empty drawing log and no error messages.
class TstPrint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void formatWahl_data();
    void formatWahl();
    void aktivSchalterWechselt();
    void querformat_data();
    void querformat();
    void ohneFormatBleibenRaender();
    void alternativerDrucker_data();
    void alternativerDrucker();
    void elementRegeln_data();
    void elementRegeln();
    void wartenderText();
    void senkrechteElemente();
    void barcodeText_data();
    void barcodeText();
    void waffeOPFS_data();
    void waffeOPFS();
    void passenListe_data();
    void passenListe();
    void gruppe_data();
    void gruppe();
    void schussbild10m_data();
    void schussbild10m();
    void schussbild300mTabelle_data();
    void schussbild300mTabelle();
    void einzelschussKolonne();
    void ohneStichKeinSchussbild();
    void etiketten_data();
    void etiketten();
    void etikettenOhneFormat();
    void fehlendeGrafikBeendetDruck();
    void pdfKastenOhneBreite();
    void gelieferteKarteZeigtAbloeseUndScheibe();

private:
    // The shooter "1" (and "2") as the record of the next print.
    void waehle(const QString& where = QStringLiteral("WHERE Nr = '1'"));
    // A format "Karte" whose only element is given, printed for shooter 1.
    void druckeElement(const QVariantMap& element);
    // Shortcut to the shared database that the helper functions write into.
    Database& db() { return m_db->db(); }

    // Created in initTestCase only; its tables are emptied by init, not recreated.
    std::unique_ptr<TestDatenbank> m_db;
    // Its fehlerTexte are what the tests read to see which errors were reported; a new instance
    // per test keeps earlier messages out.
    std::unique_ptr<SkriptDialoge> m_dialoge;
    // A real QPrinter: tests read its page orientation after a job, and pdfKastenOhneBreite
    // switches it to PDF output.
    std::unique_ptr<QPrinter> m_drucker;
    // The engine under test, bound to the shared database, the printer and the database folder.
    std::unique_ptr<TSFPrint> m_print;
    // Built with 2970, as in gelieferteKarteZeigtAbloeseUndScheibe; it receives every drawing call
    // while attached.
    std::unique_ptr<ZeichenRekorder> m_rekorder;
};

void TstPrint::initTestCase()
{
    // Only here, so all tests share one database file and folder.
    m_db = std::make_unique<TestDatenbank>();
}

void TstPrint::init()
{
    // Clears formats, elements, shooters, results, single shots, group members and competition
    // definitions, so each test sees only what it inserts itself.
    for (const char* tabelle : {"PrintDefinitionen", "PrintElemente", "SFSchuetzen", "Resultate", "EinzelSchuesse",
                                "GruppenSchuetzen", "StichDefinitionen"})
        db().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabelle)));
    schuetze(db(), "1", "Muster", "Hans");
    schuetze(db(), "2", "Zeller", "Eva");
    // Shooter 1 is the record for most tests; Dame and GesamtResultat feed the checkbox and
    // decimal rows of elementRegeln (87.5 with two decimals gives "87.50").
    db().execute("UPDATE SFSchuetzen SET Dame = 1, GesamtResultat = 87.5 WHERE Nr = '1'");
    m_dialoge = std::make_unique<SkriptDialoge>();
    m_drucker = std::make_unique<QPrinter>();
    m_print = std::make_unique<TSFPrint>(db(), *m_drucker, m_db->ordner());
    m_rekorder = std::make_unique<ZeichenRekorder>(2970);
    // Attached after construction, so every job of this test draws into the recorder instead of
    // onto paper.
    m_print->zeichneAuf(m_rekorder.get());
}

void TstPrint::waehle(const QString& where)
{
    // The engine prints the records of this query, so it must be opened before PrintNormal or
    // PrintEtiketten.
    SqlQuery& satz = m_print->UniQuerySF2();
    // The where clause is glued in front of the ORDER BY, so label tests can pass any condition
    // and still get records sorted by number.
    satz.lines() = {QStringLiteral("SELECT * FROM Standblatt "), where + QStringLiteral(" ORDER BY Nr ;")};
    satz.open();
}

void TstPrint::druckeElement(const QVariantMap& element)
{
    // A format row must exist first, or printing "Karte" would fall back to "Normal drucken".
    format(db(), maske, karte);
    QVariantMap spalten = element;
    // ElementArt is passed as its own argument, so it is removed; every remaining key becomes a
    // column of element "1".
    const QString art = spalten.take(QStringLiteral("ElementArt")).toString();
    DruckTest::element(db(), maske, karte, "1", art, spalten);
    waehle();
    // Spezial 1 selects the format by its name.
    QVERIFY(m_print->PrintNormal(maske, 1, karte, false));
}

void TstPrint::formatWahl_data()
{
    // 1 takes wahl as a format name; 0 takes it as the name of a flag column such as AktivPrint.
    QTest::addColumn<int>("spezial");
    QTest::addColumn<QString>("wahl");
    QTest::addColumn<QString>("titel");
    QTest::newRow("nach Name") << 1 << "Spezialkarte" << "Spezialkarte";
    QTest::newRow("aktiv für Druck") << 0 << "AktivPrint" << "Standblatt";
    QTest::newRow("aktiv für Spezialdruck") << 0 << "AktivSpezPrint" << "Spezialkarte";
    // No Schuetzen format carries AktivEtikPrint, so the choice falls back to "Normal drucken".
    QTest::newRow("keines aktiv für Etiketten") << 0 << "AktivEtikPrint" << "Normal drucken";
    // An unknown name also falls back to "Normal drucken", whose elements exist here even without
    // a format row.
    QTest::newRow("unbekannter Name") << 1 << "Gibt es nicht" << "Normal drucken";
}

void TstPrint::formatWahl()
{
    QFETCH(int, spezial);
    QFETCH(QString, wahl);
    QFETCH(QString, titel);
    format(db(), maske, "Standblatt", {{"AktivPrint", 1}});
    format(db(), maske, "Spezialkarte", {{"AktivPrint", 0}, {"AktivSpezPrint", 1}});
    // The same flag in another mask does not count.
    format(db(), "Vereine", "Vereinskarte", {{"AktivEtikPrint", 1}});
    // Each format prints its own name as its only text, so the visible text shows which one was
    // chosen.
    for (const QString& name : {QStringLiteral("Standblatt"), QStringLiteral("Spezialkarte"),
                                QStringLiteral("Normal drucken")})
        element(db(), maske, name, "1", "Fixer Text", {{"Fixtext", name}});
    waehle();
    QVERIFY(m_print->PrintNormal(maske, spezial, wahl, false));
    // The job title at Beginn is the chosen format's name, and Ende closes the job.
    QCOMPARE(m_rekorder->eintraege.first().art, Art::Beginn);
    QCOMPARE(m_rekorder->eintraege.first().text, titel);
    QCOMPARE(m_rekorder->eintraege.last().art, Art::Ende);
    QCOMPARE(sichtbareTexte(*m_rekorder), QStringList{titel});
    QCOMPARE(m_print->FormatName(), titel);
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
}

void TstPrint::aktivSchalterWechselt()
{
    // "Alt" starts as the active format and prints "alt"; after the reset only "Neu" carries the
    // flag.
    format(db(), maske, "Alt", {{"AktivPrint", 1}});
    element(db(), maske, "Alt", "1", "Fixer Text", {{"Fixtext", "alt"}});
    // Saved as active by the format editor: the other formats of the mask lose the flag first.
    db().execute("UPDATE PrintDefinitionen SET AktivPrint = 0 WHERE MaskenName = 'Schuetzen'");
    format(db(), maske, "Neu", {{"AktivPrint", 1}});
    element(db(), maske, "Neu", "1", "Fixer Text", {{"Fixtext", "neu"}});
    waehle();
    QVERIFY(m_print->PrintNormal(maske, 0, "AktivPrint", false));
    QCOMPARE(sichtbareTexte(*m_rekorder), QStringList{"neu"});
}

void TstPrint::querformat_data()
{
    // The stored Querformat of the format, where NULL means no setting.
    QTest::addColumn<QVariant>("gespeichert");
    QTest::addColumn<bool>("aufruf");
    QTest::addColumn<bool>("quer");
    // Only a NULL setting lets the orientation passed to PrintNormal decide; a stored 0 or 1
    // overrides it either way.
    QTest::newRow("NULL: hoch wie der Aufruf") << QVariant() << false << false;
    QTest::newRow("NULL: quer wie der Aufruf") << QVariant() << true << true;
    QTest::newRow("1 gilt gegen den Aufruf") << QVariant(1) << false << true;
    QTest::newRow("0 gilt gegen den Aufruf") << QVariant(0) << true << false;
}

void TstPrint::querformat()
{
    QFETCH(QVariant, gespeichert);
    QFETCH(bool, aufruf);
    QFETCH(bool, quer);
    format(db(), maske, karte, {{"Querformat", gespeichert}});
    waehle();
    QVERIFY(m_print->PrintNormal(maske, 1, karte, aufruf));
    // Read from the printer after the job, where the engine left its page layout.
    QCOMPARE(m_drucker->pageLayout().orientation(), quer ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void TstPrint::ohneFormatBleibenRaender()
{
    // This format has no elements; printing it only sets margins 100/200 and font factor 2.0 on
    // the engine.
    format(db(), maske, karte, {{"LinkerRand", 100}, {"ObererRand", 200}, {"BasisSchriftGroesse", 2.0}});
    // Elements under "Normal drucken" are what a missing format falls back to.
    element(db(), maske, "Normal drucken", "1", "Fixer Text", {{"Fixtext", "Ersatz"}, {"RandX", 10}, {"RandY", 20}});
    waehle();
    QVERIFY(m_print->PrintNormal(maske, 1, karte, false));
    // Cleared so the lookup below finds only the second job's text.
    m_rekorder->eintraege.clear();
    QVERIFY(m_print->PrintNormal(maske, 1, "Fehlt", false));
    const ZeichenRekorder::Eintrag ersatz = text(*m_rekorder, "Ersatz");
    // The fallback keeps the margins of the earlier job: 100 + 10 = 110 and 200 + 20 = 220.
    QCOMPARE(ersatz.kasten.topLeft(), QPoint(110, 220));
    QCOMPARE(ersatz.schrift.faktor, 2.0);
}

void TstPrint::alternativerDrucker_data()
{
    QTest::addColumn<QString>("gewuenscht");
    QTest::addColumn<QString>("erwartet");
    // An empty request gives an empty name; an installed printer is kept; an unknown one gives the
    // default passed last, here "Büro".
    QTest::newRow("keiner verlangt") << "" << "";
    QTest::newRow("installiert") << "Etiketten" << "Etiketten";
    QTest::newRow("nicht installiert: Standarddrucker") << "Fehlt" << "Büro";
}

void TstPrint::alternativerDrucker()
{
    QFETCH(QString, gewuenscht);
    QFETCH(QString, erwartet);
    QCOMPARE(::alternativerDrucker(gewuenscht, {"Büro", "Etiketten"}, "Büro"), erwartet);
}

void TstPrint::elementRegeln_data()
{
    QTest::addColumn<QVariantMap>("element");
    QTest::addColumn<QStringList>("texte");
    const QString feld = QStringLiteral("Datenfeld aus der Maske");
    QTest::newRow("Datenfeld zeigt den Wert") << QVariantMap{{"ElementArt", feld}, {"DatenFeldName", "Name"}}
                                              << QStringList{"Muster"};
    QTest::newRow("Datenfeld mit Fixtext zeigt den Fixtext")
        << QVariantMap{{"ElementArt", feld}, {"DatenFeldName", "Name"}, {"Fixtext", "Herr"}} << QStringList{"Herr"};
    // A NULL field value hides the element entirely, even though it has a fixed text.
    QTest::newRow("NULL zeigt nichts") << QVariantMap{{"ElementArt", feld}, {"DatenFeldName", "Bemerkungen"},
                                                      {"Fixtext", "Bemerkt"}}
                                       << QStringList{};
    // Numbers are formatted with the stored number of decimals, and their fixed text is not used.
    QTest::newRow("Zahl mit Kommastellen")
        << QVariantMap{{"ElementArt", feld}, {"DatenFeldName", "GesamtResultat"}, {"DatenTyp", "Zahl"},
                       {"AnzahlKommastellen", 2}, {"Fixtext", "nie"}}
        << QStringList{"87.50"};
    QTest::newRow("Checkbox ja zeigt den Fixtext")
        << QVariantMap{{"ElementArt", feld}, {"DatenFeldName", "Dame"}, {"DatenTyp", "Checkbox"}, {"Fixtext", "D"}}
        << QStringList{"D"};
    // Altersrang is not set for shooter 1, so the unchecked box prints nothing.
    QTest::newRow("Checkbox nein zeigt nichts")
        << QVariantMap{{"ElementArt", feld}, {"DatenFeldName", "Altersrang"}, {"DatenTyp", "Checkbox"},
                       {"Fixtext", "D"}}
        << QStringList{};
    // "&" prints the engine's ZusatzText, which elementRegeln sets before printing.
    QTest::newRow("& ist der Zusatztext") << QVariantMap{{"ElementArt", "Fixer Text"}, {"Fixtext", "&"}}
                                          << QStringList{"Gruppe Adler"};
    // elementRegeln gives competition 1 three doubles of "Programm", so the count is 3; the single
    // "Feld" result belongs to competition 2.
    QTest::newRow("&AnzahlPassen1 zählt die Passen")
        << QVariantMap{{"ElementArt", feld}, {"DatenFeldName", "Nr"}, {"Fixtext", "&AnzahlPassen1"}}
        << QStringList{"3"};
    QTest::newRow("&AnzahlPassen2 als fixer Text für die Nummer im Feldnamen")
        << QVariantMap{{"ElementArt", "Fixer Text"}, {"DatenFeldName", "1"}, {"Fixtext", "&AnzahlPassen2"}}
        << QStringList{"1"};
    // The named competition has no definition, so the command is drawn as plain text.
    QTest::newRow("ein Befehl ohne Ergebnis bleibt Text")
        << QVariantMap{{"ElementArt", "Fixer Text"}, {"DatenFeldName", "300m"}, {"Fixtext", "&Schussbild Stich"}}
        << QStringList{"&Schussbild Stich"};
    QTest::newRow("unbekannter Befehl bleibt Text") << QVariantMap{{"ElementArt", "Fixer Text"}, {"Fixtext", "&Titel1"}}
                                                    << QStringList{"&Titel1"};
    QTest::newRow("Jahr") << QVariantMap{{"ElementArt", "Aktuelles Jahr"}}
                          << QStringList{QString::number(QDate::currentDate().year())};
    // On a card this element draws nothing.
    QTest::newRow("Fortlaufende Nr gibt es nur in Listen") << QVariantMap{{"ElementArt", "Fortlaufende Nr"}}
                                                           << QStringList{};
}

void TstPrint::elementRegeln()
{
    QFETCH(QVariantMap, element);
    QFETCH(QStringList, texte);
    // Results are inserted before each row, because init emptied the Resultate table.
    for (int doppel = 1; doppel <= 3; ++doppel)
        resultat(db(), "1", "Programm", 1, doppel, 90);
    resultat(db(), "1", "Feld", 2, 1, 70);
    // A public member that the "&" command reads while printing.
    m_print->ZusatzText = QStringLiteral("Gruppe Adler");
    druckeElement(element);
    QCOMPARE(sichtbareTexte(*m_rekorder), texte);
}

void TstPrint::wartenderText()
{
    format(db(), maske, karte);
    // Zusammenhaengen holds this text back and joins it to the next output.
    element(db(), maske, karte, "1", "Fixer Text", {{"Fixtext", "Nr "}, {"Zusammenhaengen", 1}});
    // A NULL value leaves the waiting text for the next element.
    element(db(), maske, karte, "2", "Datenfeld aus der Maske", {{"DatenFeldName", "Bemerkungen"}});
    element(db(), maske, karte, "3", "Aktuelles Datum", {{"Fixtext", "vom "}, {"Zusammenhaengen", 1}});
    // Only this element draws, at its own position, with all waiting texts in front of its value.
    element(db(), maske, karte, "4", "Datenfeld aus der Maske", {{"DatenFeldName", "Nr"}, {"RandX", 300}});
    waehle();
    QVERIFY(m_print->PrintNormal(maske, 1, karte, false));
    // A single drawn text proves that neither the NULL field nor the date element used up or drew
    // the waiting text on its own.
    QCOMPARE(orte(*m_rekorder), QStringList{"Nr vom 1 @300,0"});
}

void TstPrint::senkrechteElemente()
{
    format(db(), maske, karte, {{"LinkerRand", 100}, {"ObererRand", 200}});
    // Two copies of each element, each 100 by 40, spaced 20 apart, starting 10/20 from the
    // margins.
    const QVariantMap senkrecht{{"Horizontal", 0}, {"AnzahlElemente", 2}, {"Laenge", 100}, {"Hoehe", 40},
                                {"Abstand", 20},   {"RandX", 10},        {"RandY", 20}};
    QVariantMap text = senkrecht;
    text.insert("Fixtext", "abwärts");
    element(db(), maske, karte, "1", "Fixer Text", text);
    element(db(), maske, karte, "2", "Rechteck", senkrecht);
    waehle();
    QVERIFY(m_print->PrintNormal(maske, 1, karte, false));
    // Texts repeat to the right and run downwards; other kinds follow their direction.
    const auto texte = m_rekorder->alle(Art::Text);
    QCOMPARE(texte.size(), 2);
    // The first copy starts at the margins plus the offsets: 100 + 10 = 110, 200 + 20 = 220.
    QCOMPARE(texte.at(0).kasten, QRect(110, 220, 100, 40));
    // The second text moves right by length plus gap: 110 + 100 + 20 = 230.
    QCOMPARE(texte.at(1).kasten, QRect(230, 220, 100, 40));
    QCOMPARE(texte.at(0).textArt.drehung, 90);
    const auto rechtecke = m_rekorder->alle(Art::Rechteck);
    // The second rectangle moves down by height plus gap instead: 220 + 40 + 20 = 280.
    QCOMPARE(rechtecke.at(1).kasten, QRect(110, 280, 100, 40));
}

void TstPrint::barcodeText_data()
{
    QTest::addColumn<QVariantMap>("element");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fehler");
    // With a field name the field value is encoded ("L1") and the fixed text "X" is ignored.
    QTest::newRow("aus dem Datenfeld") << QVariantMap{{"DatenFeldName", "LizenzNr"}, {"Fixtext", "X"}} << "L1" << false;
    QTest::newRow("ohne Feldname der Fixtext") << QVariantMap{{"Fixtext", "ABC123"}} << "ABC123" << false;
    // A NULL value produces no recorded Barcode entry but one reported error.
    QTest::newRow("NULL wird gezeichnet und gemeldet") << QVariantMap{{"DatenFeldName", "Bemerkungen"}} << "" << true;
}

void TstPrint::barcodeText()
{
    QFETCH(QVariantMap, element);
    QFETCH(QString, text);
    QFETCH(bool, fehler);
    element.insert("ElementArt", "Barcode");
    // Barcode elements get a fixed size here so each row differs only in text source.
    element.insert("Laenge", 600);
    element.insert("Hoehe", 150);
    druckeElement(element);
    const auto codes = m_rekorder->alle(Art::Barcode);
    QCOMPARE(codes.size(), fehler ? 0 : 1);
    if (!fehler)
        QCOMPARE(codes.first().text, text);
    QCOMPARE(!m_dialoge->fehlerTexte.isEmpty(), fehler);
}

void TstPrint::waffeOPFS_data()
{
    QTest::addColumn<QString>("waffe");
    QTest::addColumn<int>("y");
    // The cross moves 60 below RandY 500 for "Kar" and "MQ", 30 for "57", and stays at 500 for
    // other weapons.
    QTest::newRow("Karabiner 6 mm tiefer") << "Kar" << 560;
    QTest::newRow("MQ 6 mm tiefer") << "MQ" << 560;
    QTest::newRow("57 3 mm tiefer") << "57" << 530;
    QTest::newRow("andere Waffe am Platz") << "Stgw-90" << 500;
}

void TstPrint::waffeOPFS()
{
    QFETCH(QString, waffe);
    QFETCH(int, y);
    // Both shooters get the same weapon in their Obligatorisch result, so both labels move by the
    // same amount.
    resultat(db(), "1", "Obligatorisch", 1, 1, 80, {{"WaffenName", waffe}});
    resultat(db(), "2", "Obligatorisch", 1, 1, 80, {{"WaffenName", waffe}});
    // One column, two rows, 1000 high: the second label lies exactly 1000 below the first.
    format(db(), maske, "Etik", {{"EtikKolonnen", 1}, {"EtikZeilen", 2}, {"EtikHoehe", 1000}});
    element(db(), maske, "Etik", "1", "Datenfeld aus der Maske",
            {{"DatenFeldName", "Waffe1"}, {"Fixtext", "&WaffeOPFS"}, {"RandY", 500}});
    waehle(QStringLiteral("WHERE Nr IN ('1', '2')"));
    // Spezial 1 selects the label format by its name "Etik".
    QVERIFY(m_print->PrintEtiketten(maske, 1, "Etik"));
    // Each label moves its cross once; the element itself stays where it was.
    QCOMPARE(orte(*m_rekorder),
             (QStringList{QStringLiteral("X @0,%1").arg(y), QStringLiteral("X @0,%1").arg(1000 + y)}));
}

void TstPrint::passenListe_data()
{
    QTest::addColumn<QString>("befehl");
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("passen");
    QTest::addColumn<QStringList>("texte");
    // Values 100, 99 and 97.5 print best first, and 97.5 rounds half to even, giving 98; each
    // value carries a leading space.
    QTest::newRow("erster Block, beste zuerst, halbe zur geraden Zahl")
        << "&PassenListe1a" << 1 << 3 << QStringList{" 100 99 98"};
    // Block 2 starts at pass 31 of competition 1: with 32 passes it holds 101 - 31 = 70 and 101 -
    // 32 = 69.
    QTest::newRow("zweiter Block ab Passe 31") << "&PassenListe1a" << 2 << 32 << QStringList{" 70 69"};
    // With 30 passes block 2 is empty, and the element prints nothing at all, not even the shooter
    // number.
    QTest::newRow("leerer Block zeigt auch den Wert nicht") << "&PassenListe1a" << 2 << 30 << QStringList{};
    QTest::newRow("Block 4 gibt es nicht") << "&PassenListe1a" << 4 << 100 << QStringList{};
    // Competition 2 uses blocks of 24, so pass 25 (101 - 25 = 76) is the only one in block 2.
    QTest::newRow("Stich 2 zweiter Block ab Passe 25") << "&PassenListe2a" << 2 << 25 << QStringList{" 76"};
}

void TstPrint::passenListe()
{
    QFETCH(QString, befehl);
    QFETCH(int, block);
    QFETCH(int, passen);
    QFETCH(QStringList, texte);
    // The command's suffix names the competition whose passes are inserted.
    const int stichNr = befehl.endsWith("1a") ? 1 : 2;
    for (int doppel = 1; doppel <= passen; ++doppel)
        resultat(db(), "1", "Passen", stichNr, doppel, doppel == 3 ? 97.5 : 101.0 - doppel);
    // Another shooter's passes and another competition do not count.
    resultat(db(), "2", "Passen", stichNr, 1, 100);
    resultat(db(), "1", "Anderer", 3, 1, 100);
    // The block number travels in LinienDicke.
    druckeElement({{"ElementArt", "Datenfeld aus der Maske"}, {"DatenFeldName", "Nr"}, {"Fixtext", befehl},
                   {"LinienDicke", block}, {"Laenge", 1800}});
    QCOMPARE(sichtbareTexte(*m_rekorder), texte);
}

void TstPrint::gruppe_data()
{
    QTest::addColumn<bool>("inGruppe");
    QTest::addColumn<QString>("text");
    QTest::newRow("mit Gruppe ihr Name") << true << "Adler";
    QTest::newRow("ohne Gruppe ein Leerzeichen statt des Befehls") << false << " ";
}

void TstPrint::gruppe()
{
    QFETCH(bool, inGruppe);
    QFETCH(QString, text);
    // This row links shooter 1 to the group "Adler".
    if (inGruppe)
        zeile(db(), "GruppenSchuetzen", {{"GruppenNameGS", "Adler"}, {"GruppenArtGS", "Gruppe"},
                                         {"VereinOrtGS", "Aarau"}, {"VereinNameGS", "Feldschützen"},
                                         {"SchuetzeNrGS", "1"}});
    druckeElement({{"ElementArt", "Datenfeld aus der Maske"}, {"DatenFeldName", "Nr"}, {"Fixtext", "&Gruppe"}});
    // All drawn texts are compared, so the single space that replaces the command in the row
    // without a group is checked too.
    QCOMPARE(m_rekorder->texte(), QStringList{text});
}

void TstPrint::schussbild10m_data()
{
    QTest::addColumn<QString>("distanz");
    QTest::addColumn<double>("weitesterSchuss");
    QTest::addColumn<QList<int>>("ringe");
    QTest::addColumn<int>("schussRadius");
    QTest::addColumn<int>("schussDicke");
    // Enlarged rings are 240 apart (744 - 504), normal rings 80 apart (728 - 648); shot circles
    // grow from 69 to 216 and from width 8 to 10.
    QTest::newRow("alle innerhalb 7.5: vergrössert, 4 Ringe")
        << "10 m G" << 7.5 << QList<int>{744, 504, 264, 24} << 216 << 10;
    QTest::newRow("einer weiter aussen: normal, 10 Ringe")
        << "10 m G" << 7.6 << QList<int>{728, 648, 568, 488, 408, 328, 248, 168, 88, 8} << 69 << 8;
    // The air pistol enlarges while all shots lie within 25, drawing three rings 240 apart.
    QTest::newRow("Luftpistole alle innerhalb 25: vergrössert, 3 Ringe")
        << "10 m P" << 25.0 << QList<int>{652, 412, 172} << 68 << 10;
    QTest::newRow("Luftpistole einer weiter aussen: normal, 10 Ringe")
        << "10 m P" << 25.1 << QList<int>{778, 698, 618, 538, 458, 378, 298, 218, 138, 58} << 21 << 8;
}

void TstPrint::schussbild10m()
{
    QFETCH(QString, distanz);
    QFETCH(double, weitesterSchuss);
    QFETCH(QList<int>, ringe);
    QFETCH(int, schussRadius);
    QFETCH(int, schussDicke);
    // A MaxSchussWert is set; ohneStichKeinSchussbild shows that without one nothing is drawn.
    zeile(db(), "StichDefinitionen", {{"StichName", "Luftgewehr"}, {"StichNr", 1}, {"Distanz", distanz},
                                      {"ScheibenBild", "A10"}, {"MaxSchussWert", 10.9}});
    // Shots 1 to 8 are worth 9.6 to 10.3; shot 5 lies at (0, 500) and the others at (100, 0); only
    // shot 4 uses the tested distance, all others 2.0.
    for (int nr = 1; nr <= 8; ++nr)
        schuss(db(), "1", "Luftgewehr", nr, 9.5 + nr / 10.0, nr == 5 ? 0.0 : 100.0, nr == 5 ? 500.0 : 0.0,
               nr == 4 ? weitesterSchuss : 2.0);
    // A shot without position is left out; so are the shots of a further double.
    db().execute("UPDATE EinzelSchuesse SET X = NULL WHERE SchussNr = 6");
    // Shot 3 of double 2 is worth 5.0, and no 5.0 may appear in the table.
    schuss(db(), "1", "Luftgewehr", 3, 5.0, 100.0, 100.0, 1.0, 2);
    format(db(), maske, karte);
    // Element 1 names the competition for the picture; its position (100, 50) is added to the
    // picture's own.
    element(db(), maske, karte, "1", "Fixer Text",
            {{"Fixtext", "&Schussbild Stich"}, {"DatenFeldName", "Luftgewehr"}, {"RandX", 100}, {"RandY", 50},
             {"Laenge", 0}});
    // LinienDicke 3 is the first shot and AnzahlElemente 7 the last shot taken into the picture
    // and the table.
    element(db(), maske, karte, "2", "Datenfeld aus der Maske",
            {{"DatenFeldName", "Nr"}, {"Fixtext", "&Schussbild 10m"}, {"RandX", 1000}, {"RandY", 1000},
             {"LinienDicke", 3}, {"AnzahlElemente", 7}, {"Laenge", 0}});
    waehle();
    QVERIFY(m_print->PrintNormal(maske, 1, karte, false));

    QCOMPARE(kreisRadien(*m_rekorder, 2), ringe);
    // Shots 3 to 7 without 6, numbered from the first one shown.
    const auto treffer = kreisRadien(*m_rekorder, schussDicke);
    // Shots 3, 4, 5 and 7 remain once shot 6, which has no position, is dropped.
    QCOMPARE(treffer.size(), 4);
    QCOMPARE(treffer.first(), schussRadius);
    const QStringList texte = sichtbareTexte(*m_rekorder);
    const QStringList tabelle = texte.mid(texte.indexOf("Schuss"), 15);
    QCOMPARE(texte.mid(1, 4), (QStringList{"3", "4", "5", "6"}));
    // Shot 7 is listed as number 6 with value 10.2; shot 5 at (0, 500) points to "12" and the
    // shots at (100, 0) point to "  3".
    QCOMPARE(tabelle, (QStringList{"Schuss", "Wert", "Uhr", "3", "9.8", "  3", "4", "9.9", "  3", "5", "10.0", "12",
                                   "6", "10.2", "  3"}));
    // The table stands beside the picture: both element positions added.
    QCOMPARE(text(*m_rekorder, "Schuss").kasten.topLeft(), QPoint(1100 + 90, 1050));
    QVERIFY(text(*m_rekorder, "Schuss").schrift.fett);
    // Shot 5 stands on the third data row: 30 per row plus 10 below the header row at 1050.
    QCOMPARE(text(*m_rekorder, "12").kasten.topLeft(), QPoint(1100 + 220, 1050 + 3 * 30 + 10));
}

void TstPrint::schussbild300mTabelle_data()
{
    QTest::addColumn<double>("weitesterSchuss");
    QTest::addColumn<QList<int>>("ringe");
    QTest::addColumn<int>("schussDicke");
    // The scale of 1600 takes a shot at R 0.15 to 240 exactly.
    QTest::newRow("keiner über 240: vergrössert") << 0.15 << QList<int>{720, 480, 240} << 10;
    // Normal rings are 80 apart; the enlarged picture keeps three rings 240 apart.
    QTest::newRow("einer über 240: normal")
        << 0.151 << QList<int>{800, 720, 640, 560, 480, 400, 320, 240, 160, 80} << 8;
}

void TstPrint::schussbild300mTabelle()
{
    QFETCH(double, weitesterSchuss);
    QFETCH(QList<int>, ringe);
    QFETCH(int, schussDicke);
    zeile(db(), "StichDefinitionen", {{"StichName", "Feld"}, {"StichNr", 2}, {"Distanz", "300 m"},
                                      {"ScheibenBild", "B"}, {"MaxSchussWert", 10.0}});
    // Odd shots are worth 9.5 and even shots 8.0; shot 45 lies in the center, and only shot 1 uses
    // the tested distance.
    for (int nr = 1; nr <= 45; ++nr)
        schuss(db(), "1", "Feld", nr, nr % 2 ? 9.5 : 8.0, nr == 45 ? 0.0 : 0.01, 0.0,
               nr == 45 ? 0.0 : (nr == 1 ? weitesterSchuss : 0.01));
    format(db(), maske, karte);
    element(db(), maske, karte, "1", "Fixer Text",
            {{"Fixtext", "&Schussbild 300m Stich"}, {"DatenFeldName", "Feld"}, {"Laenge", 0}});
    element(db(), maske, karte, "2", "Datenfeld aus der Maske",
            {{"DatenFeldName", "Nr"}, {"Fixtext", "&Schussbild 300m"}, {"RandX", 1000}, {"RandY", 1000},
             {"LinienDicke", 1}, {"AnzahlElemente", 60}, {"Laenge", 0}});
    waehle();
    QVERIFY(m_print->PrintNormal(maske, 1, karte, false));
    QCOMPARE(kreisRadien(*m_rekorder, 2), ringe);
    QCOMPARE(kreisRadien(*m_rekorder, schussDicke).size(), 45);
    const QStringList texte = orte(*m_rekorder);
    // Three table columns at x 100, 500 and 900, with headers at y 2000.
    QCOMPARE(texte.filter(QRegularExpression("^Schuss @")).size(), 3);
    QVERIFY(texte.contains("Schuss @100,2000"));
    QVERIFY(texte.contains("Schuss @500,2000"));
    QVERIFY(texte.contains("Schuss @900,2000"));
    // Twenty shots per column, 30 apart: shot 20 is at 2050 + 19 * 30 = 2620, and shot 21 opens
    // the second column.
    QVERIFY(texte.contains("20 @100,2620"));
    QVERIFY(texte.contains("21 @500,2050"));
    // Shot 45 is the fifth in the third column: 2050 + 4 * 30 = 2170, and the same row carries
    // "Zentrum" at x 1050.
    QVERIFY(texte.contains("45 @900,2170"));
    QVERIFY(texte.contains("Zentrum @1050,2170"));
    // Values without decimals, halves to the even number.
    QVERIFY(texte.contains("10 @170,2050"));
    // 9.5 rounds half to even, giving 10, and 8.0 prints as 8.
    QVERIFY(texte.contains("8 @170,2080"));
}

void TstPrint::einzelschussKolonne()
{
    zeile(db(), "StichDefinitionen", {{"StichName", "Luftgewehr"}, {"StichNr", 1}, {"Distanz", "10 m G"},
                                      {"ScheibenBild", "A10"}, {"MaxSchussWert", 10.9}});
    // These shots have no position at all, yet they are still listed.
    for (int nr = 1; nr <= 5; ++nr)
        schuss(db(), "1", "Luftgewehr", nr, 10.0 + nr / 10.0, QVariant(), QVariant(), QVariant());
    format(db(), maske, karte);
    element(db(), maske, karte, "1", "Fixer Text",
            {{"Fixtext", "&Einzelschüsse Stich"}, {"DatenFeldName", "Luftgewehr"}, {"Laenge", 0}});
    element(db(), maske, karte, "2", "Datenfeld aus der Maske",
            {{"DatenFeldName", "Nr"}, {"Fixtext", "&Einzelschüsse"}, {"RandX", 500}, {"RandY", 600},
             {"LinienDicke", 2}, {"AnzahlElemente", 4}});
    waehle();
    QVERIFY(m_print->PrintNormal(maske, 1, karte, false));
    // The element itself prints nothing, not even the shooter number.
    QCOMPARE(orte(*m_rekorder), (QStringList{"&Einzelschüsse Stich @0,0", "10.2 @500,600", "10.3 @500,640",
                                             "10.4 @500,680"}));
    QCOMPARE(text(*m_rekorder, "10.2").textArt.ausrichtung, Qt::AlignRight);
}

void TstPrint::ohneStichKeinSchussbild()
{
    // No MaxSchussWert is given, which is the case under test.
    zeile(db(), "StichDefinitionen", {{"StichName", "Luftgewehr"}, {"StichNr", 1}, {"Distanz", "10 m G"},
                                      {"ScheibenBild", "A10"}});
    schuss(db(), "1", "Luftgewehr", 1, 10.0, 1.0, 1.0, 1.0);
    format(db(), maske, karte);
    // The command string also serves as the element number, so the three elements are distinct
    // rows.
    for (const QString& befehl : {QStringLiteral("&Schussbild 10m"), QStringLiteral("&Schussbild 300m"),
                                  QStringLiteral("&Einzelschüsse")})
        element(db(), maske, karte, befehl, "Datenfeld aus der Maske",
                {{"DatenFeldName", "Nr"}, {"Fixtext", befehl}, {"Laenge", 0}});
    waehle();
    QVERIFY(m_print->PrintNormal(maske, 1, karte, false));
    // No ring, hit circle or shot table is drawn for any of the three commands.
    QVERIFY(m_rekorder->alle(Art::Ellipse).isEmpty());
    QVERIFY(!sichtbareTexte(*m_rekorder).contains("10"));
    QVERIFY(!sichtbareTexte(*m_rekorder).contains("Schuss"));
}

void TstPrint::etiketten_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("kopien");
    QTest::addColumn<int>("saetze");
    QTest::addColumn<QStringList>("orte"); // "sheet: text @x,y" of the labels chosen by index
    QTest::addColumn<QList<int>>("auswahl");
    // The first label starts at place 5 of a 3 x 8 sheet (row 2, column 2, at 760/480); places 5
    // to 24 hold 20 labels, and the 21st wraps to place 1 of sheet 2.
    QTest::newRow("ab 5 auf 3 x 8: 20 auf Bogen 1, die 21. oben links auf Bogen 2")
        << 5 << 1 << 21 << QStringList{"1: 01 @760,480", "1: 20 @1460,2640", "2: 21 @60,120"}
        << QList<int>{0, 19, 20};
    // With two copies each record fills two neighbouring places before the next record.
    QTest::newRow("2 Kopien füllen 1 2 und 3 4")
        << 1 << 2 << 2 << QStringList{"1: 01 @60,120", "1: 01 @760,120", "1: 02 @1460,120", "1: 02 @60,480"}
        << QList<int>{0, 1, 2, 3};
    // With start 30 the first label lands on the last place of sheet 1 and the second starts sheet
    // 2.
    QTest::newRow("ab 30 am letzten Platz") << 30 << 1 << 2 << QStringList{"1: 01 @1460,2640", "2: 02 @60,120"}
                                            << QList<int>{0, 1};
}

void TstPrint::etiketten()
{
    QFETCH(int, start);
    QFETCH(int, kopien);
    QFETCH(int, saetze);
    QFETCH(QStringList, orte);
    QFETCH(QList<int>, auswahl);
    // Replaces the two default shooters with as many records as the row needs.
    db().execute("DELETE FROM SFSchuetzen");
    for (int nr = 1; nr <= saetze; ++nr)
        schuetze(db(), QStringLiteral("%1").arg(nr, 2, 10, QLatin1Char('0')), "Name", "Vorname");
    format(db(), maske, "Adressen",
           {{"AktivEtikPrint", 1}, {"EtikAbEtiketteNr", start}, {"EtikDruckAnzahl", kopien}, {"LinkerRand", 50},
            {"ObererRand", 100}});
    element(db(), maske, "Adressen", "1", "Datenfeld aus der Maske",
            {{"DatenFeldName", "Nr"}, {"RandX", 10}, {"RandY", 20}});
    // This condition matches every record.
    waehle(QStringLiteral("WHERE Nr > ''"));
    // Spezial 0 picks the format by its AktivEtikPrint flag.
    QVERIFY(m_print->PrintEtiketten(maske, 0, "AktivEtikPrint"));
    QCOMPARE(m_rekorder->eintraege.first().text, QStringLiteral("Adressen"));
    const auto texte = m_rekorder->alle(Art::Text);
    // One drawn text per record and copy.
    QCOMPARE(texte.size(), saetze * kopien);
    QStringList gefunden;
    for (int i : auswahl)
        gefunden.append(QStringLiteral("%1: %2").arg(texte.at(i).seite).arg(ort(texte.at(i))));
    QCOMPARE(gefunden, orte);
    // No empty sheet at the end.
    QCOMPARE(m_rekorder->alle(Art::NeueSeite).size(), texte.last().seite - 1);
    QCOMPARE(m_drucker->pageLayout().orientation(), QPageLayout::Portrait);
}

void TstPrint::etikettenOhneFormat()
{
    // Without a format there is no label grid: no job, and the user is told why.
    element(db(), maske, "Etiketten drucken", "1", "Fixer Text", {{"Fixtext", "nie"}});
    waehle(QStringLiteral("WHERE Nr > ''"));
    // Elements without a format row give no label grid, so the call fails before any job begins.
    QVERIFY(!m_print->PrintEtiketten(maske, 0, "AktivEtikPrint"));
    QVERIFY(m_rekorder->eintraege.isEmpty());
    QCOMPARE(m_dialoge->fehlerTexte,
             QStringList{"Kein Druckformat der Maske \"Schuetzen\" ist aktiv für Etikettendruck (AktivEtikPrint); "
                         "es wird nichts gedruckt."});
    // Here the mask has no "Normal drucken" elements, so, unlike in formatWahl, an unknown name is
    // refused with a message and nothing is drawn.
    QVERIFY(!m_print->PrintNormal(maske, 1, "Gibt es nicht", false));
    QCOMPARE(m_dialoge->fehlerTexte.last(),
             QStringLiteral("Das Druckformat \"Gibt es nicht\" der Maske \"Schuetzen\" gibt es nicht; es wird nichts "
                            "gedruckt."));
    QVERIFY(m_rekorder->eintraege.isEmpty());
}

void TstPrint::fehlendeGrafikBeendetDruck()
{
    format(db(), maske, karte);
    element(db(), maske, karte, "1", "Fixer Text", {{"Fixtext", "vorher"}});
    element(db(), maske, karte, "2", "Grafik (JPG)", {{"GrafikDateiName", "fehlt.jpg"}});
    element(db(), maske, karte, "3", "Fixer Text", {{"Fixtext", "nachher"}});
    waehle();
    // A missing picture file makes the call return false and skips every element after it.
    QVERIFY(!m_print->PrintNormal(maske, 1, karte, false));
    QCOMPARE(sichtbareTexte(*m_rekorder), QStringList{"vorher"});
    // The job is still closed with Ende, and exactly one error names the missing file.
    QCOMPARE(m_rekorder->eintraege.last().art, Art::Ende);
    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    QVERIFY(m_dialoge->fehlerTexte.first().contains("fehlt.jpg"));
}

void TstPrint::pdfKastenOhneBreite()
{
    const QString pdf = m_db->ordner() + QStringLiteral("/karte.pdf");
    m_drucker->setOutputFormat(QPrinter::PdfFormat);
    m_drucker->setOutputFileName(pdf);
    // Detached, so drawing goes to the real PDF printer instead of the recorder.
    m_print->zeichneAuf(nullptr);
    format(db(), maske, karte, {{"LinkerRand", 200}, {"ObererRand", 200}});
    element(db(), maske, karte, "1", "Fixer Text", {{"Fixtext", "Breit"}, {"Laenge", 400}});
    // A zero-length box is left out of the PDF, while the 400-wide box above reaches it.
    element(db(), maske, karte, "2", "Fixer Text", {{"Fixtext", "Schmal"}, {"Laenge", 0}, {"RandY", 100}});
    waehle();
    QVERIFY(m_print->PrintNormal(maske, 1, karte, false));
    // Text pulled back out of the written PDF file.
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains("Breit"), qPrintable(text));
    QVERIFY2(!text.contains("Schmal"), qPrintable(text));
}

// The delivered shooting card of a shooter whose club booked him a relay,
// once the desk took him over: relay and target of his first competition's
// distance are printed.
void TstPrint::gelieferteKarteZeigtAbloeseUndScheibe()
{
    // A separate fresh database, so these inserts leave the shared one untouched; it still holds
    // the formats that init deletes from the shared one.
    TestDatenbank fest;
    Database& db = fest.db();
    db.execute("INSERT INTO Schiesszeiten VALUES ('300 m', '2027-06-12', '08:00', 1, 4, 30, 6)");
    db.execute("INSERT INTO AnmeldeSchuetzen (VereinName, VereinOrt, Name, Vorname, Jahrgang, LizenzNr, Geaendert) "
               "VALUES ('Feldschützen', 'Aarau', 'Muster', 'Hans', 1980, 'L1', CURRENT_TIMESTAMP)");
    const int anmeldeNr = fest.wert("SELECT MAX(AnmeldeNr) FROM AnmeldeSchuetzen").toInt();
    db.execute("INSERT INTO AbloeseBuchungen VALUES ('300 m', 3, 1, 'Feldschützen', 'Aarau', NULL, NULL)");
    const Verein verein{QStringLiteral("Aarau"), QStringLiteral("Feldschützen")};
    // The registration of this shooter is booked into relay 3 for his club before he has a shooter
    // number.
    QVERIFY(AbloesenBuchung::buche(db, verein, "300 m", 3, {anmeldeNr}).gebucht());
    schuetze(db, "1", "Muster", "Hans");
    // A result with a NULL value gives shooter 1 his first competition.
    resultat(db, "1", "Kunst", 1, 1, QVariant());
    db.execute("UPDATE AnmeldeSchuetzen SET SchuetzeNr = '1' WHERE AnmeldeNr = ?", {anmeldeNr});
    // Takes the booking over to shooter "1" once his registration points to that number.
    AbloesenBuchung::uebernimm(db, anmeldeNr, "1");

    // A separate engine and recorder on the fresh database; the printer is shared with the class.
    TSFPrint print(db, *m_drucker, fest.ordner());
    ZeichenRekorder rekorder(2970);
    print.zeichneAuf(&rekorder);
    SqlQuery& satz = print.UniQuerySF2();
    satz.lines() = {QStringLiteral("SELECT * FROM Standblatt "), QStringLiteral("WHERE Nr = '1' ORDER BY Nr ;")};
    satz.open();
    // Chosen by the AktivPrint flag, which here must find the format "Standblatt".
    QVERIFY(print.PrintNormal(maske, 0, "AktivPrint", false));
    QCOMPARE(print.FormatName(), QStringLiteral("Standblatt"));
    // Each caption glued to its value, as the format joins them.
    const QStringList texte = sichtbareTexte(rekorder);
    QVERIFY2(texte.contains(QStringLiteral("Ablösung 3")), qPrintable(texte.join('|')));
    QVERIFY2(texte.contains(QStringLiteral("Scheibe 2")), qPrintable(texte.join('|')));
}

// Runs all test slots against one QApplication.
QTEST_MAIN(TstPrint)
#include "tst_print.moc"
