// The settings dialog of the event program: folders, the network path as a
// Firebird remote name, flags, scroll bars, language switch and printer set-up.
#include "start/FirebirdFernName.h"
#include "SchuetzenTestHilfen.h"
#include "SkriptDialoge.h"
#include "start/TFSEinstellungen.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>

namespace {

// A click on the box of a check box or radio button, as the operator aims:
// only the box and its text take a click, not the rest of the control's width.
void klickeKaestchen(QAbstractButton* knopf)
{
    // The click lands 6 pixels in from the left edge, on the indicator, and halfway down. A
    // control 24 pixels high is clicked at (6, 12).
    QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(6, knopf->height() / 2));
}

// Scripted dialogs that also count the printer set-ups asked for.
class DruckerDialoge : public SkriptDialoge
{
public:
    // Each test gets a fresh object from init, so every count starts at zero.
    int druckerEinrichtungen = 0;
    // Counts the request first, then passes the printer to the scripted base, so the base's answer
    // is still what the caller receives.
    bool druckerEinrichten(QPrinter& drucker) override
    {
        ++druckerEinrichtungen;
        return SkriptDialoge::druckerEinrichten(drucker);
    }
};

} // namespace

// QtTest runs each private slot as a test function. A slot ending in _data supplies the rows for
// the slot of the same name, and init and cleanup wrap every row.
class TstEinstellungen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fernName_data();
    void fernName();
    void anzeigeUndNetzwerkSteuerelemente_data();
    void anzeigeUndNetzwerkSteuerelemente();
    void ordnerWaehlen_data();
    void ordnerWaehlen();
    void aenderungenSpeichern_data();
    void aenderungenSpeichern();
    void spracheWechseln();
    void druckerEinrichten();

private:
    // Builds a path inside the test database's folder; pfad("FCONFIG.DAT") gives
    // "<ordner>/FCONFIG.DAT".
    QString pfad(const char* datei) const { return QDir(m_db.ordner()).filePath(QLatin1String(datei)); }
    // Starts a new main window, presses its settings button and returns the dialog it shows.
    TFSEinstellungen* oeffneDialog();

    TestDatenbank m_db;
    // Replaced in init, so queued folder answers, error texts and counters never carry over
    // between tests.
    std::unique_ptr<DruckerDialoge> m_dialoge;
    // Set by oeffneDialog and destroyed in cleanup. The dialog is looked up beneath it, so it goes
    // away with the window.
    std::unique_ptr<TSFSchuetzen> m_fenster;
};

void TstEinstellungen::init()
{
    m_dialoge = std::make_unique<DruckerDialoge>();
    // Removes the files the tests write, so a configuration, client library or language table from
    // one row cannot affect the next. Removing a file that is absent just fails quietly.
    for (const char* datei : {"FCONFIG.DAT", "libfbclient.so", "SPRACH_TABELLE.DEU", "SPRACH_TABELLE.FRA"})
        QFile::remove(pfad(datei));
}

void TstEinstellungen::cleanup()
{
    // Deleting the window also deletes its child widgets, the settings dialog among them.
    m_fenster.reset();
}

TFSEinstellungen* TstEinstellungen::oeffneDialog()
{
    m_fenster = starteFenster(m_db);
    QTest::mouseClick(control<QPushButton>(m_fenster.get(), "ButtonEinstellungen"), Qt::LeftButton);
    auto* dialog = control<TFSEinstellungen>(m_fenster.get(), "TFSEinstellungen");
    // qFatal aborts the whole run, so callers never receive a hidden dialog.
    if (!dialog->isVisible())
        qFatal("settings dialog not shown");
    return dialog;
}

void TstEinstellungen::fernName_data()
{
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<QString>("name");
    // A share such as \\SERVER\ZK31P becomes host, colon, backslash and share name. Deeper folders
    // are joined by colons, as in SERVER:Daten:\ZK31G.
    QTest::newRow("Freigabe ZK31P") << "\\\\SERVER\\ZK31P" << "SERVER:\\ZK31P";
    QTest::newRow("Freigabe ZK31G") << "\\\\HAUPT-PC\\ZK31G" << "HAUPT-PC:\\ZK31G";
    QTest::newRow("Unterordner") << "\\\\SERVER\\Daten\\ZK31G" << "SERVER:Daten:\\ZK31G";
    // Here the last folder gets no backslash before it, unlike the ZK31 folders in the rows above.
    QTest::newRow("ohne ZK") << "\\\\SERVER\\Daten\\Fest" << "SERVER:Daten:Fest";
    QTest::newRow("Schrägstriche") << "//SERVER/ZK31P" << "SERVER:\\ZK31P";
    // Local paths and drive letters must come back unchanged.
    QTest::newRow("lokaler Ordner") << "/home/fest/ZK31G" << "/home/fest/ZK31G";
    QTest::newRow("Laufwerk") << "D:\\Fest" << "D:\\Fest";
}

