// The clearing window: its four clearing levels, the display-flag reset, the
// shot database reset, its state from the general parameters, its language
// texts and its three connections, on real event and shot databases.
#include "PlanwerkHauptfenster.h"
#include "PlanwerkTestHilfen.h"
#include "SkriptDialoge.h"
#include "TFestLeeren.h"
#include "TestDatenbank.h"
#include "WartungTestHilfen.h"

#include "db/DatabaseCreator.h"
#include "text/SprachTabelle.h"

#include <QLabel>
#include <QTemporaryDir>

namespace {

// The six shot-database tables that fuelleSchussDatenbank touches; the reset test snapshots all of
// them so that it can tell rows that must go from rows that must stay.
const QStringList schussTabellen{"MunSchuetzen", "ScheibeStatus", "SchuetzeNamen", "AllgStatus", "Passen", "Schuesse"};

// Puts shooter 1001 on target 7 into every table a shot-database reset deals with: two shots, one
// pass, status rows and the shooter itself. The AllgStatus row 'LetzterSchuetze' is updated, not
// inserted, so it must already exist in a freshly created shot database.
// fehlendeSchussDatenbankWirdGemeldet counts on exactly the one Passen row inserted here.
void fuelleSchussDatenbank(Database& sdb)
{
    for (const char* anweisung : {
             "INSERT INTO MunSchuetzen (Nr, Name, Vorname) VALUES ('1001', 'Müller', 'Hans')",
             "INSERT INTO ScheibeStatus (ScheibeNr, SchuetzeNr, StatusText) VALUES (7, '1001', 'schiesst')",
             "INSERT INTO SchuetzeNamen (SchuetzeNr, Name, ScheibeNr) VALUES ('1001', 'Müller', 7)",
             "UPDATE AllgStatus SET SchuetzeNr = '1001', ScheibeNr = 7 WHERE StatusTyp = 'LetzterSchuetze'",
             "INSERT INTO AllgStatus (StatusTyp, StatusText) VALUES ('Anlage', 'bereit')",
             "INSERT INTO Passen (SchuetzeNr, ScheibeNr, Datum, Zeit, AnzahlSchuesse, Resultat) "
             "VALUES ('1001', 7, 20240615, 93015, 2, 19)",
             "INSERT INTO Schuesse (SchussNr, SchussWert, Datum, Zeit, ScheibeNr) VALUES (1, 10, 20240615, 93015, 7)",
             "INSERT INTO Schuesse (SchussNr, SchussWert, Datum, Zeit, ScheibeNr) VALUES (2, 9, 20240615, 93015, 7)",
         })
        sdb.execute(QLatin1String(anweisung));
}

// Snapshot of several tables, keyed by table name, as tabellenInhalt rows. Comparing two snapshots
// shows any changed row, and the size of one entry gives that table's row count before a change.
QMap<QString, QStringList> inhalte(Database& db, const QStringList& tabellen)
{
    QMap<QString, QStringList> ergebnis;
    for (const QString& tabelle : tabellen)
        ergebnis.insert(tabelle, tabellenInhalt(db, tabelle));
    return ergebnis;
}

} // namespace

// init gives each test a fresh event database, a fresh shot database beside it, fresh scripted
// dialogs and a new window. cleanup drops them in reverse order: the window first, then the
// dialogs, then the databases.
class TstFestLeeren : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void leerenStufe_data();
    void leerenStufe();
    void resultateNullenBehaeltGeloesteStiche();
    void resultateLoeschenBehaeltSchuetzen();
    void abgelehnteAnweisungBeendetFolge();
    void anzeigeMarkierungOhneFrage();
    void schussDatenbankZuruecksetzen_data();
    void schussDatenbankZuruecksetzen();
    void fehlendeSchussDatenbankWirdGemeldet();
    void fensterZustand_data();
    void fensterZustand();
    void fehlenderParameterBehaeltZustand();
    void sprache();
    void dreiVerbindungen();

