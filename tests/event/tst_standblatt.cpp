// Printing from the registration desk on a real event database: which
// shooting card each mode prints, the save-and-print buttons, the
// recognition cards printed once, the batch of an ISSF competition, and a
// shooting card in a PDF file whose barcode and QR code a reader decodes.
#include "DruckTestHilfen.h"
#include "SchuetzenTestHilfen.h"
#include "SkriptDialoge.h"
#include "registrierung/TSFPrint.h"

#include "db/SqlQuery.h"

#include <QListWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

#include <algorithm>

using namespace DruckTest;
using Art = ZeichenRekorder::Art;

namespace {

// Every format and element in these tests is stored under this mask name, the one the registration
// window looks its print formats up by.
const QString maske = QStringLiteral("Schuetzen");

// FCONFIG.DAT with the backup folder, the clear flag, the ISSF competition
// and the mandatory-programme flag.
QByteArray konfiguration(bool leeren, const QString& wettkampf = {}, bool obligatorisch = true)
{
    // The three placeholders are filled in order: clearing as "Y" or "N", the competition name (an
    // empty line when none is given), then the mandatory flag as "Y" or "N". So
    // konfiguration(true) asks for clearing, names no competition and keeps the mandatory
    // programme.
    return QStringLiteral("1\r\ni:\\\r\n\r\n%1\r\nN\r\n0\r\n%2\r\n%3\r\n")
        .arg(leeren ? "Y" : "N", wettkampf, obligatorisch ? "Y" : "N")
        .toUtf8();
}

} // namespace

// Each test fills a fresh event, writes FCONFIG.DAT, opens the registration window and compares
// what the recorder captured of each print job (titles, texts, new pages) with what the mode
// should print.
class TstStandblatt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void standblattJeModus_data();
    void standblattJeModus();
    void gruppeAlsZusatztext();
    void standblattAlsPdfMitLesbarenCodes_data();
    void standblattAlsPdfMitLesbarenCodes();
    void karteLaesstMaskeStehen();
    void kranzkarteVerlangt();
    void anerkennungskarteNurEinmal_data();
    void anerkennungskarteNurEinmal();
    void abgebrochenerDruckMarkiertNicht();
    void spezialDruck_data();
    void spezialDruck();
    void alleStandblaetterDesWettkampfs_data();
    void alleStandblaetterDesWettkampfs();

private:
    Database& db() { return m_db->db(); }
    void starte(const QByteArray& fconfig);
    // Shooter 1 of the club in the mask, as loaded for a new print.
    void ladeSchuetze1();
    void klicke(const char* knopf);
    QStringList titel() const;
    QVariant akGedruckt(int stichNr);

    std::unique_ptr<TestDatenbank> m_db;
    std::unique_ptr<SkriptDialoge> m_dialoge;
    std::unique_ptr<TSFSchuetzen> m_fenster;
    std::unique_ptr<ZeichenRekorder> m_rekorder;
};

// One database serves the whole run; init empties it before every test.
void TstStandblatt::initTestCase()
{
    m_db = std::make_unique<TestDatenbank>();
}

void TstStandblatt::init()
{
    // Formats, elements and groups are deleted too, so a format one test creates cannot print in
    // the next. The parameters are then reset to one shooting card, no card per stich and no
    // awards.
    leereFest(db());
    for (const char* tabelle : {"PrintDefinitionen", "PrintElemente", "GruppenSchuetzen"})
        db().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabelle)));
    setzeParameter(db(), QStringLiteral("Standblattoptionen Nur 1 Standblatt"), 1);
    setzeParameter(db(), QStringLiteral("Standblattoptionen Pro Stich 1 Standblatt"), 0);
    setzeParameter(db(), QStringLiteral("Stichoptionen Auszeichnungen"), 0);
    fuegeVereinEin(db(), "Aarau", "Feldschützen");
    fuegeSchuetzeEin(db(), {"1", "Muster", "Hans", "Aarau", "Feldschützen"});
    fuegeSchuetzeEin(db(), {"2", "Zeller", "Eva", "Aarau", "Feldschützen"});
    // A new dialog script and recorder per test, so queued answers, recorded errors and drawn
    // entries hold only this test's work.
    m_dialoge = std::make_unique<SkriptDialoge>();
    m_rekorder = std::make_unique<ZeichenRekorder>(2970);
}

