// Lists on paper through a real print job: a ranking in a PDF file whose text
// a PDF text extractor reads back in order and whose barcodes a barcode
// reader decodes, page breaks of a long list, and the display's print button.
// The formats' Windows fonts keep their widths whatever else is installed.
#include "ListenTestHilfen.h"
#include "SkriptDialoge.h"
#include "TestDatenbank.h"

#include "liste/TListDisplay.h"
#include "liste/TSFList.h"
#include "settings/AllgEinstellungen.h"

#include <QApplication>
#include <QFontInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

using namespace ListenTest;

namespace {

QString ausgabe(const QString& programm, const QStringList& argumente)
{
    QProcess prozess;
    prozess.start(programm, argumente);
    if (!prozess.waitForFinished(60000))
        return QStringLiteral("<%1 hängt>").arg(programm);
    return QString::fromUtf8(prozess.readAllStandardOutput());
}

// Runs pdftotext with -layout so the cells of one list line stay on one text line. A page above 0
// limits the output to that page through -f and -l. The default of 0 extracts every page, and "-"
// sends the text to standard output.
QString pdfText(const QString& pdf, int seite = 0)
{
    QStringList argumente{QStringLiteral("-layout")};
    if (seite > 0)
        argumente << QStringLiteral("-f") << QString::number(seite) << QStringLiteral("-l") << QString::number(seite);
    return ausgabe(QStringLiteral("pdftotext"), argumente << pdf << QStringLiteral("-"));
}

// Reads the "Pages:" line of pdfinfo. It returns -1 when the line is absent, for example when the
// PDF was never written or the tool returned the hang marker, so a page-count comparison fails
// instead of passing.
int pdfSeiten(const QString& pdf)
{
    const QString info = ausgabe(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch treffer = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return treffer.hasMatch() ? treffer.captured(1).toInt() : -1;
}

// The words of the text that appear in the list given, in reading order.
QStringList gelesen(const QString& text, const QStringList& woerter)
{
    // Splitting on whitespace means a word glued to punctuation or to a neighbour does not match.
    // Repeated words are kept, each where it occurs.
    QStringList folge;
    for (const QString& wort : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        if (woerter.contains(wort))
            folge.append(wort);
    return folge;
}

} // namespace

// QtTest runs the slots in declaration order after initTestCase. Every test shares the one
// database, the options and the scripted dialogs set up there.
class TstListenDruck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void schriftenMitGleichenBreiten_data();
    void schriftenMitGleichenBreiten();
    void ranglisteAlsPdf();
    void langeListeAufZweiSeiten_data();
    void langeListeAufZweiSeiten();
    void druckKnopf();
    void druckDialogSchlaegtListeVor();
    void ohneDruckerInPdfDatei_data();
    void ohneDruckerInPdfDatei();

private:
    // The default query limits the ranking to shooters who have a first result.
    std::unique_ptr<TSFList> rangliste(const QStringList& sql = {"SELECT * FROM Standblatt",
                                                                  "WHERE Resultat1 IS NOT NULL"});
    // Every output file goes into the test database's folder, so the print dialog's proposed path
    // can be compared against it.
    QString pfad(const QString& datei) const { return QDir(m_db.ordner()).filePath(datei); }

    TestDatenbank m_db;
    AllgEinstellungen m_optionen;
    // Stands in for the user's dialogs. Tests reset it with leeren, then set druckenBestaetigen or
    // queue file names, and read the error texts and proposals it recorded.
    SkriptDialoge m_dialoge;
};

void TstListenDruck::initTestCase()
{
    // The header element's "&Titel1" text is filled from this option, which is why "Feldschiessen"
    // heads the printed ranking.
    m_optionen.ranglistentitel1 = QStringLiteral("Feldschiessen");
    Database& db = m_db.db();
    schuetze(db, "100234", "Ammann", "Urs", "Bern", "SV Bern");
    schuetze(db, "100817", "Brunner", "Eva", "Thun", "SV Thun");
    schuetze(db, "100555", "Caflisch", "Gion", "Chur", "SV Alpen");
    // Results 71, 65 and 68 give the expected ranking Ammann, Caflisch, Brunner, and a footer
    // total of 71 + 68 + 65 = 204.
    resultat(db, "100234", "Feld", 1, 71);
    resultat(db, "100817", "Feld", 1, 65);
    resultat(db, "100555", "Feld", 1, 68);

    const QString f = QStringLiteral("Rangliste Stich 1");
    Geometrie g;
    // Only zeile departs from the default geometry for the ranking format. The long list below
    // keeps the defaults.
    g.zeile = 150;
    format(db, "Schuetzen", f, g);
    element(db, "Schuetzen", f, "01", "Listenkopf", "Fixer Text", {{"Fixtext", "&Titel1"}, {"Laenge", 1200},
                                                                   {"Fett", 1}, {"SchriftGroesse", 1.5}});
    element(db, "Schuetzen", f, "02", "KolonnenTitel", "Fixer Text", {{"Fixtext", "Rang"}});
    element(db, "Schuetzen", f, "03", "KolonnenTitel", "Fixer Text", {{"Fixtext", "Schütze"}, {"RandX", 200}});
    element(db, "Schuetzen", f, "04", "Listenzeile", "Fortlaufende Nr", {{"Laenge", 150}});
    element(db, "Schuetzen", f, "05", "Listenzeile", "Datenfeld aus der Maske",
            {{"DatenFeldName", "Name"}, {"RandX", 200}, {"Laenge", 400}});
    // Sort priority 1 on the result is what yields best-first order in the PDF (71, 68, 65).
    // TotalBilden accumulates the value that the footer field prints.
    element(db, "Schuetzen", f, "06", "Listenzeile", "Datenfeld aus der Maske",
            {{"DatenFeldName", "Resultat1"}, {"DatenTyp", "Zahl"}, {"SortierPrioritaet", 1}, {"TotalBilden", 1},
             {"RandX", 650}, {"Laenge", 150}, {"Justierung", "rechtsbündig"}});
    // The barcode encodes each shooter's number. ranglisteAlsPdf decodes these from a rendered
    // image.
    element(db, "Schuetzen", f, "07", "Listenzeile", "Barcode",
            {{"DatenFeldName", "Nr"}, {"RandX", 900}, {"Laenge", 500}, {"Hoehe", 120}});
    // The trailing space keeps "Total" and the sum apart as two words even though the element is
    // joined to the next one, so gelesen finds both.
    element(db, "Schuetzen", f, "08", "Listenfuss", "Fixer Text", {{"Fixtext", "Total "}, {"Zusammenhaengen", 1}});
    element(db, "Schuetzen", f, "09", "Listenfuss", "Datenfeld aus der Maske",
            {{"DatenFeldName", "Resultat1"}, {"DatenTyp", "Zahl"}, {"TotalBilden", 1}, {"RandX", 200},
             {"Laenge", 600}});

    const QString lang = QStringLiteral("Lange Liste");
    format(db, "Schuetzen", lang);
    element(db, "Schuetzen", lang, "1", "KolonnenTitel", "Fixer Text", {{"Fixtext", "Kolonne"}});
    // Being joined to the N field, this prints "Zeile" directly followed by the row number, for
    // example "Zeile17". The page-break test searches for exactly that form.
    element(db, "Schuetzen", lang, "2", "Listenzeile", "Fixer Text", {{"Fixtext", "Zeile"}, {"Zusammenhaengen", 1}});
    element(db, "Schuetzen", lang, "3", "Listenzeile", "Datenfeld aus der Maske", {{"DatenFeldName", "N"}});
    element(db, "Schuetzen", lang, "4", "Listenfuss", "Fixer Text", {{"Fixtext", "Schluss"}});
}

void TstListenDruck::schriftenMitGleichenBreiten_data()
{
    QTest::addColumn<QFont>("schrift");
    QTest::addColumn<QStringList>("gleicheBreiten");
    const QStringList arial{"Arial", "Liberation Sans"};
    QTest::newRow("Arial") << QFont(QStringLiteral("Arial")) << arial;
    QTest::newRow("Times New Roman") << QFont(QStringLiteral("Times New Roman"))
                                     << QStringList{"Times New Roman", "Liberation Serif"};
    QTest::newRow("Courier New") << QFont(QStringLiteral("Courier New"))
                                 << QStringList{"Courier New", "Liberation Mono"};
    // The application's default font must also resolve to Arial or its Liberation twin.
    QTest::newRow("Fenster") << QApplication::font() << arial;
}

// The original where it is installed, else its free twin of the same widths;
// never what the font configuration would offer in its place.
void TstListenDruck::schriftenMitGleichenBreiten()
{
    QFETCH(QFont, schrift);
    QFETCH(QStringList, gleicheBreiten);
    // QFontInfo reports the family the font system actually matched, not the one requested.
    const QString gewaehlt = QFontInfo(schrift).family();
    QVERIFY2(gleicheBreiten.contains(gewaehlt), qPrintable(gewaehlt));
}

std::unique_ptr<TSFList> TstListenDruck::rangliste(const QStringList& sql)
{
    auto liste = std::make_unique<TSFList>(m_db.db(), m_optionen, m_db.ordner());
    // The query text must be in place before ListeAnzeigen, which runs it.
    liste->UniQuerySF2().lines() = sql;
    // "Feld" and 1 are the values the results were stored under in initTestCase.
    liste->ListeAnzeigen(QStringLiteral("Schuetzen"), QString(), QStringLiteral("Feld"), 1, false, 0,
                         QStringLiteral("Rangliste Stich 1"));
    return liste;
}

void TstListenDruck::ranglisteAlsPdf()
{
    auto liste = rangliste();
    const QString pdf = pfad(QStringLiteral("rangliste.pdf"));
    // Directing the printer to a PDF file lets the job run without a physical printer.
    liste->drucker().setOutputFormat(QPrinter::PdfFormat);
    liste->drucker().setOutputFileName(pdf);
    // Clears earlier recordings so the error check below sees only this print job.
    m_dialoge.leeren();
    liste->ListeDrucken(QStringLiteral("Schuetzen"), QString(), 999, QStringLiteral("Rangliste Stich 1"));
    QVERIFY(m_dialoge.fehlerTexte.isEmpty());
    QCOMPARE(pdfSeiten(pdf), 1);
    // pdffonts lists the fonts embedded in the file. Either Arial or its metric twin is accepted,
    // matching schriftenMitGleichenBreiten.
    const QString schriften = ausgabe(QStringLiteral("pdffonts"), {pdf});
    QVERIFY2(schriften.contains(QStringLiteral("LiberationSans")) || schriften.contains(QStringLiteral("Arial")),
             qPrintable(schriften));

    const QString text = pdfText(pdf);
    // The expected reading order is title, both column titles, then each name followed by its
    // result in ranking order, and finally the footer total.
    QCOMPARE(gelesen(text, {"Feldschiessen", "Rang", "Schütze", "Ammann", "Caflisch", "Brunner", "71", "68", "65",
                            "Total", "204"}),
             (QStringList{"Feldschiessen", "Rang", "Schütze", "Ammann", "71", "Caflisch", "68", "Brunner", "65",
                          "Total", "204"}));

    const QString bild = pfad(QStringLiteral("rangliste"));
    // Renders the page at 300 dpi into one PNG. With -singlefile the file is named bild plus
    // ".png", without a page suffix.
    ausgabe(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, bild});
    // --raw prints only the decoded data, one code per line, and -q drops the summary. Sorting
    // makes the comparison independent of the order in which codes are found in the image.
    QStringList codes = ausgabe(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"),
                                                            bild + QStringLiteral(".png")})
                            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    codes.sort();
    QCOMPARE(codes, (QStringList{"100234", "100555", "100817"}));
}