private:
    // The shot database sits in the test database's own folder, so it is valid only once init has
    // set m_db.
    QString sdbName() const { return QDir(m_db->ordner()).filePath("sdb.fdb"); }

    // Schema of a shot database exactly as createShotDatabase makes it. It is taken once, and a
    // reset with "Tabellen neu" must bring any altered layout back to it.
    QMap<QString, QString> m_schussSchemaAusgeliefert;
    std::unique_ptr<TestDatenbank> m_db;
    std::unique_ptr<Database> m_sdb;
    std::unique_ptr<SkriptDialoge> m_dialoge;
    std::unique_ptr<TFestLeeren> m_fenster;
};

// Builds a shot database in a throwaway folder only to read the delivered schema. sdb is declared
// after ordner, so it is destroyed first and the files are closed before the folder is removed.
void TstFestLeeren::initTestCase()
{
    QTemporaryDir ordner;
    const QString name = QDir(ordner.path()).filePath("sdb.fdb");
    DatabaseCreator::createShotDatabase(name);
    Database sdb(name);
    sdb.open();
    m_schussSchemaAusgeliefert = schema(sdb);
}

// The shot database must be created and filled before the window, because the window only gets its
// path. The scripted dialogs must exist before any click so that each question and error is
// captured.
void TstFestLeeren::init()
{
    m_db = std::make_unique<TestDatenbank>();
    fuelleFest(m_db->db());
    DatabaseCreator::createShotDatabase(sdbName());
    m_sdb = std::make_unique<Database>(sdbName());
    m_sdb->open();
    fuelleSchussDatenbank(*m_sdb);
    m_dialoge = std::make_unique<SkriptDialoge>();
    m_fenster = std::make_unique<TFestLeeren>(m_db->datenbankName(), sdbName(), m_db->ordner(), nullptr);
    m_fenster->FormCreate();
    m_fenster->show();
}

void TstFestLeeren::cleanup()
{
    m_fenster.reset();
    m_dialoge.reset();
    m_sdb.reset();
    m_db.reset();
}

// Each of the four clearing buttons gets two rows, one answered yes and one answered no. For yes,
// tables in leer must be empty, tables in geaendert must keep their row count while their contents
// may change, and every other table must be identical. For no, both lists are empty, so every
// table must be unchanged. Example: ButtonResultateNullen empties the four tables in nullen, keeps
// the row counts of SFSchuetzen, Gruppen and Resultate, and leaves the rest alone.
void TstFestLeeren::leerenStufe_data()
{
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QString>("frage");
    QTest::addColumn<bool>("ja");
    QTest::addColumn<QStringList>("leer");
    QTest::addColumn<QStringList>("geaendert");
    const QStringList alles{"EinzelSchuesse", "StechSchuesse", "Passen",  "Resultate",          "GruppenSchuetzen",
                            "SFSchuetzen",    "Gruppen",       "SFVereinsWettkampf", "SFVereine"};
    // Every table except the last one, SFVereine, so clubs survive this level.
    const QStringList ohneVereine = alles.mid(0, alles.size() - 1);
    const QStringList resultate{"EinzelSchuesse", "StechSchuesse", "Passen", "Resultate", "SFVereinsWettkampf"};
    const QStringList summen{"SFSchuetzen", "Gruppen"};
    const QStringList nullen{"EinzelSchuesse", "StechSchuesse", "Passen", "SFVereinsWettkampf"};
    struct Stufe
    {
        const char* knopf;
        const char* frage;
        QStringList leer;
        QStringList geaendert;
    };
    const Stufe stufen[] = {
        {"ButtonLoeschenKomplett", "Wollen Sie wirklich alle Vereine, Gruppen und Schützen samt Resultaten löschen ?",
         alles, alles},
        {"ButtonLoeschenGrpSchuetzen",
         "Wollen Sie wirklich alle Gruppen und Schützen samt Resultaten löschen (die Vereine bleiben) ?", ohneVereine,
         ohneVereine},
        {"ButtonLoeschenResultate",
         "Wollen Sie wirklich alle Resultate und gelösten Stiche löschen (Schützen und Vereine bleiben) ?", resultate,
         resultate + summen},
        {"ButtonResultateNullen",
         "Wollen Sie wirklich alle Resultate auf 0 setzen und die Einzelschüsse löschen (gelöste Stiche bleiben) ?",
         nullen, nullen + summen + QStringList{"Resultate"}},
    };
    // The rows are named after the button plus "ja" or "nein", for example "ButtonLoeschenKomplett
    // nein".
    for (const Stufe& stufe : stufen) {
        QTest::addRow("%s ja", stufe.knopf) << stufe.knopf << QString::fromUtf8(stufe.frage) << true << stufe.leer
                                            << stufe.geaendert;
        QTest::addRow("%s nein", stufe.knopf) << stufe.knopf << QString::fromUtf8(stufe.frage) << false
                                              << QStringList() << QStringList();
    }
}

