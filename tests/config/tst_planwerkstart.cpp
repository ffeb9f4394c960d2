// Start-up of the configuration program: its windows, the configuration files,
// the language switch and the definitions hub, on real database files in a
// fresh working folder.
#include "DialogPruefer.h"
#include "EditorFenster.h"
#include "PlanwerkHauptfenster.h"
#include "PlanwerkTestHilfen.h"
#include "liste/TListDisplay.h"
#include "liste/TSFList.h"
#include "SkriptDialoge.h"

#include "db/DatabaseCreator.h"
#include "ui/Dialoge.h"

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The start of main(): null when the event database cannot be opened.
std::unique_ptr<PlanwerkHauptfenster> startePlanwerk(const QString& ordner)
{
    // FormCreate does the start work; when it fails, the unique_ptr destroys the half-built window
    // on return, so a caller only ever gets a window whose FormCreate succeeded.
    auto hauptfenster = std::make_unique<PlanwerkHauptfenster>(ordner);
    if (!hauptfenster->FormCreate())
        return nullptr;
    return hauptfenster;
}

} // namespace

// Most tests start their own program in a fresh temporary folder made by init(), with scripted
// dialogs that record every message; only hubKnopfZeigtFenster uses the one shared program started
// in initTestCase.
class TstPlanwerkStart : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before any init(), so the shared program has its own folder and is not touched by
    // the per-test folders.
    void initTestCase();
    // Runs once after the last test.
    void cleanupTestCase();
    // Runs before every test function and before every data row, so no row sees the files or
    // dialog records of another.
    void init();
    void fensterInReihenfolge();
    void hauptfensterZeigtTitel();
    void fconfigWirdGelesenAberNieGeschrieben();
    void beschaedigtesFconfig();
    void beschaedigtesCconfig_data();
    void beschaedigtesCconfig();
    void franzoesischBleibtNachWechselUndNeustart();
    void jedesEditorfensterHatEigeneVerbindungAbErsterAnweisung();
    void fehlendeDatenbankWirdErstellt();
    void nichtOeffenbareDatenbankBeendetStart();
    void hubKnopfZeigtFenster_data();
    void hubKnopfZeigtFenster();
    void f7ZeigtVersteckteKnoepfe_data();
    void f7ZeigtVersteckteKnoepfe();
    void schliessenSchliesstAlleFenster();
    void meldungBeimEditorInFestSprache();

private:
    // Only valid after init() has made m_ordner; every file a test writes or checks goes through
    // here into that test's folder.
    QString pfad(const QString& datei) const { return m_ordner->filePath(datei); }
    void erstelleDatenbank(const QString& ordner);
    std::unique_ptr<PlanwerkHauptfenster> starte();

    // Remade in init() for each test, so FCONFIG.DAT, CCONFIG.DAT and sf.fdb start absent unless
    // the test writes them.
    std::unique_ptr<QTemporaryDir> m_ordner;
    // Tests read its fehlerTexte, fragen and informationsTexte and queue answers into antworten;
    // meldungBeimEditorInFestSprache resets it to get real dialogs.
    std::unique_ptr<SkriptDialoge> m_dialoge;
    // One running program for the tests that only open windows.
    QTemporaryDir m_gemeinsamerOrdner;
    std::unique_ptr<PlanwerkHauptfenster> m_gemeinsam;
};

void TstPlanwerkStart::initTestCase()
{
    // The database exists before the start, so the shared start does not take the missing-database
    // path that fehlendeDatenbankWirdErstellt checks.
    erstelleDatenbank(m_gemeinsamerOrdner.path());
    // Scripted only for the length of this function: any dialog during the shared start is
    // answered and recorded, and later tests get their own from init().
    const SkriptDialoge dialoge;
    // A null result means the start failed, which QVERIFY then reports.
    m_gemeinsam = startePlanwerk(m_gemeinsamerOrdner.path());
    QVERIFY(m_gemeinsam);
    m_gemeinsam->show();
}

void TstPlanwerkStart::cleanupTestCase()
{
    // Ends the shared program at the end of the run; its folder goes with the test object.
    m_gemeinsam.reset();
}

