// The clearing window's shooter transfers: "op.txt" of the earlier version
// with its mandatory-programme and field-shooting results, bad lines reported
// by line number with nothing written, and the copy of club and shooter
// addresses from an earlier festival's database, on real databases.
#include "PlanwerkTestHilfen.h"
#include "SkriptDialoge.h"
#include "TFestLeeren.h"
#include "TestDatenbank.h"

#include "db/SqlLiteral.h"

#include <QDir>
#include <QLineEdit>
#include <QScopeGuard>
#include <QStringEncoder>

namespace {

using Aenderungen = QMap<int, QString>;

// The exact confirmation question the op.txt import asks. opImport expects it to be the only
// question, so any change to the prompt's wording must be made here as well.
const QString opFrage = "Wollen Sie die Schützen aus der Datei \"op.txt\" wirklich einlesen ?";
// The tail of the copy summary that follows the count of skipped shooters. The tests prefix it
// with the expected count, such as 1 or 6.
const QString uebersprungen = " Schützen übersprungen (Lizenznummer leer oder nicht in beiden Datenbanken genau einmal "
                              "vorhanden)";

// A line of op.txt: defaults for the 28 fields, changed where given.
QString opZeile(const QMap<int, QString>& aenderungen)
{
    // Field values by position, counted from 1. Field 1 is the number, 2 the licence, 3 and 4 the
    // name, 5 the birth year, and 6 and 7 the mandatory-programme and field-shooting results.
    // Field 14 becomes Dame, 20 MatrikelNr, 21 and 22 PLZ and Ort, and 24 and 25 VereinName and
    // Strasse. The unchanged line is 84 characters plus 27 tabs, which makes 111.
    QStringList f{"1001", "L1", "Muster", "Hans", "1970", "80", "70", "Stgw 90", "Stgw 57", "S",
                  "3", "1", "Y", "N", "Kp 1", "Kpl", "Y", "N", "Y", "M123",
                  "3000", "Bern", "Bern", "SG Bern", "Weg 1", "Y", "Y", "2"};
    // Keys are field numbers from 1 to 28, so key 1 replaces index 0. This lets a data row name a
    // field as the error message numbers it.
    for (auto it = aenderungen.cbegin(); it != aenderungen.cend(); ++it)
        f[it.key() - 1] = it.value();
    // Returns one line without a line end; schreibeOp adds the CRLF.
    return f.join('\t');
}

// Empties the shooter, result, group and club tables of one database. StichDefinitionen is not
// among them, so a test that adds a competition must remove it itself.
void leere(Database& db)
{
    db.executeAll({"DELETE FROM EinzelSchuesse", "DELETE FROM Resultate", "DELETE FROM GruppenSchuetzen",
                   "DELETE FROM SFSchuetzen", "DELETE FROM Gruppen", "DELETE FROM SFVereinsWettkampf",
                   "DELETE FROM SFVereine"});
}

} // namespace

// Drives TFestLeeren's two transfers, the op.txt import and the address copy, against real
// databases. Every dialog answer comes from SkriptDialoge queues, and every message is read back
// from its lists.
class TstSchuetzenImport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opImport_data();
    void opImport();
    void opFalscheZeile_data();
    void opFalscheZeile();
    void opPrueftGegenDasFest();
    void opNeinLiestNichts();
    void opKodierungUndLeereLetzteZeilen();
    void opBeschaedigteDatei_data();
    void opBeschaedigteDatei();
    void ordnerWaehlen();
    void kopierenAktualisiertAdressen();
    void kopierenInLeereDatenbank();
    void kopierenOhneAlteDatenbank();
    void kopierenNurEindeutigeLizenzen();

private:
    // The festival database the window works on. It is created once per run, and init clears its
    // tables before each test.
    std::unique_ptr<TestDatenbank> m_db;
    // The earlier festival's database, read only by the address copy. Its folder is put into the
    // KopierDirectory field.
    std::unique_ptr<TestDatenbank> m_alt;
    // Holds the queued answers (antworten, ordner) and records every question, error and
    // information text shown.
    std::unique_ptr<SkriptDialoge> m_dialoge;
    // The window under test. It is rebuilt per test so no state from one button click carries into
    // the next test.
    std::unique_ptr<TFestLeeren> m_fenster;

    void schreibeOp(const QStringList& zeilen);
    void fuelleAlt();
};

