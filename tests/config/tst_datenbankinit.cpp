// The maintenance initialisation of the event database: its questions in
// order, what each answer drops and re-creates, the upgrade by ZusatzText, and
// the stops before damage, on real databases; and the hub's hidden button.
#include "DatenbankInit.h"
#include "PlanwerkHauptfenster.h"
#include "PlanwerkTestHilfen.h"
#include "SkriptDialoge.h"
#include "TestDatenbank.h"
#include "WartungTestHilfen.h"

#include "db/DatabaseCreator.h"

#include <QComboBox>
#include <QTemporaryDir>

namespace {

// The questions DatenbankInit asks, in the order it asks them. Tests compare the recorded
// questions against a prefix of this list, so position i here is also position i in Antworten: 0
// confirms, 1 views, 2 shooters and results, 3 MatrikelNr, 4 weapon types, 5 mandatory tables, 6
// stitch definitions, 7 wreath limits, 8 groups.
const QStringList alleFragen{
    "Wollen Sie wirklich Die Datenbank initialisieren ?",
    "Wollen Sie die Views neu kreieren (nötig sofern Schützen und Res. auch neu)?",
    "Wollen Sie Schützen und Resultate neu kreieren ?",
    "Wollen Sie die Schützen um MatrikelNr, etc. ergänzen ?",
    "Wollen Sie auch die Waffenarten initialisieren ?",
    "Wollen Sie auch die Pflichttabellen initialisieren ?",
    "Wollen Sie auch die Stichdefinitionen initialisieren ?",
    "Wollen Sie auch die Kranzlimiten initialisieren ?",
    "Wollen Sie die Gruppen, Gruppenschützen und Preise initialisieren ?",
};

// The fourteen view names in upper case, the form in which they appear as keys of schema() and in
// the error texts; db.exists is given the same names.
const QStringList alleViews{"STICH1",      "STICH2",      "STICH3",      "STICH4",         "STICH5",
                            "STANDBLATT",  "STANDBLATT1", "STANDBLATT2", "STANDBLATT3",    "STANDBLATT4",
                            "STANDBLATT5", "GRUPPENMITCHEF", "GRUPPENSCHUETZENDATEN", "GRUPPENSTANDBLATT"};

// Answers in the order of the questions; the ones not given are No.
using Antworten = QList<bool>;

} // namespace

// Each test starts from a new TestDatenbank filled by fuelleFest and a new SkriptDialoge that
// records every question and error text and answers from a queue.
class TstDatenbankInit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void neinAendertNichts_data();
    void neinAendertNichts();
    void nurViewsErstelltAlleViewsNeu();
    void teilWirdLeerNeuErstellt_data();
    void teilWirdLeerNeuErstellt();
    void ohnePassenEntstehenAlleFuenfTabellen();
    void tabellenOhneViewsBrechenVorDemLoeschenAb_data();
    void tabellenOhneViewsBrechenVorDemLoeschenAb();
    void fehlendeTabellenWerdenErstellt();
    void zusatzText_data();
    void zusatzText();
    void aenderungsTriggerNachUmbau();
    void namensSucheMitIndex();
    void anmeldungFuerAelteresFest();
    void hubKnopfInitialisiert();

private:
    // Queues the answers and then runs the initialisation, so every question it asks takes the
    // next queued answer.
    void initialisiere(const Antworten& antworten);

    // The tables and views of the delivered database.
    QMap<QString, QString> m_ausgeliefert;
    // Made new in init for every test, so no test sees another's dropped or rebuilt objects.
    std::unique_ptr<TestDatenbank> m_db;
    std::unique_ptr<SkriptDialoge> m_dialoge;
};

// Takes the reference schema from a database straight from TestDatenbank, before any fuelleFest.
// Tests that expect the initialisation to repair a database compare the result with this map.
void TstDatenbankInit::initTestCase()
{
    TestDatenbank frisch;
    m_ausgeliefert = schema(frisch.db());
}

// The database comes first and the dialogs second; cleanup releases them in the reverse order.
void TstDatenbankInit::init()
{
    m_db = std::make_unique<TestDatenbank>();
    fuelleFest(m_db->db());
    m_dialoge = std::make_unique<SkriptDialoge>();
}

void TstDatenbankInit::cleanup()
{
    m_dialoge.reset();
    m_db.reset();
}

// The answers must be queued before fuehreAus, because the run asks its questions while it
// executes and reads each answer as it asks.
void TstDatenbankInit::initialisiere(const Antworten& antworten)
{
    for (bool antwort : antworten)
        m_dialoge->antworten.enqueue(antwort);
    DatenbankInit::fuehreAus(m_db->db());
}

