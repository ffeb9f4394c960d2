// The desk's backups by levels and their way back: a level 0, rows changed,
// a level 1, more rows changed, a level 1 again; the chain restored into an
// empty folder holds every row as the database had it at the last backup,
// and the configuration program's restore puts it in the festival's place.
// A chain with a file missing, damaged or from another chain is refused
// whole, with nothing replaced.
#include "SkriptDialoge.h"
#include "TabellenAbzug.h"
#include "TestDatenbank.h"
#include "WartungTestHilfen.h"
#include "Wiederherstellung.h"
#include "WiederherstellungDatenbank.h"
#include "start/SicherungStufen.h"

#include "db/DatabaseError.h"
#include "db/Pruefsumme.h"
#include "db/SicherungsKette.h"

#include <QSignalSpy>
#include <QTemporaryDir>

// Each slot starts from a fresh, filled festival database, because init runs before every slot; so
// every chain of three backups begins from the same rows, and no restore or damage carries over
// into the next slot.
class TstSicherungsKette : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void ketteHaeltDenStandDerLetztenSicherung();
    void planwerkSetztDieKetteAnDieStelleDesFestes();
    void unvollstaendigeKetteWirdAbgewiesen_data();
    void unvollstaendigeKetteWirdAbgewiesen();

private:
    // One backup by levels into the folder.
    void sichere(const QString& ordner, int nummer, bool neueKette = false);
    // Level 0, changes, level 1, more changes, level 1 again: the fingerprint at the last backup.
    QMap<QString, QByteArray> sichereDreimal(const QString& ordner);

    // Replaced in every init; the TestDatenbank it held before is destroyed when that happens.
    std::unique_ptr<TestDatenbank> m_fest;
};

void TstSicherungsKette::init()
{
    m_fest = std::make_unique<TestDatenbank>();
    fuelleFest(m_fest->db());
}

void TstSicherungsKette::sichere(const QString& ordner, int nummer, bool neueKette)
{
    SicherungStufen stufen;
    // Both spies are attached before starte, so a signal sent while the backup starts is still
    // recorded.
    QSignalSpy fertig(&stufen, &SicherungStufen::fertig);
    QSignalSpy fehlgeschlagen(&stufen, &SicherungStufen::fehlgeschlagen);
    stufen.starte(m_fest->db(), ordner, nummer, neueKette);
    // The wait is capped at 120000 ms. qFatal ends the whole test program instead of failing one
    // slot, because no later step makes sense without this backup.
    if (!stufen.warteAufEnde(120000))
        qFatal("nbackup did not end within 120 s");
    // The first argument of the first failure signal is taken as the message text.
    if (!fehlgeschlagen.isEmpty())
        qFatal("%s", qPrintable(fehlgeschlagen.first().first().toString()));
    // Exactly one completion is required; none or two both stop the run.
    if (fertig.size() != 1)
        qFatal("no backup reported");
}

QMap<QString, QByteArray> TstSicherungsKette::sichereDreimal(const QString& ordner)
{
    Database& db = m_fest->db();
    // The numbers 4, 5 and 6 go into the file names. Number 4 with neueKette begins a new chain at
    // level 0 (sf.NBK4.0). The two later calls add level 1 files, and the second level 1
    // (sf.NBK6.1) takes the place of the first.
    sichere(ordner, 4, true);
    db.execute("INSERT INTO SFVereine (VereinName, VereinOrt) VALUES ('Nach Stufe 0', 'Thun')");
    db.execute("UPDATE SFSchuetzen SET Name = 'Meier-Müller' WHERE Nr = '1001'");
    sichere(ordner, 5);
    db.execute("DELETE FROM EinzelSchuesse WHERE SchuetzeNr = '1002'");
    db.execute("INSERT INTO SFSchuetzen (Nr, LizenzNr, Name, Vorname, Jahrgang, VereinOrt, VereinName) "
               "VALUES ('2001', '', 'Nach', 'Stufe 1', 1990, 'Bern', 'Feldschützen')");
    sichere(ordner, 6);
    // The fingerprint is taken right after the third backup, so it is exactly the state the chain
    // must give back.
    return tabellenAbzug(db);
}

