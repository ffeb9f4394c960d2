// The autosave: literals and file names of the backup scripts, a filled
// festival written and run against an empty database that then holds every
// row again, the backup numbers, the whole festival hourly and the changed
// pages between, the missing backup folder, and backups that fail.
#include "DruckTestHilfen.h"
#include "SchuetzenTestHilfen.h"
#include "start/Sicherung.h"
#include "start/SicherungDatenbank.h"
#include "start/SicherungSkripte.h"
#include "start/SicherungStufen.h"
#include "start/SicherungsAblauf.h"
#include "SkriptDialoge.h"
#include "start/TFSEinstellungen.h"

#include "db/DatabaseError.h"
#include "db/SicherungsDatei.h"
#include "db/SicherungsKette.h"
#include "db/SqlScript.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QLabel>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <unistd.h>
#include <thread>

using namespace DruckTest;

namespace {

// Every row of a table as text, NULL told apart from the empty text, sorted.
QStringList zeilenVon(Database& db, const QString& tabelle)
{
    QSqlQuery abfrage(db.connection());
    if (!abfrage.exec(QStringLiteral("SELECT * FROM %1").arg(tabelle)))
        qFatal("table %s unreadable", qPrintable(tabelle));
    QStringList zeilen;
    while (abfrage.next()) {
        QStringList werte;
        for (int i = 0; i < abfrage.record().count(); ++i) {
            const QVariant wert = abfrage.value(i);
            const QString text = wert.isNull() ? QStringLiteral("<NULL>") : QStringLiteral("[%1]").arg(wert.toString());
            werte.append(abfrage.record().fieldName(i) + QLatin1Char('=') + text);
        }
        zeilen.append(werte.join(QStringLiteral(", ")));
    }
    zeilen.sort();
    return zeilen;
}

QByteArray inhalt(const QString& datei)
{
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TstSicherung : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void naechsteNummer_data();
    void naechsteNummer();
    void dateiName();
    void literal_data();
    void literal();
    void rundreiseStelltJedeZeileWiederHer();
    void sicherungNebenSpeicherndenArbeitsplaetzen();
    void timerZaehltVonNeunAufEins();
    void ganzesFestJedeStundeDazwischenDieAenderungen();
    void misslungeneStufeStehtInDerStatuszeileUndFolgtWieder();
    void misslungeneGanzeSicherungStehtInDerStatuszeileUndFolgtWieder();
    void vollerDatentraegerWirdGemeldet();
    void stufenNurFuerEineDateiDiesesRechners_data();
    void stufenNurFuerEineDateiDiesesRechners();
    void fehlenderOrdnerOeffnetEinstellungen();
    void neueInstallationSichertNebenDatenbank();
    void abgebrochenerSicherungBleibtDieAlte();
    void angehalteneSkripteLassenDieVorherigen();

private:
    void fuelleFest(Database& db);
    static QStringList kette(const QString& ordner);
    void sichereGanz(TSFSchuetzen& fenster);
    std::unique_ptr<TSFSchuetzen> starte(const QString& ordner, int nummer);

    std::unique_ptr<TestDatenbank> m_db;
    std::unique_ptr<SkriptDialoge> m_dialoge;
};

void TstSicherung::initTestCase()
{
    m_db = std::make_unique<TestDatenbank>();
    m_dialoge = std::make_unique<SkriptDialoge>();
}

void TstSicherung::naechsteNummer_data()
{
    QTest::addColumn<int>("nummer");
    QTest::addColumn<int>("naechste");
    QTest::newRow("erster Start") << 0 << 1;
    QTest::newRow("weiter") << 1 << 2;
    QTest::newRow("bis 9") << 8 << 9;
    QTest::newRow("nach 9 wieder 1") << 9 << 1;
    QTest::newRow("Unsinn in der Konfiguration") << 42 << 1;
    QTest::newRow("negativ") << -3 << 1;
}

void TstSicherung::naechsteNummer()
{
    QFETCH(int, nummer);
    QFETCH(int, naechste);
    QCOMPARE(Sicherung::naechsteNummer(nummer), naechste);
}

void TstSicherung::dateiName()
{
    const QString trenner = QDir::separator();
    QCOMPARE(Sicherung::dateiName("/sicher", "SFSchuetzen", 3), "/sicher" + trenner + "SFSchuetzen.BK3");
    // The folder as stored: a closing separator is doubled.
    QCOMPARE(Sicherung::dateiName("/sicher/", "Gruppen", 9), "/sicher/" + trenner + "Gruppen.BK9");
}

void TstSicherung::literal_data()
{
    QTest::addColumn<QVariant>("wert");
    QTest::addColumn<int>("dezimalen");
    QTest::addColumn<QString>("sql");
    QTest::newRow("NULL") << QVariant(QMetaType(QMetaType::QString)) << 0 << "NULL";
    QTest::newRow("NULL Dezimalzahl") << QVariant(QMetaType(QMetaType::LongLong)) << 1 << "NULL";
    QTest::newRow("ganze Zahl") << QVariant(-17) << 0 << "-17";
    QTest::newRow("Zehntel") << QVariant(qint64(95)) << 1 << "9.5";
    QTest::newRow("Null mit Zehnteln") << QVariant(qint64(0)) << 1 << "0.0";
    QTest::newRow("Rappen") << QVariant(qint64(5)) << 2 << "0.05";
    QTest::newRow("negative Koordinate") << QVariant(qint64(-1234)) << 3 << "-1.234";
    QTest::newRow("kleiner als eins negativ") << QVariant(qint64(-5)) << 1 << "-0.5";
    QTest::newRow("breite Dezimalzahl als double") << QVariant(12.25) << 2 << "12.25";
    QTest::newRow("Gleitkomma") << QVariant(0.1) << 0 << "0.10000000000000001";
    QTest::newRow("leerer Text ist nicht NULL") << QVariant(QString("")) << 0 << "''";
    QTest::newRow("Apostroph") << QVariant("D'Alessandro") << 0 << "'D''Alessandro'";
    QTest::newRow("Umlaute") << QVariant("Zürich Ökonom ß") << 0 << "'Zürich Ökonom ß'";
    QTest::newRow("Zeilenumbruch") << QVariant("a\r\nb") << 0 << "'a' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'b'";
    QTest::newRow("nur ein Umbruch") << QVariant("\n") << 0 << "ASCII_CHAR(10)";
    QTest::newRow("Tabulator vorne, Semikolon hinten") << QVariant("\tx;") << 0 << "ASCII_CHAR(9) || 'x;'";
}

void TstSicherung::literal()
{
    QFETCH(QVariant, wert);
    QFETCH(int, dezimalen);
    QFETCH(QString, sql);
    QCOMPARE(Sicherung::literal(wert, dezimalen), sql);
}

void TstSicherung::fuelleFest(Database& db)
{
    zeile(db, "SFVereine", {{"VereinName", "Schützen ;"}, {"VereinOrt", "Bern"}, {"Bemerkungen", "a\tb"},
                            {"Kurzform", ""}});
    zeile(db, "SFVereine", {{"VereinName", "D'Alessandro"}, {"VereinOrt", "Lugano"}});
    zeile(db, "SFSchuetzen",
          {{"Nr", "A-1"}, {"LizenzNr", "123'456"}, {"Name", "Zoë"}, {"Vorname", "Müller-Ökonom"},
           {"VereinOrt", "Bern"}, {"VereinName", "Schützen ;"}, {"Jahrgang", QVariant(QMetaType(QMetaType::Int))},
           {"GesamtResultat", QVariant(QMetaType(QMetaType::Double))}, {"TotalDoppel", 12.05},
           {"Bemerkungen", "Zeile 1\r\nZeile 2 ;\n-- kein Kommentar"}, {"Strasse", "  Leerzeichen  "},
           {"Mail", "a;b'c"}, {"Ort", ""}});
    zeile(db, "SFSchuetzen", {{"Nr", "2"}, {"LizenzNr", ""}, {"VereinOrt", "Lugano"}, {"VereinName", "D'Alessandro"}});
    zeile(db, "SFVereinsWettkampf", {{"VereinName", "Schützen ;"}, {"VereinOrt", "Bern"}, {"StichName", "Sektion"},
                                     {"Resultat", 87.125}, {"Kategorie", QVariant(QMetaType(QMetaType::Int))}});
    resultat(db, "A-1", "Sektion", 1, 1, QVariant(QMetaType(QMetaType::Double)),
             {{"AuszeichnungStufe", 0.05}, {"SchuesseSortiert", "  10  9  8"}, {"ZusatzText", "'"},
              {"AuszeichnungArt", "KK"}});
    resultat(db, "A-1", "Sektion", 1, 2, 95.5, {{"AK", 1}});
    schuss(db, "A-1", "Sektion", 1, 10.9, -1.234, 0.001, QVariant(QMetaType(QMetaType::Double)));
    schuss(db, "A-1", "Sektion", 2, 0.0, QVariant(QMetaType(QMetaType::Double)), 5.0, 5.0);
    zeile(db, "Gruppen", {{"GruppenNameG", "Edelweiß"}, {"VereinOrtG", "Bern"}, {"VereinNameG", "Schützen ;"},
                          {"GruppenArtG", "Gruppe"}, {"KategorieG", "A"}, {"PreisG", "Fr. 50.–"},
                          {"ResultatG", 410.5}, {"GruppenChefNr", QVariant(QMetaType(QMetaType::QString))}});
    zeile(db, "GruppenSchuetzen", {{"GruppenNameGS", "Edelweiß"}, {"GruppenArtGS", "Gruppe"}, {"VereinOrtGS", "Bern"},
                                   {"VereinNameGS", "Schützen ;"}, {"SchuetzeNrGS", "A-1"}});
}

void TstSicherung::rundreiseStelltJedeZeileWiederHer()
{
    TestDatenbank voll;
    TestDatenbank leer;
    fuelleFest(voll.db());
    QTemporaryDir ordner;
    Sicherung::schreibe(voll.db(), ordner.path(), 4);

    // The recovery's order: clubs before shooters, shooters before their results, groups before members.
    const QStringList reihenfolge{"SFVereine",      "SFSchuetzen", "SFVereinsWettkampf", "Resultate",
                                  "Einzelschuesse", "Gruppen",     "GruppenSchuetzen"};
    for (const QString& tabelle : reihenfolge) {
        QVERIFY(zeilenVon(leer.db(), tabelle).isEmpty());
        const QString skript = SqlScript::load(Sicherung::dateiName(ordner.path(), tabelle, 4));
        for (const QString& anweisung : SqlScript::statements(skript))
            leer.db().execute(anweisung);
    }
    for (const QString& tabelle : Sicherung::tabellen()) {
        const QStringList original = zeilenVon(voll.db(), tabelle);
        QVERIFY2(!original.isEmpty(), qPrintable(tabelle));
        QCOMPARE(zeilenVon(leer.db(), tabelle), original);
    }
    // One statement per row, each on a line of its own.
    const QString schuetzen = SqlScript::load(Sicherung::dateiName(ordner.path(), "SFSchuetzen", 4));
    QCOMPARE(schuetzen.count(QStringLiteral("INSERT INTO SFSchuetzen (")), 2);
    QCOMPARE(SqlScript::statements(schuetzen).size(), 2);
    // The encoding first and the row count last, so that the recovery knows a damaged or shortened copy.
    const QStringList zeilen = schuetzen.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(zeilen.first(), SicherungsDatei::kopfZeile());
    QVERIFY2(zeilen.last().startsWith(SicherungsDatei::endZeile(2) + QStringLiteral(", SHA-256 ")),
             qPrintable(zeilen.last()));
    // A digit or a letter changed inside a value is refused, as a cut file is.
    QFile datei(Sicherung::dateiName(ordner.path(), "SFSchuetzen", 4));
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QByteArray geschrieben = datei.readAll();
    QCOMPARE(SicherungsDatei::anweisungen(geschrieben, QStringLiteral("SFSchuetzen.BK")).size(), 2);
    for (const auto& [alt, neu] : {std::pair{"'A-1'", "'A-2'"}, {"INSERT INTO SFSchuetzen", "INSERT INTO SFSchuetzeN"}}) {
        QByteArray veraendert = geschrieben;
        veraendert.replace(alt, neu);
        QVERIFY(veraendert != geschrieben);
        QVERIFY_THROWS_EXCEPTION(DatabaseError,
                                 SicherungsDatei::anweisungen(veraendert, QStringLiteral("SFSchuetzen.BK")));
    }
}

// Two desks save their shooter in a loop, each save a result and the total
// that sums it in one transaction, while backups are written: every set
// restores to one moment, where each shooter's total is his result.
void TstSicherung::sicherungNebenSpeicherndenArbeitsplaetzen()
{
    TestDatenbank voll;
    fuelleFest(voll.db());
    Database& db = voll.db();
    db.execute(QStringLiteral("UPDATE Resultate SET Resultat = 50 WHERE DoppelNr = 1"));
    resultat(db, "2", "Sektion", 1, 1, 50.0, {});
    db.execute(QStringLiteral("UPDATE SFSchuetzen SET GesamtResultat = 50"));

    std::atomic<bool> ende = false;
    std::atomic<int> speicherungen = 0;
    const auto arbeitsplatz = [&](const QString& nr) {
        Database desk(db.databaseName());
        desk.open();
        while (!ende) {
            TransactionScope f5(desk);
            desk.execute(QStringLiteral("UPDATE Resultate SET Resultat = MOD(Resultat + 1, 100) "
                                        "WHERE SchuetzeNr = ? AND DoppelNr = 1"),
                         {nr});
            desk.execute(QStringLiteral("UPDATE SFSchuetzen SET GesamtResultat = (SELECT Resultat FROM Resultate "
                                        "WHERE SchuetzeNr = ? AND DoppelNr = 1) WHERE Nr = ?"),
                         {nr, nr});
            f5.commit();
            ++speicherungen;
        }
    };
    std::thread erster(arbeitsplatz, QStringLiteral("A-1"));
    std::thread zweiter(arbeitsplatz, QStringLiteral("2"));
    QTemporaryDir ordner;
    constexpr int saetze = 4;
    for (int nummer = 1; nummer <= saetze; ++nummer) {
        const int vorher = speicherungen;
        while (speicherungen < vorher + 20)
            QThread::msleep(5);
        Sicherung::schreibe(db, ordner.path(), nummer);
    }
    ende = true;
    erster.join();
    zweiter.join();

    for (int nummer = 1; nummer <= saetze; ++nummer) {
        TestDatenbank leer;
        for (const QString& tabelle : {"SFVereine", "SFSchuetzen", "Resultate"})
            for (const QString& anweisung :
                 SqlScript::statements(SqlScript::load(Sicherung::dateiName(ordner.path(), tabelle, nummer))))
                leer.db().execute(anweisung);
        QSqlQuery abweichend(leer.db().connection());
        QVERIFY(abweichend.exec(QStringLiteral(
            "SELECT s.Nr, s.GesamtResultat, r.Resultat FROM SFSchuetzen s JOIN Resultate r ON r.SchuetzeNr = s.Nr "
            "AND r.DoppelNr = 1 WHERE s.GesamtResultat IS DISTINCT FROM r.Resultat")));
        QVERIFY2(!abweichend.next(), qPrintable(QStringLiteral("Satz %1: %2 hat %3, sein Resultat %4")
                                                    .arg(nummer)
                                                    .arg(abweichend.value(0).toString(), abweichend.value(1).toString(),
                                                         abweichend.value(2).toString())));
    }
}

std::unique_ptr<TSFSchuetzen> TstSicherung::starte(const QString& ordner, int nummer)
{
    QFile datei(m_db->ordner() + QStringLiteral("/FCONFIG.DAT"));
    if (!datei.open(QIODevice::WriteOnly))
        qFatal("FCONFIG.DAT");
    datei.write(QStringLiteral("1\r\n%1\r\n\r\nN\r\nN\r\n%2\r\n\r\nN\r\n").arg(ordner).arg(nummer).toUtf8());
    datei.close();
    return starteFenster(*m_db);
}

void TstSicherung::timerZaehltVonNeunAufEins()
{
    QTemporaryDir ordner;
    auto fenster = starte(ordner.path(), 9);
    auto* timer = fenster->findChild<QTimer*>(QStringLiteral("TimerSave"));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 600000);
    auto& ablauf = *fenster->findChild<SicherungsAblauf*>();
    auto* ganzeDatenbank = fenster->findChild<SicherungDatenbank*>();
    fenster->TimerSaveTimer();
    QCOMPARE(fenster->konfiguration().sicherungsNr, 1);
    // The scripts, then the whole database, then the level 0 of a new chain,
    // all in the background: the desk is free at once.
    QVERIFY(ablauf.skripte().laeuft() || ganzeDatenbank->laeuft());
    QVERIFY(ablauf.warteAufEnde(60000));
    for (const QString& tabelle : Sicherung::tabellen())
        QVERIFY2(QFileInfo::exists(Sicherung::dateiName(ordner.path(), tabelle, 1)), qPrintable(tabelle));
    QVERIFY(QFileInfo(SicherungDatenbank::dateiName(ordner.path(), 1)).size() > 0);
    auto* stufen = fenster->findChild<SicherungStufen*>();
    fenster->TimerSaveTimer();
    QCOMPARE(fenster->konfiguration().sicherungsNr, 2);
    // The next run writes only the pages changed since.
    QVERIFY(!QFileInfo::exists(Sicherung::dateiName(ordner.path(), "Gruppen", 2)));
    QVERIFY(!ganzeDatenbank->laeuft());
    QVERIFY(stufen->warteAufEnde(60000));
    QCOMPARE(kette(ordner.path()), QStringList({"sf.NBK1.0", "sf.NBK2.1"}));
    // Seven scripts and the whole database with its checksum; the chain file and its two files with theirs.
    QCOMPARE(QDir(ordner.path()).entryList(QDir::Files).size(), 14);
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    // The number reaches the configuration file when the program closes.
    fenster->close();
    QCOMPARE(FConfig::lese(m_db->ordner() + QStringLiteral("/FCONFIG.DAT")).sicherungsNr, 2);
}

