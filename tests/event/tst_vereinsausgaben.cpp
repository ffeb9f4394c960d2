// What the clubs window computes and produces for a competition: club
// results, the club ranking and the rankings per club, the press ranking
// file, the statistics on paper (read back from the PDF) and the
// mandatory-programme CSV file.
#include "SkriptDialoge.h"
#include "VereineTestHilfen.h"

#include "start/TFSEinstellungen.h"
#include "vereine/StatistikSeite.h"

#include "liste/TSFList.h"
#include "regeln/Statistik.h"
#include "zeichnen/ZeichenRekorder.h"

#include <QPrinter>
#include <QProcess>

// Qt Test fixture for the clubs window: every private slot is one test case, and Qt Test calls
// init before and cleanup after each of them. The TestDatenbank member lives as long as this
// object, so rows and parameters survive from one test to the next. That is why init clears the
// club tables, and why tests that change an option or the schema set it back themselves.
class TstVereinsAusgaben : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test case and brings the shared database back to a known state.
    void init();
    // Runs after every test case, also after one that failed early.
    void cleanup();
    // One row per button, so each one that needs a shot reports its failure separately.
    void ohneStich_data();
    void ohneStich();
    void vereinsresultate();
    void vereinsresultateDefinierteTabelle();
    void bruchteilLaesstAlteResultate();
    void vereinsrangliste_data();
    void vereinsrangliste();
    void presserangliste();
    void ranglisteProVerein_data();
    void ranglisteProVerein();
    void opFsExport();
    void opFsOhneResultate();
    void statistik();
    void statistikIssfNurTeilnehmer();
    void statistikDatumOhneAnmeldung();
    void gesamtStatistik();
    void statistikSeitenLayout();

private:
    // Builds a new main window and opens its clubs window. The returned pointer belongs to that
    // window and is only valid until m_fenster is reset.
    TSFVereine* starte();
    // Inserts one shooter. Nr is used again as LizenzNr, and every shooter gets the same SDatum.
    void schuetze(const QString& nr, const QString& name, const QString& vorname, const QString& ort,
                  const QString& verein, const QString& alterskat = QStringLiteral("E"));
    // The text pdftotext reads from the file, pages separated by form feeds.
    QString pdfText(const QString& pfad);
    // Prints whatever the named button of the clubs window produces into a PDF in the database
    // folder. Returns that path, or an empty string if no file was written.
    QString druckeInPdf(const char* knopf);

    // Shared by all test cases of this object, so its content carries over between them.
    TestDatenbank m_db;
    // Replaced in init, so fehlerTexte only holds the messages of the current test.
    std::unique_ptr<SkriptDialoge> m_dialoge;
    // Owns the main window; the clubs window and any TSFList are found as its children.
    std::unique_ptr<TSFSchuetzen> m_fenster;
};

void TstVereinsAusgaben::init()
{
    // A fresh recorder per test keeps error texts from an earlier test out of the comparisons.
    m_dialoge = std::make_unique<SkriptDialoge>();
    leereStichFest(m_db.db());
    // These tables are filled directly by several tests. Without this, stale rows such as the
    // 'Alt'/'Weg' club would change row counts in later tests.
    for (const char* tabelle : {"SFVereinsWettkampf", "PflichtTabellen", "PflichtTabellenEintraege"})
        m_db.db().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabelle)));
    // vereinsrangliste changes this option per data row, so each test starts with the option set
    // to 0.
    setzeParameter(m_db.db(), QStringLiteral("Ranglistenoptionen 1"), 0);
}

void TstVereinsAusgaben::cleanup()
{
    // Destroys the window and its children, so the next starte() begins with no open lists or
    // dialogs.
    m_fenster.reset();
}

TSFVereine* TstVereinsAusgaben::starte()
{
    m_fenster = starteFenster(m_db);
    return oeffneVereine(m_fenster.get());
}

void TstVereinsAusgaben::schuetze(const QString& nr, const QString& name, const QString& vorname, const QString& ort,
                                  const QString& verein, const QString& alterskat)
{
    // %1 fills both Nr and LizenzNr. statistikDatumOhneAnmeldung depends on the fixed SDatum to
    // find a date that has registrations.
    m_db.db().execute(QStringLiteral("INSERT INTO SFSchuetzen (Nr, Name, Vorname, VereinOrt, VereinName, LizenzNr, "
                                     "Alterskat, SDatum) VALUES (%1, %2, %3, %4, %5, %1, %6, '2026.06.05')")
                          .arg(sqlText(nr), sqlText(name), sqlText(vorname), sqlText(ort), sqlText(verein),
                               sqlText(alterskat)));
}

QString TstVereinsAusgaben::pdfText(const QString& pfad)
{
    QProcess p;
    // -layout keeps the table columns on one text line, which zeilenMit needs. "-" sends the text
    // to standard output.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pfad, QStringLiteral("-")});
    // If pdftotext does not finish within 30 seconds, or does not start at all, the text is empty
    // and the content checks fail instead of hanging.
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString TstVereinsAusgaben::druckeInPdf(const char* knopf)
{
    // The same file name is used for every print, so the old file is removed first. Otherwise a
    // print that wrote nothing would still return a path.
    const QString pfad = m_db.ordner() + QStringLiteral("/statistik.pdf");
    QFile::remove(pfad);
    // The window's own printer is changed, so PDF output also stays in effect for later prints in
    // the same test.
    QPrinter& drucker = m_fenster->drucker();
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pfad);
    klicke(m_fenster->findChild<TSFVereine*>(), knopf);
    // An empty result means the button produced no output, which statistikDatumOhneAnmeldung
    // checks on purpose.
    return QFile::exists(pfad) ? pfad : QString();
}

void TstVereinsAusgaben::ohneStich_data()
{
    QTest::addColumn<QString>("knopf");
    for (const char* k : {"ButtonVereinsResBerechnen", "ButtonVereinsRangliste", "ButtonRanglisteProVerein",
                          "ButtonPresserangliste", "ButtonStatistik", "ButtonStatistikDatum"})
        QTest::newRow(k) << k;
}