// The two databases are set up once, because init only deletes rows and never recreates them.
void TstSchuetzenImport::initTestCase()
{
    m_db = std::make_unique<TestDatenbank>();
    m_alt = std::make_unique<TestDatenbank>();
}

void TstSchuetzenImport::init()
{
    // Both databases are emptied and any op.txt is deleted, so a file written by an earlier test
    // is never read again.
    leere(m_db->db());
    leere(m_alt->db());
    QFile::remove(QDir(m_db->ordner()).filePath("op.txt"));
    m_dialoge = std::make_unique<SkriptDialoge>();
    // The window receives the festival database's name, an sdb.fdb path in the same folder, and
    // that folder, which is also where the tests write op.txt.
    m_fenster = std::make_unique<TFestLeeren>(m_db->datenbankName(), QDir(m_db->ordner()).filePath("sdb.fdb"),
                                              m_db->ordner(), nullptr);
    // FormCreate runs before any click, as every test calls the buttons on a fully built window.
    m_fenster->FormCreate();
}

void TstSchuetzenImport::cleanup()
{
    // The window is destroyed before the dialogs it was built alongside, the reverse of init's
    // order.
    m_fenster.reset();
    m_dialoge.reset();
}

void TstSchuetzenImport::schreibeOp(const QStringList& zeilen)
{
    // 8-bit as the earlier version wrote it; UTF-8 for a text 8 bits cannot hold.
    const QString text = (QStringList{"Nr\tLizenz\tName"} + zeilen).join("\r\n") + "\r\n";
    const bool achtBit = QString::fromLatin1(text.toLatin1()) == text;
    schreibeDatei(QDir(m_db->ordner()).filePath("op.txt"), achtBit ? text.toLatin1() : text.toUtf8());
}

void TstSchuetzenImport::opImport_data()
{
    QTest::addColumn<Aenderungen>("aenderungen");
    QTest::addColumn<QString>("schuetze");
    QTest::addColumn<QStringList>("resultate");
    // The expected SFSchuetzen row, in the column order of the SELECT in opImport. Dame 0 comes
    // from the default "N" in field 14.
    const QString hans = "1001|L1|M123|Muster|Hans|Bern|SG Bern|S|3|Kp 1|Kpl|0|1970|3000|Bern|Weg 1";
    // The mandatory result, StichNr 1, takes its 80 from field 6 and its weapon from field 8.
    const QString op = "1001|Obligatorisch|1|1|Stgw 90|300 m|80|0|1|0|2|1||0";
    // The field-shooting result, StichNr 2, takes its 70 from field 7 and its weapon from field 9.
    const QString fs = "1001|Feldschiessen|2|1|Stgw 57|300 m|70|0|1|1|0|0|KA|1";
    // The field-shooting result comes first because the results query sorts by StichNr descending.
    QTest::newRow("beide Resultate") << QMap<int, QString>{} << hans << QStringList{fs, op};
    // A 0 in field 6 writes no mandatory result, so only the field-shooting row remains, with 85
    // in place of 70.
    QTest::newRow("nur Feldschiessen 85") << QMap<int, QString>{{6, "0"}, {7, "85"}} << hans
                                          << QStringList{QString(fs).replace("|70|", "|85|")};
    // Results that are no number, "x" or empty, write no result row and are no error: the shooter
    // is still read.
    QTest::newRow("Resultate keine Zahl") << QMap<int, QString>{{6, "x"}, {7, ""}} << hans << QStringList{};
    // Letters in the birth year are no error either; the test expects the year 55 to be stored.
    QTest::newRow("Jahrgang aus Buchstaben 55")
        << QMap<int, QString>{{5, "abc"}, {6, "0"}, {7, "0"}} << QString(hans).replace("|1970|", "|55|") << QStringList{};
    // The apostrophe is stored as it stands. Field 14 "Y" gives Dame 1, field 11 "x" gives
    // Altersrang 0, and with 13 and 19 set to "N" the field-shooting result has no award type and
    // a 0 last column.
    QTest::newRow("Dame, kein Kranz, Hochkomma")
        << QMap<int, QString>{{3, "D'Alessandro"}, {14, "Y"}, {19, "N"}, {13, "N"}, {6, "0"}, {11, "x"}}
        << "1001|L1|M123|D'Alessandro|Hans|Bern|SG Bern|S|0|Kp 1|Kpl|1|1970|3000|Bern|Weg 1"
        << QStringList{"1001|Feldschiessen|2|1|Stgw 57|300 m|70|0|1|1|0|0||0"};
    // 255 characters in all, 80 in one field: the flags "woman" and "card printed" take the length.
    QTest::newRow("255 Zeichen, ein Feld mit 80")
        << QMap<int, QString>{{14, QString(80, 'N')}, {18, QString(66, 'N')}} << hans << QStringList{fs, op};
}