void TstEinstellungen::fernName()
{
    QFETCH(QString, pfad);
    QFETCH(QString, name);
    // Calls the conversion directly, with no window or dialog involved.
    QCOMPARE(FirebirdFernName(pfad), name);
}

void TstEinstellungen::anzeigeUndNetzwerkSteuerelemente_data()
{
    QTest::addColumn<bool>("clientBibliothek");
    QTest::newRow("ohne Client-Bibliothek") << false;
    QTest::newRow("mit Client-Bibliothek") << true;
}

void TstEinstellungen::anzeigeUndNetzwerkSteuerelemente()
{
    QFETCH(bool, clientBibliothek);
    if (clientBibliothek)
        schreibeDatei(pfad("libfbclient.so"), "x");
    schreibeDatei(pfad("FCONFIG.DAT"), "1\r\nE:\\Sicherung\r\n\r\nY\r\nN\r\n0\r\n\r\nY\r\n");
    TFSEinstellungen* dialog = oeffneDialog();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Einstellungen und Sonstiges / Paramètres et divers"));
    QCOMPARE(feld(dialog, "SaveDir")->text(), QStringLiteral("E:\\Sicherung"));
    QCOMPARE(feld(dialog, "NetzwerkOrdner")->text(), QString());
    QVERIFY(control<QCheckBox>(dialog, "ClearNachSpeichern")->isChecked());
    QVERIFY(!control<QCheckBox>(dialog, "ScrollAktiv")->isChecked());
    QVERIFY(control<QRadioButton>(dialog, "RadioOP")->isChecked());
    // The apply button stays hidden until something in the dialog is changed.
    QVERIFY(!control<QPushButton>(dialog, "ButtonAendern")->isVisible());
    QCOMPARE(control<QPushButton>(dialog, "ButtonSprache")->text(), QStringLiteral("Deutsch"));
    // The network field, its button and both labels are shown only when no client library lies in
    // the database folder. QVERIFY2 names the control that fails.
    for (const char* name : {"NetzwerkOrdner", "ButtonNetzwerk", "LabelNetzwerk1", "LabelNetzwerk2"})
        QVERIFY2(control<QWidget>(dialog, name)->isVisible() != clientBibliothek, name);
    // Any change of a box shows the button that applies it.
    klickeKaestchen(control<QCheckBox>(dialog, "ScrollAktiv"));
    QVERIFY(control<QPushButton>(dialog, "ButtonAendern")->isVisible());
}

void TstEinstellungen::ordnerWaehlen_data()
{
    // knopf is the button pressed, gewaehlt is the folder the scripted dialog returns (empty means
    // cancelled), feldText is the field text expected, and gehalten is the configuration value
    // expected.
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QString>("gewaehlt");
    QTest::addColumn<QString>("feldText");
    QTest::addColumn<QString>("gehalten");
    // The chosen share is shown and stored in its remote-name form.
    QTest::newRow("Netzwerk ZK31P") << "ButtonNetzwerk" << "\\\\SERVER\\ZK31P" << "SERVER:\\ZK31P"
                                    << "SERVER:\\ZK31P";
    // After a cancel, the old value set in the test stays in both the field and the configuration.
    QTest::newRow("Netzwerk abgebrochen") << "ButtonNetzwerk" << "" << "ALT:\\ZK31G" << "ALT:\\ZK31G";
    QTest::newRow("Sicherung") << "ButtonSaveLaufwerk" << "/media/usb" << "/media/usb" << "/media/usb";
    // The old default "i:\\" in the file stands for the folder beside the database.
    QTest::newRow("Sicherung abgebrochen") << "ButtonSaveLaufwerk" << "" << "Sicherung" << "Sicherung";
}

