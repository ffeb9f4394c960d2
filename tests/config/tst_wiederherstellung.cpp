// Recovery from a backup: the seven scripts in order, the question, the stops
// at a missing file, a rejected row or a foreign statement, each table whole
// or not at all, damaged or shortened files refused before anything is
// restored, backups from before the encoding line, and the hub's button, with
// backup files written here as one INSERT per row.
#include "PlanwerkHauptfenster.h"
#include "PlanwerkTestHilfen.h"
#include "SkriptDialoge.h"
#include "TFestDefinitionen.h"
#include "TestDatenbank.h"
#include "WartungTestHilfen.h"
#include "Wiederherstellung.h"
#include "WiederherstellungDatenbank.h"

#include "db/DatabaseBackup.h"
#include "db/SicherungsDatei.h"
#include "db/SqlLiteral.h"
#include "db/SqlScript.h"
#include "text/AchtBitText.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

// The seven tables of a backup set, one file each named table plus ".BK"; the test at 252 relies
// on SFVereine and SFSchuetzen being the first two, since it skips exactly those with mid(2).
const QStringList sicherungsTabellen{"SFVereine",      "SFSchuetzen", "SFVereinsWettkampf", "Resultate",
                                     "Einzelschuesse", "Gruppen",     "GruppenSchuetzen"};

// Compared verbatim against the first information text the restore shows, so any change to the
// program's wording must be copied here.
const QString anleitung =
    "Bitte gewünschte 7 Sicherungsdateien von z.B. .BK3 auf .BK umbenennen und in den ZIELRAD-Ordner kopieren !";
// Compared verbatim with the single question asked when all seven files are present.
const QString frage = "Wollen Sie wirklich Die Datenbank aus der Sicherungskopie neu erstellen ?";

// One INSERT per row, as backups were written before they declared their
// encoding; a text with a line break spans lines of the script.
QString alteSicherung(Database& db, const QString& tabelle)
{
    // SELECT * fixes the column order once, so the column list and each VALUES list below line up
    // by index.
    SqlQuery abfrage(db);
    abfrage.add("SELECT * FROM " + tabelle);
    abfrage.open();
    const QStringList spalten = abfrage.columnNames();
    QString skript = "-- Sicherung " + tabelle + "\r\n";
    while (abfrage.next()) {
        QStringList werte;
        for (int i = 0; i < spalten.size(); ++i) {
            // NULL, text and double get their own literal; any other type is written through
            // toLongLong as a whole number, and doubles keep three decimals.
            const QVariant wert = abfrage.value(i);
            if (wert.isNull())
                werte.append("NULL");
            else if (wert.typeId() == QMetaType::QString)
                werte.append(sqlText(wert.toString()));
            else if (wert.typeId() == QMetaType::Double)
                werte.append(sqlNumber(wert.toDouble(), 3));
            else
                werte.append(sqlNumber(wert.toLongLong()));
        }
        // Each row becomes e.g. "INSERT INTO SFVereine (VereinName, VereinOrt) VALUES ('a', 'b')
        // ;" with a CRLF end, the same shape the appended statements in
        // fremdeAnweisungWirdAbgewiesen_data use.
        skript += QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ;\r\n")
                      .arg(tabelle, spalten.join(", "), werte.join(", "));
    }
    // A table without rows yields only the comment line.
    return skript;
}

// The same rows between the encoding line and the end line.
QString sicherungsSkript(Database& db, const QString& tabelle)
{
    // The end line's count is what SqlScript::statements finds in the body; for Gruppen that is 1,
    // which is why the "Zahl" case with endZeile(2) reports 2 against 1.
    const QString alt = alteSicherung(db, tabelle);
    return SicherungsDatei::kopfZeile() + "\r\n" + alt
           + SicherungsDatei::endZeile(SqlScript::statements(alt).size()) + "\r\n";
}

// The file's lines, each with its line end.
QList<QByteArray> zeilenMitEnde(const QByteArray& text)
{
    // Splits at each '\n' and keeps the "\r\n" on every piece, so join() without a separator
    // rebuilds the bytes; e.g. "a\r\nb\r\n" gives "a\r\n" and "b\r\n". Text after the last '\n'
    // would be dropped, which never occurs here because every generated script ends with a line
    // end.
    QList<QByteArray> zeilen;
    qsizetype anfang = 0;
    // After the first search each later one starts at anfang, just past the previous '\n'.
    for (qsizetype ende = text.indexOf('\n'); ende >= 0; ende = text.indexOf('\n', anfang)) {
        zeilen.append(text.mid(anfang, ende + 1 - anfang));
        anfang = ende + 1;
    }
    return zeilen;
}

} // namespace