void TstStandblatt::cleanup()
{
    // Only the window is dropped here. It goes before the next init replaces the recorder it draws
    // into.
    m_fenster.reset();
}

void TstStandblatt::starte(const QByteArray& fconfig)
{
    // The configuration file is written before the window is opened, so the window starts with
    // this test's settings.
    QFile datei(m_db->ordner() + QStringLiteral("/FCONFIG.DAT"));
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write(fconfig);
    datei.close();
    m_fenster = starteFenster(*m_db);
    // Every print of the window is drawn into the recorder instead of a printer. Tests that need a
    // real PDF detach it again with nullptr.
    m_fenster->print().zeichneAuf(m_rekorder.get());
}

void TstStandblatt::ladeSchuetze1()
{
    // The club first: choosing it in a one-club view lists that club afresh.
    waehleVerein(m_fenster.get(), "Aarau Feldschützen");
    feld(m_fenster.get(), "SchuetzeNr")->setText("1");
    feld(m_fenster.get(), "SchuetzeName")->setText("Muster");
    feld(m_fenster.get(), "SchuetzeVorname")->setText("Hans");
    feld(m_fenster.get(), "SchuetzeJahrgang")->setText("1980");
}

void TstStandblatt::klicke(const char* knopf)
{
    // The button is found by its object name, and click() runs its slot at once, so the print is
    // finished when this returns.
    control<QPushButton>(m_fenster.get(), knopf)->click();
}

QStringList TstStandblatt::titel() const
{
    QStringList liste;
    // One Beginn entry is recorded per print job begun, so the list holds the job titles in print
    // order; it is empty when nothing was printed.
    for (const ZeichenRekorder::Eintrag& e : m_rekorder->alle(Art::Beginn))
        liste.append(e.text);
    return liste;
}

QVariant TstStandblatt::akGedruckt(int stichNr)
{
    // Read after each click to see whether the recognition card of shooter 1 in that stich was
    // marked as printed; the tests compare it with toInt().
    return m_db->wert(QStringLiteral("SELECT AKGedruckt FROM Resultate WHERE SchuetzeNr = '1' AND StichNr = %1")
                          .arg(stichNr));
}

void TstStandblatt::standblattJeModus_data()
{
    // Per row: the option boxes of the one-card parameter and of the per-stich parameter, the
    // 1-based list positions of the stiche ticked as solved, the chosen competition, the job
    // titles expected and whether the page is landscape.
    QTest::addColumn<QString>("modus");
    QTest::addColumn<QList<int>>("nurEin");  // ParBox1, ParBox3
    QTest::addColumn<QList<int>>("proStich"); // ParBox1 .. ParBox4
    QTest::addColumn<QList<int>>("geloest");
    QTest::addColumn<QString>("wettkampf");
    QTest::addColumn<QStringList>("titel");
    QTest::addColumn<bool>("quer");
    const QString passe = QStringLiteral("Standblatt mittelperforiert Passe %1");
    QTest::newRow("ein Standblatt, aktives Format") << "normal" << QList<int>{1, 0} << QList<int>{0, 0, 0, 0}
                                                   << QList<int>{1} << "" << QStringList{"Standblatt"} << false;
    QTest::newRow("ein Standblatt quer nach Parameter") << "normal" << QList<int>{1, 1} << QList<int>{0, 0, 0, 0}
                                                       << QList<int>{} << "" << QStringList{"Standblatt"} << true;
    QTest::newRow("pro Stich nur Passe 2 verlangt, Stiche 1 und 2 gelöst")
        << "normal" << QList<int>{0, 0} << QList<int>{0, 1, 0, 0} << QList<int>{1, 2} << ""
        << QStringList{passe.arg(2)} << false;
    // Passe 1 is requested and stich 1 solved; passe 3 is requested but stich 3 is not solved. So
    // only "Passe 1" is printed.
    QTest::newRow("pro Stich 1 und 3 verlangt, Stiche 1 und 2 gelöst")
        << "normal" << QList<int>{0, 0} << QList<int>{1, 0, 1, 0} << QList<int>{1, 2} << ""
        << QStringList{passe.arg(1)} << false;
    // Every passe requested but none solved prints nothing.
    QTest::newRow("pro Stich alle verlangt, keiner gelöst") << "normal" << QList<int>{0, 0} << QList<int>{1, 1, 1, 1}
                                                           << QList<int>{} << "" << QStringList{} << false;
    QTest::newRow("Obligatorisch") << "op" << QList<int>{1, 1} << QList<int>{0, 0, 0, 0} << QList<int>{} << ""
                                   << QStringList{"Standblatt Obligatorisch"} << false;
    QTest::newRow("Feldschiessen") << "fs" << QList<int>{1, 1} << QList<int>{0, 0, 0, 0} << QList<int>{} << ""
                                   << QStringList{"Standblatt Feldschiessen"} << false;
    QTest::newRow("ISSF im gewählten Wettkampf") << "issf" << QList<int>{1, 1} << QList<int>{0, 0, 0, 0}
                                                << QList<int>{} << "Luftgewehr" << QStringList{"Standblatt"} << true;
    // ISSF prints nothing without a chosen competition. It also prints nothing when the chosen
    // competition is one the shooter has no result in, as in the next row with Pistole.
    QTest::newRow("ISSF ohne gewählten Wettkampf") << "issf" << QList<int>{1, 0} << QList<int>{0, 0, 0, 0}
                                                  << QList<int>{} << "" << QStringList{} << false;
    QTest::newRow("ISSF, der Schütze schiesst den Wettkampf nicht")
        << "issf" << QList<int>{1, 0} << QList<int>{0, 0, 0, 0} << QList<int>{} << "Pistole" << QStringList{}
        << false;
}