void TstPlanwerkStart::init()
{
    // A new QTemporaryDir per test; the previous one is removed with its files when replaced.
    m_ordner = std::make_unique<QTemporaryDir>();
    // Fresh records and an empty answer queue for each test.
    m_dialoge = std::make_unique<SkriptDialoge>();
}

void TstPlanwerkStart::erstelleDatenbank(const QString& ordner)
{
    // The program looks for sf.fdb: tests compare the open database's name with this path.
    DatabaseCreator::createEventDatabase(QDir(ordner).filePath(QStringLiteral("sf.fdb")));
}

std::unique_ptr<PlanwerkHauptfenster> TstPlanwerkStart::starte()
{
    // Shows the window only when the start succeeded; a null result lets tests write
    // QVERIFY(!starte()) for a start that must end.
    auto fenster = startePlanwerk(m_ordner->path());
    if (fenster)
        fenster->show();
    return fenster;
}

// Checks every top-level child window of the main window, in children() order and with its title,
// so adding, removing or reordering a window changes the expected list.
void TstPlanwerkStart::fensterInReihenfolge()
{
    erstelleDatenbank(m_ordner->path());
    auto hauptfenster = starte();
    QVERIFY(hauptfenster);
    QCOMPARE(hauptfenster->objectName(), QStringLiteral("TSFSchuetzen"));
    QCOMPARE(hauptfenster->windowTitle(),
             QStringLiteral("Vovazidurarad Konfiguration / Configuration du tir              4.3"));
    const QList<std::pair<QString, QString>> erwartet = {
        {"TFSEinstellungen", "Einstellungen und Sonstiges / Paramètres et divers"},
        {"TFestDefinitionen", "SCHUETZENFEST  Definitionen / Définitions"},
        {"TFestStiche", "Definition der Stiche / Wettkämpfe"},
        {"TFestKranzLimiten", "Definition der Kranzlimiten"},
        {"TFestDistanzen", "Definition der Distanzen"},
        {"TFestWaffen", "Definition der Waffenarten"},
        {"TFestAlterskat", "Definition der Alterfskategorien"},
        {"TFestAuszahlungen", "Definition der Auszahlungen"},
        {"TFestGruppenArt", "Definition der Gruppen-Arten"},
        {"TPrintdef", "Definition der Druckformate"},
        {"TPrintElement", "Druck-Element"},
        {"TOstraTabelle", "OSTRA Tabellen"},
        {"TOstraItem", "OSTRA Items"},
        {"TListDef", "Definition der Listenformate / Définition des listes"},
        {"TListElement", "Listen Element"},
        {"TFestLeeren", "Vovazidurarad leeren / Vider fête de tir"},
        {"TFestWaffenkat", "FestWaffenkat"},
        {"TFestWaffenkatName", "Fest Waffenkategorie Name"},
        {"TFestAllgEinst", "Allgemeine Einstellungen / Paramètres divers"},
        {"TDruckbild", "Druckbild  (rechte Maustaste --> Element auswählen)"},
        {"TListDisplay", "Listen Anzeige"},
        {"TFestPflichtTabName", "Pflichttabellen"},
        {"TFestVorlagen", "Definition der Wettkampf-Vorlagen"},
        {"TFestPflichtTab", "Pflichttabelle der Kategorie"},
        {"TFestPflichtTabEintrag", "Eintrag in Pflichttabelle"},
        {"TFestGruppenPreis", "Definition der Gruppen-Preise"},
        {"TFestSchiesszeiten", "Definition der Schiesszeiten"},
        {"TFestPortal", "Online-Anmeldung der Vereine / Inscription en ligne des sociétés"},
    };
    QList<std::pair<QString, QString>> fenster;
    for (QObject* kind : hauptfenster->children())
        if (auto* widget = qobject_cast<QWidget*>(kind); widget && widget->isWindow()) {
            // Only children that are windows count; embedded widgets are skipped.
            fenster.append({widget->objectName(), widget->windowTitle()});
            // Right after the start no window but the main one may be visible.
            QVERIFY2(!widget->isVisible(), qPrintable(widget->objectName()));
        }
    // Comparing the lists checks order and count as well as names and titles.
    QCOMPARE(fenster, erwartet);
    // The list engine ("Listen") is no window of its own: it previews list formats through its display.
    QCOMPARE(hauptfenster->liste().variante(), TSFList::Variante::Planwerk);
    QCOMPARE(static_cast<QWidget*>(&hauptfenster->liste().anzeige()),
             control<QWidget>(hauptfenster.get(), "TListDisplay"));
    // A clean start must raise no error dialog.
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
}