// Each button must stop with exactly one message when no shot is chosen; QCOMPARE on the whole
// list also rules out a second error.
void TstVereinsAusgaben::ohneStich()
{
    QFETCH(QString, knopf);
    auto* vereine = starte();
    waehleStich(vereine, QString());
    // The button's object name comes in as a QString and is turned back into the char pointer that
    // klicke takes.
    klicke(vereine, knopf.toLatin1().constData());
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{QStringLiteral("Bitte geben Sie den Stich an")});
}

void TstVereinsAusgaben::vereinsresultate()
{
    Database& db = m_db.db();
    StichZeile kunst{QStringLiteral("Kunst"), 1};
    fuegeStichEin(db, kunst);
    // Has no WHERE clause, so every shot definition uses this mandatory-results table.
    db.execute(QStringLiteral("UPDATE StichDefinitionen SET PflichtTabelle = 'SSV 300m 2011'"));
    // Category 2 (minimum 12) with 20 participants, 12 x 85 and 8 x 75.
    VereinZeile a{QStringLiteral("Aarau"), QStringLiteral("SG"), QStringLiteral("SG"), QStringLiteral("11")};
    a.kat300m = 2;
    a.stammsektion = 1;
    a.bemerkungen = QStringLiteral("Gastgeber");
    VereinZeile b{QStringLiteral("Biel"), QStringLiteral("SG"), QStringLiteral("SG"), QStringLiteral("12")};
    b.kat300m = 2;
    VereinZeile c{QStringLiteral("Chur"), QStringLiteral("SG"), QStringLiteral("SG"), QStringLiteral("13")};
    // Category 0 gives Chur participants but no result at all.
    c.kat300m = 0;
    // Davos gets no category and only the shooter without a result, so it is checked as a row with
    // 0 participants.
    VereinZeile d{QStringLiteral("Davos"), QStringLiteral("SG")};
    for (const VereinZeile& v : {a, b, c, d})
        fuegeVereinEin(db, v);
    // The counter is shared by all teilnehmer calls, so shooters are numbered 1 to 36 (12 + 8 + 11
    // + 5). Shooter "1" is Aarau's first 85.
    int nr = 0;
    auto teilnehmer = [&](const QString& ort, int anzahl, int resultat) {
        for (int i = 0; i < anzahl; ++i) {
            const QString n = QString::number(++nr);
            schuetze(n, QStringLiteral("N") + n, QStringLiteral("V"), ort, QStringLiteral("SG"));
            fuegeErgebnisEin(db, {n, QStringLiteral("Kunst"), 1, 1, QString::number(resultat)});
        }
    };
    teilnehmer(QStringLiteral("Aarau"), 12, 85);
    teilnehmer(QStringLiteral("Aarau"), 8, 75);
    teilnehmer(QStringLiteral("Biel"), 11, 90);
    teilnehmer(QStringLiteral("Chur"), 5, 80);
    // A second double and a shooter without result do not count.
    fuegeErgebnisEin(db, {QStringLiteral("1"), QStringLiteral("Kunst"), 1, 2, QStringLiteral("99")});
    schuetze(QStringLiteral("x"), QStringLiteral("Ohne"), QStringLiteral("V"), QStringLiteral("Davos"),
             QStringLiteral("SG"));
    fuegeErgebnisEin(db, {QStringLiteral("x"), QStringLiteral("Kunst"), 1, 1, QStringLiteral("NULL")});
    // A stale row for a club that no longer exists. The five-row check below shows that the
    // calculation replaces the whole table.
    db.execute(QStringLiteral("INSERT INTO SFVereinsWettkampf (VereinName, VereinOrt, StichName, Teilnehmer) "
                              "VALUES ('Alt', 'Weg', 'Kunst', 3)"));

    auto* vereine = starte();
    waehleStich(vereine, QStringLiteral("Kunst"));
    klicke(vereine, "ButtonVereinsResBerechnen");
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('|')));
    // Sorted by place: index 0 is Aarau, index 1 is the fixture's club (it sorts between Aarau and
    // Biel), then Biel, Chur and Davos.
    const auto z = zeilen(db, QStringLiteral("SELECT * FROM SFVereinsWettkampf ORDER BY VereinOrt"));
    QCOMPARE(z.size(), 5); // the four clubs and the festival's own club of the fixture
    QCOMPARE(z[0]["VEREINORT"].toString(), QStringLiteral("Aarau"));
    QCOMPARE(z[0]["TEILNEHMER"].toInt(), 20);
    QCOMPARE(z[0]["PFLICHTRESULTATE"].toInt(), 12);
    // QCOMPARE on doubles allows for rounding, so 85.5 need not be stored exactly.
    QCOMPARE(z[0]["RESULTAT"].toDouble(), 85.5);
    QCOMPARE(z[0]["KATEGORIE"].toInt(), 2);
    QCOMPARE(z[0]["STAMMSEKTION"].toInt(), 1);
    QCOMPARE(z[0]["SSVSEKTNR"].toString(), QStringLiteral("11"));
    QCOMPARE(z[0]["DISTANZ"].toString(), QStringLiteral("300 m"));
    QCOMPARE(z[0]["BEMERKUNGEN"].toString(), QStringLiteral("Gastgeber"));
    QCOMPARE(z[0]["AUSZEICHNUNGEN"].toInt(), 0);
    // 11 participants are too few for category 2; category 0 is not admitted.
    for (int i : {2, 3}) {
        QCOMPARE(z[i]["PFLICHTRESULTATE"].toInt(), 0);
        QCOMPARE(z[i]["RESULTAT"].toDouble(), 0.0);
    }
    QCOMPARE(z[2]["TEILNEHMER"].toInt(), 11);
    QCOMPARE(z[3]["TEILNEHMER"].toInt(), 5);
    QCOMPARE(z[4]["VEREINORT"].toString(), QStringLiteral("Davos"));
    QCOMPARE(z[4]["TEILNEHMER"].toInt(), 0);
    QCOMPARE(z[4]["PFLICHTRESULTATE"].toInt(), 0);
}