// Exactly one question must be asked, with exactly this text, whatever the answer. The post-click
// check goes over festTabellen(), so a table missing from the lists is held to identical contents.
void TstFestLeeren::leerenStufe()
{
    QFETCH(QString, knopf);
    QFETCH(QString, frage);
    QFETCH(bool, ja);
    QFETCH(QStringList, leer);
    QFETCH(QStringList, geaendert);
    Database& db = m_db->db();
    const auto vorher = inhalte(db, festTabellen());
    // The answer is queued before the click because the question is asked while the click runs.
    m_dialoge->antworten.enqueue(ja);

    klicke(m_fenster.get(), qPrintable(knopf));

    QCOMPARE(m_dialoge->fragen, QStringList{frage});
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    for (const QString& tabelle : festTabellen()) {
        // leer is checked first because the geaendert lists also name the emptied tables. The
        // other order would demand the old row count from a table that is now empty.
        if (leer.contains(tabelle))
            QCOMPARE(anzahl(db, tabelle), 0);
        else if (geaendert.contains(tabelle))
            QCOMPARE(anzahl(db, tabelle), vorher.value(tabelle).size());
        else
            QCOMPARE(tabellenInhalt(db, tabelle), vorher.value(tabelle));
    }
}

// Zeroing keeps each purchase and cost column of Resultate unchanged while clearing what was shot
// and won.
void TstFestLeeren::resultateNullenBehaeltGeloesteStiche()
{
    Database& db = m_db->db();
    const QString gekauft = "SELECT SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, WaffenName, Distanz, "
                            "DoppelGeld, Munition, Limite1, RangNrManuell, ZusatzText FROM Resultate";
    // The purchase columns are read before the click so that they can be compared afterwards.
    const QStringList gekauftVorher = inhalt(db, gekauft);
    m_dialoge->antworten.enqueue(true);

    klicke(m_fenster.get(), "ButtonResultateNullen");

    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    // Every bought competition and double stays, with what it cost.
    QCOMPARE(inhalt(db, gekauft), gekauftVorher);
    // Count and amount come from the fuelleFest data for shooter 1001: two bought competitions and
    // 25.5 for doubles.
    QCOMPARE(m_db->wert("SELECT COUNT(*) FROM Stich1 WHERE Nr1 = '1001'").toInt(), 2);
    QCOMPARE(m_db->wert("SELECT TotalDoppel FROM SFSchuetzen WHERE Nr = '1001'").toDouble(), 25.5);
    // Nothing shot, nothing won.
    for (const QVariantMap& zeile : zeilen(db, "SELECT * FROM Resultate")) {
        QVERIFY(zeile.value("RESULTAT").isNull());
        for (const char* spalte : {"AUSZAHLUNG", "TIEFSCHUSS", "ANZAHLINNENZEHNER", "VISUALISIERT", "IMINTERNET",
                                   "SCHEIBENR", "DURCHSCHNITT", "PASSENTOTAL01", "PASSENTOTAL12", "AUSZEICHNUNGSTUFE",
                                   "AK", "AKGEDRUCKT", "AKSCHICKEN", "KASCHICKEN", "FS18FIGTREFFER",
                                   "WIEDERHOLUNGEN", "NULLER", "VERBLIEBEN"})
            QCOMPARE(zeile.value(QLatin1String(spalte)).toDouble(), 0.0);
        // A NULL QVariant also gives an empty string, so the isNull check is what requires the
        // text columns to hold an empty string rather than NULL.
        for (const char* spalte : {"SCHUESSESORTIERT", "DATUM", "ZEIT", "AUSZEICHNUNGART"}) {
            QVERIFY(!zeile.value(QLatin1String(spalte)).isNull());
            QCOMPARE(zeile.value(QLatin1String(spalte)).toString(), QString());
        }
    }
    // No shooter keeps a total, and no group keeps a result.
    QCOMPARE(m_db->wert("SELECT COUNT(*) FROM SFSchuetzen WHERE GesamtResultat IS NOT NULL").toInt(), 0);
    QCOMPARE(m_db->wert("SELECT SUM(ResultatG) FROM Gruppen").toDouble(), 0.0);
}