// Fills a source database once and derives the backup scripts from it; every test then restores
// into a fresh target database while SkriptDialoge supplies queued answers and records the
// questions, information and error texts shown.
class TstWiederherstellung : public QObject
{
    Q_OBJECT

private slots:
    // Runs once for the whole class; the non-empty check guarantees each table has rows, so an
    // empty restore can never compare equal to the source.
    void initTestCase();
    // A new target and new dialogs for each test, so rows, queued answers and recorded texts from
    // one test do not carry into the next.
    void init();
    void cleanup();
    void alleSiebenKommenZurueck_data();
    void alleSiebenKommenZurueck();
    void neinAendertNichts();
    void fehlendeDateiAendertNichts_data();
    void fehlendeDateiAendertNichts();
    void abgelehnteZeileLaesstTabelleUnberuehrt();
    void fremdeAnweisungWirdAbgewiesen_data();
    void fremdeAnweisungWirdAbgewiesen();
    void beschaedigteDateiWirdAbgewiesen_data();
    void beschaedigteDateiWirdAbgewiesen();
    void doppelteZeileAmEndeMitIhrerNummer();
    void ganzesFestNichtNebenAnderemProgramm();
    void hubKnopf();

private:
    // Writes the new-format file of every table not named in ohne into ordner, overwriting files a
    // previous call left there.
    void schreibeSicherung(const QString& ordner, const QStringList& ohne = {});
    // Same shape as m_quellInhalt, so a single QCOMPARE checks all seven tables at once.
    QMap<QString, QStringList> zielInhalt();

    std::unique_ptr<TestDatenbank> m_quelle;
    // Table name to its rows as tabellenInhalt renders them, the reference for a complete restore.
    QMap<QString, QStringList> m_quellInhalt;
    // New format: encoding line, rows, end line with its count.
    QMap<QString, QString> m_skripte;
    // Old format: only the comment line and the INSERTs, with no encoding line and no end line.
    QMap<QString, QString> m_alteSkripte;
    std::unique_ptr<TestDatenbank> m_ziel;
    std::unique_ptr<SkriptDialoge> m_dialoge;
};

void TstWiederherstellung::initTestCase()
{
    m_quelle = std::make_unique<TestDatenbank>();
    fuelleFest(m_quelle->db());
    for (const QString& tabelle : sicherungsTabellen) {
        m_skripte.insert(tabelle, sicherungsSkript(m_quelle->db(), tabelle));
        m_alteSkripte.insert(tabelle, alteSicherung(m_quelle->db(), tabelle));
        m_quellInhalt.insert(tabelle, tabellenInhalt(m_quelle->db(), tabelle));
        QVERIFY(!m_quellInhalt.value(tabelle).isEmpty());
    }
}

void TstWiederherstellung::init()
{
    m_ziel = std::make_unique<TestDatenbank>();
    m_dialoge = std::make_unique<SkriptDialoge>();
}

void TstWiederherstellung::cleanup()
{
    m_dialoge.reset();
    m_ziel.reset();
}

void TstWiederherstellung::schreibeSicherung(const QString& ordner, const QStringList& ohne)
{
    for (const QString& tabelle : sicherungsTabellen)
        if (!ohne.contains(tabelle))
            schreibeDatei(QDir(ordner).filePath(tabelle + ".BK"), m_skripte.value(tabelle).toUtf8());
}

QMap<QString, QStringList> TstWiederherstellung::zielInhalt()
{
    QMap<QString, QStringList> inhalt;
    for (const QString& tabelle : sicherungsTabellen)
        inhalt.insert(tabelle, tabellenInhalt(m_ziel->db(), tabelle));
    return inhalt;
}

// "neu" keeps the files schreibeSicherung writes; the other two rows overwrite them with the old
// format, encoded as UTF-8 or through AchtBitText::kodiere.
void TstWiederherstellung::alleSiebenKommenZurueck_data()
{
    QTest::addColumn<QString>("art");
    QTest::newRow("mit Zeichensatz und Endmarke") << "neu";
    QTest::newRow("alt in UTF-8") << "UTF-8";
    QTest::newRow("alt in Windows-1252") << "Windows-1252";
}

