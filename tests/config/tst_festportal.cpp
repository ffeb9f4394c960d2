// The clubs' access codes in Planwerk, driven through the window on a real
// festival: the letters are a PDF whose QR codes, read back by a barcode
// reader, open the portal for their own club; a reissue and a revocation end a
// code; a letter that cannot be written issues nothing.
#include "PlanwerkTestHilfen.h"
#include "SkriptDialoge.h"
#include "SprachDateien.h"
#include "TFestPortal.h"

#include "anmeldung/PortalEinstellungen.h"
#include "anmeldung/PortalZugang.h"
#include "text/SprachTabelle.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Drives the festival portal window against a fresh test database per test, holding two clubs: one
// with a full postal address and one without. Each test selects grid rows and queues the answers
// and file names that the scripted dialogs hand back. It then clicks a button and checks the
// recorded messages, the grid's state column and the database. Letters are checked from outside
// the program: pdftotext gives the printed text, pdftoppm renders the pages to PNG and zbarimg
// reads their QR codes. Each code taken from a link goes to PortalZugang::pruefe to see which club
// it opens.
QString ausgabe(const QString& programm, const QStringList& argumente)
{
    // The tool gets at most 60 seconds. If it does not finish in time, or does not start, the
    // result is an empty string, so the caller's checks fail instead of waiting forever. Only
    // standard output is kept, read as UTF-8.
    QProcess prozess;
    prozess.start(programm, argumente);
    if (!prozess.waitForFinished(60000))
        return {};
    return QString::fromUtf8(prozess.readAllStandardOutput());
}

// The links the letters' QR codes carry, as a phone's camera reads them.
QStringList qrLinks(const QString& pdf, const QString& ordner)
{
    // pdftoppm names the page images after this prefix, such as seite-1.png; the first test copies
    // the first page under that name.
    const QString praefix = QDir(ordner).filePath(QStringLiteral("seite"));
    ausgabe(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"), pdf, praefix});
    QStringList links;
    // Sorting by name puts the images, and so the links, in page order.
    const QStringList seiten = QDir(ordner).entryList({QStringLiteral("seite*.png")}, QDir::Files, QDir::Name);
    for (const QString& seite : seiten)
        for (const QString& zeile : ausgabe(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QDir(ordner).filePath(seite)})
                                        .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            links << zeile.section(QLatin1Char(':'), 1);
    return links;
}

QString codeAusLink(const QString& link)
{
    // Returns the value of the query item named code. A link without one, or an empty link, gives
    // an empty string.
    return QUrlQuery(QUrl(link)).queryItemValue(QStringLiteral("code"));
}

} // namespace

// The database and window are replaced in init for every test. The temporary folder and the dialog
// script live for the whole run, so each test writes its PDFs under file names of its own.
class TstFestPortal : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void briefeOeffnenJeDenEigenenVerein();
    void neuerCodeUndWiderrufBeendenDenAlten();
    void ohneAdresseOderDateiWirdNichtsAusgestellt();
    void anmeldeschlussGespeichert();
    void franzoesisch();

private:
    void waehleZeilen(const QList<int>& zeilen);
    QString zustand(int zeile) const;

    // Assigning a new one in init drops the previous test's database.
    std::unique_ptr<TestDatenbank> m_tdb;
    std::unique_ptr<TFestPortal> m_fenster;
    // Supplies queued file names (dateien) and yes/no answers (antworten) to the window's dialogs.
    // It records the questions, errors and information texts shown, and is emptied with leeren
    // before counts are checked afresh.
    SkriptDialoge m_dialoge;
    // Made once per run; the window gets its path, and the letters and the French language tables
    // are written into it.
    QTemporaryDir m_ordner;
};

