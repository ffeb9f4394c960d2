// The disaster drills: a festival backed up by the event program's autosave,
// its database lost, a delivered empty one made by the configuration
// program, the chosen backup renamed into the working folder and recovered
// through the hub: from the seven table scripts every row of those tables
// back; from the backup of the whole database every row of every table.
#include "PlanwerkHauptfenster.h"
#include "PlanwerkTestHilfen.h"
#include "SkriptDialoge.h"
#include "registrierung/TSFSchuetzen.h"
#include "start/SicherungDatenbank.h"
#include "start/SicherungsAblauf.h"
#include "start/VovaziduraradStart.h"
#include "WartungTestHilfen.h"
#include "Wiederherstellung.h"
#include "WiederherstellungDatenbank.h"

#include "db/DatabaseCreator.h"
#include "db/Pruefsumme.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

class TstNotfallWiederherstellung : public QObject
{
    Q_OBJECT

private slots:
    void festWirdAusDerSicherungWiederhergestellt();
    void ganzesFestAusDerSicherungDerDatenbank();

private:
    QMap<QString, QStringList> inhalt(Database& db) const;
    QMap<QString, QStringList> alleTabellen(Database& db) const;
};

// Every table of the database, definitions and reference data included.
QMap<QString, QStringList> TstNotfallWiederherstellung::alleTabellen(Database& db) const
{
    QMap<QString, QStringList> tabellen;
    for (const QString& tabelle : ::inhalt(db, "SELECT TRIM(RDB$RELATION_NAME) AS NAME FROM RDB$RELATIONS "
                                             "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL")) {
        const QString name = tabelle.section('=', 1);
        tabellen.insert(name, tabellenInhalt(db, name));
    }
    return tabellen;
}

QMap<QString, QStringList> TstNotfallWiederherstellung::inhalt(Database& db) const
{
    QMap<QString, QStringList> tabellen;
    for (const QString& datei : Wiederherstellung::dateien()) {
        const QString tabelle = Wiederherstellung::tabelle(datei);
        tabellen.insert(tabelle, tabellenInhalt(db, tabelle));
    }
    return tabellen;
}

void TstNotfallWiederherstellung::festWirdAusDerSicherungWiederhergestellt()
{
    SkriptDialoge dialoge;
    QTemporaryDir arbeitsOrdner;
    const QDir ordner(arbeitsOrdner.path());
    const QString festDatei = ordner.filePath("sf.fdb");
    const QString sicherungsOrdner = ordner.filePath("sicherung");
    QVERIFY(QDir().mkpath(sicherungsOrdner));
    // The office's backups go to their own folder; the last backup had number 3.
    schreibeDatei(ordner.filePath("FCONFIG.DAT"), "1\r\n" + sicherungsOrdner.toUtf8() + "\r\n\r\nN\r\nN\r\n3\r\n\r\nN\r\n");

    // The festival as the office has it when the autosave runs.
    DatabaseCreator::createEventDatabase(festDatei);
    QMap<QString, QStringList> gesichert;
    {
        Database db(festDatei);
        db.open();
        fuelleFest(db);
        db.execute("INSERT INTO SFVereine (VereinName, VereinOrt, Bemerkungen) "
                   "VALUES ('Schützenverein', 'Lützelflüh', 'Tab' || ASCII_CHAR(9) || 'und ''Zitat''; Ende')");
        gesichert = inhalt(db);
    }
    for (const QStringList& zeilen : std::as_const(gesichert))
        QVERIFY(!zeilen.isEmpty());
    {
        auto vovazidurarad = starteVovazidurarad(arbeitsOrdner.path());
        QVERIFY(vovazidurarad);
        vovazidurarad->TimerSaveTimer();
        // The scripts are written in the background; gbak follows them.
        QVERIFY(vovazidurarad->findChild<SicherungsAblauf*>()->warteAufEnde(420000));
        QVERIFY2(dialoge.fehlerTexte.isEmpty(), qPrintable(dialoge.fehlerTexte.join('\n')));
        vovazidurarad->close();
    }

    // The database is lost; the configuration program starts with a delivered empty one.
    QVERIFY(QFile::remove(festDatei));
    PlanwerkHauptfenster planwerk(arbeitsOrdner.path());
    QVERIFY(planwerk.FormCreate());
    QVERIFY(QFileInfo::exists(festDatei));
    for (const QStringList& zeilen : inhalt(planwerk.datenbank()))
        QVERIFY(zeilen.isEmpty());

    // The organiser renames the seven files of backup 4 to ".BK" in the program's folder.
    for (const QString& datei : Wiederherstellung::dateien())
        QVERIFY2(QFile::copy(QDir(sicherungsOrdner).filePath(datei + "4"), ordner.filePath(datei)), qPrintable(datei));
    planwerk.show();
    auto* hub = control<QWidget>(&planwerk, "TFestDefinitionen");
    hub->show();
    dialoge.leeren();
    dialoge.antworten.enqueue(true);

    klicke(hub, "ButtonRecovery");

    QVERIFY2(dialoge.fehlerTexte.isEmpty(), qPrintable(dialoge.fehlerTexte.join('\n')));
    QCOMPARE(dialoge.informationsTexte.size(), 2);
    QCOMPARE(inhalt(planwerk.datenbank()), gesichert);
    planwerk.close();
}