void TstWiederherstellung::alleSiebenKommenZurueck()
{
    QFETCH(QString, art);
    schreibeSicherung(m_ziel->ordner());
    for (const QString& tabelle : sicherungsTabellen) {
        const QString datei = QDir(m_ziel->ordner()).filePath(tabelle + ".BK");
        if (art == "UTF-8")
            schreibeDatei(datei, m_alteSkripte.value(tabelle).toUtf8());
        else if (art == "Windows-1252")
            schreibeDatei(datei, AchtBitText::kodiere(m_alteSkripte.value(tabelle)));
    }
    // One yes answers the one question; a second question would find no queued answer.
    m_dialoge->antworten.enqueue(true);

    Wiederherstellung::fuehreAus(m_ziel->db(), m_ziel->ordner());

    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    QCOMPARE(m_dialoge->fragen, QStringList{frage});
    // Exactly two information texts: the instruction first, then a summary with row counts per
    // file (4 shooters and 5 results from fuelleFest).
    QCOMPARE(m_dialoge->informationsTexte.size(), 2);
    QCOMPARE(m_dialoge->informationsTexte.first(), anleitung);
    QVERIFY(m_dialoge->informationsTexte.last().contains("SFSchuetzen.BK: 4 Zeilen"));
    QVERIFY(m_dialoge->informationsTexte.last().contains("Resultate.BK: 5 Zeilen"));
    QCOMPARE(zielInhalt(), m_quellInhalt);
}

void TstWiederherstellung::neinAendertNichts()
{
    schreibeSicherung(m_ziel->ordner());
    // Answering no must stop before the summary, so the instruction is the only information text.
    m_dialoge->antworten.enqueue(false);

    Wiederherstellung::fuehreAus(m_ziel->db(), m_ziel->ordner());

    QCOMPARE(m_dialoge->informationsTexte, QStringList{anleitung});
    QCOMPARE(m_dialoge->fragen, QStringList{frage});
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    for (const QString& tabelle : sicherungsTabellen)
        QCOMPARE(anzahl(m_ziel->db(), tabelle), 0);
}

void TstWiederherstellung::fehlendeDateiAendertNichts_data()
{
    // One row per file Wiederherstellung::dateien() lists, labelled by its file name.
    QTest::addColumn<int>("fehlend");
    for (int i = 0; i < Wiederherstellung::dateien().size(); ++i)
        QTest::addRow("%s fehlt", qPrintable(Wiederherstellung::dateien().at(i))) << i;
}

// A set without one of its files is refused before any row goes in: the
// tables of a set restore to one moment or not at all.
void TstWiederherstellung::fehlendeDateiAendertNichts()
{
    QFETCH(int, fehlend);
    const QString datei = Wiederherstellung::dateien().at(fehlend);
    // Wiederherstellung::tabelle maps the file name back to its table, so exactly that file is
    // left out of the folder.
    schreibeSicherung(m_ziel->ordner(), {Wiederherstellung::tabelle(datei)});
    m_dialoge->antworten.enqueue(true);

    Wiederherstellung::fuehreAus(m_ziel->db(), m_ziel->ordner());

    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    const QString meldung = m_dialoge->fehlerTexte.first();
    // The message names the full path of the missing file, not only its name.
    QVERIFY2(meldung.contains(QDir(m_ziel->ordner()).filePath(datei) + " fehlt"), qPrintable(meldung));
    QVERIFY2(meldung.contains("Es wurde keine Zeile übernommen"), qPrintable(meldung));
    for (const QString& tabelle : sicherungsTabellen)
        QCOMPARE(anzahl(m_ziel->db(), tabelle), 0);
    QCOMPARE(m_dialoge->informationsTexte, QStringList{anleitung});
}