QStringList TstSicherung::kette(const QString& ordner)
{
    QStringList dateien;
    for (const SicherungsKette::Glied& glied : SicherungsKette::lies(SicherungsKette::dateiName(ordner)))
        dateien.append(glied.datei);
    return dateien;
}

// One run of the autosave and every backup it started, to their end.
void TstSicherung::sichereGanz(TSFSchuetzen& fenster)
{
    fenster.TimerSaveTimer();
    QVERIFY(fenster.findChild<SicherungsAblauf*>()->warteAufEnde(60000));
}

void TstSicherung::ganzesFestJedeStundeDazwischenDieAenderungen()
{
    m_dialoge->leeren();
    QTemporaryDir ordner;
    auto fenster = starte(ordner.path(), 0);
    QStringList ganze;
    QStringList stufen;
    for (int lauf = 1; lauf <= SicherungsAblauf::laeufeProGanzeSicherung + 1; ++lauf) {
        fuegeSchuetzeEin(m_db->db(), {QStringLiteral("L%1").arg(lauf), "Lauf", "Lauf", "Bern", "Schützen"});
        sichereGanz(*fenster);
        if (QFileInfo::exists(Sicherung::dateiName(ordner.path(), "SFSchuetzen", lauf))
            && QFileInfo::exists(SicherungDatenbank::dateiName(ordner.path(), lauf)))
            ganze.append(QString::number(lauf));
        stufen.append(kette(ordner.path()).join(QLatin1Char('+')));
    }
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('|')));
    // The first run and then every sixth write the whole festival, each with a new chain after it.
    QCOMPARE(ganze, QStringList({"1", "7"}));
    QCOMPARE(stufen, QStringList({"sf.NBK1.0", "sf.NBK1.0+sf.NBK2.1", "sf.NBK1.0+sf.NBK3.1", "sf.NBK1.0+sf.NBK4.1",
                                  "sf.NBK1.0+sf.NBK5.1", "sf.NBK1.0+sf.NBK6.1", "sf.NBK7.0"}));
    // The files of the earlier chain are gone.
    QCOMPARE(QDir(ordner.path()).entryList({"sf.NBK?.?"}, QDir::Files), QStringList{"sf.NBK7.0"});
}