void TstPlanwerkStart::hauptfensterZeigtTitel()
{
    erstelleDatenbank(m_ordner->path());
    auto hauptfenster = starte();
    QVERIFY(hauptfenster);
    QVERIFY(QTest::qWaitForWindowExposed(hauptfenster.get()));
    // The title is measured without the padding spaces the real title carries, so the window only
    // has to fit the words and the version.
    QVERIFY2(hauptfenster->width() > hauptfenster->fontMetrics().horizontalAdvance(QStringLiteral(
                                          "Vovazidurarad Konfiguration / Configuration du tir 4.3")),
             qPrintable(QString::number(hauptfenster->width())));
}

void TstPlanwerkStart::fconfigWirdGelesenAberNieGeschrieben()
{
    erstelleDatenbank(m_ordner->path());
    const QByteArray konfiguration = "2\r\nk:\\sicherung\r\n\r\nY\r\nN\r\n7\r\nFinal\r\nY\r\n";
    schreibeDatei(pfad("FCONFIG.DAT"), konfiguration);
    {
        auto hauptfenster = starte();
        QVERIFY(hauptfenster);
        QCOMPARE(hauptfenster->konfiguration().sprachCode, 2);
        QCOMPARE(hauptfenster->konfiguration().sicherungsOrdner, QStringLiteral("k:\\sicherung"));
        QCOMPARE(hauptfenster->datenbank().databaseName(), pfad("sf.fdb"));
        // The start writes CCONFIG.DAT with the language code taken from FCONFIG.DAT; the switch
        // to Italiano below rewrites it as code 3.
        QCOMPARE(dateiInhalt(pfad("CCONFIG.DAT")), QByteArray("2\r\n"));
        waehleSprache(hauptfenster.get(), QStringLiteral("Italiano"));
        QCOMPARE(dateiInhalt(pfad("CCONFIG.DAT")), QByteArray("3\r\n"));
        hauptfenster->close();
    }
    // After the language switch and the close, FCONFIG.DAT is still byte for byte what the test
    // wrote.
    QCOMPARE(dateiInhalt(pfad("FCONFIG.DAT")), konfiguration);
}

// A damaged FCONFIG.DAT (here a blank line inserted, which moved the backup
// folder into the database folder's line) is named; No ends the start
// before any database is opened or made, Yes opens the working folder's.
void TstPlanwerkStart::beschaedigtesFconfig()
{
    erstelleDatenbank(m_ordner->path());
    const QByteArray beschaedigt = "2\r\n\r\nk:\\sicherung\r\n\r\nY\r\nN\r\n7\r\nFinal\r\nY\r\n";
    schreibeDatei(pfad("FCONFIG.DAT"), beschaedigt);
    // With no answer queued, the question gets the answer that ends the start, so starte() returns
    // null.
    QVERIFY(!starte());
    QCOMPARE(m_dialoge->fragen.size(), 1);
    QVERIFY2(m_dialoge->fragen.first().contains(QStringLiteral("Zeile 6")), qPrintable(m_dialoge->fragen.first()));
    // Proves no database was made in the folder the shifted line now names.
    QVERIFY(!QFileInfo::exists(QStringLiteral("k:\\sicherung/sf.fdb")));

    // The next question is answered Yes, so the second start goes on with the working folder's
    // database.
    m_dialoge->antworten.enqueue(true);
    auto hauptfenster = starte();
    QVERIFY(hauptfenster);
    QCOMPARE(hauptfenster->datenbank().databaseName(), pfad("sf.fdb"));
    hauptfenster->close();
    // Even after Yes the damaged file is kept unchanged.
    QCOMPARE(dateiInhalt(pfad("FCONFIG.DAT")), beschaedigt);
}