void TstWiederherstellung::abgelehnteZeileLaesstTabelleUnberuehrt()
{
    // The event database still holds the third shooter of the backup.
    m_ziel->db().execute("INSERT INTO SFSchuetzen (Nr, LizenzNr, Name, VereinOrt, VereinName) "
                         "VALUES ('1003', '99', 'Anders', 'Bern', 'Feldschützen')");
    schreibeSicherung(m_ziel->ordner());
    // Statements of the new-format script; the encoding and end lines are not INSERTs, so
    // positions match the restore's numbering.
    const QStringList anweisungen = SqlScript::statements(m_skripte.value("SFSchuetzen"));
    // One-based number of the first statement mentioning '1003'; if it is the third INSERT,
    // indexOf gives 2 and abgelehnt is 3.
    const int abgelehnt = anweisungen.indexOf(anweisungen.filter("'1003'").first()) + 1;
    m_dialoge->antworten.enqueue(true);

    Wiederherstellung::fuehreAus(m_ziel->db(), m_ziel->ordner());

    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    const QString meldung = m_dialoge->fehlerTexte.first();
    QVERIFY2(meldung.contains(QStringLiteral("Anweisung %1 der Sicherungsdatei SFSchuetzen.BK").arg(abgelehnt)),
             qPrintable(meldung));
    QVERIFY2(meldung.contains(anweisungen.at(abgelehnt - 1)), qPrintable(meldung));
    // The database's own key-violation text is passed on in the message.
    QVERIFY2(meldung.contains("PRIMARY or UNIQUE KEY"), qPrintable(meldung));
    // SFVereine comes before SFSchuetzen and is restored whole with its 3 rows before the stop.
    QVERIFY2(meldung.contains("Vollständig wiederhergestellt: SFVereine.BK (3 Zeilen)"), qPrintable(meldung));
    QCOMPARE(tabellenInhalt(m_ziel->db(), "SFVereine"), m_quellInhalt.value("SFVereine"));
    // No shooter of the backup went in, not even those before the rejected one.
    QCOMPARE(inhalt(m_ziel->db(), "SELECT Nr, Name FROM SFSchuetzen"), QStringList{"NR=1003|NAME=Anders"});
    // Tables after SFSchuetzen stay empty: the rejected row ends the restore.
    for (const QString& tabelle : sicherungsTabellen.mid(2))
        QCOMPARE(anzahl(m_ziel->db(), tabelle), 0);
}

void TstWiederherstellung::fremdeAnweisungWirdAbgewiesen_data()
{
    // Each appended statement is something other than an INSERT into the file's own table.
    QTest::addColumn<QString>("anhang");
    QTest::newRow("Löschen") << "DELETE FROM SFVereine ;\r\n";
    QTest::newRow("andere Tabelle") << "INSERT INTO SFVereineAlt (VereinName, VereinOrt) VALUES ('a', 'b') ;\r\n";
    QTest::newRow("Tabelle entfernen") << "DROP TABLE SFVereinsWettkampf ;\r\n";
}

void TstWiederherstellung::fremdeAnweisungWirdAbgewiesen()
{
    QFETCH(QString, anhang);
    schreibeSicherung(m_ziel->ordner());
    // Appended to the old format, so no end-line count interferes; with 4 shooter rows the foreign
    // statement is number 5, as the message expects.
    schreibeDatei(QDir(m_ziel->ordner()).filePath("SFSchuetzen.BK"), (m_alteSkripte.value("SFSchuetzen") + anhang).toUtf8());
    m_dialoge->antworten.enqueue(true);

    Wiederherstellung::fuehreAus(m_ziel->db(), m_ziel->ordner());

    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    QVERIFY2(m_dialoge->fehlerTexte.first().contains("SFSchuetzen.BK enthält in Anweisung 5 keine Zeile der Tabelle "
                                                     "SFSchuetzen"),
             qPrintable(m_dialoge->fehlerTexte.first()));
    // Every file is checked before the first row goes in.
    QVERIFY(m_ziel->db().exists("SFVereinsWettkampf"));
    for (const QString& tabelle : sicherungsTabellen)
        QCOMPARE(anzahl(m_ziel->db(), tabelle), 0);
}

void TstWiederherstellung::beschaedigteDateiWirdAbgewiesen_data()
{
    // Each row names the table to damage, the kind of damage and a part of the expected error
    // message.
    QTest::addColumn<QString>("tabelle");
    QTest::addColumn<QString>("schaden");
    QTest::addColumn<QString>("meldung");
    // Line 3 of SFVereine.BK is the first club, "Schützen Ämmital".
    QTest::newRow("fremdes Byte") << "SFVereine" << "Byte" << "SFVereine.BK ist in Zeile 3 kein gültiges UTF-8";
    QTest::newRow("am Zeilenende abgeschnitten") << "Resultate" << "abgeschnitten"
                                                  << "Resultate.BK ist unvollständig: die Endmarke fehlt";
    QTest::newRow("Endmarke mit anderer Zahl") << "Gruppen" << "Zahl"
                                                << "Gruppen.BK ist unvollständig: die Endmarke nennt 2 Zeilen, "
                                                   "die Datei enthält 1";
    QTest::newRow("alte Datei mit gemischten Zeichensätzen") << "SFSchuetzen" << "gemischt"
                                                              << "SFSchuetzen.BK ist in Zeile 2 kein gültiges UTF-8";
    QTest::newRow("alte Datei ohne Inhalt") << "GruppenSchuetzen" << "leer" << "GruppenSchuetzen.BK ist leer";
}