void TstSicherung::misslungeneStufeStehtInDerStatuszeileUndFolgtWieder()
{
    m_dialoge->leeren();
    QTemporaryDir ordner;
    auto fenster = starte(ordner.path(), 0);
    sichereGanz(*fenster);
    // The level 1 of the next run cannot be written.
    QVERIFY(QDir(ordner.path()).mkdir("sf.NBK2.1.neu"));

    sichereGanz(*fenster);

    const QString meldung = fenster->findChild<QLabel*>(QStringLiteral("LetzteSicherung"))->text();
    QVERIFY2(meldung.contains("Die Sicherung der Stufe 1") && meldung.contains("misslungen"), qPrintable(meldung));
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    QCOMPARE(kette(ordner.path()), QStringList{"sf.NBK1.0"});
    // The next run tries again.
    sichereGanz(*fenster);
    QCOMPARE(kette(ordner.path()), QStringList({"sf.NBK1.0", "sf.NBK3.1"}));
    QVERIFY(fenster->findChild<QLabel*>(QStringLiteral("LetzteSicherung"))->text().startsWith("Letzte Sicherung"));
}

void TstSicherung::misslungeneGanzeSicherungStehtInDerStatuszeileUndFolgtWieder()
{
    m_dialoge->leeren();
    QTemporaryDir ordner;
    auto fenster = starte(ordner.path(), 0);
    // gbak cannot write the whole festival of the first run.
    QVERIFY(QDir(ordner.path()).mkdir("sf.FBK1.neu"));

    sichereGanz(*fenster);

    const QString meldung = fenster->findChild<QLabel*>(QStringLiteral("LetzteSicherung"))->text();
    QVERIFY2(meldung.contains("sf.FBK1") && meldung.contains("misslungen"), qPrintable(meldung));
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    QVERIFY(!QFileInfo::exists(SicherungDatenbank::dateiName(ordner.path(), 1)));
    // The next run writes the whole festival again, not only in an hour.
    sichereGanz(*fenster);
    QVERIFY(QFileInfo::exists(SicherungDatenbank::dateiName(ordner.path(), 2)));
    QVERIFY(fenster->findChild<QLabel*>(QStringLiteral("LetzteSicherung"))->text().startsWith("Letzte Sicherung"));
}