void TstStandblatt::standblattJeModus()
{
    QFETCH(QString, modus);
    QFETCH(QList<int>, nurEin);
    QFETCH(QList<int>, proStich);
    QFETCH(QList<int>, geloest);
    QFETCH(QString, wettkampf);
    QFETCH(QStringList, titel);
    QFETCH(bool, quer);
    // The one-card parameter gets ParBox1, 0 and ParBox3 from the row; the per-stich parameter
    // gets all four boxes.
    setzeParameter(db(), "Standblattoptionen Nur 1 Standblatt", nurEin.at(0), 0, nurEin.at(1));
    setzeParameter(db(), "Standblattoptionen Pro Stich 1 Standblatt", proStich.at(0), proStich.at(1),
                   proStich.at(2), proStich.at(3));
    // The first value is set only in ISSF mode, the second only for the mandatory programme and
    // the field shooting.
    setzeParameter(db(), "Stichoptionen ISSF", modus == "issf", modus == "op" || modus == "fs");
    if (modus == "issf") {
        // In ISSF mode two 10 m competitions exist, but shooter 1 has a result only in Luftgewehr.
        // That is what lets the Pistole row print nothing.
        for (const char* name : {"Luftgewehr", "Pistole"})
            zeile(db(), "StichDefinitionen",
                  {{"StichName", name}, {"StichNr", 1}, {"Distanz", "10 m G"}, {"ScheibenBild", "A10"}});
        resultat(db(), "1", "Luftgewehr", 1, 1, QVariant());
    } else {
        // Otherwise four 300 m stiche fill the tick list. The results in Obligatorisch (stich 1)
        // and Feldschiessen (stich 2) let those two modes find what to print.
        for (int nr = 1; nr <= 4; ++nr)
            zeile(db(), "StichDefinitionen", {{"StichName", QStringLiteral("Stich %1").arg(nr)}, {"StichNr", nr},
                                              {"Distanz", "300 m"}, {"ScheibenBild", "A"}});
        resultat(db(), "1", "Obligatorisch", 1, 1, QVariant());
        resultat(db(), "1", "Feldschiessen", 2, 1, QVariant());
    }
    // Only "Standblatt" is active. The other formats exist but are inactive, so any other title
    // printed comes from the mode's own choice, not from the active flag.
    format(db(), maske, "Standblatt", {{"AktivPrint", 1}});
    for (const QString& name : {QStringLiteral("Standblatt Obligatorisch"), QStringLiteral("Standblatt Feldschiessen")})
        format(db(), maske, name, {{"AktivPrint", 0}});
    for (int k = 1; k <= 4; ++k)
        format(db(), maske, QStringLiteral("Standblatt mittelperforiert Passe %1").arg(k), {{"AktivPrint", 0}});

    // Only the field-shooting mode switches the mandatory programme off in the configuration.
    starte(konfiguration(false, wettkampf, modus != "fs"));
    auto* liste = control<QListWidget>(m_fenster.get(), "CheckListBoxStiche");
    for (int k : geloest)
        liste->item(k - 1)->setCheckState(Qt::Checked);
    feld(m_fenster.get(), "SchuetzeNr")->setText("1");
    m_fenster->StandblattDrucken();
    // The fetched local titel hides the member function, so the member has to be called through
    // this.
    QCOMPARE(this->titel(), titel);
    // Orientation is only checked when a job was begun.
    if (!titel.isEmpty())
        QCOMPARE(m_fenster->drucker().pageLayout().orientation(),
                 quer ? QPageLayout::Landscape : QPageLayout::Portrait);
    // No error dialog is expected in any row, not even when nothing is printed.
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
}