void TstPlanwerkStart::beschaedigtesCconfig_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("zeile");
    // A language code followed by the server settings, one per CRLF line; the rows below damage
    // one part of it.
    const QByteArray gut = "1\r\nranglisten.example\r\n3306\r\nfs\r\nleser\r\n";
    // An empty expected text means the row must start without any error.
    QTest::newRow("wie geschrieben") << gut << "";
    QTest::newRow("nur die Sprache") << QByteArray("2\r\n") << "";
    QTest::newRow("leer") << QByteArray() << "CCONFIG.DAT ist leer";
    QTest::newRow("Port mit o") << QByteArray(gut).replace("3306", "33o6") << "Zeile 3";
    QTest::newRow("abgeschnitten") << gut.left(gut.indexOf("3306")) << "Zeile 3";
    // Bare CR line ends are reported at the first line.
    QTest::newRow("nur CR") << QByteArray(gut).replace("\r\n", "\r") << "Zeile 1";
    // A NUL byte inside the fourth line is reported there.
    QTest::newRow("NUL") << QByteArray(gut).replace("fs", QByteArray("f\0s", 3)) << "Zeile 4";
    const QString utf16 = QString::fromLatin1(gut);
    QTest::newRow("UTF-16") << QByteArray(reinterpret_cast<const char*>(utf16.utf16()), utf16.size() * 2) << "Zeile 1";
}

// Planwerk rewrites its own file with every language shown: a damaged one,
// whose server settings would be lost, is named and kept as it is.
void TstPlanwerkStart::beschaedigtesCconfig()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, zeile);
    erstelleDatenbank(m_ordner->path());
    schreibeDatei(pfad("CCONFIG.DAT"), inhalt);
    auto hauptfenster = starte();
    QVERIFY(hauptfenster);
    hauptfenster->show();
    // Good files must give no message at all.
    if (zeile.isEmpty()) {
        QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
        return;
    }
    // Exactly one message, naming the faulty line or the empty file.
    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    QVERIFY2(m_dialoge->fehlerTexte.first().contains(zeile), qPrintable(m_dialoge->fehlerTexte.first()));
    // A language switch rewrites CCONFIG.DAT; here it must leave the damaged file alone.
    waehleSprache(hauptfenster.get(), QStringLiteral("Français"));
    hauptfenster->close();
    QCOMPARE(dateiInhalt(pfad("CCONFIG.DAT")), inhalt);
}