void TstVereinsAusgaben::vereinsresultateDefinierteTabelle()
{
    Database& db = m_db.db();
    fuegeStichEin(db, {QStringLiteral("Sektion"), 2});
    // Again has no WHERE clause, so the only shot points to the table defined below.
    db.execute(QStringLiteral("UPDATE StichDefinitionen SET PflichtTabelle = 'Kantonal'"));
    // Adds the name if it is missing and leaves it alone if the fixture already has it.
    db.execute(QStringLiteral("UPDATE OR INSERT INTO PflichtTabelleNamen (TabelleName) VALUES ('Kantonal')"));
    // Category 1 with minimum 6, one more mandatory result per 5 further participants, and 1 % of
    // each result that is not mandatory.
    db.execute(QStringLiteral("INSERT INTO PflichtTabellen (TabelleName, Kategorie, MinPflichtRes, EinResProWeitereA, "
                              "ProzNichtPflicht) VALUES ('Kantonal', 1, 6, 5, 1.0)"));
    // Two bands: 6 to 15 participants need 6 mandatory results, 16 to 30 need 8. 31 participants
    // fall outside both bands.
    db.execute(QStringLiteral("INSERT INTO PflichtTabellenEintraege (TabelleName, Kategorie, TeilnehmerAVon, "
                              "TeilnehmerABis, AnzahlPflichtRes) VALUES ('Kantonal', 1, 6, 15, 6)"));
    db.execute(QStringLiteral("INSERT INTO PflichtTabellenEintraege (TabelleName, Kategorie, TeilnehmerAVon, "
                              "TeilnehmerABis, AnzahlPflichtRes) VALUES ('Kantonal', 1, 16, 30, 8)"));
    VereinZeile v{QStringLiteral("Zug"), QStringLiteral("SG")};
    v.kat300m = 1;
    fuegeVereinEin(db, v);
    // 31 shooters of one club, each with a single 80 in shot number 2.
    for (int i = 1; i <= 31; ++i) {
        schuetze(QString::number(i), QStringLiteral("N"), QStringLiteral("V"), QStringLiteral("Zug"),
                 QStringLiteral("SG"));
        fuegeErgebnisEin(db, {QString::number(i), QStringLiteral("Sektion"), 2, 1, QStringLiteral("80")});
    }
    auto* vereine = starte();
    waehleStich(vereine, QStringLiteral("Sektion"));
    klicke(vereine, "ButtonVereinsResBerechnen");
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('|')));
    // 31 participants: one beyond the last band, M = 9; 22 others at 1 %:
    // (9 x 80 + 0.01 x 22 x 80) / 9 = 81.9555...
    QCOMPARE(m_db.wert(QStringLiteral("SELECT Pflichtresultate FROM SFVereinsWettkampf WHERE VereinOrt = 'Zug'"))
                 .toInt(),
             9);
    // Read as a string to check the stored precision: 81.9555... is kept as three decimals,
    // rounded up to 81.956.
    QCOMPARE(m_db.wert(QStringLiteral("SELECT Resultat FROM SFVereinsWettkampf WHERE VereinOrt = 'Zug'")).toString(),
             QStringLiteral("81.956"));
}

// A fractional result where a whole number is expected stops the calculation with an error message
// and leaves the earlier club rows as they were.
void TstVereinsAusgaben::bruchteilLaesstAlteResultate()
{
    Database& db = m_db.db();
    fuegeStichEin(db, {QStringLiteral("Kunst"), 1});
    fuegeVereinEin(db, VereinZeile{QStringLiteral("Zug"), QStringLiteral("SG")});
    schuetze(QStringLiteral("1"), QStringLiteral("N"), QStringLiteral("V"), QStringLiteral("Zug"), QStringLiteral("SG"));
    fuegeErgebnisEin(db, {QStringLiteral("1"), QStringLiteral("Kunst"), 1, 1, QStringLiteral("95.5")});
    // Placed before the calculation with 7 participants, which differs from the one real
    // participant. The final check therefore proves that this row was not rewritten.
    db.execute(QStringLiteral("INSERT INTO SFVereinsWettkampf (VereinName, VereinOrt, StichName, Teilnehmer) "
                              "VALUES ('SG', 'Zug', 'Kunst', 7)"));
    auto* vereine = starte();
    waehleStich(vereine, QStringLiteral("Kunst"));
    klicke(vereine, "ButtonVereinsResBerechnen");
    // The message quotes the rejected value exactly as it is stored.
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{QStringLiteral("'95.5' ist keine gültige ganze Zahl.")});
    QCOMPARE(m_db.wert(QStringLiteral("SELECT Teilnehmer FROM SFVereinsWettkampf WHERE VereinOrt = 'Zug'")).toInt(), 7);
}

void TstVereinsAusgaben::vereinsrangliste_data()
{
    // box1 and box2 go to 'Ranglistenoptionen 1'. In the rows below, box1 = 1 splits the list and
    // box2 picks home (1) or guest (0) sections.
    QTest::addColumn<int>("box1");
    QTest::addColumn<int>("box2");
    QTest::addColumn<bool>("mitSpalte");
    QTest::addColumn<QString>("bedingung");
    QTest::addColumn<QString>("zusatz");
    QTest::addColumn<int>("zeilen");
    // Unsplit: Aarau, Biel and Chur are listed and Davos with 0 participants is left out, so 3
    // rows.
    QTest::newRow("nicht geteilt") << 0 << 0 << true << "" << " " << 3;
    // Only Aarau is a home section, so 1 row and the condition Stammsektion = 1.
    QTest::newRow("Stammsektionen") << 1 << 1 << true << " AND Stammsektion = 1" << "  Stammsektionen" << 1;
    // Biel and Chur are guest sections, so 2 rows.
    QTest::newRow("Gastsektionen") << 1 << 0 << true << " AND Stammsektion = 0" << "  Gastsektionen" << 2;
    // Once the Stammsektion column is gone from SFVereine, the split setting is ignored and the
    // list looks unsplit, with no Stammsektion condition.
    QTest::newRow("ohne Spalte nicht geteilt") << 1 << 1 << false << "" << " " << 3;
}