// Deleting results keeps all four fixture shooters and both group memberships. It clears totals
// and owed amounts, so a shooter with no entries owes nothing.
void TstFestLeeren::resultateLoeschenBehaeltSchuetzen()
{
    m_dialoge->antworten.enqueue(true);
    klicke(m_fenster.get(), "ButtonLoeschenResultate");

    QCOMPARE(anzahl(m_db->db(), "SFSchuetzen"), 4);
    QCOMPARE(m_db->wert("SELECT COUNT(*) FROM SFSchuetzen WHERE GesamtResultat IS NOT NULL").toInt(), 0);
    // No entries left, nothing owed for them.
    QCOMPARE(m_db->wert("SELECT COUNT(*) FROM SFSchuetzen WHERE TotalDoppel <> 0 OR TotalMunition <> 0").toInt(), 0);
    QCOMPARE(m_db->wert("SELECT SUM(ResultatG) FROM Gruppen").toDouble(), 0.0);
    QCOMPARE(anzahl(m_db->db(), "GruppenSchuetzen"), 2);
    // The shooting card view still lists every shooter, now without competitions.
    QCOMPARE(m_db->wert("SELECT COUNT(*) FROM Standblatt WHERE Nr1 IS NULL AND Nr2 IS NULL").toInt(), 4);
}

// Dropping StechSchuesse makes one statement of the complete clearing fail. Exactly one error
// naming that table must come up, and the sequence stops there. EinzelSchuesse is already empty,
// while Resultate (5 rows) and SFVereine (3 rows) keep their fixture counts.
void TstFestLeeren::abgelehnteAnweisungBeendetFolge()
{
    // A database of a version before shoot-off shots.
    Database& db = m_db->db();
    db.execute("DROP TABLE StechSchuesse");
    m_dialoge->antworten.enqueue(true);

    klicke(m_fenster.get(), "ButtonLoeschenKomplett");

    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    QVERIFY(m_dialoge->fehlerTexte.first().contains("STECHSCHUESSE", Qt::CaseInsensitive));
    // The statement before it stays done, the ones after it are not run.
    QCOMPARE(anzahl(db, "EinzelSchuesse"), 0);
    QCOMPARE(anzahl(db, "Resultate"), 5);
    QCOMPARE(anzahl(db, "SFVereine"), 3);
}

// Resetting the display flag asks nothing and touches no other column of Resultate.
void TstFestLeeren::anzeigeMarkierungOhneFrage()
{
    Database& db = m_db->db();
    const QString ohneMarkierung = "SELECT SchuetzeNr, StichName, DoppelNr, Resultat, AuszeichnungArt FROM Resultate";
    const auto vorher = zeilen(db, ohneMarkierung);
    // Precondition: without a marked row to start with, the check after the click would prove
    // nothing.
    QVERIFY(m_db->wert("SELECT COUNT(*) FROM Resultate WHERE Visualisiert = 1").toInt() > 0);

    klicke(m_fenster.get(), "ButtoninitDisplay");

    QVERIFY(m_dialoge->fragen.isEmpty());
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    // NULL counts as still marked, so the reset must write 0 into every row.
    QCOMPARE(m_db->wert("SELECT COUNT(*) FROM Resultate WHERE Visualisiert <> 0 OR Visualisiert IS NULL").toInt(), 0);
    QCOMPARE(zeilen(db, ohneMarkierung), vorher);
}