// Two ways of changing nothing. A No to the confirmation ends the run after 1 question. A Yes
// there with No to the rest runs through all 9 questions and still changes nothing.
void TstDatenbankInit::neinAendertNichts_data()
{
    QTest::addColumn<Antworten>("antworten");
    QTest::addColumn<int>("fragen");
    QTest::newRow("Nein zur ersten Frage") << Antworten{false} << 1;
    QTest::newRow("Nein zu allen weiteren") << Antworten{true} << alleFragen.size();
}

// Captures the schema and the rows of every fest table before the run. Both must be identical
// afterwards, and no error may have been shown.
void TstDatenbankInit::neinAendertNichts()
{
    QFETCH(Antworten, antworten);
    QFETCH(int, fragen);
    const auto schemaVorher = schema(m_db->db());
    QStringList inhaltVorher;
    for (const QString& tabelle : festTabellen())
        inhaltVorher += tabellenInhalt(m_db->db(), tabelle);

    initialisiere(antworten);

    QCOMPARE(m_dialoge->fragen, alleFragen.mid(0, fragen));
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    QCOMPARE(schema(m_db->db()), schemaVorher);
    QStringList inhaltNachher;
    for (const QString& tabelle : festTabellen())
        inhaltNachher += tabellenInhalt(m_db->db(), tabelle);
    QCOMPARE(inhaltNachher, inhaltVorher);
}

void TstDatenbankInit::nurViewsErstelltAlleViewsNeu()
{
    // A view of an older version, and one missing altogether.
    Database& db = m_db->db();
    // GruppenMitChef is replaced by a simpler definition and GruppenStandblatt disappears, so the
    // run has to both correct one view and create another.
    db.execute("DROP VIEW GruppenMitChef");
    db.execute("CREATE VIEW GruppenMitChef AS SELECT * FROM Gruppen");
    db.execute("DROP VIEW GruppenStandblatt");
    const auto anzahlVorher = anzahlen(db);

    // Yes to the confirmation and to the views only. Every later question gets No.
    initialisiere({true, true});

    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    QCOMPARE(m_dialoge->fragen, alleFragen);
    const auto jetzt = schema(db);
    for (const QString& view : alleViews) {
        QVERIFY2(jetzt.contains(view), qPrintable(view));
        // Each view must be restored to its delivered definition text, not merely exist under the
        // right name.
        QCOMPARE(jetzt.value(view), m_ausgeliefert.value(view));
    }
    // No object beyond the delivered ones may be left over.
    QCOMPARE(jetzt.keys(), m_ausgeliefert.keys());
    // Rebuilding the views touches no table rows.
    QCOMPARE(anzahlen(db), anzahlVorher);
    // The views work on the rows that stayed.
    QCOMPARE(anzahl(db, "GruppenMitChef"), 1);
    QCOMPARE(anzahl(db, "Standblatt"), 4);
}

// Each row says Yes at the position of one part's question and lists the tables that part empties.
// The shooter and group rows also say Yes to the views, because rebuilding those tables without
// the views stops with an error (see tabellenOhneViewsBrechenVorDemLoeschenAb). Antworten(n, true)
// answers Yes to all nine questions.
void TstDatenbankInit::teilWirdLeerNeuErstellt_data()
{
    QTest::addColumn<Antworten>("antworten");
    QTest::addColumn<QStringList>("neu");
    QTest::newRow("Schützen und Resultate")
        << Antworten{true, true, true}
        << QStringList{"SFSchuetzen", "Resultate", "EinzelSchuesse", "Passen", "StechSchuesse"};
    QTest::newRow("Waffenarten") << Antworten{true, false, false, false, true} << QStringList{"WaffenArten"};
    QTest::newRow("Pflichttabellen")
        << Antworten{true, false, false, false, false, true}
        << QStringList{"PflichtTabelleNamen", "PflichtTabellen", "PflichtTabellenEintraege"};
    QTest::newRow("Stichdefinitionen") << Antworten{true, false, false, false, false, false, true}
                                       << QStringList{"StichDefinitionen"};
    QTest::newRow("Kranzlimiten") << Antworten{true, false, false, false, false, false, false, true}
                                  << QStringList{"KranzLimiten"};
    QTest::newRow("Gruppen") << Antworten{true, true, false, false, false, false, false, false, true}
                             << QStringList{"GruppenPreise", "Gruppen", "GruppenSchuetzen"};
    QTest::newRow("alles") << Antworten(alleFragen.size(), true)
                           << QStringList{"SFSchuetzen",         "Resultate",       "EinzelSchuesse",
                                          "Passen",              "StechSchuesse",   "WaffenArten",
                                          "PflichtTabelleNamen", "PflichtTabellen", "PflichtTabellenEintraege",
                                          "StichDefinitionen",   "KranzLimiten",    "GruppenPreise",
                                          "Gruppen",             "GruppenSchuetzen"};
}