void TstSchuetzenImport::opImport()
{
    QFETCH(Aenderungen, aenderungen);
    QFETCH(QString, schuetze);
    QFETCH(QStringList, resultate);
    schreibeOp({opZeile(aenderungen)});
    m_dialoge->antworten.enqueue(true);
    m_fenster->ButtonOPSchuetzenImportierenClick();
    QCOMPARE(m_dialoge->fragen, QStringList{opFrage});
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    QCOMPARE(m_dialoge->informationsTexte, QStringList{"1 Schützen aus \"op.txt\" eingelesen"});
    QCOMPARE(textZeilen(m_db->db(), "SELECT Nr, LizenzNr, MatrikelNr, Name, Vorname, VereinOrt, VereinName, Alterskat, "
                                "Altersrang, Einteilung, Grad, Dame, Jahrgang, PLZ, Ort, Strasse FROM SFSchuetzen"),
             QStringList{schuetze});
    QCOMPARE(textZeilen(m_db->db(), "SELECT SchuetzeNr, StichName, StichNr, DoppelNr, WaffenName, Distanz, "
                                "CAST(Resultat AS INTEGER), StichNrProgramm, AK, AKGedruckt, Wiederholungen, Nuller, "
                                "AuszeichnungArt, FS18FigTreffer FROM Resultate ORDER BY StichNr DESC"),
             resultate);
}

void TstSchuetzenImport::opFalscheZeile_data()
{
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<QString>("grund");
    // Number 2002 keeps the base line from clashing with the good shooter 1001 that opFalscheZeile
    // puts before it.
    const QString gut = opZeile({{1, "2002"}});
    // Cutting at the last tab leaves 27 fields.
    QTest::newRow("fehlendes Feld") << gut.left(gut.lastIndexOf('\t')) << "28 Felder mit Tabulator";
    QTest::newRow("zusätzliches Feld") << gut + "\tmehr" << "28 Felder";
    // With no tabs the whole line is one field, hence "1 gefunden".
    QTest::newRow("Semikolon statt Tabulator") << QString(gut).replace('\t', ';') << "1 gefunden";
    // An empty line between records is an error. Only blank lines at the end of the file are
    // allowed, as opKodierungUndLeereLetzteZeilen shows.
    QTest::newRow("leere Zeile") << "" << "leere Zeile";
    QTest::newRow("Nummer fehlt") << opZeile({{1, ""}}) << "Feld 1 ist leer";
    QTest::newRow("Nummer doppelt") << opZeile({}) << "Feld 1: die Nummer 1001 steht schon in Zeile 2";
    QTest::newRow("Name mit 41 Zeichen") << opZeile({{1, "2002"}, {3, QString(41, 'N')}})
                                         << "Feld 3 länger als 40 Zeichen";
    // Ł forces schreibeOp to write the file as UTF-8, so the refusal comes from the name's
    // characters, not from the encoding.
    QTest::newRow("Name ausserhalb Latin-1") << opZeile({{1, "2002"}, {3, "Łukasz"}}) << "Feld 3 \"Łukasz\" enthält";
    QTest::newRow("NUL im Ort") << opZeile({{1, "2002"}, {22, QStringLiteral("Be") + QChar(0) + "rn"}})
                                << "Feld 22 enthält ein NUL-Zeichen";
    // ESC is a control character other than NUL, reported with its own message.
    QTest::newRow("Steuerzeichen im Namen") << opZeile({{1, "2002"}, {3, "Mu\x1bster"}}) << "Feld 3 enthält ein Steuerzeichen";
    QTest::newRow("Jahrgang 19999") << opZeile({{1, "2002"}, {5, "19999"}}) << "Feld 5 \"19999\" ist kein Jahrgang";
    QTest::newRow("Verein mit 81 Zeichen") << opZeile({{1, "2002"}, {24, QString(81, 'V')}})
                                           << "Feld 24 länger als 80 Zeichen";
    // Worked length: 111 + 79 for field 14 + 66 for field 18 = 256, one over the limit. The 255
    // row in opImport_data uses 65 extra in field 18.
    QTest::newRow("256 Zeichen") << opZeile({{1, "2002"}, {14, QString(80, 'N')}, {18, QString(67, 'N')}})
                                 << "Zeile länger als 255 Zeichen";
    // A single field over 80 characters, while the line stays at 190, is refused for the field,
    // not the line.
    QTest::newRow("Feld mit 81 Zeichen") << opZeile({{1, "2002"}, {14, QString(81, 'N')}})
                                         << "Feld 14 länger als 80 Zeichen";
}