void TstSicherungsKette::ketteHaeltDenStandDerLetztenSicherung()
{
    QTemporaryDir sicherung;
    const QMap<QString, QByteArray> gesichert = sichereDreimal(sicherung.path());
    // Changed after the last backup: not in the chain.
    m_fest->db().execute("INSERT INTO SFVereine (VereinName, VereinOrt) VALUES ('Zu spät', 'Biel')");

    // The chain file in the folder lists two members only: the level 0 and the latest level 1.
    const QList<SicherungsKette::Glied> kette = SicherungsKette::lies(SicherungsKette::dateiName(sicherung.path()));
    QCOMPARE(kette.size(), 2);
    QCOMPARE(kette.at(0).datei, SicherungsKette::gliedName(4, 0));
    QCOMPARE(kette.at(1).datei, SicherungsKette::gliedName(6, 1));
    // The level 1 holds the changed pages only; the earlier level 1 is gone with its checksum.
    const QDir ordner(sicherung.path());
    // The level 1 must be smaller than a quarter of the level 0.
    QVERIFY(QFileInfo(ordner.filePath(kette.at(1).datei)).size() * 4 < QFileInfo(ordner.filePath(kette.at(0).datei)).size());
    // The exact file list shows that sf.NBK5.1 and its checksum file have been deleted.
    QCOMPARE(ordner.entryList(QDir::Files),
             QStringList({"sf.NBK", "sf.NBK4.0", "sf.NBK4.0.sha256", "sf.NBK6.1", "sf.NBK6.1.sha256"}));

    QTemporaryDir leer;
    const QString neu = QDir(leer.path()).filePath("sf.fdb");
    // The target folder is empty, so the restore has to build the whole database from the chain
    // alone.
    SicherungsKette::stelleHer(SicherungsKette::dateiName(sicherung.path()), neu);

    Database zurueck(neu);
    zurueck.open();
    QCOMPARE(tabellenAbzug(zurueck), gesichert);
    // The rename made before the second backup survived the later level 1.
    QCOMPARE(gebunden(zurueck, "SELECT Name FROM SFSchuetzen WHERE Nr = ?", {"1001"}), QStringList{"Meier-Müller"});
}

void TstSicherungsKette::planwerkSetztDieKetteAnDieStelleDesFestes()
{
    QTemporaryDir sicherung;
    const QMap<QString, QByteArray> gesichert = sichereDreimal(sicherung.path());
    m_fest->db().execute("INSERT INTO SFVereine (VereinName, VereinOrt) VALUES ('Zu spät', 'Biel')");
    SkriptDialoge dialoge;
    // One yes is queued for the single confirmation question that the restore asks.
    dialoge.antworten.enqueue(true);

    Wiederherstellung::fuehreAus(m_fest->db(), sicherung.path());

    QVERIFY2(dialoge.fehlerTexte.isEmpty(), qPrintable(dialoge.fehlerTexte.join('\n')));
    QCOMPARE(dialoge.fragen.size(), 1);
    QVERIFY2(dialoge.fragen.first().contains("Sicherungskette"), qPrintable(dialoge.fragen.first()));
    QCOMPARE(tabellenAbzug(m_fest->db()), gesichert);
    // The replaced festival database is kept under the name alteDatei gives for it.
    QVERIFY(QFileInfo::exists(WiederherstellungDatenbank::alteDatei(m_fest->db().connection().databaseName())));
}

void TstSicherungsKette::unvollstaendigeKetteWirdAbgewiesen_data()
{
    QTest::addColumn<QString>("schaden");
    QTest::addColumn<QString>("meldung");
    // Each meldung is a part of the error message, not the whole text.
    QTest::newRow("Stufe 0 fehlt") << "fehlt0" << "sf.NBK4.0 der Sicherungskette fehlt";
    QTest::newRow("Stufe 1 beschädigt") << "kippe1" << "sf.NBK6.1 ist beschädigt";
    QTest::newRow("Prüfsumme fehlt") << "ohneSumme1" << "sf.NBK6.1.sha256 fehlt";
    QTest::newRow("Stufen vertauscht") << "vertauscht" << "für die Stufe 0 die Datei";
    QTest::newRow("Stufe 1 einer anderen Kette") << "fremd1" << "Wrong order of backup files";
}