void TstPlanwerkStart::franzoesischBleibtNachWechselUndNeustart()
{
    erstelleDatenbank(m_ordner->path());
    // Only the language line: code 2 starts the program in French.
    schreibeDatei(pfad("FCONFIG.DAT"), "2\r\n");
    // The French table supplies texts for a few ids and the German table for two; texts not listed
    // keep their built-in German.
    schreibeDatei(pfad("SPRACH_TABELLE.FRA"),
                  sprachDatei({{311, "Deutsch (DE)"}, {321, "Effacer"}, {376, "Param\xe8tres de la f\xeate"},
                               {450, "Remarques"}, {453, "Enregistrer"}, {481, "Supprimer"}, {602, "Tirs"},
                               {620, "Prix des groupes"}}));
    schreibeDatei(pfad("SPRACH_TABELLE.DEU"), sprachDatei({{312, "Franz\xf6sisch"}, {602, "Stiche"}}));
    {
        auto hauptfenster = starte();
        QVERIFY(hauptfenster);
        QCOMPARE(hauptfenster->sprache().sprachCode(), 2);
        QCOMPARE(control<QPushButton>(hauptfenster.get(), "ButtonEinstellungen")->text(),
                 QStringLiteral("Paramètres de la fête"));
        // The button names the language in force and offers the three by name.
        QCOMPARE(control<QPushButton>(hauptfenster.get(), "ButtonSprache")->text(), QStringLiteral("Français"));
        // The current language is marked with an asterisk in the offered list.
        QCOMPARE(angeboteneSprachen(hauptfenster.get()), (QStringList{"Deutsch", "Français*", "Italiano"}));
        auto* hub = control<QWidget>(hauptfenster.get(), "TFestDefinitionen");
        QCOMPARE(control<QPushButton>(hub, "ButtonStiche")->text(), QStringLiteral("Tirs"));
        QCOMPARE(control<QPushButton>(hub, "ButtonGruppenPreise")->text(), QStringLiteral("Prix des groupes"));
        // An empty entry keeps the built-in text.
        QCOMPARE(control<QPushButton>(hub, "ButtonWaffen")->text(), QStringLiteral("Waffenarten"));
        // Each of these editors carries the save, delete and clear buttons, and all must show the
        // French table's texts.
        for (const char* name : {"TFestStiche", "TFestVorlagen", "TFestDistanzen", "TFestWaffen", "TFestAlterskat",
                                 "TFestKranzLimiten", "TFestAuszahlungen", "TFestGruppenArt", "TFestGruppenPreis",
                                 "TFestPflichtTabName", "TFestPflichtTab", "TFestPflichtTabEintrag", "TFestAllgEinst",
                                 "TFestWaffenkat", "TFestWaffenkatName", "TFestSchiesszeiten"}) {
            auto* editor = control<QWidget>(hauptfenster.get(), name);
            QCOMPARE(control<QPushButton>(editor, "ButtonSpeichern")->text(), QStringLiteral("Enregistrer"));
            QCOMPARE(control<QPushButton>(editor, "ButtonLoeschen")->text(), QStringLiteral("Supprimer"));
            QCOMPARE(control<QPushButton>(editor, "ButtonClear")->text(), QStringLiteral("Effacer"));
        }
        QCOMPARE(control<QLabel>(control<QWidget>(hauptfenster.get(), "TFestStiche"), "LabelBemerkungen")->text(),
                 QStringLiteral("Remarques"));

        // The codes follow the order Deutsch 1, Français 2, Italiano 3.
        waehleSprache(hauptfenster.get(), QStringLiteral("Italiano"));
        QCOMPARE(hauptfenster->sprache().sprachCode(), 3);
        QCOMPARE(control<QPushButton>(hauptfenster.get(), "ButtonSprache")->text(), QStringLiteral("Italiano"));
        waehleSprache(hauptfenster.get(), QStringLiteral("Deutsch"));
        QCOMPARE(hauptfenster->sprache().sprachCode(), 1);
        // The languages' own names, whatever a table calls them.
        QCOMPARE(control<QPushButton>(hauptfenster.get(), "ButtonSprache")->text(), QStringLiteral("Deutsch"));
        QCOMPARE(angeboteneSprachen(hauptfenster.get()), (QStringList{"Deutsch*", "Français", "Italiano"}));
        QCOMPARE(control<QPushButton>(hub, "ButtonStiche")->text(), QStringLiteral("Stiche"));
        hauptfenster->close();
    }
    // A new start in the same folder comes back with code 2, the one FCONFIG.DAT names, not the
    // Deutsch chosen last in the previous run.
    auto hauptfenster = starte();
    QVERIFY(hauptfenster);
    QCOMPARE(hauptfenster->sprache().sprachCode(), 2);
    QCOMPARE(control<QPushButton>(control<QWidget>(hauptfenster.get(), "TFestDefinitionen"), "ButtonStiche")->text(),
             QStringLiteral("Tirs"));
}