// "leeren" only deletes rows and keeps the schema. "Tabellen neu" rebuilds the delivered schema,
// and in one row the view and an index are dropped first, so the rebuild must also create objects
// that are missing. "nein" must change neither rows nor schema, even with the box ticked.
void TstFestLeeren::schussDatenbankZuruecksetzen_data()
{
    QTest::addColumn<bool>("ja");
    QTest::addColumn<bool>("tabellenNeu");
    QTest::addColumn<QStringList>("fehlend");
    QTest::newRow("leeren") << true << false << QStringList();
    QTest::newRow("Tabellen neu") << true << true << QStringList();
    QTest::newRow("Tabellen neu, View und Index fehlen") << true << true
                                                         << QStringList{"DROP VIEW SchuetzenPasse",
                                                                        "DROP INDEX idx_datumid"};
    QTest::newRow("nein") << false << true << QStringList();
}

// With tabellenNeu, Passen gets an extra column Alt, and the view is created again over the
// changed table. After that, only a real rebuild can match m_schussSchemaAusgeliefert.
void TstFestLeeren::schussDatenbankZuruecksetzen()
{
    QFETCH(bool, ja);
    QFETCH(bool, tabellenNeu);
    QFETCH(QStringList, fehlend);
    Database& sdb = *m_sdb;
    // The scoring side keeps a table of passes of its own layout until the reset makes it new.
    if (tabellenNeu) {
        sdb.execute("DROP VIEW SchuetzenPasse");
        sdb.execute("ALTER TABLE Passen ADD Alt INTEGER");
        sdb.execute("CREATE VIEW SchuetzenPasse AS SELECT * FROM Passen LEFT JOIN MunSchuetzen ON SchuetzeNr = Nr");
    }
    for (const QString& anweisung : fehlend)
        sdb.execute(anweisung);
    // Both snapshots are taken after the layout changes, so "nein" is compared against the altered
    // state and not the delivered one.
    const auto vorher = inhalte(sdb, schussTabellen);
    const auto schemaVorher = schema(sdb);
    // The box is set before the click because the reset reads it when it runs.
    control<QCheckBox>(m_fenster.get(), "BoxTabellenNeu")->setChecked(tabellenNeu);
    m_dialoge->antworten.enqueue(ja);

    klicke(m_fenster.get(), "ButtonSchussabrLeeren");

    QCOMPARE(m_dialoge->fragen,
             QStringList{"Wollen Sie die Schussabrechnung (alle Passen und Schüsse) wirklich leeren ?"});
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    if (!ja) {
        QCOMPARE(inhalte(sdb, schussTabellen), vorher);
        QCOMPARE(schema(sdb), schemaVorher);
        return;
    }
    for (const char* tabelle : {"ScheibeStatus", "SchuetzeNamen", "Passen", "Schuesse"})
        QCOMPARE(anzahl(sdb, QLatin1String(tabelle)), 0);
    // AllgStatus keeps only the 'LetzterSchuetze' row, with shooter number 0000000000 and
    // everything else NULL. The 'Anlage' row that fuelleSchussDatenbank inserted is gone.
    QCOMPARE(tabellenInhalt(sdb, "AllgStatus"),
             QStringList{"STATUSTYP=LetzterSchuetze|SCHUETZENR=0000000000|SCHEIBENR=<NULL>|STATUSTEXT=<NULL>|"
                         "DATUM=<NULL>|ZEIT=<NULL>"});
    // Shooters in the shot database survive a reset with either setting.
    QCOMPARE(tabellenInhalt(sdb, "MunSchuetzen"), vorher.value("MunSchuetzen"));
    if (tabellenNeu)
        QCOMPARE(schema(sdb), m_schussSchemaAusgeliefert);
    else
        QCOMPARE(schema(sdb), schemaVorher);
    // All four indexes must exist afterwards, including idx_datumid when it was dropped before.
    // They are looked up in Firebird's RDB$INDICES under upper-case names.
    for (const char* index : {"IDX_STICHID", "IDX_SCHUETZENID", "IDX_DATUMID", "IDX_PASSENID"})
        QVERIFY2(!zeilen(sdb, QStringLiteral("SELECT * FROM RDB$INDICES WHERE RDB$INDEX_NAME = '%1'")
                                  .arg(QLatin1String(index)))
                      .isEmpty(),
                 index);
}