void TstVereinsAusgaben::vereinsrangliste()
{
    QFETCH(int, box1);
    QFETCH(int, box2);
    QFETCH(bool, mitSpalte);
    QFETCH(QString, bedingung);
    QFETCH(QString, zusatz);
    QFETCH(int, zeilen);
    Database& db = m_db.db();
    fuegeStichEin(db, {QStringLiteral("Kunst"), 3});
    // Three ranked clubs, one of them a home section; a club without participants is not ranked.
    for (const auto& [ort, teilnehmer, stamm] : {std::tuple{"Aarau", 12, 1}, {"Biel", 8, 0}, {"Chur", 5, 0},
                                                 {"Davos", 0, 0}})
        db.execute(QStringLiteral("INSERT INTO SFVereinsWettkampf (VereinName, VereinOrt, StichName, Teilnehmer, "
                                  "Stammsektion, Resultat) VALUES ('SG', '%1', 'Kunst', %2, %3, 80)")
                       .arg(QLatin1String(ort))
                       .arg(teilnehmer)
                       .arg(stamm));
    setzeParameter(db, QStringLiteral("Ranglistenoptionen 1"), box1, box2);
    if (!mitSpalte)
        db.execute(QStringLiteral("ALTER TABLE SFVereine DROP Stammsektion"));
    auto* vereine = starte();
    waehleStich(vereine, QStringLiteral("Kunst"));
    klicke(vereine, "ButtonVereinsRangliste");
    TSFList* liste = m_fenster->findChild<TSFList*>();
    QCOMPARE(liste->ListenMaske(), QStringLiteral("Vereine"));
    QCOMPARE(liste->ListenFormat(), QStringLiteral("Vereinsrangliste"));
    QCOMPARE(liste->StichName(), QStringLiteral("Kunst"));
    QCOMPARE(liste->StichNr(), 3);
    QCOMPARE(liste->ZusatzText, zusatz);
    // The SQL must start with the base query. When the list is split, the condition follows on a
    // new line.
    QVERIFY2(liste->UniQuerySF2().sql().startsWith(
                 QStringLiteral("SELECT * FROM SFVereinsWettkampf WHERE Teilnehmer > 0 AND StichName = 'Kunst'")
                 + (bedingung.isEmpty() ? QString() : QStringLiteral("\n") + bedingung)),
             qPrintable(liste->UniQuerySF2().sql()));
    // Checks the other direction as well: an unsplit list must not mention Stammsektion anywhere
    // in its SQL.
    QCOMPARE(liste->UniQuerySF2().sql().contains(QStringLiteral("Stammsektion")), !bedingung.isEmpty());
    QCOMPARE(liste->AnzahlListenZeilen(), zeilen);
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('|')));
    // The window is destroyed before the column is added back, and before the next data row.
    m_fenster.reset();
    if (!mitSpalte)
        db.execute(QStringLiteral("ALTER TABLE SFVereine ADD Stammsektion INTEGER DEFAULT 0"));
}

void TstVereinsAusgaben::ranglisteProVerein_data()
{
    QTest::addColumn<int>("issf");
    QTest::addColumn<QString>("format");
    // 'Stichoptionen ISSF' decides which list format is used: shot number 2 gives the normal
    // format name, and ISSF mode gives a competition format.
    QTest::newRow("normal") << 0 << "Rangliste Verein Stich 2";
    QTest::newRow("ISSF") << 1 << "Rangliste Wettkampf Verein";
}

void TstVereinsAusgaben::ranglisteProVerein()
{
    QFETCH(int, issf);
    QFETCH(QString, format);
    Database& db = m_db.db();
    fuegeStichEin(db, {QStringLiteral("Kunst"), 2});
    setzeParameter(db, QStringLiteral("Stichoptionen ISSF"), issf);
    for (const char* ort : {"Aarau", "Zug"})
        fuegeVereinEin(db, VereinZeile{QString::fromLatin1(ort), QStringLiteral("SG")});
    schuetze(QStringLiteral("1"), QStringLiteral("Amsler"), QStringLiteral("Anna"), QStringLiteral("Aarau"),
             QStringLiteral("SG"));
    fuegeErgebnisEin(db, {QStringLiteral("1"), QStringLiteral("Kunst"), 2, 1, QStringLiteral("91")});
    // Zug has a row with no participants: it is not printed.
    for (const auto& [ort, teilnehmer] : {std::pair{"Aarau", 1}, {"Zug", 0}})
        db.execute(QStringLiteral("INSERT INTO SFVereinsWettkampf (VereinName, VereinOrt, StichName, Teilnehmer) "
                                  "VALUES ('SG', '%1', 'Kunst', %2)")
                       .arg(QLatin1String(ort))
                       .arg(teilnehmer));
    auto* vereine = starte();
    // The office chooses the printer once, in the printer set-up of the settings.
    const QString pdf = m_db.ordner() + QStringLiteral("/proverein.pdf");
    QFile::remove(pdf);
    m_dialoge->druckerPdf = pdf;
    klicke(m_fenster.get(), "ButtonEinstellungen");
    klicke(m_fenster->findChild<TFSEinstellungen*>(), "ButtonDruckerEinrichten");
    waehleStich(vereine, QStringLiteral("Kunst"));
    // Taken before the click, so the checks look at the list that this click filled.
    TSFList* liste = m_fenster->findChild<TSFList*>();
    klicke(vereine, "ButtonRanglisteProVerein");
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    QCOMPARE(liste->ListenFormat(), format);
    QCOMPARE(liste->ListenMaske(), QStringLiteral("Schuetzen"));
    QVERIFY2(liste->UniQuerySF2().sql().contains(QStringLiteral("VereinOrt = 'Aarau'")),
             qPrintable(liste->UniQuerySF2().sql()));
    // Only the normal format is checked for a printed file containing the shooter's name.
    if (!issf) {
        QVERIFY(QFile::exists(pdf));
        QVERIFY(pdfText(pdf).contains(QStringLiteral("Amsler")));
    }
    // init does not reset this option, so the test sets it back to 0 for later tests.
    setzeParameter(db, QStringLiteral("Stichoptionen ISSF"), 0);
}