void TstListenDruck::langeListeAufZweiSeiten_data()
{
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<int>("seiten");
    QTest::addColumn<bool>("mitNummern");
    QTest::newRow("eine Seite") << 20 << 1 << false;
    // 20 rows fit on one page, 60 need two. A page number is expected only when the list spans
    // more than one page.
    QTest::newRow("zwei Seiten") << 60 << 2 << true;
}

void TstListenDruck::langeListeAufZweiSeiten()
{
    QFETCH(int, zeilen);
    QFETCH(int, seiten);
    QFETCH(bool, mitNummern);
    TSFList liste(m_db.db(), m_optionen, m_db.ordner());
    liste.UniQuerySF2().lines() = zahlenSql(zeilen);
    liste.ListeAnzeigen(QStringLiteral("Schuetzen"), QString(), QString(), 0, false, 0, QStringLiteral("Lange Liste"));
    // The row count goes into the file name so the two data rows never read each other's PDF.
    const QString pdf = pfad(QStringLiteral("lang%1.pdf").arg(zeilen));
    liste.drucker().setOutputFormat(QPrinter::PdfFormat);
    liste.drucker().setOutputFileName(pdf);
    liste.ListeDrucken(QStringLiteral("Schuetzen"), QString(), 999, QStringLiteral("Lange Liste"));
    QCOMPARE(pdfSeiten(pdf), seiten);

    const QString letzte = pdfText(pdf, seiten).simplified();
    // The column title is repeated at the top of the last page, not only on the first.
    QVERIFY(letzte.startsWith(QStringLiteral("Kolonne")));
    // The footer follows the last row directly.
    QVERIFY(letzte.contains(QStringLiteral("Zeile%1 Schluss").arg(zeilen)));
    // A single-page list carries no page number, while the second page of a two-page list ends in
    // " 2".
    QCOMPARE(letzte.endsWith(QStringLiteral(" 2")), mitNummern);
    if (mitNummern) {
        const QString erste = pdfText(pdf, 1).simplified();
        // Page 1 must end with its last row and the page number 1. If it ends in "Zeile37 1", page
        // 2 must read "Kolonne Zeile38 ...", so section 1 (the second word) is checked against the
        // captured number plus one.
        const QRegularExpressionMatch treffer =
            QRegularExpression(QStringLiteral("Zeile(\\d+) 1$")).match(erste);
        QVERIFY2(treffer.hasMatch(), qPrintable(erste.right(40)));
        QCOMPARE(pdfText(pdf, 2).simplified().section(QLatin1Char(' '), 1, 1),
                 QStringLiteral("Zeile%1").arg(treffer.captured(1).toInt() + 1));
    }
}