// The shot database path points into a folder "fehlt" that does not exist. One error must name
// that path, and the real shot database from init keeps its single pass.
void TstFestLeeren::fehlendeSchussDatenbankWirdGemeldet()
{
    TFestLeeren fenster(m_db->datenbankName(), QDir(m_db->ordner()).filePath("fehlt/sdb.fdb"), m_db->ordner(),
                        nullptr);
    fenster.FormCreate();
    m_dialoge->antworten.enqueue(true);

    klicke(&fenster, "ButtonSchussabrLeeren");

    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    QVERIFY(m_dialoge->fehlerTexte.first().contains("fehlt/sdb.fdb"));
    QCOMPARE(anzahl(*m_sdb, "Passen"), 1);
}

// issf holds ParBox1 and ParBox2 of 'Stichoptionen ISSF'. nummer holds the four boxes of 'Schützen
// Nummer', and a null QVariant stands for a NULL box. In "nur genau 1 zählt", ISSF ParBox2 = 2
// leaves the version off, and Nummer ParBox1 = 2 leaves automatic numbering off.
void TstFestLeeren::fensterZustand_data()
{
    QTest::addColumn<QVariantList>("issf");
    QTest::addColumn<QVariantList>("nummer");
    QTest::addColumn<bool>("version");
    QTest::addColumn<bool>("automatisch");
    QTest::addColumn<bool>("neuner");
    QTest::addColumn<bool>("lizenz");
    QTest::newRow("Version") << QVariantList{0, 1} << QVariantList{0, 1, 0, 1} << true << false << true << true;
    QTest::newRow("Version auch mit ISSF") << QVariantList{1, 1} << QVariantList{1, 1, 0, 0} << true << true << false
                                           << false;
    QTest::newRow("keine Version") << QVariantList{1, 0} << QVariantList{0, 0, 0, 0} << false << false << false
                                   << false;
    QTest::newRow("nur genau 1 zählt") << QVariantList{0, 2} << QVariantList{2, 1, 0, QVariant()} << false << false
                                       << true << false;
}

void TstFestLeeren::fensterZustand()
{
    QFETCH(QVariantList, issf);
    QFETCH(QVariantList, nummer);
    QFETCH(bool, version);
    QFETCH(bool, automatisch);
    QFETCH(bool, neuner);
    QFETCH(bool, lizenz);
    // Turns a null value into the SQL word NULL and any other value into its text, for splicing
    // into the statement below.
    const auto box = [](const QVariant& wert) { return wert.isNull() ? QString("NULL") : wert.toString(); };
    Database& db = m_db->db();
    // UPDATE OR INSERT … MATCHING (ParParameter) overwrites the parameter row of that name, or
    // adds it when it is absent.
    db.execute(QStringLiteral("UPDATE OR INSERT INTO AllgEinstellungen (ParParameter, ParBox1, ParBox2) "
                              "VALUES ('Stichoptionen ISSF', %1, %2) MATCHING (ParParameter)")
                   .arg(box(issf.at(0)), box(issf.at(1))));
    db.execute(QStringLiteral("UPDATE OR INSERT INTO AllgEinstellungen (ParParameter, ParBox1, ParBox2, ParBox3, "
                              "ParBox4) VALUES ('Schützen Nummer', %1, %2, %3, %4) MATCHING (ParParameter)")
                   .arg(box(nummer.at(0)), box(nummer.at(1)), box(nummer.at(2)), box(nummer.at(3))));

    // Showing the window again makes it pick up the changed parameters, which the checks below
    // rely on.
    m_fenster->hide();
    m_fenster->show();

    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    QCOMPARE(m_fenster->opFsVersion(), version);
    QCOMPARE(control<QWidget>(m_fenster.get(), "ButtonOPSchuetzenImportieren")->isVisible(), version);
    QCOMPARE(control<QWidget>(m_fenster.get(), "ButtonFSResultateImportieren")->isVisible(), version);
    // Copying shooters, with its folder field and button, stays visible whatever the parameters
    // say.
    QVERIFY(control<QWidget>(m_fenster.get(), "ButtonSchuetzenKopieren")->isVisible());
    QVERIFY(control<QWidget>(m_fenster.get(), "KopierDirectory")->isVisible());
    QVERIFY(control<QWidget>(m_fenster.get(), "ButtonDirectory")->isVisible());
    QCOMPARE(m_fenster->nummerierung().automatischeNummerierung, automatisch);
    QCOMPARE(m_fenster->nummerierung().nummerierungNeunerSchritte, neuner);
    QCOMPARE(m_fenster->nummerierung().cursorAufLizenzNr, lizenz);
}