// A backup medium that fills up: the run ends, says so in the status line and
// leaves no half-written file. A small memory file system stands for the
// medium; mounting it needs root, as the package test does.
void TstSicherung::vollerDatentraegerWirdGemeldet()
{
    if (geteuid() != 0)
        QSKIP("mounting a small file system needs root");
    m_dialoge->leeren();
    QTemporaryDir ordner;
    QCOMPARE(QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=48k", "tmpfs", ordner.path()}), 0);
    const auto aushaengen = qScopeGuard([&ordner] { QProcess::execute(QStringLiteral("umount"), {"-l", ordner.path()}); });
    auto fenster = starte(ordner.path(), 0);

    sichereGanz(*fenster);

    const QString meldung = fenster->findChild<QLabel*>(QStringLiteral("LetzteSicherung"))->text();
    QVERIFY2(!meldung.isEmpty() && !meldung.startsWith("Letzte Sicherung"), qPrintable(meldung));
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('|')));
    QVERIFY(QDir(ordner.path()).entryList({"*.neu"}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    fenster->close();
}

void TstSicherung::stufenNurFuerEineDateiDiesesRechners_data()
{
    QTest::addColumn<QString>("datenbank");
    QTest::addColumn<bool>("inStufen");
    QTest::newRow("Datei") << "/fest/sf.fdb" << true;
    QTest::newRow("Laufwerk") << "C:\\Fest\\sf.fdb" << true;
    QTest::newRow("Server") << "buero:/fest/sf.fdb" << false;
    QTest::newRow("Server mit Port") << "buero/3051:/fest/sf.fdb" << false;
}

// nbackup reads the database file itself: a festival on a server keeps the whole backup every run.
void TstSicherung::stufenNurFuerEineDateiDiesesRechners()
{
    QFETCH(QString, datenbank);
    QFETCH(bool, inStufen);
    QCOMPARE(SicherungStufen::moeglich(Database(datenbank)), inStufen);
}

void TstSicherung::fehlenderOrdnerOeffnetEinstellungen()
{
    m_dialoge->leeren();
    const QString fehlt = m_db->ordner() + QStringLiteral("/gibt-es-nicht");
    auto fenster = starte(fehlt, 3);
    fenster->show();
    QApplication::setActiveWindow(fenster.get());
    QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    auto* name = fenster->findChild<QLineEdit*>(QStringLiteral("SchuetzeName"));
    name->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Me"));

    fenster->TimerSaveTimer();

    // The operator types on: the message stands in the status line and the
    // settings open beside the mask, neither takes the keys.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ier"));
    QCOMPARE(name->text(), QStringLiteral("Meier"));
    QCOMPARE(QApplication::activeWindow(), fenster.get());
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    auto* einstellungen = fenster->findChild<TFSEinstellungen*>();
    QVERIFY(einstellungen->isVisible());
    QVERIFY(einstellungen->findChild<QLineEdit*>(QStringLiteral("SaveDir"))->text().isEmpty());
    const QString meldung = fenster->findChild<QLabel*>(QStringLiteral("LetzteSicherung"))->text();
    QVERIFY2(meldung.contains(QStringLiteral("Ordner für die Datensicherung existiert nicht")), qPrintable(meldung));
    // The next attempt follows ten minutes later; nothing was written.
    QVERIFY(fenster->findChild<QTimer*>(QStringLiteral("TimerSave"))->isActive());
    QVERIFY(!QFileInfo::exists(fehlt));
    QCOMPARE(fenster->konfiguration().sicherungsNr, 4);
    // Said once: the next attempts leave the settings where the operator put them.
    einstellungen->hide();
    fenster->TimerSaveTimer();
    QVERIFY(!einstellungen->isVisible());
}

// A new installation (the old default "i:\\" in its settings) backs up into
// a folder "Sicherung" beside the database, made on first use, and the
// status line tells when.
void TstSicherung::neueInstallationSichertNebenDatenbank()
{
    m_dialoge->leeren();
    auto fenster = starte(QStringLiteral("i:\\"), 0);
    const QString ordner = m_db->ordner() + QStringLiteral("/Sicherung");
    QCOMPARE(fenster->konfiguration().sicherungsOrdner, ordner);
    QVERIFY(!QFileInfo::exists(ordner));
    sichereGanz(*fenster);
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('|')));
    QVERIFY(QFileInfo::exists(Sicherung::dateiName(ordner, QStringLiteral("SFSchuetzen"), 1)));
    auto* letzte = fenster->findChild<QLabel*>(QStringLiteral("LetzteSicherung"));
    QVERIFY(letzte);
    QVERIFY2(letzte->text().startsWith(QStringLiteral("Letzte Sicherung: ")), qPrintable(letzte->text()));
}