void TstFestPortal::init()
{
    // SG Au gets a full postal address; the FSG in Bern below gets only name and town.
    m_tdb = std::make_unique<TestDatenbank>();
    m_tdb->db().execute(QStringLiteral("INSERT INTO SFVereine (VereinName, VereinOrt, ZuHanden, Strasse, PLZ, Ort) "
                                       "VALUES ('SG Au', 'Au', 'Hans Muster', 'Dorfstr. 1', '9434', 'Au SG')"));
    m_tdb->db().execute(QStringLiteral("INSERT INTO SFVereine (VereinName, VereinOrt) VALUES ('FSG', 'Bern')"));
    // Emptied before the window opens, so only this test's dialogs are recorded.
    m_dialoge.leeren();
    m_fenster = std::make_unique<TFestPortal>(m_tdb->datenbankName(), m_ordner.path(), nullptr);
    m_fenster->FormCreate();
    m_fenster->show();
    // Every test starts with a saved portal address, which issuing needs, as
    // ohneAdresseOderDateiWirdNichtsAusgestellt shows.
    control<QLineEdit>(m_fenster.get(), "PortalAdresse")->setText(QStringLiteral("https://anmeldung.example.ch/"));
    control<QPushButton>(m_fenster.get(), "ButtonSpeichern")->click();
}