void TstStandblatt::gruppeAlsZusatztext()
{
    // Only shooter 1 belongs to a group, so the two prints differ in the group text.
    zeile(db(), "GruppenSchuetzen", {{"GruppenNameGS", "Adler"}, {"GruppenArtGS", "Gruppe"}, {"VereinOrtGS", "Aarau"},
                                     {"VereinNameGS", "Feldschützen"}, {"SchuetzeNrGS", "1"}});
    format(db(), maske, "Standblatt", {{"AktivPrint", 1}});
    // The element's fixed text "&" is printed as the shooter's group name, as the recorded texts
    // show.
    element(db(), maske, "Standblatt", "1", "Fixer Text", {{"Fixtext", "&"}});
    starte(konfiguration(false));
    // One print per shooter; the recorded texts come in this order.
    for (const char* nr : {"1", "2"}) {
        feld(m_fenster.get(), "SchuetzeNr")->setText(nr);
        m_fenster->StandblattDrucken();
    }
    // Without a group a single blank.
    QCOMPARE(m_rekorder->texte(), (QStringList{"Adler", " "}));
}

void TstStandblatt::standblattAlsPdfMitLesbarenCodes_data()
{
    QTest::addColumn<QString>("adresse");
    QTest::addColumn<QString>("link");
    // With a scoreboard address, the third element yields a link that a reader can decode. Without
    // one, only the shooter-number barcode is expected.
    QTest::newRow("mit Anzeigetafel") << "https://resultate.festname.ch/" << "https://resultate.festname.ch/s/";
    QTest::newRow("ohne Anzeigetafel") << "" << "";
}