void TstSchuetzenImport::opFalscheZeile()
{
    QFETCH(QString, zeile);
    QFETCH(QString, grund);
    // The bad line is the third, after the header and one good shooter.
    schreibeOp({opZeile({}), zeile, opZeile({{1, "3003"}})});
    m_dialoge->antworten.enqueue(true);
    m_fenster->ButtonOPSchuetzenImportierenClick();
    // Exactly one error, for the first bad line found.
    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    const QString meldung = m_dialoge->fehlerTexte.first();
    // Every current row names a reason. A row with an empty reason would check only the message's
    // ending.
    if (!grund.isEmpty()) {
        QVERIFY2(meldung.startsWith("Datei op.txt, Zeile 3: "), qPrintable(meldung));
        QVERIFY2(meldung.contains(grund), qPrintable(meldung));
    }
    QVERIFY2(meldung.endsWith("Es wurden keine Schützen eingelesen."), qPrintable(meldung));
    QVERIFY(m_dialoge->informationsTexte.isEmpty());
    QCOMPARE(m_db->wert("SELECT COUNT(*) FROM SFSchuetzen").toInt(), 0);
    QCOMPARE(m_db->wert("SELECT COUNT(*) FROM Resultate").toInt(), 0);
}

void TstSchuetzenImport::opPrueftGegenDasFest()
{
    // A number a shooter of the festival has, and a result above what the
    // festival's competition allows, are refused by line and field; nothing is written.
    m_db->db().execute(QStringLiteral("INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild, "
                                      "MaxAnzahlDoppel, AnzahlSchuesse, AnzahlProbe, DoppelGeld) "
                                      "VALUES ('Obligatorisch', 1, '300 m', 'A', 1, 20, 0, 0)"));
    // Removes the added competition even when a check returns early, because leere does not clear
    // StichDefinitionen.
    const auto ohneStich = qScopeGuard(
        [this] { m_db->db().execute(QStringLiteral("DELETE FROM StichDefinitionen WHERE StichName = 'Obligatorisch'")); });
    // This shooter already exists in the festival, so a line with number 5005 clashes with the
    // database, not with the file.
    m_db->db().execute(QStringLiteral("INSERT INTO SFSchuetzen (Nr, LizenzNr, Name, Vorname, VereinOrt, VereinName) "
                                      "VALUES ('5005', 'L5', 'Da', 'Schon', 'Bern', 'SG Bern')"));
    // Clears only the error list and returns the first error, or an empty string through value(0)
    // when there is none.
    const auto liesEin = [this](const QString& zeile) {
        m_dialoge->fehlerTexte.clear();
        schreibeOp({opZeile({}), zeile});
        m_dialoge->antworten.enqueue(true);
        m_fenster->ButtonOPSchuetzenImportierenClick();
        return m_dialoge->fehlerTexte.value(0);
    };
    QVERIFY2(liesEin(opZeile({{1, "5005"}})).startsWith("Datei op.txt, Zeile 3: Feld 1: die Nummer 5005 hat schon"),
             qPrintable(m_dialoge->fehlerTexte.join('\n')));
    // The test expects the competition defined above, with 20 shots, to give the highest result
    // 200 named in the message.
    QVERIFY2(liesEin(opZeile({{1, "2002"}, {6, "201"}})).contains("Zeile 3: Feld 6: Resultat 201 über dem "
                                                                    "Höchstresultat 200"),
             qPrintable(m_dialoge->fehlerTexte.join('\n')));
    // Only the shooter inserted above remains; neither refused file wrote anything.
    QCOMPARE(m_db->wert("SELECT COUNT(*) FROM SFSchuetzen").toInt(), 1);
    QCOMPARE(m_db->wert("SELECT COUNT(*) FROM Resultate").toInt(), 0);
    // The highest result itself is a result.
    QCOMPARE(liesEin(opZeile({{1, "2002"}, {6, "200"}})), QString());
    QCOMPARE(m_db->wert("SELECT COUNT(*) FROM Resultate WHERE Resultat = 200").toInt(), 1);
}

