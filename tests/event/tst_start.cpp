// Start-up of the event program up to its main window and the write-back of
// the configuration at close, on real database files in a fresh working folder.
#include "FensterTestHilfen.h"
#include "SkriptDialoge.h"
#include "registrierung/TSFSchuetzen.h"
#include "start/VovaziduraradStart.h"

#include "db/DatabaseCreator.h"
#include "db/SqlLiteral.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QtTest>

namespace {

// Reads the file as Latin-1 and splits it on CR LF. One trailing CR LF is cut off first, so a file
// ending in a line break gives no empty last element, while an empty line in the middle stays as
// "". For example "0\r\n\r\nN\r\n" gives {"0", "", "N"}. A missing or unreadable file gives an
// empty list, and any comparison against expected lines then fails.
QStringList dateiZeilen(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromLatin1(datei.readAll());
    if (text.endsWith(QLatin1String("\r\n")))
        text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}

} // namespace

// Qt Test runs these slots in declaration order and calls init before each one. Every case
// therefore starts with its own empty folder and dialog recorder, and never sees files left by
// another case.
class TstStart : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void leeresFconfigStartetMitVorgaben();
    void beschaedigtesFconfig_data();
    void beschaedigtesFconfig();
    void fehlendeDatenbankWirdErstelltUndGemeldet();
    void nichtOeffenbareDatenbankBeendetOhneAenderung();
    void fensterUndSteuerelemente();
    void spracheWirdAngewandt();
    void sprachwechselBleibtFuerNaechstenStart();
    void beschaedigteSprachTabelleGemeldet();
    void issfModus();
    void opFsModus();
    void wettkaempfeUndVereine();

private:
    // Builds an absolute path inside the current case's temporary folder, so it is valid only
    // after init has created m_ordner.
    QString pfad(const QString& datei) const { return m_ordner->filePath(datei); }
    // A delivered database in the working folder with extra statements run on it.
    void datenbankMit(const QStringList& anweisungen);
    // Returns null when start-up was refused, so every caller checks the pointer before using the
    // window.
    std::unique_ptr<TSFSchuetzen> starte();

    // Replaced in each init; destroying the previous QTemporaryDir removes its folder together
    // with the database and configuration files the last case wrote.
    std::unique_ptr<QTemporaryDir> m_ordner;
    // Records the questions, information and error texts the program shows, and answers questions
    // from its antworten queue. The first start in beschaedigtesFconfig shows that an empty queue
    // ends the start like a No.
    std::unique_ptr<SkriptDialoge> m_dialoge;
};

void TstStart::init()
{
    m_ordner = std::make_unique<QTemporaryDir>();
    m_dialoge = std::make_unique<SkriptDialoge>();
}

void TstStart::datenbankMit(const QStringList& anweisungen)
{
    // Creates the delivered event database as sf.fdb in the folder, then opens it on its own
    // connection to run the extra statements. With an empty list, only the file is created.
    DatabaseCreator::createEventDatabase(pfad(QStringLiteral("sf.fdb")));
    Database datenbank(pfad(QStringLiteral("sf.fdb")));
    datenbank.open();
    for (const QString& anweisung : anweisungen)
        datenbank.execute(anweisung);
}

std::unique_ptr<TSFSchuetzen> TstStart::starte()
{
    auto fenster = starteVovazidurarad(m_ordner->path());
    // The window must be shown because the tests check isVisible, and a widget in a window that
    // was never shown reports false whatever its own state.
    if (fenster)
        fenster->show();
    return fenster;
}