void TstPlanwerkStart::jedesEditorfensterHatEigeneVerbindungAbErsterAnweisung()
{
    // The database folder of FCONFIG.DAT line 3 counts for every window.
    const QString ordner = pfad("fest");
    QVERIFY(QDir().mkpath(ordner));
    erstelleDatenbank(ordner);
    schreibeDatei(pfad("FCONFIG.DAT"), "1\r\ni:\\\r\n" + ordner.toUtf8() + "\r\n");
    auto hauptfenster = starte();
    QVERIFY(hauptfenster);
    // The database file is joined to the folder with the platform's separator.
    const QString erwartet = ordner + QDir::separator() + QStringLiteral("sf.fdb");
    QCOMPARE(hauptfenster->datenbank().databaseName(), erwartet);
    QVERIFY(hauptfenster->datenbank().isOpen());
    // Collects the address of each connection to prove that no two windows share one.
    QList<const Database*> verbindungen{&hauptfenster->datenbank()};
    const QList<EditorFenster*> editoren = hauptfenster->findChildren<EditorFenster*>();
    // Twenty editor windows exist as children of the main window.
    QCOMPARE(editoren.size(), 20);
    // Only an editor that read its pick lists at start is attached; the distances have none.
    QVERIFY(!control<EditorFenster>(hauptfenster.get(), "TFestDistanzen")->datenbank().isOpen());
    QVERIFY(control<EditorFenster>(hauptfenster.get(), "TFestStiche")->datenbank().isOpen());
    // Each editor names the same database file but holds its own connection, which is open at the
    // latest once the editor is shown.
    for (EditorFenster* editor : editoren) {
        QCOMPARE(editor->datenbank().databaseName(), erwartet);
        QVERIFY(!verbindungen.contains(&editor->datenbank()));
        verbindungen.append(&editor->datenbank());
        editor->show();
        QVERIFY2(editor->datenbank().isOpen(), qPrintable(editor->objectName()));
        editor->hide();
    }
    QCOMPARE(m_dialoge->fehlerTexte, QStringList());
    // No database may be made in the working folder when FCONFIG.DAT names another.
    QVERIFY(!QFileInfo::exists(pfad("sf.fdb")));
}

void TstPlanwerkStart::fehlendeDatenbankWirdErstellt()
{
    // No database is made beforehand: the start creates sf.fdb itself.
    auto hauptfenster = starte();
    QVERIFY(hauptfenster);
    QVERIFY(QFileInfo::exists(pfad("sf.fdb")));
    // The creation is announced once, naming the new file.
    QCOMPARE(m_dialoge->informationsTexte.size(), 1);
    QVERIFY(m_dialoge->informationsTexte.first().contains(pfad("sf.fdb")));
    // The new database already holds the StichVorlagen table.
    QVERIFY(hauptfenster->datenbank().exists(QStringLiteral("StichVorlagen")));
}

void TstPlanwerkStart::nichtOeffenbareDatenbankBeendetStart()
{
    schreibeDatei(pfad("FCONFIG.DAT"), "1\r\ni:\\\r\nentfernt-unbekannt:/kein/fest\r\n");
    QVERIFY(!starte());
    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    QVERIFY(m_dialoge->fehlerTexte.first().contains(QStringLiteral("entfernt-unbekannt:/kein/fest")));
    // CCONFIG.DAT is only written after the database is open, so a failed start leaves none
    // behind.
    QVERIFY(!QFileInfo::exists(pfad("CCONFIG.DAT")));
}

void TstPlanwerkStart::hubKnopfZeigtFenster_data()
{
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QString>("fenster");
    // Each definitions-hub button and the window it must show.
    const std::pair<const char*, const char*> paare[] = {
        {"ButtonStiche", "TFestStiche"},           {"ButtonKranzlimiten", "TFestKranzLimiten"},
        {"ButtonAuszahlungen", "TFestAuszahlungen"}, {"ButtonVorlagen", "TFestVorlagen"},
        {"ButtonPflichtTabellen", "TFestPflichtTabName"}, {"ButtonDistanzen", "TFestDistanzen"},
        {"ButtonWaffen", "TFestWaffen"},           {"ButtonAltersKat", "TFestAlterskat"},
        {"ButtonKatNamen", "TFestWaffenkatName"},  {"ButtonKategorien", "TFestWaffenkat"},
        {"ButtonGruppenArten", "TFestGruppenArt"}, {"ButtonAllgEinst", "TFestAllgEinst"},
        {"ButtonDruckformate", "TPrintdef"},       {"ButtonListenformate", "TListDef"},
        {"ButtonLeeren", "TFestLeeren"},           {"ButtonGruppenPreise", "TFestGruppenPreis"},
        {"ButtonTabellen", "TOstraTabelle"},       {"ButtonFelder", "TOstraItem"},
        {"ButtonSchiesszeiten", "TFestSchiesszeiten"},
        {"ButtonPortal", "TFestPortal"},
    };
    // Each row is named after its button.
    for (const auto& [knopf, fenster] : paare)
        QTest::newRow(knopf) << QString::fromLatin1(knopf) << QString::fromLatin1(fenster);
}