void TstVereinsAusgaben::presserangliste()
{
    Database& db = m_db.db();
    fuegeStichEin(db, {QStringLiteral("Kunst"), 2});
    // Thun has the abbreviation FS and Zürich has none. The file shows the abbreviation for Thun
    // and the full club name for Zürich.
    fuegeVereinEin(db, VereinZeile{QStringLiteral("Thun"), QStringLiteral("Feldschützen"), QStringLiteral("FS")});
    fuegeVereinEin(db, VereinZeile{QStringLiteral("Zürich"), QStringLiteral("Stadtschützen"), QString()});
    const std::tuple<const char*, const char*, const char*, const char*, const char*> reihe[] = {
        {"1", "Aebi", "Anna", "Thun", "95.0"},
        {"2", "Bühler", "Beat", "Zürich", "94.6"},
        {"3", "Cina", "Carl", "Thun", "95.0"},
        {"4", "Dürr", "Dora", "Zürich", "92.5"},
        {"5", "Egli", "Emil", "Thun", "0"},
    };
    for (const auto& [nr, name, vorname, ort, resultat] : reihe) {
        // Each shooter's club follows the place, so every shooter belongs to one of the two
        // festival clubs.
        const QString verein = QString::fromUtf8(ort) == QStringLiteral("Thun") ? QStringLiteral("Feldschützen")
                                                                                 : QStringLiteral("Stadtschützen");
        schuetze(QString::fromUtf8(nr), QString::fromUtf8(name), QString::fromUtf8(vorname), QString::fromUtf8(ort),
                 verein);
        fuegeErgebnisEin(db, {QString::fromUtf8(nr), QStringLiteral("Kunst"), 2, 1, QString::fromUtf8(resultat)});
    }
    // A shooter whose club is not a festival club is left out.
    schuetze(QStringLiteral("6"), QStringLiteral("Fremd"), QStringLiteral("Fritz"), QStringLiteral("Olten"),
             QStringLiteral("SG"));
    // Its 99 would head the list if it were counted. Its absence shows that only shooters of
    // festival clubs are ranked.
    fuegeErgebnisEin(db, {QStringLiteral("6"), QStringLiteral("Kunst"), 2, 1, QStringLiteral("99")});
    auto* vereine = starte();
    waehleStich(vereine, QStringLiteral("Kunst"));
    klicke(vereine, "ButtonPresserangliste");
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('|')));
    // Compared as raw bytes, including CRLF line ends and single-byte escapes for the non-ASCII
    // letters. 95.0 prints as 95, and 94.6 is grouped under 95 after the two 95.0 entries, while
    // 92.5 is grouped under 92.
    const QByteArray erwartet = "Einzelrangliste vom Kunst\r\n\r\n"
                                "95: Anna Aebi, Thun FS; Carl Cina, Thun FS; Beat B\xfchler, Z\xfcrich Stadtsch\xfctzen. "
                                "92: Dora D\xfcrr, Z\xfcrich Stadtsch\xfctzen.\r\n";
    // The file name carries the shot number 2.
    QCOMPARE(dateiInhalt(m_db.ordner() + QStringLiteral("/Presserangliste2.TXT")), erwartet);
}

void TstVereinsAusgaben::opFsExport()
{
    Database& db = m_db.db();
    fuegeStichEin(db, {QStringLiteral("OP"), 1});
    fuegeStichEin(db, {QStringLiteral("FS"), 2});
    fuegeVereinEin(db, VereinZeile{QStringLiteral("Thun"), QStringLiteral("SG")});
    // matrikel is inserted without quoting, so callers pass SQL literals: NULL, 'M2' or an empty
    // string. LizenzNr becomes "L" followed by the number.
    auto mitDaten = [&](const QString& nr, const QString& name, const QString& matrikel, const QString& einteilung) {
        db.execute(QStringLiteral("INSERT INTO SFSchuetzen (Nr, Name, Vorname, VereinOrt, VereinName, LizenzNr, "
                                  "MatrikelNr, Einteilung, Ort, Jahrgang) VALUES (%1, %2, 'Urs', 'Thun', 'SG', %3, "
                                  "%4, %5, 'Thun', 1970)")
                       .arg(sqlText(nr), sqlText(name), sqlText(QStringLiteral("L") + nr), matrikel,
                            sqlText(einteilung)));
    };
    mitDaten(QStringLiteral("1"), QStringLiteral("Amrein"), QStringLiteral("NULL"), QStringLiteral("Füs"));
    // A field-shooting result with weapon Kar, so row 1 has 68 under the field-shooting result and
    // a 1 under Karabiner.
    fuegeErgebnisEin(db, {QStringLiteral("1"), QStringLiteral("FS"), 2, 1, QStringLiteral("68"), QStringLiteral("Kar")});
    mitDaten(QStringLiteral("2"), QStringLiteral("Bär"), QStringLiteral("'M2'"), QStringLiteral("Füs"));
    // Only the fourth shot field and the repeat count are set here; row 2 expects 40, 1 in the
    // first repeat, 1 remaining and a 1 in the Stgw 57 / 90 column.
    Ergebnis op{QStringLiteral("2"), QStringLiteral("OP"), 1, 1, QStringLiteral("40")};
    op.wiederholungen = 1;
    fuegeErgebnisEin(db, op);
    mitDaten(QStringLiteral("3"), QStringLiteral("Cadruvi"), QStringLiteral("''"), QStringLiteral("Füs"));
    // Row 3 expects 55, 1 in both repeat columns and 1 remaining.
    Ergebnis nuller{QStringLiteral("3"), QStringLiteral("OP"), 1, 1, QStringLiteral("55"), QString()};
    nuller.nuller = 4;
    nuller.wiederholungen = 2;
    fuegeErgebnisEin(db, nuller);
    // Has no results, so no CSV row is written for this shooter.
    mitDaten(QStringLiteral("4"), QStringLiteral("Ohne"), QStringLiteral("NULL"), QString());
    auto* vereine = starte();
    // The club is picked through the name and place fields, not through a shot selection.
    feld(vereine, "VereinName")->setText(QStringLiteral("SG"));
    feld(vereine, "VereinOrt")->setText(QStringLiteral("Thun"));
    klicke(vereine, "ButtonOPCSV");
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('|')));
    // A NULL or empty MatrikelNr falls back to the LizenzNr (L1, L3), and a set one is used as it
    // is (M2). The bytes include CRLF line ends and a single-byte escape.
    const QByteArray erwartet =
        "Nr.;Adressnummer;Name;Vorname;Wohnort;Jahrgang;Resultat Obligatorisch;1. Wdh.;2. Wdh.;Verblieben;"
        "Resultat Feldschiessen;Stgw 57 / 90;Karabiner\r\n"
        "1;L1;Amrein;Urs;Thun;1970;;;;;68;;1\r\n"
        "2;M2;B\xe4r;Urs;Thun;1970;40;1;;1;;1;\r\n"
        "3;L3;Cadruvi;Urs;Thun;1970;55;1;1;1;;1;\r\n";
    QCOMPARE(dateiInhalt(m_db.ordner() + QStringLiteral("/VVA_OP_FS.CSV")), erwartet);
}