void TstStart::leeresFconfigStartetMitVorgaben()
{
    datenbankMit({});
    // No file at all: a new installation, started with the defaults without a question.
    auto fenster = starte();
    QVERIFY(fenster);
    QVERIFY(m_dialoge->fragen.isEmpty());
    // The default language code 0 must appear in both the stored configuration and the language
    // table actually loaded.
    QCOMPARE(fenster->konfiguration().sprachCode, 0);
    QCOMPARE(fenster->sprache().sprachCode(), 0);
    // A new installation backs up beside its database.
    QCOMPARE(fenster->konfiguration().sicherungsOrdner, pfad(QStringLiteral("Sicherung")));
    QCOMPARE(fenster->datenbank().databaseName(), pfad("sf.fdb"));
    QVERIFY(!fenster->konfiguration().rollbalken);
    // The offscreen screen (800 x 600) is smaller than the mask: the window
    // stays within it and scrolls all the same.
    QVERIFY(fenster->screen()->availableGeometry().contains(fenster->geometry()));
    QCOMPARE(fenster->findChild<QScrollArea*>()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    // Closing is what triggers the write-back of FCONFIG.DAT, so the file is checked only after
    // this call.
    fenster->close();
    // The file is written with all eight lines.
    QCOMPARE(dateiZeilen(pfad("FCONFIG.DAT")),
             (QStringList{"0", pfad(QStringLiteral("Sicherung")), "", "N", "N", "0", "", "N"}));
}

void TstStart::beschaedigtesFconfig_data()
{
    // Each row pairs the raw file bytes with a text that the single question must contain.
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("zeile");
    // gut is a complete, valid eight-line file, and most rows change only one thing in it.
    // gut.mid(3) drops its first line "2\r\n" (three bytes), so that another first line can be put
    // in front.
    const QByteArray gut = "2\r\nk:\\sicherung\r\n\r\nY\r\nN\r\n7\r\nFinal\r\nY\r\n";
    QTest::newRow("leer") << QByteArray() << "FCONFIG.DAT ist leer";
    QTest::newRow("Wort als Sprache") << QByteArray("Deutsch\r\n") + gut.mid(3) << "Zeile 1";
    QTest::newRow("Sprache 9") << QByteArray("9\r\n") + gut.mid(3) << "Zeile 1";
    QTest::newRow("Schalter klein") << QByteArray(gut).replace("\r\nY\r\nN", "\r\ny\r\nN") << "Zeile 4";
    QTest::newRow("negative Nummer") << QByteArray(gut).replace("\r\n7\r\n", "\r\n-7\r\n") << "Zeile 6";
    QTest::newRow("Nummer mit Buchstabe") << QByteArray(gut).replace("\r\n7\r\n", "\r\n7o\r\n") << "Zeile 6";
    QTest::newRow("Leerzeile eingefügt") << QByteArray("2\r\n\r\n") + gut.mid(3) << "Zeile 6";
    QTest::newRow("nur CR") << QByteArray(gut).replace("\r\n", "\r") << "Zeile 1";
    QTest::newRow("NUL") << QByteArray(gut).replace("Final", QByteArray("Fi\0al", 6)) << "Zeile 7";
    const QString utf16 = QString::fromLatin1(gut);
    QTest::newRow("UTF-16") << QByteArray(reinterpret_cast<const char*>(utf16.utf16()), utf16.size() * 2)
                            << "Zeile 1";
}

// A damaged configuration file is named line by line and left as it is: No
// ends the start, Yes starts with the defaults, and closing does not write it.
void TstStart::beschaedigtesFconfig()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, zeile);
    datenbankMit({});
    // Writes the bytes unchanged, so line endings and zero bytes reach the program exactly as
    // given in the row.
    schreibeDatei(pfad("FCONFIG.DAT"), inhalt);
    // No answer is queued, so the question ends the start and no window is created.
    QVERIFY(!starte());
    QCOMPARE(m_dialoge->fragen.size(), 1);
    QVERIFY2(m_dialoge->fragen.first().contains(zeile), qPrintable(m_dialoge->fragen.first()));
    // The file must still match byte for byte after the refused start.
    QCOMPARE(dateiInhalt(pfad("FCONFIG.DAT")), inhalt);

    m_dialoge->antworten.enqueue(true);
    auto fenster = starte();
    QVERIFY(fenster);
    QCOMPARE(fenster->konfiguration().sprachCode, 0);
    // Even with the configuration set aside, the database is still found as sf.fdb in the working
    // folder.
    QCOMPARE(fenster->datenbank().databaseName(), pfad("sf.fdb"));
    fenster->close();
    QCOMPARE(dateiInhalt(pfad("FCONFIG.DAT")), inhalt);
}