void TstStandblatt::standblattAlsPdfMitLesbarenCodes()
{
    QFETCH(QString, adresse);
    QFETCH(QString, link);
    // UPDATE OR INSERT ... MATCHING writes the address whether or not the parameter row exists
    // yet, so each data row sets its own value.
    db().execute(QStringLiteral("UPDATE OR INSERT INTO AllgEinstellungen (ParParameter, ParText) VALUES (?, ?) "
                                "MATCHING (ParParameter)"),
                 {QStringLiteral("Anzeigetafel Adresse"), adresse});
    format(db(), maske, "Standblatt", {{"AktivPrint", 1}});
    // Element 1 is the number as a barcode, element 2 the name as text, and element 3 the
    // scoreboard code. These are the two codes and the text checked below.
    element(db(), maske, "Standblatt", "1", "Barcode",
            {{"DatenFeldName", "Nr"}, {"RandX", 200}, {"RandY", 200}, {"Laenge", 800}, {"Hoehe", 250}});
    element(db(), maske, "Standblatt", "2", "Datenfeld aus der Maske",
            {{"DatenFeldName", "Name"}, {"RandX", 200}, {"RandY", 600}, {"Laenge", 800}});
    element(db(), maske, "Standblatt", "3", "Barcode",
            {{"DatenFeldName", "Nr"}, {"Fixtext", "&Anzeigetafel"}, {"RandX", 1400}, {"RandY", 100},
             {"Laenge", 400}, {"Hoehe", 400}});
    // Clear-after-save is on here, and the last check relies on it.
    starte(konfiguration(true));
    const QString pdf = m_db->ordner() + QStringLiteral("/standblatt.pdf");
    // With the recorder detached, the print goes to the window's real printer, which is switched
    // to PDF output into the folder of the test database.
    m_fenster->print().zeichneAuf(nullptr);
    m_fenster->drucker().setOutputFormat(QPrinter::PdfFormat);
    m_fenster->drucker().setOutputFileName(pdf);

    // The new shooter gets no number in the mask; it is assigned on save and read back from the
    // table.
    feld(m_fenster.get(), "SchuetzeName")->setText("Neuenschwander");
    feld(m_fenster.get(), "SchuetzeVorname")->setText("Nina");
    feld(m_fenster.get(), "SchuetzeJahrgang")->setText("1990");
    waehleVerein(m_fenster.get(), "Aarau Feldschützen");
    klicke("ButtonSpStblDrucken");
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));

    const QString nr = m_db->wert("SELECT Nr FROM SFSchuetzen WHERE Name = 'Neuenschwander'").toString();
    QVERIFY(!nr.isEmpty());
    // Saving stamps the registration date with today's date, year first.
    QCOMPARE(m_db->wert("SELECT SDatum FROM SFSchuetzen WHERE Name = 'Neuenschwander'").toString(),
             QDate::currentDate().toString("yyyy.MM.dd"));
    // The shooter number, and the link with its check digits (by hand for this number: 97 - (r * 100 mod 97)
    // with r the remainder of its digits read from the right).
    QStringList erwartet{nr};
    if (!link.isEmpty()) {
        QString rueckwaerts = nr;
        std::reverse(rueckwaerts.begin(), rueckwaerts.end());
        // The operations run left to right: ((r % 97) * 100) % 97. For number "123", r is 321; 321
        // % 97 = 30, 3000 % 97 = 90 and 97 - 90 = 7, padded to "-07".
        const int pruefung = 97 - int(rueckwaerts.toLongLong() % 97 * 100 % 97);
        erwartet << link + nr + QStringLiteral("-%1").arg(pruefung, 2, 10, QLatin1Char('0'));
    }
    // Every code the reader finds in the PDF is returned. Both lists are sorted because their
    // order on the page is not fixed.
    QStringList gelesen = barcodesImPdf(pdf, m_db->ordner());
    gelesen.sort();
    erwartet.sort();
    QCOMPARE(gelesen, erwartet);
    QVERIFY(pdfText(pdf).contains("Neuenschwander"));
    // Clear after save: the mask is ready for the next shooter.
    QVERIFY(feld(m_fenster.get(), "SchuetzeName")->text().isEmpty());
}

void TstStandblatt::karteLaesstMaskeStehen()
{
    // The card is chosen by its special-print flag, and save-and-print prints it.
    format(db(), maske, "Karte", {{"AktivSpezPrint", 1}});
    element(db(), maske, "Karte", "1", "Datenfeld aus der Maske", {{"DatenFeldName", "Name"}});
    starte(konfiguration(true));
    ladeSchuetze1();
    // The date is entered day first; the check below expects it stored year first.
    feld(m_fenster.get(), "SchuetzeDatum")->setText("01.02.2020");
    klicke("ButtonSpeichernDrucken");
    QCOMPARE(titel(), QStringList{"Karte"});
    QCOMPARE(m_rekorder->texte(), QStringList{"Muster"});
    // Clearing is on in this configuration, yet after printing the card the mask still holds the
    // shooter.
    QCOMPARE(feld(m_fenster.get(), "SchuetzeName")->text(), QStringLiteral("Muster"));
    // The card keeps the registration date.
    QCOMPARE(m_db->wert("SELECT SDatum FROM SFSchuetzen WHERE Nr = '1'").toString(), QStringLiteral("2020.02.01"));
}

void TstStandblatt::kranzkarteVerlangt()
{
    // With awards on, save-and-print asks for a wreath card. The field is left empty, so an error
    // is shown and nothing is printed.
    setzeParameter(db(), "Stichoptionen Auszeichnungen", 1);
    format(db(), maske, "Karte", {{"AktivSpezPrint", 1}});
    starte(konfiguration(false));
    ladeSchuetze1();
    feld(m_fenster.get(), "SchuetzeStrasse")->setText("Bahnhofstrasse 1");
    klicke("ButtonSpeichernDrucken");
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{"Keine Kranzkarte angegeben"});
    QVERIFY(titel().isEmpty());
    // The shooter was saved all the same.
    QCOMPARE(m_db->wert("SELECT Strasse FROM SFSchuetzen WHERE Nr = '1'").toString(),
             QStringLiteral("Bahnhofstrasse 1"));
}