// A missing parameter row does not reset the window: it keeps what it last read.
void TstFestLeeren::fehlenderParameterBehaeltZustand()
{
    Database& db = m_db->db();
    // At first the version is off and the imports hidden.
    db.execute("DELETE FROM AllgEinstellungen");
    m_fenster->hide();
    m_fenster->show();
    QVERIFY(!m_fenster->opFsVersion());
    QVERIFY(!control<QWidget>(m_fenster.get(), "ButtonOPSchuetzenImportieren")->isVisible());

    // ParBox2 = 1 switches the version on. Nummer with ParBox1 0 and ParBox2 1 means not automatic
    // but in steps of nine.
    db.execute("INSERT INTO AllgEinstellungen (ParParameter, ParBox2) VALUES ('Stichoptionen ISSF', 1)");
    db.execute("INSERT INTO AllgEinstellungen (ParParameter, ParBox1, ParBox2) VALUES ('Schützen Nummer', 0, 1)");
    m_fenster->hide();
    m_fenster->show();
    QVERIFY(m_fenster->opFsVersion());

    // With the rows deleted again, the state from the second showing must survive: the version is
    // on, the imports are visible and the numbering is unchanged.
    db.execute("DELETE FROM AllgEinstellungen");
    m_fenster->hide();
    m_fenster->show();
    QVERIFY(m_fenster->opFsVersion());
    QVERIFY(control<QWidget>(m_fenster.get(), "ButtonFSResultateImportieren")->isVisible());
    QVERIFY(!m_fenster->nummerierung().automatischeNummerierung);
    QVERIFY(m_fenster->nummerierung().nummerierungNeunerSchritte);
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
}

void TstFestLeeren::sprache()
{
    // The entries are Latin-1 bytes. "\xe9" "er" is split because a hex escape takes every
    // following hex digit, so \xe9er would be read as one larger escape.
    schreibeDatei(QDir(m_db->ordner()).filePath("SPRACH_TABELLE.FRA"),
                  sprachDatei({{658, "Initialiser la f\xeate de tir"},
                               {659, "Effacer tout"},
                               {662, "Remettre \xe0 z\xe9ro"},
                               {664, "Effacer la marque"},
                               {666, "Recr\xe9" "er les tables"},
                               {667, "Vider le d\xe9" "compte"},
                               {670, "Transf\xe9rer"},
                               {679, "Tout effacer ?"},
                               {683, "Vider ?"}}));
    SprachTabelle sprache(m_db->ordner());
    sprache.LadeSprachTabelle(2);
    m_fenster->ZeigeFelderInSpracheAn(sprache);

    // Labels, buttons and the check box all take the French texts from the file.
    QCOMPARE(control<QLabel>(m_fenster.get(), "LabelAnlassInit")->text(), QStringLiteral("Initialiser la fête de tir"));
    QCOMPARE(control<QPushButton>(m_fenster.get(), "ButtonLoeschenKomplett")->text(), QStringLiteral("Effacer tout"));
    QCOMPARE(control<QPushButton>(m_fenster.get(), "ButtonResultateNullen")->text(), QStringLiteral("Remettre à zéro"));
    QCOMPARE(control<QCheckBox>(m_fenster.get(), "BoxTabellenNeu")->text(), QStringLiteral("Recréer les tables"));
    QCOMPARE(control<QPushButton>(m_fenster.get(), "ButtonSchuetzenKopieren")->text(), QStringLiteral("Transférer"));
    // An empty entry keeps the built-in text.
    QCOMPARE(control<QLabel>(m_fenster.get(), "LabelSchussabrInit")->text(),
             QStringLiteral("Schussabrechnung initialisieren"));

    // Only the questions are checked. The second comes from an entry the file does not hold, so it
    // keeps its built-in German text between the two French ones.
    klicke(m_fenster.get(), "ButtonLoeschenKomplett");
    klicke(m_fenster.get(), "ButtonLoeschenGrpSchuetzen");
    klicke(m_fenster.get(), "ButtonSchussabrLeeren");
    QCOMPARE(m_dialoge->fragen,
             (QStringList{"Tout effacer ?",
                          "Wollen Sie wirklich alle Gruppen und Schützen samt Resultaten löschen (die Vereine bleiben) ?",
                          "Vider ?"}));
}