// The folder holds neither a configuration nor a database. The start must create sf.fdb, report
// its path exactly once, and still open the window. The Standblatt table shows that a complete
// event database was created, not just an empty file.
void TstStart::fehlendeDatenbankWirdErstelltUndGemeldet()
{
    auto fenster = starte();
    QVERIFY(fenster);
    QVERIFY(QFileInfo::exists(pfad("sf.fdb")));
    QCOMPARE(m_dialoge->informationsTexte.size(), 1);
    QVERIFY(m_dialoge->informationsTexte.first().contains(pfad("sf.fdb")));
    QVERIFY(fenster->datenbank().exists(QStringLiteral("Standblatt")));
}

void TstStart::nichtOeffenbareDatenbankBeendetOhneAenderung()
{
    // The third line names a database location that cannot be opened. The start must report that
    // location once, leave the configuration byte for byte as written, and create no sf.fdb in the
    // folder. This shows that the configured location is used instead of the default.
    const QByteArray konfiguration = "1\r\ni:\\\r\nentfernt-unbekannt:/kein/fest\r\nY\r\nN\r\n4\r\n\r\nN\r\n";
    schreibeDatei(pfad("FCONFIG.DAT"), konfiguration);
    QVERIFY(!starte());
    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    QVERIFY2(m_dialoge->fehlerTexte.first().contains("entfernt-unbekannt:/kein/fest"),
             qPrintable(m_dialoge->fehlerTexte.first()));
    QFile datei(pfad("FCONFIG.DAT"));
    QVERIFY(datei.open(QIODevice::ReadOnly));
    QCOMPARE(datei.readAll(), konfiguration);
    QVERIFY(!QFileInfo::exists(pfad("sf.fdb")));
}

void TstStart::fensterUndSteuerelemente()
{
    datenbankMit({});
    auto fenster = starte();
    QVERIFY(fenster);
    QCOMPARE(fenster->windowTitle(), QStringLiteral("Vovazidurarad  /  Fête de tir    4.3"));
    QStringList fensterNamen;
    // Only direct children that are top-level windows are collected, in child order, so the
    // comparison below also fixes the order in which those windows are created.
    for (QObject* kind : fenster->children())
        if (auto* widget = qobject_cast<QWidget*>(kind); widget && widget->isWindow())
            fensterNamen.append(widget->objectName());
    // The list engine TSFList is no window: it owns no widget but its display window.
    QCOMPARE(fensterNamen, (QStringList{"TFSEinstellungen", "TSFVereine", "TSFPrint", "TListDisplay", "TSFGruppen",
                                        "TSFSuchen", "TSFWettkampf"}));
    // findChild searches all descendants by object name, so this passes for a plain QObject that
    // is not a widget.
    QVERIFY(fenster->findChild<QObject*>(QStringLiteral("TSFList")));
    for (const char* name :
         {"SchuetzeNr", "SchuetzeName", "SchuetzeVorname", "SchuetzeJahrgang", "SchuetzeAlterskategorie",
          "SchuetzeStrasse", "SchuetzePLZ", "SchuetzeOrt", "SchuetzeGebDat", "SchuetzeDatum", "LizenzNr",
          "Bemerkungen", "Tel", "Mail", "GesamtResultat", "TotalDoppel", "TotalMunition"})
        QVERIFY2(control<QLineEdit>(fenster.get(), name)->isVisible(), name);
    QVERIFY(!control<QLineEdit>(fenster.get(), "SchuetzeAltersrang")->isVisible());
    QVERIFY(!control<QWidget>(fenster.get(), "DBGridSF2")->isVisible());
    QVERIFY(control<QWidget>(fenster.get(), "DBGridSF")->isVisible());
    QVERIFY(!control<QPushButton>(fenster.get(), "ButtonAlleStblDrucken")->isVisible());
    QVERIFY(!control<QPushButton>(fenster.get(), "ButtonSchuetzeLoeschen")->isVisible());
    // Automatic numbering is on by default: the number is the program's.
    QVERIFY(control<QLineEdit>(fenster.get(), "SchuetzeNr")->isReadOnly());
    // The total of doubles starts at zero and is shown with two decimals.
    QCOMPARE(control<QLineEdit>(fenster.get(), "TotalDoppel")->text(), QStringLiteral("0.00"));
    QCOMPARE(control<QLabel>(fenster.get(), "AnzahlRecords")->text(), QStringLiteral("0"));
    QVERIFY(!control<QWidget>(fenster.get(), "MatrikelNr")->isVisible());
    auto* auswahl = control<QComboBox>(fenster.get(), "AuswahlKriterium");
    // Three selection criteria are offered by default; in ISSF mode issfModus expects four.
    QCOMPARE(auswahl->count(), 3);
    QCOMPARE(auswahl->itemText(0), QStringLiteral("Alle Schützen"));
    QCOMPARE(auswahl->currentIndex(), 0);
}