void TstPlanwerkStart::hubKnopfZeigtFenster()
{
    QFETCH(QString, knopf);
    QFETCH(QString, fenster);
    // Runs on the shared program; the hub is hidden first so that the settings button is what
    // shows it again.
    auto* hub = control<QWidget>(m_gemeinsam.get(), "TFestDefinitionen");
    hub->hide();
    QTest::mouseClick(control<QPushButton>(m_gemeinsam.get(), "ButtonEinstellungen"), Qt::LeftButton);
    QVERIFY(hub->isVisible());
    // Only a direct child of the main window counts as the target.
    auto* ziel = m_gemeinsam->findChild<QWidget*>(fenster, Qt::FindDirectChildrenOnly);
    QVERIFY(ziel);
    // Hidden first, so its visibility afterwards comes from the button click.
    ziel->hide();
    auto* button = control<QPushButton>(hub, qPrintable(knopf));
    // Some hub buttons are hidden until F7, so each is shown to make the click reach it.
    button->show();
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(ziel->isVisible());
    // Hidden again so the shared program is left as it was for the next row.
    ziel->hide();
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
}

void TstPlanwerkStart::f7ZeigtVersteckteKnoepfe_data()
{
    // Only F7 without any modifier reveals the hidden buttons.
    QTest::addColumn<Qt::KeyboardModifiers>("umschalter");
    QTest::addColumn<bool>("sichtbar");
    QTest::newRow("F7") << Qt::KeyboardModifiers() << true;
    QTest::newRow("Umschalt+F7") << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
    QTest::newRow("Strg+F7") << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
    QTest::newRow("Alt+F7") << Qt::KeyboardModifiers(Qt::AltModifier) << false;
}

void TstPlanwerkStart::f7ZeigtVersteckteKnoepfe()
{
    QFETCH(Qt::KeyboardModifiers, umschalter);
    QFETCH(bool, sichtbar);
    erstelleDatenbank(m_ordner->path());
    auto hauptfenster = starte();
    QVERIFY(hauptfenster);
    auto* hub = control<QWidget>(hauptfenster.get(), "TFestDefinitionen");
    hub->show();
    auto* distanz = control<QComboBox>(hub, "Distanz");
    // The demo-free database offers five distances, with 300m selected first.
    QCOMPARE(distanz->count(), 5);
    QCOMPARE(distanz->currentText(), QStringLiteral("300m"));
    // Another distance is chosen so the reshow below can prove it returns to the first.
    distanz->setCurrentIndex(3);
    const char* versteckt[] = {"ButtonInit", "ButtonTabellen", "ButtonFelder"};
    for (const char* name : versteckt)
        QVERIFY2(!control<QWidget>(hub, name)->isVisible(), name);

    // The key goes to the distance box, which has the focus chain of the hub.
    QTest::keyClick(distanz, Qt::Key_F7, umschalter);
    for (const char* name : versteckt)
        QCOMPARE(control<QWidget>(hub, name)->isVisible(), sichtbar);

    // Showing the hub again selects the first distance and keeps what F7 revealed.
    hub->hide();
    // Showing again must select the first distance while leaving F7's buttons as they were.
    hub->show();
    QCOMPARE(distanz->currentText(), QStringLiteral("300m"));
    for (const char* name : versteckt)
        QCOMPARE(control<QWidget>(hub, name)->isVisible(), sichtbar);
}