void TstSchuetzenImport::opNeinLiestNichts()
{
    schreibeOp({opZeile({})});
    // Answering no to the question reads nothing and shows no information.
    m_dialoge->antworten.enqueue(false);
    m_fenster->ButtonOPSchuetzenImportierenClick();
    QCOMPARE(m_db->wert("SELECT COUNT(*) FROM SFSchuetzen").toInt(), 0);
    QVERIFY(m_dialoge->informationsTexte.isEmpty());

    // Without the file: the file and the system's reason.
    QFile::remove(QDir(m_db->ordner()).filePath("op.txt"));
    // The file was deleted; the error must name op.txt, followed by the system's reason.
    m_dialoge->antworten.enqueue(true);
    m_fenster->ButtonOPSchuetzenImportierenClick();
    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    QVERIFY2(m_dialoge->fehlerTexte.first().contains("op.txt: "), qPrintable(m_dialoge->fehlerTexte.first()));
}

void TstSchuetzenImport::opKodierungUndLeereLetzteZeilen()
{
    // A UTF-8 file with blank lines at the end: two shooters.
    const QByteArray utf8 = ("Nr\tLizenz\tName\r\n" + opZeile({{3, "Schürch"}}) + "\r\n").toUtf8();
    const QString mueller = opZeile({{1, "1002"}, {2, "L2"}, {3, "Müller"}});
    // Three CRLFs after the last record leave two blank lines at the end, which are ignored, so
    // two shooters are read.
    schreibeDatei(QDir(m_db->ordner()).filePath("op.txt"), utf8 + (mueller + "\r\n\r\n\r\n").toUtf8());
    m_dialoge->antworten.enqueue(true);
    m_fenster->ButtonOPSchuetzenImportierenClick();
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    QCOMPARE(m_dialoge->informationsTexte, QStringList{"2 Schützen aus \"op.txt\" eingelesen"});
    QCOMPARE(textZeilen(m_db->db(), "SELECT Nr, Name FROM SFSchuetzen ORDER BY Nr"),
             (QStringList{"1001|Schürch", "1002|Müller"}));

    // One line of it from an 8-bit editor: a UTF-8 file's line that is not
    // UTF-8 may as well be a damaged one, so the file is refused by that line.
    leere(m_db->db());
    // Clears the recorded texts and answers, so the comparisons below see only the second import.
    m_dialoge->leeren();
    schreibeDatei(QDir(m_db->ordner()).filePath("op.txt"), utf8 + (mueller + "\r\n").toLatin1());
    m_dialoge->antworten.enqueue(true);
    m_fenster->ButtonOPSchuetzenImportierenClick();
    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    QVERIFY2(m_dialoge->fehlerTexte.first().startsWith("Datei op.txt, Zeile 3: kein gültiges UTF-8"),
             qPrintable(m_dialoge->fehlerTexte.first()));
    QCOMPARE(m_db->wert("SELECT COUNT(*) FROM SFSchuetzen").toInt(), 0);
}