void TstStandblatt::anerkennungskarteNurEinmal_data()
{
    QTest::addColumn<bool>("obligatorisch");
    QTest::addColumn<int>("stichNr");
    QTest::addColumn<QString>("stich");
    QTest::addColumn<QString>("karte");
    QTest::newRow("Obligatorisch") << true << 1 << "Obligatorisch" << "Anerkennungskarte Obligatorisch";
    QTest::newRow("Feldschiessen") << false << 2 << "Feldschiessen" << "Anerkennungskarte Feldschiessen";
}

void TstStandblatt::anerkennungskarteNurEinmal()
{
    QFETCH(bool, obligatorisch);
    QFETCH(int, stichNr);
    QFETCH(QString, stich);
    QFETCH(QString, karte);
    setzeParameter(db(), "Stichoptionen ISSF", 0, 1);
    // Shooter 1 is entitled to a recognition card and has not had it printed yet.
    resultat(db(), "1", stich, stichNr, 1, 80, {{"AK", 1}, {"AKGedruckt", 0}});
    // A card without the card flag is never printed.
    resultat(db(), "2", stich, stichNr, 1, 60, {{"AK", 0}, {"AKGedruckt", 0}});
    format(db(), maske, karte, {{"AktivPrint", 0}});
    element(db(), maske, karte, "1", "Datenfeld aus der Maske", {{"DatenFeldName", "Name"}});
    // The row decides which programme is mandatory, and with it which recognition card is printed.
    starte(konfiguration(false, {}, obligatorisch));
    ladeSchuetze1();

    klicke("ButtonSpeichernDrucken");
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    QCOMPARE(titel(), QStringList{karte});
    QCOMPARE(m_rekorder->texte(), QStringList{"Muster"});
    // The first print marks the card as printed, so the next click finds nothing left to print.
    QCOMPARE(akGedruckt(stichNr).toInt(), 1);

    // The second click shows the error and starts no new job, so the title count stays at one.
    klicke("ButtonSpeichernDrucken");
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{"Keine Karte oder Karte bereits gedruckt"});
    QCOMPARE(titel().size(), 1);

    // Recorded errors are cleared so the next comparison sees only shooter 2's message.
    m_dialoge->leeren();
    feld(m_fenster.get(), "SchuetzeNr")->setText("2");
    feld(m_fenster.get(), "SchuetzeName")->setText("Zeller");
    feld(m_fenster.get(), "SchuetzeVorname")->setText("Eva");
    klicke("ButtonSpeichernDrucken");
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{"Keine Karte oder Karte bereits gedruckt"});
    QCOMPARE(titel().size(), 1);
}

void TstStandblatt::abgebrochenerDruckMarkiertNicht()
{
    // Only without a printer does the PDF output ask for a file name through the dialog script.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("a printer is installed: the job would not ask for a file");
    setzeParameter(db(), "Stichoptionen ISSF", 0, 1);
    resultat(db(), "1", "Obligatorisch", 1, 1, 80, {{"AK", 1}, {"AKGedruckt", 0}});
    format(db(), maske, "Anerkennungskarte Obligatorisch");
    starte(konfiguration(false));
    m_fenster->print().zeichneAuf(nullptr);
    ladeSchuetze1();
    // The file dialog of the PDF output is cancelled.
    klicke("ButtonSpeichernDrucken");
    // The cancelled job leaves the card unmarked, so it can still be printed.
    QCOMPARE(akGedruckt(1).toInt(), 0);
    const QString pdf = m_db->ordner() + QStringLiteral("/karte.pdf");
    // The queued file name answers the next file dialog. The job then writes the PDF and marks the
    // card.
    m_dialoge->dateien.enqueue(pdf);
    klicke("ButtonSpeichernDrucken");
    QVERIFY(QFileInfo::exists(pdf));
    QCOMPARE(akGedruckt(1).toInt(), 1);
}

void TstStandblatt::spezialDruck_data()
{
    QTest::addColumn<bool>("issf");
    QTest::addColumn<int>("box3");
    QTest::addColumn<int>("box4");
    QTest::addColumn<bool>("quer");
    // Normal mode takes landscape from box 4 and ISSF mode from box 3. The middle row has box 3
    // set but box 4 clear, so it stays portrait.
    QTest::newRow("normal quer nach Box 4") << false << 0 << 1 << true;
    QTest::newRow("normal hoch nach Box 4") << false << 1 << 0 << false;
    QTest::newRow("ISSF quer nach Box 3") << true << 1 << 0 << true;
}