void TstVereinsAusgaben::opFsOhneResultate()
{
    fuegeStichEin(m_db.db(), {QStringLiteral("OP"), 1});
    // Removed first, so the check at the end proves that this click wrote nothing.
    QFile::remove(m_db.ordner() + QStringLiteral("/VVA_OP_FS.CSV"));
    auto* vereine = starte();
    // Bern has no club row and no results, so the export stops with one message.
    feld(vereine, "VereinName")->setText(QStringLiteral("Feldschützen"));
    feld(vereine, "VereinOrt")->setText(QStringLiteral("Bern"));
    klicke(vereine, "ButtonOPCSV");
    QCOMPARE(m_dialoge->fehlerTexte,
             QStringList{QStringLiteral("Kein Verein ausgewählt oder es hat keine OP/FS-Resultate")});
    QVERIFY(!QFile::exists(m_db.ordner() + QStringLiteral("/VVA_OP_FS.CSV")));
}

namespace {

// A line of pdftotext's layout output, blanks collapsed.
QStringList zeilenMit(const QString& text, const QString& anfang)
{
    // Collects every line whose whitespace-simplified form starts with the prefix, in page order.
    // A weapon name matches its row in each table (entries, wreath cards, rates), so callers use
    // first() for the entries table or contains() for a later one. The prefix "Total 0" separates
    // the totals row from "Total Doppelgelder".
    QStringList gefunden;
    for (const QString& zeile : text.split(QLatin1Char('\n')))
        if (zeile.simplified().startsWith(anfang))
            gefunden << zeile.simplified();
    return gefunden;
}

} // namespace

void TstVereinsAusgaben::statistik()
{
    Database& db = m_db.db();
    StichZeile s{QStringLiteral("Kunst"), 1};
    // The option values: 3 doubles, double fee 30, 20 as ohneMun, and a 5 reduction. The FP fees
    // work out to 10 x 20 + 2 x (20 - 5) = 230.
    s.maxDoppel = 3;
    s.doppelGeld = QStringLiteral("30");
    s.ohneMun = QStringLiteral("20");
    s.reduktion = QStringLiteral("5");
    fuegeStichEin(db, s);
    // 10 FP in E/S and 2 FP juniors: fees 10 x 20 + 2 x 15; one senior veteran
    // with a wreath card and 12.50 payout, and three Stgw 90 in E/S with awards.
    int nr = 0;
    // Each call adds a shooter from Bern with one first-double result of 80. waffe, code and geld
    // fill the weapon, award code and payout.
    auto eintrag = [&](const QString& waffe, const QString& kat, const QString& code, const QString& geld) {
        const QString n = QString::number(++nr);
        schuetze(n, QStringLiteral("N") + n, QStringLiteral("V"), QStringLiteral("Bern"), QStringLiteral("Feldschützen"),
                 kat);
        fuegeErgebnisEin(db, {n, QStringLiteral("Kunst"), 1, 1, QStringLiteral("80"), waffe, code, geld});
    };
    for (int i = 0; i < 10; ++i)
        eintrag(QStringLiteral("FP"), QStringLiteral("E"), QString(), QStringLiteral("0"));
    for (int i = 0; i < 2; ++i)
        eintrag(QStringLiteral("FP"), QStringLiteral("U20"), QString(), QStringLiteral("0"));
    // Shooter number 13 (10 + 2 + 1): this is the veteran that the second double below belongs to.
    eintrag(QStringLiteral("Stgw 90"), QStringLiteral("SV"), QStringLiteral("KK"), QStringLiteral("12.50"));
    eintrag(QStringLiteral("Stgw 90"), QStringLiteral("S"), QStringLiteral("KA"), QStringLiteral("0"));
    eintrag(QStringLiteral("Stgw 90"), QStringLiteral("S"), QStringLiteral("KK"), QStringLiteral("0"));
    eintrag(QStringLiteral("Stgw 90"), QStringLiteral("S"), QStringLiteral("Wein"), QStringLiteral("0"));
    eintrag(QStringLiteral("Stgw 90"), QStringLiteral("S"), QString(), QStringLiteral("0"));
    // A second double of the veteran counts among the doubles only.
    fuegeErgebnisEin(db, {QStringLiteral("13"), QStringLiteral("Kunst"), 1, 2, QStringLiteral("70"),
                          QStringLiteral("Stgw 90")});

    auto* vereine = starte();
    waehleStich(vereine, QStringLiteral("Kunst"));
    const QString pdf = druckeInPdf("ButtonStatistik");
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('|')));
    QVERIFY(!pdf.isEmpty());
    const QString text = pdfText(pdf);
    // Pages are split on form feeds. SkipEmptyParts drops the empty piece after the last form
    // feed.
    const QStringList seiten = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QVERIFY2(seiten.size() >= 2, qPrintable(text));
    const QString teilnehmer = seiten.at(0);
    const QString doppel = seiten.at(1);
    QVERIFY(teilnehmer.contains(QStringLiteral("Statistik Kunst")));
    QVERIFY(teilnehmer.contains(QStringLiteral("Waffen, Teilnehmer, Alterskategorien / Armes, Participants, Catégories")));
    // Column order is JJ, J, E/S, V, SV and Total. Categories E and S share the E/S column, and
    // U20 counts under J.
    QCOMPARE(zeilenMit(teilnehmer, QStringLiteral("Waffe / Arme")).first(),
             QStringLiteral("Waffe / Arme JJ J E/S V SV Total"));
    // Entries: FP 0 2 10 0 0 12; Stgw 90 0 0 4 0 1 5; Total 0 2 14 0 1 17.
    QCOMPARE(zeilenMit(teilnehmer, QStringLiteral("FP")).first(), QStringLiteral("FP 0 2 10 0 0 12"));
    QCOMPARE(zeilenMit(teilnehmer, QStringLiteral("Stgw 90")).first(), QStringLiteral("Stgw 90 0 0 4 0 1 5"));
    QCOMPARE(zeilenMit(teilnehmer, QStringLiteral("Total 0")).first(), QStringLiteral("Total 0 2 14 0 1 17"));
    // 230 for the FP entries plus 5 x 30 for the Stgw 90 entries gives 380.00.
    QCOMPARE(zeilenMit(teilnehmer, QStringLiteral("Total Doppelgelder")).first(),
             QStringLiteral("Total Doppelgelder Fr. / Total des taxes Fr. ") + QString::number(230 + 5 * 30) + QStringLiteral(".00"));
    for (const char* abschnitt : {"Kränze / Médailles", "Kranzkarten / Cartes couronnes", "Naturalgaben / Dons en nature",
                                  "Auszeichungen gesamthaft / Distinctions total", "Auszahlungen / Répartitions",
                                  "Kranzquoten / Distinctions en %"})
        QVERIFY2(teilnehmer.contains(QString::fromUtf8(abschnitt)), abschnitt);
    // Wreath cards: the veteran and one in E/S; payout 12.50 in (Stgw 90, SV).
    QVERIFY(teilnehmer.contains(QStringLiteral("12.50")));
    // The KK entries are the veteran (SV) and one in S (E/S). KA and Wein do not count as wreath
    // cards.
    QVERIFY(zeilenMit(teilnehmer, QStringLiteral("Stgw 90")).contains(QStringLiteral("Stgw 90 0 0 1 0 1 2")));
    // Award rate of (Stgw 90, E/S): 3 awards of 4 entries.
    QVERIFY(zeilenMit(teilnehmer, QStringLiteral("Stgw 90")).contains(QStringLiteral("Stgw 90 0.0 0.0 75.0 0.0 100.0 80.0")));
    // The doubles page counts the second double too, and has no fee total.
    QVERIFY(doppel.contains(QStringLiteral("Waffen, ANZAHL DOPPEL, Alterskategorien / Armes, Nombre de rachats, Catégories")));
    // The veteran appears twice here: SV 2 and Total 6.
    QCOMPARE(zeilenMit(doppel, QStringLiteral("Stgw 90")).first(), QStringLiteral("Stgw 90 0 0 4 0 2 6"));
    // The fee total appears on the participants page only.
    QVERIFY(!doppel.contains(QStringLiteral("Total Doppelgelder")));
}