void TstSchuetzenImport::opBeschaedigteDatei_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("grund");
    const QString keine = "Datei op.txt: keine Datensätze";
    const QString kopf = "Nr\tLizenz\tName\r\n";
    const QString zeilen = kopf + opZeile({}) + "\r\n" + opZeile({{1, "1002"}}) + "\r\n";
    // An empty file, a header alone, a header without a line end, and a file ending lines with CR
    // alone all count as having no records.
    QTest::newRow("leer") << QByteArray() << keine;
    QTest::newRow("nur Kopfzeile") << kopf.toLatin1() << keine;
    QTest::newRow("ohne Zeilenumbruch") << QByteArray("Nr\tLizenz\tName") << keine;
    QTest::newRow("Zeilenenden nur CR") << ("Nr\tLizenz\tName\r" + opZeile({}) + "\r").toLatin1() << keine;
    QTest::newRow("im Datensatz abgeschnitten")
        << zeilen.toLatin1().chopped(4) << "Datei op.txt, Zeile 3: der letzte Datensatz hat kein Zeilenende";
    QTest::newRow("NUL") << zeilen.toLatin1().replace("Muster", QByteArray("Mu\0ter", 6))
                         << "Datei op.txt, Zeile 2: Feld 3 enthält ein NUL-Zeichen";
    // UTF-16LE with a byte-order mark is recognised and refused as a whole, before any line is
    // read.
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    QTest::newRow("UTF-16") << QByteArray(utf16(zeilen)) << "Datei op.txt ist in UTF-16 geschrieben";
}

void TstSchuetzenImport::opBeschaedigteDatei()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, grund);
    schreibeDatei(QDir(m_db->ordner()).filePath("op.txt"), inhalt);
    m_dialoge->antworten.enqueue(true);
    m_fenster->ButtonOPSchuetzenImportierenClick();
    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    const QString meldung = m_dialoge->fehlerTexte.first();
    // The message must start with the expected reason and end with the note that nothing was read.
    QVERIFY2(meldung.startsWith(grund), qPrintable(meldung));
    QVERIFY2(meldung.endsWith("Es wurden keine Schützen eingelesen."), qPrintable(meldung));
    QVERIFY(m_dialoge->informationsTexte.isEmpty());
    QCOMPARE(m_db->wert("SELECT COUNT(*) FROM SFSchuetzen").toInt(), 0);
}

void TstSchuetzenImport::ordnerWaehlen()
{
    // The next folder dialog returns this path.
    m_dialoge->ordner.enqueue("/alt/fest");
    klicke(m_fenster.get(), "ButtonDirectory");
    QCOMPARE(control<QLineEdit>(m_fenster.get(), "KopierDirectory")->text(), QString("/alt/fest"));
    // Cancelled: the field keeps its folder.
    m_dialoge->ordner.enqueue(QString());
    klicke(m_fenster.get(), "ButtonDirectory");
    QCOMPARE(control<QLineEdit>(m_fenster.get(), "KopierDirectory")->text(), QString("/alt/fest"));
}

void TstSchuetzenImport::fuelleAlt()
{
    // Three clubs: one with a full address, one with only a short form, and one with none. Three
    // shooters: L1 with a full address, L9, and L2 with an empty street. 'O''Neill' is SQL quoting
    // and is stored as O'Neill.
    m_alt->db().executeAll({
        "INSERT INTO SFVereine (VereinOrt, VereinName, Strasse, PLZ, Ort, ZuHanden, Kurzform, Mail, TelP, TelG, "
        "Bemerkungen) VALUES ('Bern', 'SG Bern', 'Altweg 1', '3000', 'Bern', 'Präsident', 'SGB', 'sg@x.ch', '031', "
        "'032', 'O''Neill')",
        "INSERT INTO SFVereine (VereinOrt, VereinName, Kurzform) VALUES ('Thun', 'SV Thun', 'SVT')",
        "INSERT INTO SFVereine (VereinOrt, VereinName) VALUES ('Biel', 'Ohne Adresse')",
        "INSERT INTO SFSchuetzen (Nr, LizenzNr, Name, Vorname, Jahrgang, VereinOrt, VereinName, Strasse, PLZ, Ort, "
        "Tel, Mail, Altersrang, Dame) VALUES ('9001', 'L1', 'Muster', 'Hans', 1970, 'Bern', 'SG Bern', 'Neuweg 2', "
        "'3001', 'Bern', '079', 'h@x.ch', 3, 0)",
        "INSERT INTO SFSchuetzen (Nr, LizenzNr, Name, Vorname, Jahrgang, VereinOrt, VereinName, Strasse) "
        "VALUES ('9002', 'L9', 'Fremd', 'Fritz', 1980, 'Thun', 'SV Thun', 'Seeweg 3')",
        "INSERT INTO SFSchuetzen (Nr, LizenzNr, Name, Vorname, VereinOrt, VereinName, Strasse) "
        "VALUES ('9003', 'L2', 'Ohne', 'Strasse', 'Bern', 'SG Bern', '')",
    });
}