// The expected counts are the counts before the run, with only the listed tables set to 0.
// Everything else must keep its rows. The schema must equal the delivered one, and each of the
// three indexes must exist exactly once.
void TstDatenbankInit::teilWirdLeerNeuErstellt()
{
    QFETCH(Antworten, antworten);
    QFETCH(QStringList, neu);
    Database& db = m_db->db();
    auto erwartet = anzahlen(db);
    for (const QString& tabelle : neu)
        erwartet[tabelle] = 0;

    initialisiere(antworten);

    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    QCOMPARE(m_dialoge->fragen, alleFragen);
    QCOMPARE(anzahlen(db), erwartet);
    QCOMPARE(schema(db), m_ausgeliefert);
    for (const char* index : {"IDX_LIZENZ", "IDX_VEREINID", "IDX_IDWISION"})
        QCOMPARE(m_db->wert(QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = '%1'")
                                .arg(QLatin1String(index)))
                     .toInt(),
                 1);
}

// LIKE '%ANZ%' works on the upper-case names Firebird stores. Six user triggers exist at the
// start. Dropping Gruppen_Anzeigetafel leaves five, and the rebuild of shooters and results with
// views must bring the count back to six.
void TstDatenbankInit::aenderungsTriggerNachUmbau()
{
    // A festival from before the results server, and tables rebuilt: every
    // table the pages show posts its changes again.
    const QString anzahl = QStringLiteral("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$SYSTEM_FLAG = 0 AND "
                                          "RDB$TRIGGER_NAME LIKE '%ANZ%'");
    QCOMPARE(m_db->wert(anzahl).toInt(), 6);
    m_db->db().execute(QStringLiteral("DROP TRIGGER Gruppen_Anzeigetafel"));
    initialisiere({true, true, true});
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    QCOMPARE(m_db->wert(anzahl).toInt(), 6);
}

// The query lists every IDX_NAME index with its number of segments, sorted by name and joined with
// spaces. The upper- and lower-case indexes show 0 because expression indexes have no rows in
// RDB$INDEX_SEGMENTS.
void TstDatenbankInit::namensSucheMitIndex()
{
    // A festival from before the name indexes of the list (the name index
    // without the number, none descending, none on the name in upper or lower
    // case) gets them with the initialisation, whatever parts are rebuilt: the
    // list's pages and searches then read through them, not the whole list.
    const QString indizes = QStringLiteral(
        "SELECT LIST(TRIM(i.RDB$INDEX_NAME) || ':' || (SELECT COUNT(*) FROM RDB$INDEX_SEGMENTS s "
        "WHERE s.RDB$INDEX_NAME = i.RDB$INDEX_NAME), ' ') FROM (SELECT RDB$INDEX_NAME FROM RDB$INDICES "
        "WHERE RDB$INDEX_NAME STARTING WITH 'IDX_NAME' ORDER BY RDB$INDEX_NAME) i");
    const QString alle = QStringLiteral("IDX_NAME:4 IDX_NAME_AB:4 IDX_NAME_GROSS:0 IDX_NAME_KLEIN:0");
    QCOMPARE(m_db->wert(indizes).toString(), alle);
    // Removes all four indexes and recreates idx_name on only three columns, which gives the
    // single entry IDX_NAME:3.
    for (const char* anweisung : {"DROP INDEX idx_name_gross", "DROP INDEX idx_name_klein", "DROP INDEX idx_name_ab",
                                  "DROP INDEX idx_name", "CREATE INDEX idx_name ON SFSchuetzen (Name, Vorname, Jahrgang)"})
        m_db->db().execute(QLatin1String(anweisung));
    QCOMPARE(m_db->wert(indizes).toString(), QStringLiteral("IDX_NAME:3"));
    // A run with only the confirmation answered Yes must already restore all four indexes.
    initialisiere({true});
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    QCOMPARE(m_db->wert(indizes).toString(), alle);
    // Rebuilds the shooters without the views, the combination
    // tabellenOhneViewsBrechenVorDemLoeschenAb expects to stop. No error check follows, and the
    // indexes must be complete afterwards.
    initialisiere({true, false, true});
    QCOMPARE(m_db->wert(indizes).toString(), alle);
}