void TstListenDruck::druckKnopf()
{
    auto liste = rangliste();
    const QString pdf = pfad(QStringLiteral("knopf.pdf"));
    liste->drucker().setOutputFormat(QPrinter::PdfFormat);
    liste->drucker().setOutputFileName(pdf);
    m_dialoge.leeren();
    // The print button is found by its object name.
    auto* knopf = liste->anzeige().findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    QVERIFY(knopf);
    QCOMPARE(knopf->text(), QStringLiteral("Drucken"));

    // With the confirmation declined, the click must not write the PDF.
    m_dialoge.druckenBestaetigen = false;
    QTest::mouseClick(knopf, Qt::LeftButton);
    QVERIFY(!QFile::exists(pdf));

    m_dialoge.druckenBestaetigen = true;
    // With the confirmation accepted, the same button prints the whole ranking on one page.
    QTest::mouseClick(knopf, Qt::LeftButton);
    QCOMPARE(pdfSeiten(pdf), 1);
    QVERIFY(pdfText(pdf).contains(QStringLiteral("Caflisch")));
}

// The print dialog proposes the list's own name in the festival's folder, for
// this job only: a later print never goes into that file unasked.
void TstListenDruck::druckDialogSchlaegtListeVor()
{
    auto liste = rangliste();
    liste->drucker().setOutputFormat(QPrinter::PdfFormat);
    // An empty output name and a different document name show that the proposals come from the
    // list itself, not from the printer's previous settings.
    liste->drucker().setOutputFileName(QString());
    liste->drucker().setDocName(QStringLiteral("Standblatt"));
    m_dialoge.leeren();
    m_dialoge.druckenBestaetigen = false;
    QTest::mouseClick(liste->anzeige().findChild<QPushButton*>(QStringLiteral("BitBtn1")), Qt::LeftButton);
    // Restored right away so later tests see confirmed prints again.
    m_dialoge.druckenBestaetigen = true;
    QCOMPARE(m_dialoge.druckDokument, QStringLiteral("Rangliste Stich 1"));
    QCOMPARE(m_dialoge.druckDatei, pfad(QStringLiteral("Rangliste Stich 1.pdf")));
    // The proposed file was shown in the dialog only and was not kept as the printer's output
    // file.
    QCOMPARE(liste->drucker().outputFileName(), QString());
}