void TstSicherung::abgebrochenerSicherungBleibtDieAlte()
{
    m_dialoge->leeren();
    QTemporaryDir ordner;
    fuelleFest(m_db->db());
    auto fenster = starte(ordner.path(), 0);
    sichereGanz(*fenster);
    const QString schuetzen = Sicherung::dateiName(ordner.path(), "SFSchuetzen", 1);
    const QByteArray vorher = inhalt(schuetzen);
    QVERIFY(vorher.contains("A-1"));
    fenster->close();

    fuegeSchuetzeEin(m_db->db(), {"Neu", "Neu", "Neu", "Bern", "Schützen ;"});
    // A later file of the backup cannot be written; the desk starts again, with the whole festival first.
    const QString resultate = Sicherung::dateiName(ordner.path(), "Resultate", 1);
    QVERIFY(QFile::remove(resultate));
    QVERIFY(QDir().mkdir(resultate));
    fenster = starte(ordner.path(), 0);
    sichereGanz(*fenster);
    // Said in the status line, not in a box over the work.
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    const QString meldung = fenster->findChild<QLabel*>(QStringLiteral("LetzteSicherung"))->text();
    QVERIFY2(meldung.contains("Resultate.BK1"), qPrintable(meldung));
    QCOMPARE(inhalt(schuetzen), vorher);
    // No half-written files are left behind (the six scripts, the whole database of the first backup
    // with its checksum and the chain stay), and the office works on.
    QCOMPARE(QDir(ordner.path()).entryList(QDir::Files).size(), 11);
    QCOMPARE(kette(ordner.path()), QStringList{"sf.NBK1.0"});
    QVERIFY(fenster->isVisible());
    QCOMPARE(m_db->wert("SELECT COUNT(*) FROM SFSchuetzen WHERE Nr = 'Neu'").toInt(), 1);
}