void TstDatenbankInit::anmeldungFuerAelteresFest()
{
    // A festival from before the clubs' online registration gets its tables
    // and the view of the relays with the initialisation, whatever parts are rebuilt.
    Database& db = m_db->db();
    // Removes the relay view and nine registration and portal tables. The first comparison proves
    // the database really differs from the delivered one.
    db.execute(QStringLiteral("DROP VIEW Rangeurliste"));
    for (const char* tabelle : {"AbloeseBuchungen", "Schiesszeiten", "AnmeldeJournal", "AnmeldeGruppenSchuetzen",
                                "AnmeldeGruppen", "AnmeldeStiche", "AnmeldeSchuetzen", "PortalEinstellungen",
                                "PortalZugaenge"})
        db.execute(QStringLiteral("DROP TABLE %1").arg(QLatin1String(tabelle)));
    QVERIFY(schema(db) != m_ausgeliefert);
    // With every part answered No, the run still recreates the missing tables and the view.
    initialisiere({true});
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    QCOMPARE(schema(db), m_ausgeliefert);
    // Rebuilding the shooters drops the view that reads them, and makes it again.
    initialisiere({true, true, true});
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    QCOMPARE(schema(db), m_ausgeliefert);
}

// StechSchuesse is dropped before Passen. The rebuild must then create all five tables of the
// shooter part empty and recreate every view over them.
void TstDatenbankInit::ohnePassenEntstehenAlleFuenfTabellen()
{
    // A database of a version before passes and shoot-off shots.
    Database& db = m_db->db();
    db.execute("DROP TABLE StechSchuesse");
    db.execute("DROP TABLE Passen");

    initialisiere({true, true, true});

    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    for (const char* tabelle : {"SFSchuetzen", "Resultate", "EinzelSchuesse", "Passen", "StechSchuesse"}) {
        QVERIFY2(db.exists(QLatin1String(tabelle)), tabelle);
        QCOMPARE(anzahl(db, QLatin1String(tabelle)), 0);
    }
    for (const QString& view : alleViews)
        QVERIFY2(db.exists(view), qPrintable(view));
}

// The table and view names are upper case, as they appear in the error text "TABLE (View VIEW)".
// Groups need only the ninth answer Yes.
void TstDatenbankInit::tabellenOhneViewsBrechenVorDemLoeschenAb_data()
{
    QTest::addColumn<Antworten>("antworten");
    QTest::addColumn<QString>("tabelle");
    QTest::addColumn<QString>("view");
    QTest::newRow("Schützen ohne Views") << Antworten{true, false, true} << "RESULTATE"
                                         << "STICH1";
    QTest::newRow("Gruppen ohne Views") << Antworten{true, false, false, false, false, false, false, false, true}
                                        << "GRUPPEN"
                                        << "GRUPPENMITCHEF";
}

// Exactly one error text is expected, naming the table and the view that stopped the run.
void TstDatenbankInit::tabellenOhneViewsBrechenVorDemLoeschenAb()
{
    QFETCH(Antworten, antworten);
    QFETCH(QString, tabelle);
    QFETCH(QString, view);
    Database& db = m_db->db();
    const auto schemaVorher = schema(db);
    const auto anzahlVorher = anzahlen(db);

    initialisiere(antworten);

    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    QVERIFY(m_dialoge->fehlerTexte.first().contains(QStringLiteral("%1 (View %2)").arg(tabelle, view)));
    // The sequence ends there: no later question, nothing dropped.
    QCOMPARE(m_dialoge->fragen, alleFragen.mid(0, antworten.size()));
    // The schema and all row counts are unchanged, so nothing was dropped before the stop.
    QCOMPARE(schema(db), schemaVorher);
    QCOMPARE(anzahlen(db), anzahlVorher);
}

// All nine answers are Yes. The run must create the six missing tables, restore the delivered
// schema, and leave the 3 clubs from fuelleFest alone, since SFVereine is not among the rebuilt
// tables.
void TstDatenbankInit::fehlendeTabellenWerdenErstellt()
{
    // Tables the sequence has always dropped without a test.
    Database& db = m_db->db();
    // The views over the groups go first, before the group tables they read are dropped.
    for (const char* view : {"GruppenMitChef", "GruppenStandblatt", "GruppenSchuetzenDaten"})
        db.execute(QStringLiteral("DROP VIEW %1").arg(QLatin1String(view)));
    // The shooters' change signal reads the group members; the initialisation makes it again.
    db.execute(QStringLiteral("DROP TRIGGER SFSchuetzen_Anzeigetafel"));
    for (const char* tabelle : {"EinzelSchuesse", "WaffenArten", "StichDefinitionen", "KranzLimiten", "Gruppen",
                                "GruppenSchuetzen"})
        db.execute(QStringLiteral("DROP TABLE %1").arg(QLatin1String(tabelle)));

    initialisiere(Antworten(alleFragen.size(), true));

    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    QCOMPARE(m_dialoge->fragen, alleFragen);
    QCOMPARE(schema(db), m_ausgeliefert);
    QCOMPARE(anzahl(db, "SFVereine"), 3);
}