void TstEinstellungen::ordnerWaehlen()
{
    QFETCH(QString, knopf);
    QFETCH(QString, gewaehlt);
    QFETCH(QString, feldText);
    QFETCH(QString, gehalten);
    // The marker row is expanded to the real folder beside the database, for example
    // "<ordner>/Sicherung".
    if (feldText == QLatin1String("Sicherung")) {
        feldText = pfad("Sicherung");
        gehalten = feldText;
    }
    TFSEinstellungen* dialog = oeffneDialog();
    // Sets an old network folder directly in the configuration. Hiding and showing the dialog then
    // has it refill its fields, which the cancelled network row relies on to see ALT:\ZK31G.
    m_fenster->konfiguration().datenbankOrdner = QStringLiteral("ALT:\\ZK31G");
    dialog->hide();
    dialog->show();
    // With nothing queued, the scripted folder dialog has no answer, and the choice counts as
    // cancelled.
    if (!gewaehlt.isEmpty())
        m_dialoge->ordner.enqueue(gewaehlt);
    // The temporary Latin-1 array lives until the end of this statement, so the pointer stays
    // valid for the lookup.
    QTest::mouseClick(control<QPushButton>(dialog, knopf.toLatin1().constData()), Qt::LeftButton);
    const bool netzwerk = knopf == QLatin1String("ButtonNetzwerk");
    QCOMPARE(feld(dialog, netzwerk ? "NetzwerkOrdner" : "SaveDir")->text(), feldText);
    // A chosen folder is in force at once, without the apply button.
    const FConfig& konfiguration = m_fenster->konfiguration();
    QCOMPARE(netzwerk ? konfiguration.datenbankOrdner : konfiguration.sicherungsOrdner, gehalten);
    // Only a real choice shows the apply button; a cancel leaves it hidden.
    QCOMPARE(control<QPushButton>(dialog, "ButtonAendern")->isVisible(), !gewaehlt.isEmpty());
}

void TstEinstellungen::aenderungenSpeichern_data()
{
    QTest::addColumn<bool>("anwenden");
    QTest::newRow("Aenderungen Speichern") << true;
    QTest::newRow("ohne Anwenden geschlossen") << false;
}