// The scripts are written beside the desk; a program that ends meanwhile
// stops them, and the backup of that number stays as it was, whole.
void TstSicherung::angehalteneSkripteLassenDieVorherigen()
{
    TestDatenbank gross;
    // Some megabytes of shooters, so that the writing passes where it looks for a stop.
    gross.db().execute(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE i INTEGER = 0; BEGIN WHILE (i < 12000) DO BEGIN "
        "INSERT INTO SFSchuetzen (Nr, LizenzNr, VereinOrt, VereinName, Name, Bemerkungen) "
        "VALUES (:i, :i, 'Bern', 'Schützen', 'Name ' || :i, 'Eine Bemerkung, die Platz braucht'); i = i + 1; END END"));
    QTemporaryDir ordner;
    Sicherung::schreibe(gross.db(), ordner.path(), 1);
    QMap<QString, QByteArray> vorher;
    for (const QString& tabelle : Sicherung::tabellen())
        vorher[tabelle] = inhalt(Sicherung::dateiName(ordner.path(), tabelle, 1));
    gross.db().execute(QStringLiteral("UPDATE SFSchuetzen SET Name = 'Neu'"));

    const std::atomic<bool> angehalten = true;
    QVERIFY_THROWS_EXCEPTION(SicherungsFehler, Sicherung::schreibe(gross.db(), ordner.path(), 1, &angehalten));
    for (const QString& tabelle : Sicherung::tabellen())
        QCOMPARE(inhalt(Sicherung::dateiName(ordner.path(), tabelle, 1)), vorher[tabelle]);
    QCOMPARE(QDir(ordner.path()).entryList(QDir::Files).size(), Sicherung::tabellen().size());

    // Ended at once after its start: the set is the old one or the new one, never a mix.
    {
        SicherungSkripte skripte;
        skripte.starte(gross.datenbankName(), ordner.path(), 1);
    }
    const bool neu = inhalt(Sicherung::dateiName(ordner.path(), "SFSchuetzen", 1)) != vorher["SFSchuetzen"];
    for (const QString& tabelle : Sicherung::tabellen()) {
        const QByteArray jetzt = inhalt(Sicherung::dateiName(ordner.path(), tabelle, 1));
        if (neu)
            SicherungsDatei::anweisungen(jetzt, tabelle + QStringLiteral(".BK"));
        else
            QCOMPARE(jetzt, vorher[tabelle]);
    }
    QCOMPARE(QDir(ordner.path()).entryList(QDir::Files).size(), Sicherung::tabellen().size());
}

QTEST_MAIN(TstSicherung)
#include "tst_sicherung.moc"