void TstSicherungsKette::unvollstaendigeKetteWirdAbgewiesen()
{
    QFETCH(QString, schaden);
    QFETCH(QString, meldung);
    QTemporaryDir sicherung;
    sichereDreimal(sicherung.path());
    const QDir ordner(sicherung.path());
    const QString kettenDatei = SicherungsKette::dateiName(sicherung.path());
    if (schaden == "fehlt0") {
        QVERIFY(QFile::remove(ordner.filePath("sf.NBK4.0")));
    } else if (schaden == "kippe1") {
        QFile datei(ordner.filePath("sf.NBK6.1"));
        QVERIFY(datei.open(QIODevice::ReadWrite));
        // peek does not move the file position, so the write overwrites the same middle byte, with
        // its 0x40 bit flipped. The checksum file stays as it was, so the two no longer match.
        datei.seek(datei.size() / 2);
        const char byte = datei.peek(1).at(0);
        datei.write(QByteArray(1, char(byte ^ 0x40)));
        datei.close();
    } else if (schaden == "ohneSumme1") {
        QVERIFY(QFile::remove(ordner.filePath("sf.NBK6.1.sha256")));
    } else if (schaden == "vertauscht") {
        QList<SicherungsKette::Glied> kette = SicherungsKette::lies(kettenDatei);
        // Only the order in the chain file changes; both backup files stay intact.
        std::swap(kette[0], kette[1]);
        QVERIFY(SicherungsKette::schreibe(kettenDatei, kette));
    } else {
        // A level 1 of a new chain, with its own checksum, in place of this chain's.
        QTemporaryDir andere;
        // A second chain with its own numbers. Its level 1 is copied in under this chain's name
        // and given a fresh checksum, so the checksum test passes and only the chain order check
        // can refuse it.
        sichere(andere.path(), 7, true);
        sichere(andere.path(), 8);
        for (const QString& datei : {QStringLiteral("sf.NBK6.1"), QStringLiteral("sf.NBK6.1.sha256")})
            QVERIFY(QFile::remove(ordner.filePath(datei)));
        QVERIFY(QFile::copy(QDir(andere.path()).filePath("sf.NBK8.1"), ordner.filePath("sf.NBK6.1")));
        QVERIFY(Pruefsumme::schreibe(ordner.filePath("sf.NBK6.1")));
    }
    // This row is added after the damage, so the later comparison shows the live data, not the
    // backed-up state, is still there.
    m_fest->db().execute("INSERT INTO SFVereine (VereinName, VereinOrt) VALUES ('Bleibt', 'Hier')");
    const QMap<QString, QByteArray> vorher = tabellenAbzug(m_fest->db());
    // The file name is read before the attempt so that the leftover files can be checked
    // afterwards.
    const QString festDatei = m_fest->db().connection().databaseName();

    try {
        WiederherstellungDatenbank::stelleKetteWiederHer(m_fest->db(), kettenDatei);
        // Reached only if stelleKetteWiederHer returns without throwing.
        QFAIL("the chain was restored");
    } catch (const DatabaseError& fehler) {
        QVERIFY2(fehler.message().contains(meldung), qPrintable(fehler.message()));
        // Every refusal must also say that nothing was changed.
        QVERIFY2(fehler.message().contains("nichts verändert"), qPrintable(fehler.message()));
    }
    QCOMPARE(tabellenAbzug(m_fest->db()), vorher);
    // Neither the kept old file nor a ".neu" file may be left behind by a refused restore.
    QVERIFY(!QFileInfo::exists(WiederherstellungDatenbank::alteDatei(festDatei)));
    QVERIFY(!QFileInfo::exists(festDatei + ".neu"));
}

QTEST_MAIN(TstSicherungsKette)
#include "tst_sicherungskette.moc"