void TstEinstellungen::aenderungenSpeichern()
{
    QFETCH(bool, anwenden);
    // The opposite start from the display test: scroll bars on, clearing and obligatory printing
    // off, and the backup folder still "i:\".
    schreibeDatei(pfad("FCONFIG.DAT"), "1\r\ni:\\\r\n\r\nN\r\nY\r\n0\r\n\r\nN\r\n");
    TFSEinstellungen* dialog = oeffneDialog();
    auto* rollbereich = m_fenster->findChild<QScrollArea*>();
    // With scroll bars on, the main window's scroll area starts at ScrollBarAsNeeded.
    QCOMPARE(rollbereich->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    klickeKaestchen(control<QCheckBox>(dialog, "ScrollAktiv"));
    klickeKaestchen(control<QCheckBox>(dialog, "ClearNachSpeichern"));
    // RadioOP starts unchecked here, so this click checks it.
    klickeKaestchen(control<QRadioButton>(dialog, "RadioOP"));
    feld(dialog, "SaveDir")->setText(QStringLiteral("F:\\Backup"));
    feld(dialog, "NetzwerkOrdner")->setText(QStringLiteral("SERVER:\\ZK31G"));
    if (anwenden)
        QTest::mouseClick(control<QPushButton>(dialog, "ButtonAendern"), Qt::LeftButton);
    else
        dialog->close();
    // Applying and plain closing must both hide the dialog.
    QVERIFY(!dialog->isVisible());
    const FConfig& konfiguration = m_fenster->konfiguration();
    // Closing without applying keeps every value read from the file, with "i:\" turned into the
    // Sicherung folder beside the database.
    QCOMPARE(konfiguration.rollbalken, !anwenden);
    QCOMPARE(konfiguration.leerenNachSpeichern, anwenden);
    QCOMPARE(konfiguration.obligatorischDrucken, anwenden);
    QCOMPARE(konfiguration.sicherungsOrdner, anwenden ? QStringLiteral("F:\\Backup") : pfad("Sicherung"));
    QCOMPARE(konfiguration.datenbankOrdner, anwenden ? QStringLiteral("SERVER:\\ZK31G") : QString());
    // Both scroll-bar policies follow the applied flag, and neither changes when the dialog is
    // merely closed.
    QCOMPARE(rollbereich->verticalScrollBarPolicy(), anwenden ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    QCOMPARE(rollbereich->horizontalScrollBarPolicy(), anwenden ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

void TstEinstellungen::spracheWechseln()
{
    schreibeDatei(pfad("FCONFIG.DAT"), "1\r\n");
    QByteArray franzoesisch;
    // Writes a 520-line table in which line n holds entry n. QMap::value returns an empty array
    // for other numbers, so those lines stay blank.
    for (int n = 1; n <= 520; ++n) {
        const QMap<int, QByteArray> eintraege{{311, "Allemand"},
                                              {354, "Nom"},
                                              {443, "Vider le masque"},
                                              {461, "Tous les tireurs"},
                                              {467, "Liste alphab\xe9tique"},
                                              {503, "Soci\xe9t\xe9s de la f\xeate"}};
        // The entries are Latin-1 bytes, and the expected strings below carry accented letters, so
        // the table must be read as Latin-1.
        franzoesisch += eintraege.value(n) + "\r\n";
    }
    schreibeDatei(pfad("SPRACH_TABELLE.FRA"), franzoesisch);
    TFSEinstellungen* dialog = oeffneDialog();
    auto* sprache = control<QPushButton>(dialog, "ButtonSprache");
    // The three languages by name, each in its own, the one in force ticked.
    QCOMPARE(angeboteneSprachen(dialog), (QStringList{"Deutsch*", "Français", "Italiano"}));
    QCOMPARE(sprache->text(), QStringLiteral("Deutsch"));
    // The clubs window, open beside the dialog, follows the switch too.
    QTest::mouseClick(control<QPushButton>(m_fenster.get(), "ButtonVereine"), Qt::LeftButton);
    auto* vereinsListe = control<QLabel>(m_fenster->findChild<QWidget*>(QStringLiteral("TSFVereine")), "LabelListe");
    QCOMPARE(vereinsListe->text(), QStringLiteral("Vereine des Festes"));

    // Italian straight from German, without a file of its own: the texts stay.
    waehleSprache(dialog, QStringLiteral("Italiano"));
    // Codes seen here: 1 is German, 2 is French, 3 is Italian.
    QCOMPARE(m_fenster->sprache().sprachCode(), 3);
    QCOMPARE(sprache->text(), QStringLiteral("Italiano"));
    QCOMPARE(angeboteneSprachen(dialog), (QStringList{"Deutsch", "Français", "Italiano*"}));

    waehleSprache(dialog, QStringLiteral("Français"));
    QCOMPARE(m_fenster->sprache().sprachCode(), 2);
    // Entry 354 labels the name field, 467 the pick list, 461 the first criterion and 443 the
    // check box.
    QCOMPARE(control<QLabel>(m_fenster.get(), "LabelName")->text(), QStringLiteral("Nom"));
    QCOMPARE(control<QLabel>(m_fenster.get(), "LabelPickliste")->text(), QStringLiteral("Liste alphabétique"));
    QCOMPARE(control<QComboBox>(m_fenster.get(), "AuswahlKriterium")->itemText(0), QStringLiteral("Tous les tireurs"));
    QCOMPARE(control<QCheckBox>(dialog, "ClearNachSpeichern")->text(), QStringLiteral("Vider le masque"));
    // The language's own name, whatever the table calls it.
    QCOMPARE(sprache->text(), QStringLiteral("Français"));
    QCOMPARE(vereinsListe->text(), QStringLiteral("Sociétés de la fête"));
    // The grid is loaded again, with its column titles in the new language.
    QCOMPARE(gridModell(m_fenster.get())->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nom"));

    // No German table exists, because init removed it, so the French text "Nom" stays in place.
    waehleSprache(dialog, QStringLiteral("Deutsch"));
    QCOMPARE(m_fenster->sprache().sprachCode(), 1);
    QCOMPARE(control<QLabel>(m_fenster.get(), "LabelName")->text(), QStringLiteral("Nom"));
    QCOMPARE(sprache->text(), QStringLiteral("Deutsch"));
    // Neither missing table may lead to an error message.
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
}

void TstEinstellungen::druckerEinrichten()
{
    TFSEinstellungen* dialog = oeffneDialog();
    QTest::mouseClick(control<QPushButton>(dialog, "ButtonDruckerEinrichten"), Qt::LeftButton);
    // The counter starts at zero for this test, so one click must ask for exactly one printer
    // set-up.
    QCOMPARE(m_dialoge->druckerEinrichtungen, 1);
}

// QTEST_MAIN supplies main, which creates the application object and runs every slot. The moc
// include is needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstEinstellungen)
#include "tst_einstellungen.moc"