void TstSchuetzenImport::kopierenAktualisiertAdressen()
{
    fuelleAlt();
    // The festival holds only the SG Bern club, with no address, and shooters L1 and L2. L2's
    // street is expected to stay "bleibt", because the old L2 has an empty street.
    m_db->db().executeAll({
        "INSERT INTO SFVereine (VereinOrt, VereinName) VALUES ('Bern', 'SG Bern')",
        "INSERT INTO SFSchuetzen (Nr, LizenzNr, Name, Vorname, VereinOrt, VereinName, Strasse) "
        "VALUES ('1001', 'L1', 'Muster', 'Hans', 'Bern', 'SG Bern', 'alt')",
        "INSERT INTO SFSchuetzen (Nr, LizenzNr, Name, Vorname, VereinOrt, VereinName, Strasse) "
        "VALUES ('1002', 'L2', 'Ohne', 'Strasse', 'Bern', 'SG Bern', 'bleibt')",
    });
    // The import connection's database name before the copy; it must be the same afterwards.
    const QString vorher = m_fenster->importDatenbank().databaseName();
    // The folder is set directly in the field, skipping the folder dialog.
    control<QLineEdit>(m_fenster.get(), "KopierDirectory")->setText(m_alt->ordner());
    klicke(m_fenster.get(), "ButtonSchuetzenKopieren");
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    QCOMPARE(m_dialoge->informationsTexte,
             QStringList{"1 Vereins-Adressen und 1 Schützen-Adressen übertragen, 1" + uebersprungen});
    // Clubs missing here are not added; shooters are matched by licence number.
    QCOMPARE(textZeilen(m_db->db(), "SELECT VereinOrt, ZuHanden, Strasse, PLZ, Ort, Kurzform, Mail, TelP, TelG, "
                                "Bemerkungen FROM SFVereine"),
             QStringList{"Bern|Präsident|Altweg 1|3000|Bern|SGB|sg@x.ch|031|032|O'Neill"});
    QCOMPARE(textZeilen(m_db->db(), "SELECT Nr, Strasse, PLZ, Ort, Tel, Mail FROM SFSchuetzen ORDER BY Nr"),
             (QStringList{"1001|Neuweg 2|3001|Bern|079|h@x.ch", "1002|bleibt||||"}));
    // The import connection is back on its own database.
    QCOMPARE(m_fenster->importDatenbank().databaseName(), vorher);
}

void TstSchuetzenImport::kopierenInLeereDatenbank()
{
    fuelleAlt();
    control<QLineEdit>(m_fenster.get(), "KopierDirectory")->setText(m_alt->ordner());
    klicke(m_fenster.get(), "ButtonSchuetzenKopieren");
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    // With an empty festival database the shooters are inserted, not updated, and no club is there
    // to receive an address.
    QCOMPARE(m_dialoge->informationsTexte,
             QStringList{"0 Vereins-Adressen und 2 Schützen-Adressen übertragen (Schützen neu eingefügt)"});
    // Whole, under their old numbers; a shooter without street stays behind.
    QCOMPARE(textZeilen(m_db->db(), "SELECT Nr, LizenzNr, Name, Jahrgang, Altersrang, Dame, Strasse, Tel FROM SFSchuetzen "
                                "ORDER BY Nr"),
             (QStringList{"9001|L1|Muster|1970|3|0|Neuweg 2|079", "9002|L9|Fremd|1980|0|0|Seeweg 3|"}));
}