void TstVereinsAusgaben::statistikIssfNurTeilnehmer()
{
    Database& db = m_db.db();
    StichZeile s{QStringLiteral("Kunst"), 1};
    // Doubles are allowed, but in ISSF mode only the participants page is printed.
    s.maxDoppel = 3;
    fuegeStichEin(db, s);
    schuetze(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Bern"),
             QStringLiteral("Feldschützen"));
    // Only shooter and shot are given; the rest comes from the defaults of Ergebnis.
    fuegeErgebnisEin(db, {QStringLiteral("1"), QStringLiteral("Kunst")});
    setzeParameter(db, QStringLiteral("Stichoptionen ISSF"), 1);
    auto* vereine = starte();
    waehleStich(vereine, QStringLiteral("Kunst"));
    const QString pdf = druckeInPdf("ButtonStatistik");
    QVERIFY(!pdf.isEmpty());
    const QString text = pdfText(pdf);
    // Exactly one page: the participants page.
    QCOMPARE(text.split(QLatin1Char('\f'), Qt::SkipEmptyParts).size(), 1);
    QVERIFY(!text.contains(QStringLiteral("ANZAHL DOPPEL")));
    // Set back to 0 because init does not reset this option.
    setzeParameter(db, QStringLiteral("Stichoptionen ISSF"), 0);
}