void TstListenDruck::ohneDruckerInPdfDatei_data()
{
    QTest::addColumn<bool>("dateiGewaehlt");
    QTest::newRow("Datei gewählt") << true;
    QTest::newRow("abgebrochen") << false;
}

void TstListenDruck::ohneDruckerInPdfDatei()
{
    QFETCH(bool, dateiGewaehlt);
    // The fallback is only reachable without printers, so the test cannot run where one exists.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("A printer is installed; the PDF fallback is for machines without one.");
    auto liste = rangliste();
    const QString pdf = pfad(QStringLiteral("ohne_drucker.pdf"));
    // Removes a file left by an earlier row so the existence check reflects this run.
    QFile::remove(pdf);
    m_dialoge.leeren();
    // With nothing queued, the save dialog is answered like a cancel. The expectation is then no
    // file and no error text.
    if (dateiGewaehlt)
        m_dialoge.dateien.enqueue(pdf);
    liste->ListeDrucken(QStringLiteral("Schuetzen"), QString(), 999, QStringLiteral("Rangliste Stich 1"));
    QCOMPARE(QFile::exists(pdf), dateiGewaehlt);
    QVERIFY(m_dialoge.fehlerTexte.isEmpty());
    // The next job asks again instead of overwriting the file.
    QVERIFY(liste->drucker().outputFileName().isEmpty());
}

QTEST_MAIN(TstListenDruck)
#include "tst_listen_druck.moc"