void TstNotfallWiederherstellung::ganzesFestAusDerSicherungDerDatenbank()
{
    SkriptDialoge dialoge;
    QTemporaryDir arbeitsOrdner;
    const QDir ordner(arbeitsOrdner.path());
    const QString festDatei = ordner.filePath("sf.fdb");
    const QString sicherungsOrdner = ordner.filePath("sicherung");
    QVERIFY(QDir().mkpath(sicherungsOrdner));
    schreibeDatei(ordner.filePath("FCONFIG.DAT"), "1\r\n" + sicherungsOrdner.toUtf8() + "\r\n\r\nN\r\nN\r\n6\r\n\r\nN\r\n");

    // A day's work: the festival's definitions, clubs, shooters, results and groups.
    DatabaseCreator::createEventDatabase(festDatei);
    QMap<QString, QStringList> gesichert;
    {
        Database db(festDatei);
        db.open();
        fuelleFest(db);
        gesichert = alleTabellen(db);
    }
    QVERIFY(gesichert.size() > 7);
    QVERIFY(!gesichert.value("STICHDEFINITIONEN").isEmpty());
    QVERIFY(!gesichert.value("KRANZLIMITEN").isEmpty());
    {
        auto vovazidurarad = starteVovazidurarad(arbeitsOrdner.path());
        QVERIFY(vovazidurarad);
        vovazidurarad->TimerSaveTimer();
        // The scripts and gbak after them on a machine loaded by the other tests may take minutes.
        QVERIFY2(vovazidurarad->findChild<SicherungsAblauf*>()->warteAufEnde(420000),
                 "the ten-minute backup did not end within 420 s");
        QVERIFY2(dialoge.fehlerTexte.isEmpty(), qPrintable(dialoge.fehlerTexte.join('\n')));
        vovazidurarad->close();
    }

    // The database file is lost; the configuration program starts with a delivered empty one.
    QVERIFY(QFile::remove(festDatei));
    PlanwerkHauptfenster planwerk(arbeitsOrdner.path());
    QVERIFY(planwerk.FormCreate());
    QVERIFY(alleTabellen(planwerk.datenbank()).value("STICHDEFINITIONEN").isEmpty());

    const QString sicherung = SicherungDatenbank::dateiName(sicherungsOrdner, 7);
    const QString ziel = ordner.filePath(WiederherstellungDatenbank::dateiName());
    QVERIFY(QFileInfo::exists(Pruefsumme::dateiName(sicherung)));
    planwerk.show();
    auto* hub = control<QWidget>(&planwerk, "TFestDefinitionen");
    hub->show();

    // Damaged copies are refused before anything is replaced, at once: gbak
    // asked for a next volume on a shortened file and waited for ever, and a
    // changed byte restored as success.
    const QByteArray ganz = dateiInhalt(sicherung);
    QByteArray veraendert = ganz;
    veraendert[veraendert.size() / 2] = char(veraendert.at(veraendert.size() / 2) ^ 0x20);
    const std::tuple<const char*, QByteArray, bool> beschaedigt[] = {
        {"halb", ganz.left(ganz.size() / 2), false},
        {"99 Prozent", ganz.left(ganz.size() * 99 / 100), false},
        {"ein Byte anders", veraendert, true},
    };
    for (const auto& [fall, inhalt, mitPruefsumme] : beschaedigt) {
        schreibeDatei(ziel, inhalt);
        QFile::remove(Pruefsumme::dateiName(ziel));
        if (mitPruefsumme)
            QVERIFY(QFile::copy(Pruefsumme::dateiName(sicherung), Pruefsumme::dateiName(ziel)));
        dialoge.leeren();
        dialoge.antworten.enqueue(true);
        QElapsedTimer uhr;
        uhr.start();
        klicke(hub, "ButtonRecovery");
        QVERIFY2(uhr.elapsed() < 10000, fall);
        QVERIFY2(dialoge.fehlerTexte.size() == 1 && dialoge.fehlerTexte.first().contains("sf.FBK"),
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(fall), dialoge.fehlerTexte.join('\n'))));
        QVERIFY2(alleTabellen(planwerk.datenbank()).value("STICHDEFINITIONEN").isEmpty(), fall);
        QVERIFY2(!QFileInfo::exists(WiederherstellungDatenbank::alteDatei(festDatei)), fall);
    }

    // The organiser copies the whole backup of number 7 with its checksum to the plain ending.
    QVERIFY(QFile::remove(ziel) && QFile::remove(Pruefsumme::dateiName(ziel)));
    QVERIFY(QFile::copy(sicherung, ziel));
    QVERIFY(QFile::copy(Pruefsumme::dateiName(sicherung), Pruefsumme::dateiName(ziel)));
    dialoge.leeren();
    dialoge.antworten.enqueue(true);

    klicke(hub, "ButtonRecovery");

    QVERIFY2(dialoge.fehlerTexte.isEmpty(), qPrintable(dialoge.fehlerTexte.join('\n')));
    QCOMPARE(dialoge.fragen.size(), 1);
    QVERIFY2(dialoge.fragen.first().contains("sf.FBK"), qPrintable(dialoge.fragen.first()));
    QCOMPARE(dialoge.informationsTexte.size(), 2);
    // Every row of every table, read through the program's own connections, open again.
    QCOMPARE(alleTabellen(planwerk.datenbank()), gesichert);
    QVERIFY(QFileInfo::exists(WiederherstellungDatenbank::alteDatei(festDatei)));
    planwerk.close();
}

QTEST_MAIN(TstNotfallWiederherstellung)
#include "tst_notfallwiederherstellung.moc"