void TstStart::spracheWirdAngewandt()
{
    datenbankMit({});
    // A file of only a first line, beginning with 2, must start without a question, since none is
    // answered, and select language 2.
    schreibeDatei(pfad("FCONFIG.DAT"), "2 Franz\xf6sisch\r\n");
    // Entry 355 empty keeps the built-in text; 461 empty gets its default in the table.
    schreibeDatei(pfad("SPRACH_TABELLE.FRA"),
                  sprachDatei({{353, "Classement -->"}, {354, "Nom"}, {355, ""}, {463, "Une soci\xe9t\xe9"},
                               {467, "Liste alphab\xe9tique"}}));
    auto fenster = starte();
    QVERIFY(fenster);
    QCOMPARE(fenster->sprache().sprachCode(), 2);
    QCOMPARE(control<QLabel>(fenster.get(), "LabelName")->text(), QStringLiteral("Nom"));
    // The table has no entry for this label, so it keeps its built-in German text.
    QCOMPARE(control<QLabel>(fenster.get(), "LabelVorname")->text(), QStringLiteral("Vorname"));
    QCOMPARE(control<QLabel>(fenster.get(), "LabelPickliste")->text(), QStringLiteral("Liste alphabétique"));
    QCOMPARE(control<QPushButton>(fenster.get(), "ButtonSortieren")->text(), QStringLiteral("Classement -->"));
    QCOMPARE(fenster->sprache().eintrag(461), QStringLiteral("Alle Schützen"));
    auto* auswahl = control<QComboBox>(fenster.get(), "AuswahlKriterium");
    QCOMPARE(auswahl->itemText(0), QStringLiteral("Alle Schützen"));
    // Item 0 keeps the built-in text, while item 1 takes its text from the table.
    QCOMPARE(auswahl->itemText(1), QStringLiteral("Une société"));
}