// The fourth answer asks for the shooter extension in all three rows. The first row has the column
// removed, and the views are answered Yes so they come back. The second row already has the column
// and recreates no views. The third rebuilds the shooters and results and extends them right
// after.
void TstDatenbankInit::zusatzText_data()
{
    QTest::addColumn<bool>("alteTabelle");
    QTest::addColumn<Antworten>("antworten");
    QTest::newRow("alte Resultate-Tabelle") << true << Antworten{true, true, false, true};
    QTest::newRow("Spalte schon da") << false << Antworten{true, false, false, true};
    QTest::newRow("eben neu erstellt") << false << Antworten{true, true, true, true};
}

void TstDatenbankInit::zusatzText()
{
    QFETCH(bool, alteTabelle);
    QFETCH(Antworten, antworten);
    Database& db = m_db->db();
    if (alteTabelle) {
        // Every view over Resultate is dropped first, as Firebird refuses to drop a column that a
        // view still uses.
        for (const QString& view : {"GruppenMitChef", "GruppenStandblatt", "GruppenSchuetzenDaten", "Standblatt",
                                    "Standblatt1", "Standblatt2", "Standblatt3", "Standblatt4", "Standblatt5",
                                    "Stich1", "Stich2", "Stich3", "Stich4", "Stich5"})
            db.execute("DROP VIEW " + view);
        db.execute("ALTER TABLE Resultate DROP ZusatzText");
    }
    const int resultate = anzahl(db, "Resultate");

    initialisiere(antworten);

    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    QCOMPARE(m_dialoge->fragen, alleFragen);
    // After any of the three runs, RESULTATE has exactly one ZUSATZTEXT column, so the extension
    // adds it only when it is absent.
    QCOMPARE(m_db->wert("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'RESULTATE' "
                        "AND RDB$FIELD_NAME = 'ZUSATZTEXT'")
                 .toInt(),
             1);
    // Answer 2 is the shooter and results rebuild. A Yes empties Resultate; otherwise the rows
    // counted before must remain.
    QCOMPARE(anzahl(db, "Resultate"), antworten.at(2) ? 0 : resultate);
    for (const QString& view : alleViews)
        QVERIFY2(db.exists(view), qPrintable(view));
}

// Builds a real event database file in a temporary folder and runs the initialisation through the
// main window's hub.
void TstDatenbankInit::hubKnopfInitialisiert()
{
    // Through the program, with every other window connected to the same file.
    QTemporaryDir ordner;
    const QString datei = QDir(ordner.path()).filePath("sf.fdb");
    DatabaseCreator::createEventDatabase(datei);
    {
        Database db(datei);
        db.open();
        fuelleFest(db);
    }
    PlanwerkHauptfenster hauptfenster(ordner.path());
    QVERIFY(hauptfenster.FormCreate());
    hauptfenster.show();
    auto* hub = control<QWidget>(&hauptfenster, "TFestDefinitionen");
    hub->show();
    // F7 on the Distanz box is the key the test uses before it can click ButtonInit.
    QTest::keyClick(control<QComboBox>(hub, "Distanz"), Qt::Key_F7);
    // One Yes for each of the nine questions, queued before the click that starts the run.
    for (int i = 0; i < alleFragen.size(); ++i)
        m_dialoge->antworten.enqueue(true);
    klicke(hub, "ButtonInit");

    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    QCOMPARE(m_dialoge->fragen, alleFragen);
    Database& db = hauptfenster.datenbank();
    // The shooters and stitch definitions are emptied by the run, while the 3 clubs from
    // fuelleFest remain.
    QCOMPARE(anzahl(db, "SFSchuetzen"), 0);
    QCOMPARE(anzahl(db, "StichDefinitionen"), 0);
    QCOMPARE(anzahl(db, "SFVereine"), 3);
    for (const QString& view : alleViews)
        QVERIFY2(db.exists(view), qPrintable(view));
    hauptfenster.close();
}

QTEST_MAIN(TstDatenbankInit)
#include "tst_datenbankinit.moc"