void TstVereinsAusgaben::statistikDatumOhneAnmeldung()
{
    Database& db = m_db.db();
    fuegeStichEin(db, {QStringLiteral("Kunst"), 1});
    schuetze(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Bern"),
             QStringLiteral("Feldschützen"));
    fuegeErgebnisEin(db, {QStringLiteral("1"), QStringLiteral("Kunst")});
    auto* vereine = starte();
    waehleStich(vereine, QStringLiteral("Kunst"));
    // A date on which no shooter is registered, unlike the SDatum that schuetze writes.
    feld(vereine, "StatistikDatum")->setText(QStringLiteral("06.06.2026"));
    // Such a date prints nothing and reports no error either.
    QVERIFY(druckeInPdf("ButtonStatistikDatum").isEmpty());
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    // The shooter's registration date produces a PDF whose title contains that date.
    feld(vereine, "StatistikDatum")->setText(QStringLiteral("05.06.2026"));
    const QString pdf = druckeInPdf("ButtonStatistikDatum");
    QVERIFY(!pdf.isEmpty());
    QVERIFY(pdfText(pdf).contains(QStringLiteral("Statistik vom 05.06.2026 Kunst")));
    // Text that is not a date is replaced by today's date in dd.MM.yyyy format. The check does not
    // cover whether anything is printed.
    feld(vereine, "StatistikDatum")->setText(QStringLiteral("kein Datum"));
    druckeInPdf("ButtonStatistikDatum");
    QCOMPARE(feld(vereine, "StatistikDatum")->text(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
}

void TstVereinsAusgaben::gesamtStatistik()
{
    Database& db = m_db.db();
    // Two shots; the total statistics covers both without a shot being chosen.
    fuegeStichEin(db, {QStringLiteral("Kunst"), 1});
    fuegeStichEin(db, {QStringLiteral("Sektion"), 2});
    schuetze(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Bern"),
             QStringLiteral("Feldschützen"), QStringLiteral("JJ"));
    fuegeErgebnisEin(db, {QStringLiteral("1"), QStringLiteral("Kunst"), 1, 1, QStringLiteral("80"), QStringLiteral("Kar")});
    fuegeErgebnisEin(db, {QStringLiteral("1"), QStringLiteral("Sektion"), 2, 1, QStringLiteral("80"), QStringLiteral("Kar")});
    schuetze(QStringLiteral("2"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("Bern"),
             QStringLiteral("Feldschützen"), QStringLiteral("V"));
    // A V shooter with Stgw 57, shown in the V column.
    fuegeErgebnisEin(db, {QStringLiteral("2"), QStringLiteral("Sektion"), 2, 1, QStringLiteral("80"), QStringLiteral("Stgw 57")});
    // The clubs window is only needed as the target of druckeInPdf, so the returned pointer is not
    // used.
    starte();
    const QString pdf = druckeInPdf("ButtonGesamtStatistik");
    QVERIFY(!pdf.isEmpty());
    const QString text = pdfText(pdf);
    QVERIFY(text.contains(QStringLiteral("Gesamt-Statistik")));
    QCOMPARE(zeilenMit(text, QStringLiteral("Kar")).first(), QStringLiteral("Kar 1 0 0 0 0 1"));
    QCOMPARE(zeilenMit(text, QStringLiteral("Stgw 57")).first(), QStringLiteral("Stgw 57 0 0 0 1 0 1"));
    // The total of 2 counts the two shooters, not their three results.
    QCOMPARE(zeilenMit(text, QStringLiteral("Total 1")).first(), QStringLiteral("Total 1 0 0 1 0 2"));
}

// Positions of the page: title, header, rows 40 apart, fee total, sections
// 100 below the previous line with their header 50 lower; payouts and rates wider.
void TstVereinsAusgaben::statistikSeitenLayout()
{
    // Fills the grid directly, with no window or database. zaehle takes weapon, category and, if
    // given, award code and payout.
    StatistikRaster r;
    // An entry without a weapon counts in the totals but prints no row of its own.
    r.zaehle(QString(), QStringLiteral("S"));
    r.zaehle(QStringLiteral("Kar"), QStringLiteral("SV"), QStringLiteral("KK"), 12.5);
    // Must run before drawing, because the rates section prints the quotas this step computes.
    r.berechneQuoten();
    // Records every drawing call with its text, box and font instead of painting, so positions can
    // be checked.
    ZeichenRekorder rekorder;
    // Passed by pointer; the page then prints the fee total line. The doubles page in statistik,
    // which has no fee total, shows the line can be left out.
    const double gebuehren = 30;
    ZeichneStatistikSeite(rekorder, r, QStringLiteral("Statistik  Kunst"), QStringLiteral("Untertitel"), &gebuehren);
    // Boxes are grouped by text in drawing order, so at(1) is a text's second occurrence. For
    // "Total", that second one is the totals row, after the header column.
    QHash<QString, QList<QRect>> kaesten;
    for (const auto& e : rekorder.alle(ZeichenRekorder::Art::Text))
        kaesten[e.text] << e.kasten;
    QCOMPARE(kaesten.value(QStringLiteral("Statistik  Kunst")).first(), QRect(100, 100, 1800, 80));
    QCOMPARE(kaesten.value(QStringLiteral("Untertitel")).first(), QRect(100, 200, 1800, 50));
    QCOMPARE(kaesten.value(QStringLiteral("Waffe / Arme")).first(), QRect(100, 250, 300, 40));
    // Category column k (JJ = 1 to SV = 5) starts at 100 + 250 k, so SV is at 1350, 150 wide.
    QCOMPARE(kaesten.value(QStringLiteral("SV")).first(), QRect(100 + 250 * 5, 250, 150, 40));
    // The first data row is 40 below the header at 250. The totals row follows at 330 because the
    // entry without a weapon has no row.
    QCOMPARE(kaesten.value(QStringLiteral("Kar")).first(), QRect(100, 290, 200, 40));
    QCOMPARE(kaesten.value(QStringLiteral("Total")).at(1), QRect(100, 330, 200, 40));
    // 40 below the totals row. The amount sits right after this 700-wide label, at x 800.
    QCOMPARE(kaesten.value(QStringLiteral("Total Doppelgelder Fr. / Total des taxes Fr.")).first(),
             QRect(100, 370, 700, 40));
    QCOMPARE(kaesten.value(QStringLiteral("30.00")).first(), QRect(800, 370, 200, 40));
    // No wreaths: the wreath cards come first, 100 below the fee total.
    QVERIFY(!kaesten.contains(QStringLiteral("Kränze / Médailles")));
    // With no wreaths that section is left out, so the wreath cards come 100 below the fee total
    // (370 + 100 = 470). Their header is 50 lower, at 520.
    QCOMPARE(kaesten.value(QStringLiteral("Kranzkarten / Cartes couronnes")).first(), QRect(100, 470, 1800, 50));
    QCOMPARE(kaesten.value(QStringLiteral("Waffe / Arme")).at(1), QRect(100, 520, 300, 40));
    // Payout cells are wider, 200 instead of 150, and start at 50 + 250 k, so SV is at 1300. The
    // row is 90 below the section title: 50 to the header plus 40.
    QVERIFY(kaesten.value(QStringLiteral("12.50")).contains(QRect(50 + 250 * 5, 0, 200, 40).translated(
        0, kaesten.value(QStringLiteral("Auszahlungen / Répartitions")).first().y() + 90)));
    // Kar/SV, Kar/Total and Total/SV; the grand total has 1 award in 2 entries.
    QCOMPARE(kaesten.value(QStringLiteral("100.0")).size(), 3);
    QCOMPARE(kaesten.value(QStringLiteral("50.0")).size(), 1);
    QVERIFY(!kaesten.contains(QString()));
    // The first recorded text is the title.
    const auto titel = rekorder.alle(ZeichenRekorder::Art::Text).first();
    QVERIFY(titel.schrift.fett);
    // The title font's size factor times 33 must round to 55.
    QCOMPARE(qRound(titel.schrift.faktor * 33), 55);
    QCOMPARE(titel.textArt.ausrichtung, Qt::Alignment(Qt::AlignHCenter));
}

QTEST_MAIN(TstVereinsAusgaben)
#include "tst_vereinsausgaben.moc"