// A French table with a line lost in the middle would put every later label
// one entry off: the desk names the line, keeps the file, and shows the
// delivered French texts.
void TstStart::beschaedigteSprachTabelleGemeldet()
{
    datenbankMit({});
    schreibeDatei(pfad("FCONFIG.DAT"), "2\r\n");
    // Starts from the delivered French table in DATEN_ORDNER, so the damage is the only difference
    // from a table known to be good.
    QFile geliefert(QStringLiteral(DATEN_ORDNER "/SPRACH_TABELLE.FRA"));
    QVERIFY(geliefert.open(QIODevice::ReadOnly));
    // Splitting on LF alone keeps each CR at the end of its element, so joining with LF restores
    // every remaining line exactly.
    QList<QByteArray> zeilen = geliefert.readAll().split('\n');
    // Removes element index 300, which is the 301st line of the delivered file.
    zeilen.removeAt(300);
    const QByteArray beschaedigt = zeilen.join('\n');
    schreibeDatei(pfad("SPRACH_TABELLE.FRA"), beschaedigt);
    auto fenster = starte();
    QVERIFY(fenster);
    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    QVERIFY2(m_dialoge->fehlerTexte.first().contains(QStringLiteral("SPRACH_TABELLE.FRA, Zeile 3")),
             qPrintable(m_dialoge->fehlerTexte.first()));
    QCOMPARE(control<QLabel>(fenster.get(), "LabelName")->text(), QStringLiteral("Nom"));
    QCOMPARE(control<QLabel>(fenster.get(), "LabelVorname")->text(), QStringLiteral("Prénom"));
    QFile datei(pfad("SPRACH_TABELLE.FRA"));
    QVERIFY(datei.open(QIODevice::ReadOnly));
    // Reporting the damage must not rewrite the table file.
    QCOMPARE(datei.readAll(), beschaedigt);
}

void TstStart::sprachwechselBleibtFuerNaechstenStart()
{
    datenbankMit({});
    schreibeDatei(pfad("SPRACH_TABELLE.FRA"), sprachDatei({{354, "Nom"}}));
    {
        auto fenster = starte();
        QVERIFY(fenster);
        QCOMPARE(fenster->sprache().sprachCode(), 0);
        // Switches the language at run time and applies it to the labels, the same way a user's
        // change would.
        fenster->sprache().LadeSprachTabelle(2);
        fenster->ZeigeFelderInSpracheAn();
        fenster->close();
    }
    // The language chosen on a new installation is the one written.
    QCOMPARE(dateiZeilen(pfad("FCONFIG.DAT")).value(0), QStringLiteral("2"));
    // The second start reads a one-line file with language 2 and must show the French text from
    // the table.
    schreibeDatei(pfad("FCONFIG.DAT"), "2\r\n");
    auto fenster = starte();
    QCOMPARE(control<QLabel>(fenster.get(), "LabelName")->text(), QStringLiteral("Nom"));
}