// The folder is an empty temporary one, so there is no earlier database to read.
void TstSchuetzenImport::kopierenOhneAlteDatenbank()
{
    QTemporaryDir leer;
    m_db->db().execute("INSERT INTO SFSchuetzen (Nr, LizenzNr, VereinOrt, VereinName, Strasse) "
                       "VALUES ('1', 'L1', 'Bern', 'SG Bern', 'bleibt')");
    control<QLineEdit>(m_fenster.get(), "KopierDirectory")->setText(leer.path());
    const QString vorher = m_fenster->importDatenbank().databaseName();
    klicke(m_fenster.get(), "ButtonSchuetzenKopieren");
    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    // The copy reports that no addresses were transferred, leaves the festival shooter's street as
    // it was, and restores the connection.
    QVERIFY2(m_dialoge->fehlerTexte.first().contains("keine Adressen übertragen"), qPrintable(m_dialoge->fehlerTexte.first()));
    QVERIFY(m_dialoge->informationsTexte.isEmpty());
    QCOMPARE(m_db->wert("SELECT Strasse FROM SFSchuetzen").toString(), QString("bleibt"));
    QCOMPARE(m_fenster->importDatenbank().databaseName(), vorher);
}

void TstSchuetzenImport::kopierenNurEindeutigeLizenzen()
{
    // Shooters added by the field-shooting import have no licence number; a
    // licence twice on either side names no one shooter. Only L1 is copied.
    const auto schuetze = [](const QString& nr, const QString& lizenz, const QString& strasse) {
        // PLZ is set to the row's own number, so the result shows where each address came from.
        // 1001 ending with PLZ "A3" proves it was copied from A3.
        return "INSERT INTO SFSchuetzen (Nr, LizenzNr, Name, Vorname, VereinOrt, VereinName, Strasse, PLZ) VALUES ("
            + sqlText(nr) + ", " + sqlText(lizenz) + ", 'N', 'V', 'Bern', 'SG Bern', " + sqlText(strasse) + ", '"
            + nr + "')";
    };
    // Of these seven old rows only A3 (L1) is copied. Skipped: A1 and A2 with no licence, A4
    // because L5 is twice in the festival, A5 and A6 because L7 is twice here, and A7 because L8
    // is not in the festival: 6 in all.
    m_alt->db().executeAll({schuetze("A1", "", "Ohne 1"), schuetze("A2", "", "Ohne 2"), schuetze("A3", "L1", "Neu 1"),
                            schuetze("A4", "L5", "Neu 5"), schuetze("A5", "L7", "Neu 7a"),
                            schuetze("A6", "L7", "Neu 7b"), schuetze("A7", "L8", "Neu 8")});
    // The festival rows without a licence, and those with licence L5 or L7, must keep "bleibt" and
    // their own numbers as PLZ.
    m_db->db().executeAll({schuetze("F1", "", "bleibt F1"), schuetze("F2", "", "bleibt F2"),
                           schuetze("F3", "", "bleibt F3"), schuetze("1001", "L1", "alt"),
                           schuetze("1005", "L5", "bleibt 5a"), schuetze("1006", "L5", "bleibt 5b"),
                           schuetze("1007", "L7", "bleibt 7")});
    control<QLineEdit>(m_fenster.get(), "KopierDirectory")->setText(m_alt->ordner());
    klicke(m_fenster.get(), "ButtonSchuetzenKopieren");
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    QCOMPARE(textZeilen(m_db->db(), "SELECT Nr, Strasse, PLZ FROM SFSchuetzen ORDER BY Nr"),
             (QStringList{"1001|Neu 1|A3", "1005|bleibt 5a|1005", "1006|bleibt 5b|1006", "1007|bleibt 7|1007",
                          "F1|bleibt F1|F1", "F2|bleibt F2|F2", "F3|bleibt F3|F3"}));
    QCOMPARE(m_dialoge->informationsTexte,
             QStringList{"0 Vereins-Adressen und 1 Schützen-Adressen übertragen, 6" + uebersprungen});
}

// The class is declared in this .cpp with Q_OBJECT, so the moc output included below is needed for
// QTEST_MAIN to run its slots.
QTEST_MAIN(TstSchuetzenImport)
#include "tst_schuetzenimport.moc"