// The main window reads FCONFIG.DAT from the working folder, and its third line names the folder
// holding sf.fdb and sdb.fdb.
void TstFestLeeren::dreiVerbindungen()
{
    // Through the program, with a database folder set on line 3 of FCONFIG.DAT.
    QTemporaryDir arbeitsOrdner;
    const QString festOrdner = QDir(arbeitsOrdner.path()).filePath("fest");
    QVERIFY(QDir().mkpath(festOrdner));
    DatabaseCreator::createEventDatabase(QDir(festOrdner).filePath("sf.fdb"));
    DatabaseCreator::createShotDatabase(QDir(festOrdner).filePath("sdb.fdb"));
    {
        Database sdb(QDir(festOrdner).filePath("sdb.fdb"));
        sdb.open();
        fuelleSchussDatenbank(sdb);
    }
    // Lines end in CRLF, and the third line is the "fest" folder.
    schreibeDatei(QDir(arbeitsOrdner.path()).filePath("FCONFIG.DAT"), "1\r\ni:\\\r\n" + festOrdner.toUtf8() + "\r\n");
    PlanwerkHauptfenster hauptfenster(arbeitsOrdner.path());
    QVERIFY(hauptfenster.FormCreate());
    auto* fenster = control<TFestLeeren>(&hauptfenster, "TFestLeeren");

    // The expected names join folder and file with the native separator, whereas QDir::filePath
    // always uses '/'.
    const QString trenner = QDir::separator();
    QCOMPARE(fenster->datenbank().databaseName(), festOrdner + trenner + "sf.fdb");
    // Attached at its first statement, when the window is first shown.
    QVERIFY(!fenster->datenbank().isOpen());
    // The clearing window uses a connection of its own, not the main window's.
    QVERIFY(&fenster->datenbank() != &hauptfenster.datenbank());
    // The import database is looked for in the working folder itself, not in the database folder.
    QCOMPARE(fenster->importDatenbank().databaseName(), QDir(arbeitsOrdner.path()).filePath("sf.fdb"));
    QCOMPARE(fenster->schussDatenbank().databaseName(), festOrdner + trenner + "sdb.fdb");

    // The reset reaches the shot database beside the event database that the lists read.
    fenster->show();
    QVERIFY(fenster->datenbank().isOpen());
    m_dialoge->antworten.enqueue(true);
    klicke(fenster, "ButtonSchussabrLeeren");
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    // After the reset through the real program, Passen is empty and AllgStatus is down to its one
    // row.
    QCOMPARE(anzahl(fenster->schussDatenbank(), "Passen"), 0);
    QCOMPARE(anzahl(fenster->schussDatenbank(), "AllgStatus"), 1);
    // The main window is closed while the temporary folder and its databases still exist.
    hauptfenster.close();
}

QTEST_MAIN(TstFestLeeren)
#include "tst_festleeren.moc"