void TstStart::issfModus()
{
    // The AllgEinstellungen row turns on ISSF mode, and the two competition definitions fill the
    // competition box.
    datenbankMit({QStringLiteral("UPDATE OR INSERT INTO AllgEinstellungen (ParParameter, ParBox1, ParBox2) "
                                 "VALUES ('Stichoptionen ISSF', 1, 1)"),
                  QStringLiteral("INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild) "
                                 "VALUES ('Luftgewehr Final', 1, '10 m', 'A10')"),
                  QStringLiteral("INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild) "
                                 "VALUES ('Einzelwettkampf 40 Schuss', 2, '10 m', 'A10')")});
    schreibeDatei(pfad("FCONFIG.DAT"), "1\r\ni:\\\r\n\r\nN\r\nN\r\n3\r\nLuftgewehr Final\r\nY\r\n");
    {
        auto fenster = starte();
        QVERIFY(fenster);
        QVERIFY(fenster->optionen().issfModus);
        QVERIFY(!fenster->optionen().opFsModus);
        QVERIFY(control<QPushButton>(fenster.get(), "ButtonAlleStblDrucken")->isVisible());
        for (const char* name : {"LabelGesamtRes", "GesamtResultat", "TotalDoppel", "TotalMunition"})
            QVERIFY2(!control<QWidget>(fenster.get(), name)->isVisible(), name);
        const QWidget* bemerkungen = control<QWidget>(fenster.get(), "Bemerkungen");
        const int oben = control<QWidget>(fenster.get(), "LabelMausklick2")->y();
        // In this mode the save buttons line up with Bemerkungen at 50 and 180 pixels below
        // LabelMausklick2, and the clear button sits 50 pixels above Bemerkungen.
        QCOMPARE(control<QWidget>(fenster.get(), "ButtonSpeichern")->pos(), QPoint(bemerkungen->x(), oben + 50));
        QCOMPARE(control<QWidget>(fenster.get(), "ButtonSpeichernDruckenSpezial")->pos(),
                 QPoint(bemerkungen->x(), oben + 180));
        QCOMPARE(control<QWidget>(fenster.get(), "ButtonLeeren")->pos(),
                 QPoint(bemerkungen->x(), bemerkungen->y() - 50));
        auto* wettkampf = control<QComboBox>(fenster.get(), "WettkampfName");
        QVERIFY(wettkampf->isVisible());
        QVERIFY(!control<QWidget>(fenster.get(), "CheckListBoxStiche")->isVisible());
        // Both inserted definitions are listed, and in this mode the single box replaces the tick
        // list.
        QCOMPARE(wettkampf->count(), 2);
        QCOMPARE(wettkampf->currentText(), QStringLiteral("Luftgewehr Final"));
        QCOMPARE(control<QComboBox>(fenster.get(), "AuswahlKriterium")->count(), 4);
        fenster->close();
    }
    QCOMPARE(dateiZeilen(pfad("FCONFIG.DAT")),
             (QStringList{"1", pfad(QStringLiteral("Sicherung")), "", "N", "N", "3", "Luftgewehr Final", "Y"}));
    // A competition that no longer exists leaves the box without selection.
    schreibeDatei(pfad("FCONFIG.DAT"), "1\r\ni:\\\r\n\r\nN\r\nN\r\n3\r\nGel\xf6scht\r\nY\r\n");
    auto fenster = starte();
    QCOMPARE(control<QComboBox>(fenster.get(), "WettkampfName")->currentIndex(), -1);
    fenster->close();
    QCOMPARE(dateiZeilen(pfad("FCONFIG.DAT")).value(6), QString());
}