void TstWiederherstellung::beschaedigteDateiWirdAbgewiesen()
{
    QFETCH(QString, tabelle);
    QFETCH(QString, schaden);
    QFETCH(QString, meldung);
    schreibeSicherung(m_ziel->ordner());
    QByteArray text = m_skripte.value(tabelle).toUtf8();
    QList<QByteArray> zeilen = zeilenMitEnde(text);
    if (schaden == "Byte") {
        // "Ä" turned into its Windows-1252 byte: "Schützen \xC4mmital".
        zeilen[2].replace("\xC3\x84", "\xC4");
    } else if (schaden == "abgeschnitten") {
        // Drops the end line and the last INSERT; the file still ends on a line end, so only the
        // missing end marker reveals the cut.
        zeilen = zeilen.mid(0, zeilen.size() - 2);
    } else if (schaden == "Zahl") {
        // Gruppen holds one statement, so an end line announcing 2 no longer matches.
        zeilen.last() = SicherungsDatei::endZeile(2).toUtf8() + "\r\n";
    } else if (schaden == "gemischt") {
        zeilen = zeilenMitEnde(m_alteSkripte.value(tabelle).toUtf8());
        zeilen[1].replace("\xC3\xBC", "\xFC");
    } else {
        // An empty file yields the message that it is empty, not one about a missing end marker.
        zeilen.clear();
    }
    // The lines still carry their ends, so joining without a separator gives the file bytes.
    schreibeDatei(QDir(m_ziel->ordner()).filePath(tabelle + ".BK"), zeilen.join());
    m_dialoge->antworten.enqueue(true);

    Wiederherstellung::fuehreAus(m_ziel->db(), m_ziel->ordner());

    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    QVERIFY2(m_dialoge->fehlerTexte.first().contains(meldung), qPrintable(m_dialoge->fehlerTexte.first()));
    // The instruction is the only information text: refusal comes before any summary.
    QCOMPARE(m_dialoge->informationsTexte, QStringList{anleitung});
    // Nothing restored, not even the files before the damaged one.
    for (const QString& name : sicherungsTabellen)
        QCOMPARE(anzahl(m_ziel->db(), name), 0);
}

void TstWiederherstellung::doppelteZeileAmEndeMitIhrerNummer()
{
    schreibeSicherung(m_ziel->ordner());
    const QStringList alt = SqlScript::statements(m_alteSkripte.value("SFSchuetzen"));
    // Repeats the last INSERT once more, so its key collides with the row inserted just before it.
    QString text = m_alteSkripte.value("SFSchuetzen") + alt.last() + " ;\r\n";
    // The end line counts the extra statement (5 for 4 rows), so the file passes the count check
    // and fails only when the duplicate runs.
    text = SicherungsDatei::kopfZeile() + "\r\n" + text + SicherungsDatei::endZeile(alt.size() + 1) + "\r\n";
    schreibeDatei(QDir(m_ziel->ordner()).filePath("SFSchuetzen.BK"), text.toUtf8());
    m_dialoge->antworten.enqueue(true);

    Wiederherstellung::fuehreAus(m_ziel->db(), m_ziel->ordner());

    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    QVERIFY2(m_dialoge->fehlerTexte.first().contains(
                 QStringLiteral("Anweisung %1 der Sicherungsdatei SFSchuetzen.BK").arg(alt.size() + 1)),
             qPrintable(m_dialoge->fehlerTexte.first()));
    // The rows before the duplicate are not kept either.
    QCOMPARE(anzahl(m_ziel->db(), "SFSchuetzen"), 0);
}