void TstStandblatt::spezialDruck()
{
    QFETCH(bool, issf);
    QFETCH(int, box3);
    QFETCH(int, box4);
    QFETCH(bool, quer);
    // Both boxes go into the one-card parameter; the ISSF row depends on box 3 alone.
    setzeParameter(db(), "Standblattoptionen Nur 1 Standblatt", 1, 0, box3, box4);
    setzeParameter(db(), "Stichoptionen ISSF", issf ? 1 : 0, 0);
    if (issf) {
        zeile(db(), "StichDefinitionen",
              {{"StichName", "Luftgewehr"}, {"StichNr", 1}, {"Distanz", "10 m G"}, {"ScheibenBild", "A10"}});
        resultat(db(), "1", "Luftgewehr", 1, 1, QVariant());
    }
    // The label format is chosen by its label-print flag and printed by the special save-and-print
    // button.
    format(db(), maske, "Etikette", {{"AktivEtikPrint", 1}});
    element(db(), maske, "Etikette", "1", "Datenfeld aus der Maske", {{"DatenFeldName", "Name"}});
    starte(konfiguration(false, issf ? "Luftgewehr" : ""));
    ladeSchuetze1();
    klicke("ButtonSpeichernDruckenSpezial");
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    QCOMPARE(titel(), QStringList{"Etikette"});
    QCOMPARE(m_rekorder->texte(), QStringList{"Muster"});
    QCOMPARE(m_fenster->drucker().pageLayout().orientation(), quer ? QPageLayout::Landscape : QPageLayout::Portrait);
    // The special save-and-print also stamps today's registration date.
    QCOMPARE(m_db->wert("SELECT SDatum FROM SFSchuetzen WHERE Nr = '1'").toString(),
             QDate::currentDate().toString("yyyy.MM.dd"));
}

void TstStandblatt::alleStandblaetterDesWettkampfs_data()
{
    QTest::addColumn<bool>("antwort");
    QTest::addColumn<QStringList>("namen");
    QTest::newRow("ja: alle nach Namen") << true << QStringList{"Muster", "Zeller"};
    QTest::newRow("nein: nichts") << false << QStringList{};
}

void TstStandblatt::alleStandblaetterDesWettkampfs()
{
    QFETCH(bool, antwort);
    QFETCH(QStringList, namen);
    setzeParameter(db(), "Stichoptionen ISSF", 1, 0);
    zeile(db(), "StichDefinitionen",
          {{"StichName", "Luftgewehr"}, {"StichNr", 1}, {"Distanz", "10 m G"}, {"ScheibenBild", "A10"}});
    fuegeSchuetzeEin(db(), {"3", "Abderhalden", "Jörg", "Aarau", "Feldschützen"});
    // The results are inserted 2 before 1, yet the expected texts are in name order. Abderhalden
    // would sort first, but he shot only Pistole and is left out.
    resultat(db(), "2", "Luftgewehr", 1, 1, QVariant());
    resultat(db(), "1", "Luftgewehr", 1, 1, QVariant());
    resultat(db(), "3", "Pistole", 1, 1, QVariant());
    // One column and one row per sheet put each shooter on a page of his own.
    format(db(), maske, "Standblatt", {{"AktivPrint", 1}, {"EtikKolonnen", 1}, {"EtikZeilen", 1}});
    element(db(), maske, "Standblatt", "1", "Datenfeld aus der Maske", {{"DatenFeldName", "Name"}});
    starte(konfiguration(false, "Luftgewehr"));
    // The queued answer replies to the yes/no question; the question is asked in both rows.
    m_dialoge->antworten.enqueue(antwort);
    klicke("ButtonAlleStblDrucken");
    QCOMPARE(m_dialoge->fragen, QStringList{"Wollen Sie wirklich alle Standblätter drucken ?"});
    // Refusing prints nothing at all. Accepting prints each shooter of the competition, with one
    // page break between the two cards.
    QCOMPARE(m_rekorder->texte(), namen);
    // One card per sheet of this format.
    if (antwort)
        QCOMPARE(m_rekorder->alle(Art::NeueSeite).size(), 1);
}

// QTEST_MAIN rather than the GUI-less variant, because the tests build widgets and click buttons.
QTEST_MAIN(TstStandblatt)
#include "tst_standblatt.moc"