void TstStart::opFsModus()
{
    datenbankMit({QStringLiteral("UPDATE OR INSERT INTO AllgEinstellungen (ParParameter, ParBox1, ParBox2) "
                                 "VALUES ('Stichoptionen ISSF', 0, 1)"),
                  QStringLiteral("INSERT INTO SFVereine (VereinName, VereinOrt) VALUES ('Schützen', 'Aarau')")});
    schreibeDatei(pfad("FCONFIG.DAT"), "1\r\ni:\\\r\n\r\nN\r\nY\r\n0\r\n\r\nN\r\n");
    // A German table that supplies these entries shows whether the OP or FS suffix is taken from
    // the table.
    schreibeDatei(pfad("SPRACH_TABELLE.DEU"), sprachDatei({{489, "OP"}, {490, "FS"}, {491, "OP"}, {492, "FS"}}));
    auto fenster = starte();
    QVERIFY(fenster);
    QVERIFY(fenster->optionen().opFsModus);
    QCOMPARE(fenster->findChild<QScrollArea*>()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(control<QPushButton>(fenster.get(), "ButtonSpStblDrucken")->text(),
             QStringLiteral("Speichern / Standblatt drucken FS"));
    QCOMPARE(control<QPushButton>(fenster.get(), "ButtonSpeichernDrucken")->text(),
             QStringLiteral("Speichern / Karte drucken FS"));
    // Applying the table again does not repeat the suffix.
    fenster->ZeigeFelderInSpracheAn();
    QCOMPARE(control<QPushButton>(fenster.get(), "ButtonSpeichernDrucken")->text(),
             QStringLiteral("Speichern / Karte drucken FS"));
    QVERIFY(!control<QWidget>(fenster.get(), "TotalDoppel")->isVisible());
    for (const char* name : {"MatrikelNr", "Grad", "Einteilung", "LabelMatrikelNr", "LabelGrad"})
        QVERIFY2(control<QWidget>(fenster.get(), name)->isVisible(), name);
    // Here the selection criterion starts at index 1, not at the first entry as it does by
    // default.
    QCOMPARE(control<QComboBox>(fenster.get(), "AuswahlKriterium")->currentIndex(), 1);
    // In the one-club view the club stays selected after clearing.
    QCOMPARE(control<QComboBox>(fenster.get(), "SchuetzeVerein")->currentText(), QStringLiteral("Aarau Schützen"));
}

void TstStart::wettkaempfeUndVereine()
{
    QStringList anweisungen;
    // Inserts names that run against the numbers: nr 1 gets "Stich 5" and nr 5 gets "Stich 1". The
    // list showing "Stich 5" first therefore proves it is ordered by number, not by name.
    for (int nr = 1; nr <= 5; ++nr)
        anweisungen << QStringLiteral("INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild) "
                                      "VALUES ('Stich %1', %2, '300 m', 'A')").arg(6 - nr).arg(nr);
    // Number 51 is inserted but must not be listed, so the tick list holds five items, not six.
    anweisungen << QStringLiteral("INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild) "
                                  "VALUES ('Ausser Reihe', 51, '300 m', 'A')");
    // sqlText doubles the apostrophe in the literal, so the club name reaches the database
    // unchanged.
    anweisungen << QStringLiteral("INSERT INTO SFVereine (VereinName, VereinOrt) VALUES (%1, 'Bern')").arg(sqlText("D'Alessandro"));
    anweisungen << QStringLiteral("INSERT INTO SFVereine (VereinName, VereinOrt) VALUES ('Stadtschützen', 'Aarau')");
    anweisungen << QStringLiteral("INSERT INTO SFSchuetzen (Name, Vorname, VereinOrt, VereinName, Nr, LizenzNr) "
                                  "VALUES ('Zürcher', 'Anna', 'Aarau', 'Stadtschützen', '1', '')");
    anweisungen << QStringLiteral("INSERT INTO SFSchuetzen (Name, Vorname, VereinOrt, VereinName, Nr, LizenzNr) "
                                  "VALUES ('Müller', 'Hans', 'Aarau', 'Stadtschützen', '2', '')");
    datenbankMit(anweisungen);
    auto fenster = starte();
    QVERIFY(fenster);
    auto* stiche = control<QListWidget>(fenster.get(), "CheckListBoxStiche");
    QCOMPARE(stiche->count(), 5);
    QCOMPARE(stiche->item(0)->text(), QStringLiteral("Stich 5"));
    QCOMPARE(stiche->item(0)->checkState(), Qt::Unchecked);
    auto* vereine = control<QComboBox>(fenster.get(), "SchuetzeVerein");
    QCOMPARE(vereine->count(), 2);
    // Clubs are shown as place, then name, and sorted that way: Aarau comes before Bern.
    QCOMPARE(vereine->itemText(0), QStringLiteral("Aarau Stadtschützen"));
    QCOMPARE(vereine->itemText(1), QStringLiteral("Bern D'Alessandro"));
    QCOMPARE(vereine->currentIndex(), -1);
    QCOMPARE(control<QLabel>(fenster.get(), "AnzahlRecords")->text(), QStringLiteral("2"));
    auto* grid = control<QAbstractItemView>(fenster.get(), "DBGridSF");
    // Müller was inserted after Zürcher but comes first, so the grid is sorted by name in column
    // 1.
    QCOMPARE(grid->model()->index(0, 1).data().toString(), QStringLiteral("Müller"));
    QCOMPARE(grid->model()->index(1, 1).data().toString(), QStringLiteral("Zürcher"));
    // After start-up, input begins in the name field.
    QCOMPARE(fenster->focusWidget(), control<QLineEdit>(fenster.get(), "SchuetzeName"));
}

QTEST_MAIN(TstStart)
#include "tst_start.moc"