void TstWiederherstellung::ganzesFestNichtNebenAnderemProgramm()
{
    // A backup of the whole database, taken before a club was added.
    const QString sicherung = QDir(m_ziel->ordner()).filePath(WiederherstellungDatenbank::dateiName());
    // The whole-database backup goes where WiederherstellungDatenbank::dateiName places it in the
    // target folder; the question at 376 must name this path.
    QProcess gbak;
    DatabaseBackup::prepare(gbak, DatabaseBackup::backupArguments(m_ziel->db(), sicherung));
    gbak.start();
    QVERIFY(gbak.waitForFinished(60000));
    // DatabaseBackup::failure returns an empty text on success.
    QCOMPARE(DatabaseBackup::failure(gbak), QString());
    // Added after the backup, so a completed whole restore would remove it.
    m_ziel->db().execute("INSERT INTO SFVereine (VereinName, VereinOrt) VALUES ('Bleibt', 'Hier')");
    // Another program has the database open, as a desk would.
    QProcess anderes;
    // prepare gets only the database name as argument; the program is then replaced by isql-fb.
    DatabaseBackup::prepare(anderes, {m_ziel->datenbankName()});
    anderes.setProgram(QStandardPaths::findExecutable("isql-fb"));
    // isql reads its statements from the test, unlike gbak.
    anderes.setStandardInputFile(QString());
    anderes.start();
    // A statement on standard input makes isql attach to the database.
    anderes.write("SELECT 1 FROM RDB$DATABASE;\n");
    // Polls until two user attachments exist, the test's own and isql's; MON$SYSTEM_FLAG = 0
    // leaves out the server's own attachments.
    QTRY_COMPARE(anzahl(m_ziel->db(), "MON$ATTACHMENTS WHERE MON$SYSTEM_FLAG = 0"), 2);
    m_dialoge->antworten.enqueue(true);

    Wiederherstellung::fuehreAus(m_ziel->db(), m_ziel->ordner());

    // The question naming the backup is still asked; the other program is detected only after yes.
    QCOMPARE(m_dialoge->fragen.size(), 1);
    QVERIFY2(m_dialoge->fragen.first().contains(sicherung), qPrintable(m_dialoge->fragen.first()));
    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    QVERIFY2(m_dialoge->fehlerTexte.first().contains("noch in einem anderen Programm geöffnet"),
             qPrintable(m_dialoge->fehlerTexte.first()));
    // Nothing changed: the club added after the backup is there, no replaced file beside it.
    QCOMPARE(anzahl(m_ziel->db(), "SFVereine"), 1);
    // No file under the name the replaced database would get is left beside it.
    QVERIFY(!QFileInfo::exists(WiederherstellungDatenbank::alteDatei(m_ziel->db().connection().databaseName())));
    // Closing isql's input lets it finish, so it does not outlive the test's database.
    anderes.closeWriteChannel();
    QVERIFY(anderes.waitForFinished(10000));
}

void TstWiederherstellung::hubKnopf()
{
    // The files lie in the program's working folder, the database by the folder rule elsewhere.
    QTemporaryDir arbeitsOrdner;
    schreibeSicherung(arbeitsOrdner.path());
    // The third line names the target folder, where the hub is expected to find sf.fdb (checked at
    // 405).
    schreibeDatei(QDir(arbeitsOrdner.path()).filePath("FCONFIG.DAT"),
                  "1\r\ni:\\\r\n" + m_ziel->ordner().toUtf8() + "\r\n");
    PlanwerkHauptfenster hauptfenster(arbeitsOrdner.path());
    // FormCreate must succeed before the hub control can be found.
    QVERIFY(hauptfenster.FormCreate());
    auto* hub = control<TFestDefinitionen>(&hauptfenster, "TFestDefinitionen");
    hub->show();
    m_dialoge->antworten.enqueue(true);

    // The click reads the seven files from the working folder and uses the queued yes.
    klicke(hub, "ButtonRecovery");

    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    // The hub works through a connection of its own, by the folder rule.
    QVERIFY(&hub->datenbank() != &hauptfenster.datenbank());
    QCOMPARE(hub->datenbank().databaseName(), m_ziel->ordner() + QDir::separator() + "sf.fdb");
    QCOMPARE(m_dialoge->fragen, QStringList{frage});
    QCOMPARE(zielInhalt(), m_quellInhalt);
    // Closed before the temporary working folder is removed at the end of the scope.
    hauptfenster.close();
}

// Q_OBJECT in a .cpp file needs the moc output included here.
QTEST_MAIN(TstWiederherstellung)
#include "tst_wiederherstellung.moc"