// Replaces the selection with whole rows: selecting column 0 with the Rows flag marks the full
// row, which the issue and revoke buttons then use.
void TstFestPortal::waehleZeilen(const QList<int>& zeilen)
{
    auto* grid = control<QTableWidget>(m_fenster.get(), "GridVereine");
    grid->clearSelection();
    for (const int zeile : zeilen)
        grid->selectionModel()->select(grid->model()->index(zeile, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Column 3 holds a club's code state, such as "kein Code", "gültig" or "widerrufen", or its French
// text after a language switch.
QString TstFestPortal::zustand(int zeile) const
{
    return control<QTableWidget>(m_fenster.get(), "GridVereine")->item(zeile, 3)->text();
}

void TstFestPortal::briefeOeffnenJeDenEigenenVerein()
{
    // Listed by town: Au before Bern.
    QCOMPARE(zustand(0), QStringLiteral("kein Code"));
    // Both clubs in one run give one PDF and a single information message counting two letters.
    waehleZeilen({0, 1});
    const QString pdf = m_ordner.filePath(QStringLiteral("briefe.pdf"));
    // The file the save dialog answers with, where the window writes the letters.
    m_dialoge.dateien.enqueue(pdf);
    control<QPushButton>(m_fenster.get(), "ButtonAusstellen")->click();
    QCOMPARE(m_dialoge.fehlerTexte, QStringList());
    QCOMPARE(m_dialoge.informationsTexte.size(), 1);
    QVERIFY(m_dialoge.informationsTexte.first().startsWith(QStringLiteral("2 Briefe gespeichert")));
    QCOMPARE(zustand(0), QStringLiteral("gültig"));
    QCOMPARE(zustand(1), QStringLiteral("gültig"));

    // With "-" as output, pdftotext prints the text to standard output, which ausgabe returns.
    const QString text = ausgabe(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY2(text.contains(QStringLiteral("Hans Muster")) && text.contains(QStringLiteral("9434 Au SG")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Au SG Au")) && text.contains(QStringLiteral("Bern FSG")));

    QTemporaryDir bilder;
    const QStringList links = qrLinks(pdf, bilder.path());
    QCOMPARE(links.size(), 2);
    QDir().mkpath(QStringLiteral(ARTEFAKT_ORDNER));
    // QFile::copy does not overwrite an existing file, so the previous run's image is removed
    // before the first page is kept as an artefact.
    QFile::remove(QStringLiteral(ARTEFAKT_ORDNER "/zugangsbrief.png"));
    QFile::copy(QDir(bilder.path()).filePath(QStringLiteral("seite-1.png")), QStringLiteral(ARTEFAKT_ORDNER "/zugangsbrief.png"));
    const QStringList erwartet{QStringLiteral("SG Au"), QStringLiteral("FSG")};
    // Links follow page order, so link 0 must open SG Au and link 1 FSG, the grid's order of Au
    // before Bern.
    for (int nr = 0; nr < 2; ++nr) {
        QVERIFY(links[nr].startsWith(QStringLiteral("https://anmeldung.example.ch/anmeldung?code=")));
        const QString code = codeAusLink(links[nr]);
        // Besides sitting in the QR link, the code appears in the printed text.
        QVERIFY2(text.contains(code), "the printed code is the QR code's");
        const auto verein = PortalZugang::pruefe(m_tdb->db(), code);
        QVERIFY(verein);
        QCOMPARE(verein->vereinName, erwartet[nr]);
    }
}

void TstFestPortal::neuerCodeUndWiderrufBeendenDenAlten()
{
    QTemporaryDir bilder;
    waehleZeilen({0, 1});
    m_dialoge.dateien.enqueue(m_ordner.filePath(QStringLiteral("erste.pdf")));
    control<QPushButton>(m_fenster.get(), "ButtonAusstellen")->click();
    // Au's link comes first and Bern's second, following the page order.
    const QStringList erste = qrLinks(m_ordner.filePath(QStringLiteral("erste.pdf")), bilder.path());
    QCOMPARE(erste.size(), 2);

    // A new letter for Au: asked first, then Au's old code is gone, Bern's stays.
    waehleZeilen({0});
    // Au already holds a valid code, so issuing asks first, and true confirms the reissue.
    m_dialoge.antworten.enqueue(true);
    m_dialoge.dateien.enqueue(m_ordner.filePath(QStringLiteral("neu.pdf")));
    control<QPushButton>(m_fenster.get(), "ButtonAusstellen")->click();
    QCOMPARE(m_dialoge.fragen.size(), 1);
    QVERIFY(m_dialoge.fragen.first().startsWith(QStringLiteral("1 der gewählten Vereine")));
    // erste[0] was Au's link and no longer opens after the reissue; Bern's erste[1] still does.
    QVERIFY(!PortalZugang::pruefe(m_tdb->db(), codeAusLink(erste[0])));
    QVERIFY(PortalZugang::pruefe(m_tdb->db(), codeAusLink(erste[1])));

    // Declining the question issues nothing.
    const QVariant ausgestellt = m_tdb->wert(QStringLiteral("SELECT CodeHash FROM PortalZugaenge WHERE VereinOrt = 'Bern'"));
    waehleZeilen({1});
    m_dialoge.antworten.enqueue(false);
    control<QPushButton>(m_fenster.get(), "ButtonAusstellen")->click();
    QCOMPARE(m_tdb->wert(QStringLiteral("SELECT CodeHash FROM PortalZugaenge WHERE VereinOrt = 'Bern'")), ausgestellt);

    m_dialoge.antworten.enqueue(true);
    // The selection left by waehleZeilen({1}) is still in place, so only Bern is revoked; true
    // confirms.
    control<QPushButton>(m_fenster.get(), "ButtonWiderrufen")->click();
    QVERIFY(!PortalZugang::pruefe(m_tdb->db(), codeAusLink(erste[1])));
    QCOMPARE(zustand(1), QStringLiteral("widerrufen"));
    QCOMPARE(zustand(0), QStringLiteral("gültig"));
}

void TstFestPortal::ohneAdresseOderDateiWirdNichtsAusgestellt()
{
    QTemporaryDir bilder;
    waehleZeilen({0});
    m_dialoge.dateien.enqueue(m_ordner.filePath(QStringLiteral("alt.pdf")));
    control<QPushButton>(m_fenster.get(), "ButtonAusstellen")->click();
    // value(0) gives an empty string if no QR code was read, and the check below then fails.
    const QString alterCode = codeAusLink(qrLinks(m_ordner.filePath(QStringLiteral("alt.pdf")), bilder.path()).value(0));
    QVERIFY(PortalZugang::pruefe(m_tdb->db(), alterCode));

    // A file that cannot be written: the old code still opens, nothing new is issued.
    m_dialoge.leeren();
    // Au holds a code, so the reissue question comes first and is answered yes before the file is
    // tried.
    m_dialoge.antworten.enqueue(true);
    // The subfolder fehlt is never created, so writing the PDF fails.
    m_dialoge.dateien.enqueue(m_ordner.filePath(QStringLiteral("fehlt/briefe.pdf")));
    control<QPushButton>(m_fenster.get(), "ButtonAusstellen")->click();
    QCOMPARE(m_dialoge.fehlerTexte.size(), 1);
    QVERIFY(m_dialoge.informationsTexte.isEmpty());
    // The failed letter left the earlier code valid.
    QVERIFY(PortalZugang::pruefe(m_tdb->db(), alterCode));

    // Without the portal's address the letters would lead nowhere.
    m_dialoge.leeren();
    control<QLineEdit>(m_fenster.get(), "PortalAdresse")->setText(QString());
    // Saving an empty address is accepted; the issue attempt below must then be refused.
    control<QPushButton>(m_fenster.get(), "ButtonSpeichern")->click();
    waehleZeilen({1});
    control<QPushButton>(m_fenster.get(), "ButtonAusstellen")->click();
    QCOMPARE(m_dialoge.fehlerTexte.size(), 1);
    QVERIFY(m_dialoge.fehlerTexte.first().contains(QStringLiteral("Adresse des Portals")));
    // No access row exists for Bern afterwards.
    QCOMPARE(m_tdb->wert(QStringLiteral("SELECT COUNT(*) FROM PortalZugaenge WHERE VereinOrt = 'Bern'")).toInt(), 0);

    // An address that is none is refused as it is typed.
    control<QLineEdit>(m_fenster.get(), "PortalAdresse")->setText(QStringLiteral("anmeldung"));
    control<QPushButton>(m_fenster.get(), "ButtonSpeichern")->click();
    // The count includes the address error above, as the dialogs were not emptied in between.
    QCOMPARE(m_dialoge.fehlerTexte.size(), 2);
    // The stored address is still the empty one saved above, so "anmeldung" was not stored.
    QCOMPARE(PortalEinstellungen::lese(m_tdb->db()).portalAdresse, QString());
}

void TstFestPortal::anmeldeschlussGespeichert()
{
    const QDateTime schluss(QDate(2027, 4, 30), QTime(20, 0));
    // With OhneSchluss unticked, the date field is what gets saved.
    control<QCheckBox>(m_fenster.get(), "OhneSchluss")->setChecked(false);
    control<QDateTimeEdit>(m_fenster.get(), "Anmeldeschluss")->setDateTime(schluss);
    control<QPushButton>(m_fenster.get(), "ButtonSpeichern")->click();
    QCOMPARE(PortalEinstellungen::lese(m_tdb->db()).anmeldeschluss, schluss);

    // Shown again as stored, then opened without a deadline.
    m_fenster->hide();
    // Showing again reads the settings back, so the checks below test what was stored, not what
    // was typed.
    m_fenster->show();
    QVERIFY(!control<QCheckBox>(m_fenster.get(), "OhneSchluss")->isChecked());
    QCOMPARE(control<QDateTimeEdit>(m_fenster.get(), "Anmeldeschluss")->dateTime(), schluss);
    control<QCheckBox>(m_fenster.get(), "OhneSchluss")->setChecked(true);
    control<QPushButton>(m_fenster.get(), "ButtonSpeichern")->click();
    // With OhneSchluss ticked, an invalid QDateTime is stored as "no deadline", and the address
    // saved in init is untouched.
    QVERIFY(!PortalEinstellungen::lese(m_tdb->db()).anmeldeschluss.isValid());
    QCOMPARE(PortalEinstellungen::lese(m_tdb->db()).portalAdresse, QStringLiteral("https://anmeldung.example.ch/"));
}

void TstFestPortal::franzoesisch()
{
    // The language tables are copied into the temporary folder and read from there; table 2 holds
    // the French texts checked below.
    kopiereSprachTabellen(m_ordner.path());
    SprachTabelle sprache(m_ordner.path());
    sprache.LadeSprachTabelle(2);
    m_fenster->ZeigeFelderInSpracheAn(sprache);
    QCOMPARE(control<QPushButton>(m_fenster.get(), "ButtonAusstellen")->text(),
             QStringLiteral("Émettre les codes et imprimer les lettres"));
    QCOMPARE(m_fenster->windowTitle(), QStringLiteral("Inscription en ligne des sociétés"));
    m_fenster->hide();
    // Showing again refills the grid, so the state column uses the French wording.
    m_fenster->show();
    QCOMPARE(zustand(0), QStringLiteral("aucun code"));

    QTemporaryDir bilder;
    waehleZeilen({0});
    const QString pdf = m_ordner.filePath(QStringLiteral("lettres.pdf"));
    m_dialoge.dateien.enqueue(pdf);
    control<QPushButton>(m_fenster.get(), "ButtonAusstellen")->click();
    // value(0) gives an empty string when no message was recorded, so a missing message fails the
    // check rather than crashing.
    QVERIFY(m_dialoge.informationsTexte.value(0).startsWith(QStringLiteral("1 lettres enregistrées")));
    const QString text = ausgabe(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY2(text.contains(QStringLiteral("Votre code d'accès")), qPrintable(text));
}

QTEST_MAIN(TstFestPortal)
#include "tst_festportal.moc"