void TstPlanwerkStart::schliessenSchliesstAlleFenster()
{
    erstelleDatenbank(m_ordner->path());
    auto hauptfenster = starte();
    QVERIFY(hauptfenster);
    auto* hub = control<QWidget>(hauptfenster.get(), "TFestDefinitionen");
    // Opens the hub and from it the competition editor, so two windows besides the main one are
    // up.
    QTest::mouseClick(control<QPushButton>(hauptfenster.get(), "ButtonEinstellungen"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(hub, "ButtonStiche"), Qt::LeftButton);
    auto* stiche = control<QWidget>(hauptfenster.get(), "TFestStiche");
    QVERIFY(stiche->isVisible());
    // Closing the main window must take the hub and every opened editor with it.
    hauptfenster->close();
    QVERIFY(!stiche->isVisible());
    QVERIFY(!hub->isVisible());
}

// Generates main(), which makes the application and runs every private slot of TstPlanwerkStart in
// declaration order.
QTEST_MAIN(TstPlanwerkStart)
void TstPlanwerkStart::meldungBeimEditorInFestSprache()
{
    erstelleDatenbank(m_ordner->path());
    // Language code 1 starts the program in German.
    schreibeDatei(pfad("FCONFIG.DAT"), "1\r\n");
    auto hauptfenster = starte();
    QVERIFY(hauptfenster);
    // The Qt dialogs themselves, not the scripted ones.
    m_dialoge.reset();
    QTest::mouseClick(control<QPushButton>(hauptfenster.get(), "ButtonEinstellungen"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(control<QWidget>(hauptfenster.get(), "TFestDefinitionen"), "ButtonStiche"),
                      Qt::LeftButton);
    auto* editor = control<QWidget>(hauptfenster.get(), "TFestStiche");
    // Moved away from the main window so that a message centred on the wrong window would show as
    // an offset.
    editor->move(300, 120);
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    // Saving an empty competition is refused with a message on the editor.
    QString text;
    {
        // Records the message text and notes a failure when the dialog's parent is not the editor
        // or its centre lies more than 4 pixels (x plus y) from the editor's.
        DialogPruefer pruefer([&](QDialog& dialog, QStringList& f) {
            if (auto* box = qobject_cast<QMessageBox*>(&dialog))
                text = box->text();
            if (dialog.parentWidget() != editor)
                f << QStringLiteral("the message belongs to another window");
            const QPoint abweichung = dialog.frameGeometry().center() - editor->frameGeometry().center();
            if (abweichung.manhattanLength() > 4)
                f << QStringLiteral("not centred on the editor: off by %1,%2").arg(abweichung.x()).arg(abweichung.y());
        });
        QTest::mouseClick(control<QPushButton>(editor, "ButtonSpeichern"), Qt::LeftButton);
        // A dialog must have appeared at all, or the checks in the callback never ran.
        QVERIFY(pruefer.gesehen);
        QVERIFY2(pruefer.fehler.isEmpty(), qPrintable(pruefer.fehler.join(QStringLiteral("; "))));
        QVERIFY(!text.isEmpty());
    }
    // Qt's own dialogs follow the language switch.
    const QStringList sprachen = {QStringLiteral("Deutsch"), QStringLiteral("Français"), QStringLiteral("Italiano")};
    // Each code indexes the list at code - 1, so 1 is Deutsch, 2 Français and 3 Italiano, each
    // paired with Qt's Cancel text in that language.
    for (const auto& [code, abbrechen] : {std::pair{1, QStringLiteral("Abbrechen")}, std::pair{2, QStringLiteral("Annuler")},
                                          std::pair{3, QStringLiteral("Annulla")}}) {
        waehleSprache(hauptfenster.get(), sprachen.at(code - 1));
        QCOMPARE(hauptfenster->sprache().sprachCode(), code);
        QStringList texte;
        DialogPruefer pruefer([&](QDialog& dialog, QStringList&) { texte = knopfTexte(dialog); });
        // The print dialog is one of Qt's own, so its Cancel text shows whether Qt's translation
        // follows the switch.
        QPrinter drucker;
        Dialoge::aktuell().drucken(drucker);
        QVERIFY2(texte.contains(abbrechen), qPrintable(texte.join(QLatin1Char('|'))));
    }
}

#include "tst_planwerkstart.moc"
