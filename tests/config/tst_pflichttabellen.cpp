// The three windows of the mandatory-result tables, as the configuration
// program creates and links them, on a real event database: table names,
// rules per club category with their normalised values, participant bands,
// and the rows read back as the club results read them.
#include "PlanwerkHauptfenster.h"
#include "PlanwerkTestHilfen.h"
#include "SkriptDialoge.h"
#include "TestDatenbank.h"

#include "db/SqlLiteral.h"

#include <QComboBox>
#include <QLabel>
#include <QTableView>
#include <QtTest>

// Qt Test fixture that drives one main window over one database for the whole run; init() empties
// the three rule tables and resets their windows before each test, so tests only see rows they
// insert or save through the masks.
class TstPflichtTabellen : public QObject
{
    Q_OBJECT

private slots:
    // Builds the database and the main window once per run; the local SkriptDialoge exists only
    // while the window is built and FormCreate runs, and each test gets its own instance from
    // init().
    void initTestCase();
    // Destroys the main window explicitly at the end of the run, while the database in m_tdb still
    // exists.
    void cleanupTestCase();
    // Each test starts with empty tables, a fresh SkriptDialoge whose recorded questions, errors
    // and queued answers are empty, and all three windows hidden and cleared, so that no mask or
    // grid state carries over from the previous test.
    void init();
    // Dropping the dialogs after each test also discards answers that were queued but never asked
    // for, as in the "nicht gespeichert" rows.
    void cleanup();

    void nameSpeichernUndAendern();
    void leererNameWirdAbgewiesen();
    void nameErscheintImStichEditor();
    void nameLoeschen_data();
    void nameLoeschen();
    void kategorienKnopfZeigtKategorien();
    void kategorieNormiert_data();
    void kategorieNormiert();
    void kategoriePruefung_data();
    void kategoriePruefung();
    void kategorieLoeschen_data();
    void kategorieLoeschen();
    void kategorieClear();
    void eintraegeKnopfZeigtBaender();
    void baenderWieDieVereinsrechnungLiest();
    void bandPruefung_data();
    void bandPruefung();
    void bandLoeschen_data();
    void bandLoeschen();
    void bandClear();

private:
    // Looks up one of the program's windows by object name under the main window.
    QWidget* fenster(const char* name) { return control<QWidget>(m_planwerk.get(), name); }
    // Window 1 with a saved name, window 2 shown for it.
    QWidget* kategorienVon(const QString& tabelle);
    // Window 3 shown for the table and category, through window 2.
    QWidget* baenderVon(const QString& tabelle, const QString& kategorie);
    // Types the four visible fields of window 2 in the order Kategorie, MinPflichtRes,
    // EinResProWeitereA, ProzNichtPflicht, then saves; a short list leaves the remaining fields
    // empty because QStringList::value returns an empty string past the end.
    void speichereKategorie(const QStringList& werte);
    // Types the visible fields of window 3 and saves; the hidden TeilnehmerD fields keep whatever
    // they hold.
    void speichereBand(const QString& von, const QString& bis, const QString& anzahl);
    // Rows come back as maps keyed by upper-case column names, which is why every lookup below
    // uses upper case.
    QList<QVariantMap> abfrage(const QString& sql) { return zeilen(m_tdb->db(), sql); }
    // Reads the single value of a one-value query as an integer, e.g. a COUNT(*).
    int anzahl(const QString& sql) { return m_tdb->wert(sql).toInt(); }

    // Lives for the whole run; init() empties its three rule tables before each test.
    std::unique_ptr<TestDatenbank> m_tdb;
    // Recreated for each test, so its lists reflect only that test's dialogs.
    std::unique_ptr<SkriptDialoge> m_dialoge;
    // Shared by all tests; its three rule windows are reset in init().
    std::unique_ptr<PlanwerkHauptfenster> m_planwerk;
};

void TstPflichtTabellen::initTestCase()
{
    m_tdb = std::make_unique<TestDatenbank>();
    const SkriptDialoge stumm;
    // The working folder holds the database: the program opens it like any festival.
    m_planwerk = std::make_unique<PlanwerkHauptfenster>(m_tdb->ordner());
    QVERIFY(m_planwerk->FormCreate());
    m_planwerk->show();
}

void TstPflichtTabellen::cleanupTestCase()
{
    m_planwerk.reset();
}

void TstPflichtTabellen::init()
{
    m_dialoge = std::make_unique<SkriptDialoge>();
    for (const char* tabelle : {"PflichtTabelleNamen", "PflichtTabellen", "PflichtTabellenEintraege"})
        m_tdb->db().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabelle)));
    for (const char* name : {"TFestPflichtTabName", "TFestPflichtTab", "TFestPflichtTabEintrag"}) {
        fenster(name)->hide();
        klicke(fenster(name), "ButtonClear");
    }
}

void TstPflichtTabellen::cleanup()
{
    m_dialoge.reset();
}

// Returns window 2 even when it did not open, so callers that expect a rejection check its
// visibility themselves.
QWidget* TstPflichtTabellen::kategorienVon(const QString& tabelle)
{
    QWidget* namen = fenster("TFestPflichtTabName");
    namen->show();
    setzeWert(namen, "TabelleName", tabelle);
    klicke(namen, "ButtonSpeichern");
    klicke(namen, "ButtonKategorien");
    return fenster("TFestPflichtTab");
}

// Only the category is typed here; the other fields of window 2 keep the defaults that ButtonClear
// set in init(), so the check made by ButtonEintraege passes without saving a category first.
QWidget* TstPflichtTabellen::baenderVon(const QString& tabelle, const QString& kategorie)
{
    QWidget* kategorien = kategorienVon(tabelle);
    setzeWert(kategorien, "Kategorie", kategorie);
    klicke(kategorien, "ButtonEintraege");
    return fenster("TFestPflichtTabEintrag");
}

void TstPflichtTabellen::speichereKategorie(const QStringList& werte)
{
    QWidget* kategorien = fenster("TFestPflichtTab");
    const char* felder[] = {"Kategorie", "MinPflichtRes", "EinResProWeitereA", "ProzNichtPflicht"};
    for (int i = 0; i < 4; ++i)
        setzeWert(kategorien, felder[i], werte.value(i));
    klicke(kategorien, "ButtonSpeichern");
}

void TstPflichtTabellen::speichereBand(const QString& von, const QString& bis, const QString& anzahl)
{
    QWidget* baender = fenster("TFestPflichtTabEintrag");
    setzeWert(baender, "TeilnehmerAVon", von);
    setzeWert(baender, "TeilnehmerABis", bis);
    setzeWert(baender, "AnzahlPflichtRes", anzahl);
    klicke(baender, "ButtonSpeichern");
}

// Covers storing a name with an apostrophe, replacing the description before saving, clearing the
// mask and reloading the row by double-click.
void TstPflichtTabellen::nameSpeichernUndAendern()
{
    QWidget* namen = fenster("TFestPflichtTabName");
    namen->show();
    QVERIFY(control<QLabel>(namen, "LabelHinweis")->text().startsWith(
        QStringLiteral("Diverse Standardtabellen sind fix programmiert, d.h. hier nicht sichtbar.")));
    // The apostrophe checks that the name reaches the database and comes back unchanged.
    setzeWert(namen, "TabelleName", QStringLiteral("Verband's 300m"));
    setzeWert(namen, "Beschreibung", QStringLiteral("Regeln 2024\nab 6 Teilnehmern"));
    QTest::keyClick(control<QWidget>(namen, "Beschreibung"), Qt::Key_F5);
    setzeWert(namen, "Beschreibung", QStringLiteral("Regeln 2025"));
    // Only the description present at the moment of saving is stored, as the comparison with
    // "Regeln 2025" shows.
    klicke(namen, "ButtonSpeichern");
    const QList<QVariantMap> gespeichert = abfrage(QStringLiteral("SELECT * FROM PflichtTabelleNamen ORDER BY TabelleName ;"));
    QCOMPARE(gespeichert.size(), 1);
    QCOMPARE(gespeichert.first().value("TABELLENAME").toString(), QStringLiteral("Verband's 300m"));
    QCOMPARE(gespeichert.first().value("BESCHREIBUNG").toString(), QStringLiteral("Regeln 2025"));
    klicke(namen, "ButtonClear");
    QCOMPARE(wertVon(namen, "Beschreibung").toString(), QString());
    // Double-clicking the row in window 1's grid loads the stored description back into the
    // cleared mask.
    QVERIFY(doppelklickeZeile(namen, QStringLiteral("Verband's 300m")));
    QCOMPARE(wertVon(namen, "Beschreibung").toString(), QStringLiteral("Regeln 2025"));
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
}

// A name of spaces counts as empty: both the save and the categories button reject it, each with
// one identical message, nothing is stored and window 2 stays hidden.
void TstPflichtTabellen::leererNameWirdAbgewiesen()
{
    QWidget* namen = fenster("TFestPflichtTabName");
    namen->show();
    setzeWert(namen, "TabelleName", QStringLiteral("  "));
    klicke(namen, "ButtonSpeichern");
    klicke(namen, "ButtonKategorien");
    QCOMPARE(m_dialoge->fehlerTexte, QStringList(2, QStringLiteral("Der Tabellenname darf nicht leer sein")));
    QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM PflichtTabelleNamen")), 0);
    QVERIFY(!fenster("TFestPflichtTab")->isVisible());
}

// Saving table names through window 1 makes them available in the PflichtTabelle list of the
// stitch editor.
void TstPflichtTabellen::nameErscheintImStichEditor()
{
    kategorienVon(QStringLiteral("SSV 300m 2011"));
    kategorienVon(QStringLiteral("Eigene Regel"));
    QWidget* stiche = fenster("TFestStiche");
    stiche->show();
    auto* liste = control<QComboBox>(stiche, "PflichtTabelle");
    // A standard table redefined under its own name appears once.
    QCOMPARE(liste->findText(QStringLiteral("SSV 300m 2011")), 1);
    // A newly stored name that is not a standard table is appended at the end of the list.
    QCOMPARE(liste->itemText(liste->count() - 1), QStringLiteral("Eigene Regel"));
    stiche->hide();
}

// Six rows are inserted: a name, one category and one band for each of "Verband" and "Andere".
// Deleting "Verband" removes its three rows, leaving 3; answering no leaves all 6; a name that is
// not stored asks nothing and deletes nothing.
void TstPflichtTabellen::nameLoeschen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("antwort");
    QTest::addColumn<int>("fragen");
    QTest::addColumn<int>("zeilenDanach");
    QTest::newRow("Ja") << "Verband" << true << 1 << 3;
    QTest::newRow("Nein") << "Verband" << false << 1 << 6;
    QTest::newRow("nicht gespeichert") << "Unbekannt" << true << 0 << 6;
}

void TstPflichtTabellen::nameLoeschen()
{
    QFETCH(QString, name);
    QFETCH(bool, antwort);
    QFETCH(int, fragen);
    QFETCH(int, zeilenDanach);
    for (const char* tabelle : {"Verband", "Andere"}) {
        const QString t = QLatin1String(tabelle);
        // The names are fixed literals without quotes, so building the SQL with arg() is enough
        // here.
        m_tdb->db().execute(QStringLiteral("INSERT INTO PflichtTabelleNamen (TabelleName) VALUES ('%1')").arg(t));
        m_tdb->db().execute(QStringLiteral("INSERT INTO PflichtTabellen (TabelleName, Kategorie) VALUES ('%1', 2)").arg(t));
        m_tdb->db().execute(QStringLiteral("INSERT INTO PflichtTabellenEintraege (TabelleName, Kategorie, TeilnehmerAVon, "
                                           "TeilnehmerABis, AnzahlPflichtRes) VALUES ('%1', 2, 1, 10, 5)")
                                .arg(t));
    }
    QWidget* namen = fenster("TFestPflichtTabName");
    namen->show();
    setzeWert(namen, "TabelleName", name);
    // The answer is queued even when no question is expected; cleanup() discards it unused.
    m_dialoge->antworten.enqueue(antwort);
    klicke(namen, "ButtonLoeschen");
    QCOMPARE(m_dialoge->fragen.size(), fragen);
    if (fragen > 0)
        QCOMPARE(m_dialoge->fragen.first(), QStringLiteral("Wollen Sie die Pflicht-Tabelle wirklich löschen ?"));
    // RDB$DATABASE is the single-row system table of Firebird, so this query returns the total row
    // count of all three tables as one value.
    QCOMPARE(anzahl(QStringLiteral("SELECT (SELECT COUNT(*) FROM PflichtTabelleNamen) + (SELECT COUNT(*) FROM "
                                   "PflichtTabellen) + (SELECT COUNT(*) FROM PflichtTabellenEintraege) FROM RDB$DATABASE")),
             zeilenDanach);
    // Another table keeps its name, categories and bands.
    QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM PflichtTabellenEintraege WHERE TabelleName = 'Andere'")), 1);
}

// The "Andere" category is inserted directly without a name row; kategorienVon("Andere") saves the
// name later and the window then shows that existing category.
void TstPflichtTabellen::kategorienKnopfZeigtKategorien()
{
    m_tdb->db().execute(QStringLiteral("INSERT INTO PflichtTabellen (TabelleName, Kategorie, MinPflichtRes) "
                                       "VALUES ('Andere', 4, 9)"));
    QWidget* kategorien = kategorienVon(QStringLiteral("Verband"));
    QVERIFY(kategorien->isVisible());
    QCOMPARE(wertVon(kategorien, "TabelleName").toString(), QStringLiteral("Verband"));
    // The table name in window 2 comes from window 1 and cannot be edited there.
    QVERIFY(control<QLineEdit>(kategorien, "TabelleName")->isReadOnly());
    QVERIFY(!control<QWidget>(kategorien, "EinResProWeitereD")->isVisible());
    // Categories 3 and then 1 are saved, yet the grid lists category 1 first, so the grid is
    // ordered by category and not by the order of saving.
    speichereKategorie({"3", "6", "5", "1.0"});
    speichereKategorie({"1", "8", "4", "2"});
    // Only the categories of this table, in order; name and hidden count not in the list.
    QCOMPARE(gridZeilen(kategorien), 2);
    auto* grid = control<QTableView>(kategorien, "DBGridSF");
    QVERIFY(grid->isColumnHidden(gridSpalte(kategorien, "TabelleName")));
    QVERIFY(grid->isColumnHidden(gridSpalte(kategorien, "EinResProWeitereD")));
    QVERIFY(!grid->isColumnHidden(gridSpalte(kategorien, "MinPflichtRes")));
    QCOMPARE(grid->model()->index(0, gridSpalte(kategorien, "Kategorie")).data().toInt(), 1);
    // Another table name from window 1 refreshes the open window.
    kategorienVon(QStringLiteral("Andere"));
    QCOMPARE(wertVon(kategorien, "TabelleName").toString(), QStringLiteral("Andere"));
    QCOMPARE(gridZeilen(kategorien), 1);
    QVERIFY(doppelklickeZeileMit(kategorien, {{"Kategorie", "4"}}));
    QCOMPARE(wertVon(kategorien, "MinPflichtRes").toString(), QStringLiteral("9"));
}

void TstPflichtTabellen::kategorieNormiert_data()
{
    QTest::addColumn<QStringList>("getippt");
    QTest::addColumn<int>("kategorie");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("proWeitere");
    QTest::addColumn<double>("anteil");
    QTest::addColumn<QString>("prozentFeld");
    QTest::newRow("normal") << QStringList{"2", "12", "5", "1"} << 2 << 12 << 5 << 0.01 << "1.0";
    QTest::newRow("25 wird 19") << QStringList{"25", "6", "5", "1.0"} << 19 << 6 << 5 << 0.01 << "1.0";
    QTest::newRow("19 bleibt") << QStringList{"19", "6", "5", "1.0"} << 19 << 6 << 5 << 0.01 << "1.0";
    QTest::newRow("20 wird 19") << QStringList{"20", "6", "5", "1.0"} << 19 << 6 << 5 << 0.01 << "1.0";
    QTest::newRow("0 bleibt") << QStringList{"0", "6", "5", "1.0"} << 0 << 6 << 5 << 0.01 << "1.0";
    QTest::newRow("-1 wird 0") << QStringList{"-1", "6", "5", "1.0"} << 0 << 6 << 5 << 0.01 << "1.0";
    QTest::newRow("-3 wird 0") << QStringList{"-3", "6", "5", "1.0"} << 0 << 6 << 5 << 0.01 << "1.0";
    QTest::newRow("abc wird 0") << QStringList{"abc", "6", "5", "1.0"} << 0 << 6 << 5 << 0.01 << "1.0";
    QTest::newRow("Komma wird 0.0") << QStringList{"1", "6", "5", "2,5"} << 1 << 6 << 5 << 0.0 << "0.0";
    QTest::newRow("Punkt") << QStringList{"1", "6", "5", "2.5"} << 1 << 6 << 5 << 0.025 << "2.5";
    QTest::newRow("Zahlen aus Text werden 1") << QStringList{"1", "sechs", "1.5", "x"} << 1 << 1 << 1 << 0.0 << "0.0";
}

void TstPflichtTabellen::kategorieNormiert()
{
    QFETCH(QStringList, getippt);
    QFETCH(int, kategorie);
    QFETCH(int, minimum);
    QFETCH(int, proWeitere);
    QFETCH(double, anteil);
    QFETCH(QString, prozentFeld);
    QWidget* kategorien = kategorienVon(QStringLiteral("Verband"));
    // The hidden field is filled with text to show that its content never reaches the database;
    // the last comparison expects 0.
    setzeWert(kategorien, "EinResProWeitereD", QStringLiteral("viele"));
    speichereKategorie(getippt);
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    // The mask shows what was stored.
    QCOMPARE(wertVon(kategorien, "Kategorie").toString(), QString::number(kategorie));
    QCOMPARE(wertVon(kategorien, "ProzNichtPflicht").toString(), prozentFeld);
    // As the club results read a defined table's category.
    const QList<QVariantMap> regel = abfrage(
        QStringLiteral("SELECT * FROM PflichtTabellen WHERE TabelleName = 'Verband' AND Kategorie = %1 ;").arg(kategorie));
    QCOMPARE(regel.size(), 1);
    QCOMPARE(regel.first().value("MINPFLICHTRES").toInt(), minimum);
    QCOMPARE(regel.first().value("EINRESPROWEITEREA").toInt(), proWeitere);
    // QCOMPARE on doubles compares with a tolerance, so 2.5 / 100 matches 0.025.
    QCOMPARE(regel.first().value("PROZNICHTPFLICHT").toDouble() / 100, anteil);
    QCOMPARE(regel.first().value("EINRESPROWEITERED").toInt(), 0);
}

// A category of spaces counts as empty and has its own message; the three value fields share one
// message. Focus goes to the empty field each time.
void TstPflichtTabellen::kategoriePruefung_data()
{
    QTest::addColumn<QStringList>("getippt");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("fokus");
    const QString leer =
        QStringLiteral("Min. Pflichtres., Weiteres Pflichtres. und Prozent Nichtpflichtige dürfen nicht leer sein");
    QTest::newRow("Kategorie leer") << QStringList{" ", "6", "5", "1"}
                                    << "Der Tabellenname und Kategorie dürfen nicht leer sein" << "Kategorie";
    QTest::newRow("Minimum leer") << QStringList{"1", "", "5", "1"} << leer << "MinPflichtRes";
    QTest::newRow("pro weitere leer") << QStringList{"1", "6", "", "1"} << leer << "EinResProWeitereA";
    QTest::newRow("Prozent leer") << QStringList{"1", "6", "5", ""} << leer << "ProzNichtPflicht";
}

void TstPflichtTabellen::kategoriePruefung()
{
    QFETCH(QStringList, getippt);
    QFETCH(QString, meldung);
    QFETCH(QString, fokus);
    QWidget* kategorien = kategorienVon(QStringLiteral("Verband"));
    speichereKategorie(getippt);
    klicke(kategorien, "ButtonEintraege");
    // The save button and the bands button run the same check, so one rejected input produces the
    // same message twice.
    QCOMPARE(m_dialoge->fehlerTexte, QStringList(2, meldung));
    QCOMPARE(kategorien->focusWidget(), control<QWidget>(kategorien, qPrintable(fokus)));
    QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM PflichtTabellen")), 0);
    QVERIFY(!fenster("TFestPflichtTabEintrag")->isVisible());
}

// The setup stores categories 1 and 3, with two bands for category 3 and one for category 1.
// Deleting 3 leaves 1 category and 1 band; answering no leaves 2 and 3. "drei" reads as category
// 0, which is not stored, so no question is asked, and the same goes for 7.
void TstPflichtTabellen::kategorieLoeschen_data()
{
    QTest::addColumn<QString>("kategorie");
    QTest::addColumn<bool>("antwort");
    QTest::addColumn<QString>("frage");
    QTest::addColumn<int>("kategorienDanach");
    QTest::addColumn<int>("baenderDanach");
    QTest::newRow("Ja") << "3" << true << "Wollen Sie die Tabelle 3 wirklich löschen ?" << 1 << 1;
    QTest::newRow("Nein") << "3" << false << "Wollen Sie die Tabelle 3 wirklich löschen ?" << 2 << 3;
    QTest::newRow("Text wird 0") << "drei" << true << "" << 2 << 3;
    QTest::newRow("nicht gespeichert") << "7" << true << "" << 2 << 3;
}

void TstPflichtTabellen::kategorieLoeschen()
{
    QFETCH(QString, kategorie);
    QFETCH(bool, antwort);
    QFETCH(QString, frage);
    QFETCH(int, kategorienDanach);
    QFETCH(int, baenderDanach);
    for (int k : {1, 3})
        m_tdb->db().execute(QStringLiteral("INSERT INTO PflichtTabellen (TabelleName, Kategorie) VALUES ('Verband', %1)").arg(k));
    // Each string supplies Kategorie, TeilnehmerAVon and TeilnehmerABis in that order, e.g. "3,
    // 11, 20" is the band of 11 to 20 participants in category 3.
    for (const char* band : {"3, 1, 10", "3, 11, 20", "1, 1, 10"})
        m_tdb->db().execute(QStringLiteral("INSERT INTO PflichtTabellenEintraege (TabelleName, Kategorie, TeilnehmerAVon, "
                                           "TeilnehmerABis) VALUES ('Verband', %1)")
                                .arg(QLatin1String(band)));
    QWidget* kategorien = kategorienVon(QStringLiteral("Verband"));
    setzeWert(kategorien, "Kategorie", kategorie);
    m_dialoge->antworten.enqueue(antwort);
    klicke(kategorien, "ButtonLoeschen");
    QCOMPARE(m_dialoge->fragen, frage.isEmpty() ? QStringList() : QStringList{frage});
    QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM PflichtTabellen")), kategorienDanach);
    QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM PflichtTabellenEintraege")), baenderDanach);
    // The table's name stays.
    QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM PflichtTabelleNamen")), 1);
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
}

// F11 puts the defaults 1, 1, 1, 0, 1 back into the five rule fields, the hidden one included, but
// keeps the table name that came from window 1.
void TstPflichtTabellen::kategorieClear()
{
    QWidget* kategorien = kategorienVon(QStringLiteral("Verband"));
    const char* felder[] = {"Kategorie", "MinPflichtRes", "EinResProWeitereA", "EinResProWeitereD", "ProzNichtPflicht"};
    for (const char* feld : felder)
        setzeWert(kategorien, feld, QStringLiteral("9"));
    QTest::keyClick(control<QWidget>(kategorien, "MinPflichtRes"), Qt::Key_F11);
    const QStringList vorgaben{"1", "1", "1", "0", "1"};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(wertVon(kategorien, felder[i]).toString(), vorgaben.at(i));
    QCOMPARE(wertVon(kategorien, "TabelleName").toString(), QStringLiteral("Verband"));
}

// Typing 25 and opening the bands passes on 19, the clamped value; window 3 hides its D fields and
// the key columns of its grid.
void TstPflichtTabellen::eintraegeKnopfZeigtBaender()
{
    QWidget* baender = baenderVon(QStringLiteral("Verband"), QStringLiteral("25"));
    QVERIFY(baender->isVisible());
    QCOMPARE(wertVon(baender, "TabelleName").toString(), QStringLiteral("Verband"));
    // The category is passed on as it is stored.
    QCOMPARE(wertVon(baender, "Kategorie").toString(), QStringLiteral("19"));
    QVERIFY(control<QLineEdit>(baender, "Kategorie")->isReadOnly());
    for (const char* versteckt : {"TeilnehmerDVon", "TeilnehmerDBis"})
        QVERIFY(!control<QWidget>(baender, versteckt)->isVisible());
    speichereBand("1", "10", "5");
    auto* grid = control<QTableView>(baender, "DBGridSF");
    for (const char* spalte : {"TabelleName", "Kategorie", "TeilnehmerDVon", "TeilnehmerDBis"})
        QVERIFY2(grid->isColumnHidden(gridSpalte(baender, spalte)), spalte);
    QVERIFY(!grid->isColumnHidden(gridSpalte(baender, "AnzahlPflichtRes")));

    // Showing it again starts a new band.
    setzeWert(baender, "TeilnehmerDVon", QStringLiteral("4"));
    // Pressing ButtonEintraege again on the already open window empties both A fields and resets
    // the D field to 0, while the grid still lists the one saved band.
    klicke(fenster("TFestPflichtTab"), "ButtonEintraege");
    QCOMPARE(wertVon(baender, "TeilnehmerAVon").toString(), QString());
    QCOMPARE(wertVon(baender, "TeilnehmerABis").toString(), QString());
    QCOMPARE(wertVon(baender, "TeilnehmerDVon").toString(), QStringLiteral("0"));
    QCOMPARE(gridZeilen(baender), 1);
}

// Stores the bands 6–15, 16–30 and 25–40 for category 1, then reads them back with an inclusive
// range query for a participant count.
void TstPflichtTabellen::baenderWieDieVereinsrechnungLiest()
{
    kategorienVon(QStringLiteral("Verband"));
    speichereKategorie({"1", "6", "5", "1.0"});
    klicke(fenster("TFestPflichtTab"), "ButtonEintraege");
    speichereBand("6", "15", "6");
    speichereBand("16", "30", "8");
    // Overlapping bands are both stored.
    speichereBand("25", "40", "9");
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    // Returns AnzahlPflichtRes of every band whose inclusive range holds the count: 20 matches
    // only 16–30, giving 8; 6 matches 6–15, giving 6; 27 matches both 16–30 and 25–40; 41 matches
    // none.
    const auto band = [this](int teilnehmer) {
        QList<int> pflicht;
        for (const QVariantMap& zeile :
             abfrage(QStringLiteral("SELECT * FROM PflichtTabellenEintraege WHERE TabelleName = 'Verband' AND "
                                    "Kategorie = 1 AND TeilnehmerAVon <= %1 AND TeilnehmerABis >= %1 ;")
                         .arg(teilnehmer)))
            pflicht.append(zeile.value("ANZAHLPFLICHTRES").toInt());
        return pflicht;
    };
    QCOMPARE(band(20), QList<int>{8});
    QCOMPARE(band(6), QList<int>{6});
    QCOMPARE(band(27).size(), 2);
    QCOMPARE(band(41), QList<int>());
    // The largest required count is 9 and the highest upper bound is 40, both taken from the 25–40
    // band.
    const QVariantMap maximum =
        abfrage(QStringLiteral("SELECT MAX(AnzahlPflichtRes) AS MaxPflichtRes, MAX(TeilnehmerABis) AS MaxTeilnehmer FROM "
                               "PflichtTabellenEintraege WHERE TabelleName = 'Verband' AND Kategorie = 1 ;"))
            .first();
    QCOMPARE(maximum.value("MAXPFLICHTRES").toInt(), 9);
    QCOMPARE(maximum.value("MAXTEILNEHMER").toInt(), 40);
    // The same first count replaces the band.
    speichereBand("25", "35", "7");
    QCOMPARE(band(36), QList<int>());
    QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM PflichtTabellenEintraege WHERE TeilnehmerDVon = 0 AND "
                                   "TeilnehmerDBis = 0")),
             3);
}

// A "bis" of spaces counts as empty, and any empty field stores nothing. Text in the numeric
// fields is stored as 1, and a "von" above "bis", such as 20 to 10, is stored exactly as typed,
// without an error.
void TstPflichtTabellen::bandPruefung_data()
{
    QTest::addColumn<QStringList>("getippt");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QStringList>("gespeichert");
    const QString leer = QStringLiteral("Teilnehmer Von ... Bis und Anzahl Pflichtresultate dürfen nicht leer sein");
    QTest::newRow("von leer") << QStringList{"", "10", "5"} << leer << QStringList();
    QTest::newRow("bis leer") << QStringList{"1", " ", "5"} << leer << QStringList();
    QTest::newRow("Anzahl leer") << QStringList{"1", "10", ""} << leer << QStringList();
    QTest::newRow("Text wird 1") << QStringList{"1", "zehn", "fünf"} << "" << QStringList{"1", "1", "1"};
    QTest::newRow("umgekehrt gespeichert") << QStringList{"20", "10", "5"} << "" << QStringList{"20", "10", "5"};
}

void TstPflichtTabellen::bandPruefung()
{
    QFETCH(QStringList, getippt);
    QFETCH(QString, meldung);
    QFETCH(QStringList, gespeichert);
    QWidget* baender = baenderVon(QStringLiteral("Verband"), QStringLiteral("2"));
    speichereBand(getippt.at(0), getippt.at(1), getippt.at(2));
    QCOMPARE(m_dialoge->fehlerTexte, meldung.isEmpty() ? QStringList() : QStringList{meldung});
    const QList<QVariantMap> baenderInDb = abfrage(QStringLiteral("SELECT * FROM PflichtTabellenEintraege"));
    QCOMPARE(baenderInDb.size(), gespeichert.isEmpty() ? 0 : 1);
    if (!gespeichert.isEmpty()) {
        QCOMPARE(baenderInDb.first().value("TEILNEHMERAVON").toString(), gespeichert.at(0));
        QCOMPARE(baenderInDb.first().value("TEILNEHMERABIS").toString(), gespeichert.at(1));
        QCOMPARE(baenderInDb.first().value("ANZAHLPFLICHTRES").toString(), gespeichert.at(2));
        QCOMPARE(baenderInDb.first().value("KATEGORIE").toInt(), 2);
        // The mask shows the stored count after saving, e.g. "fünf" typed reads back as "1".
        QCOMPARE(wertVon(baender, "AnzahlPflichtRes").toString(), gespeichert.at(2));
    }
}

// Two bands, 1–10 and 11–20, are stored and the band is chosen by its first count: "1" finds the
// first band and asks before deleting it, while "2" matches no stored band, so nothing is asked
// and both remain.
void TstPflichtTabellen::bandLoeschen_data()
{
    QTest::addColumn<QString>("von");
    QTest::addColumn<bool>("antwort");
    QTest::addColumn<int>("fragen");
    QTest::addColumn<int>("danach");
    QTest::newRow("Ja") << "1" << true << 1 << 1;
    QTest::newRow("Nein") << "1" << false << 1 << 2;
    QTest::newRow("nicht gespeichert") << "2" << true << 0 << 2;
}

void TstPflichtTabellen::bandLoeschen()
{
    QFETCH(QString, von);
    QFETCH(bool, antwort);
    QFETCH(int, fragen);
    QFETCH(int, danach);
    QWidget* baender = baenderVon(QStringLiteral("Verband"), QStringLiteral("2"));
    speichereBand("1", "10", "5");
    speichereBand("11", "20", "7");
    setzeWert(baender, "TeilnehmerAVon", von);
    m_dialoge->antworten.enqueue(antwort);
    klicke(baender, "ButtonLoeschen");
    QCOMPARE(m_dialoge->fragen.size(), fragen);
    if (fragen > 0)
        QCOMPARE(m_dialoge->fragen.first(), QStringLiteral("Wollen Sie den Tabelleneintrag wirklich löschen ?"));
    QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM PflichtTabellenEintraege")), danach);
    // The grid is refreshed after the delete, so it lists the same number of bands as the
    // database.
    QCOMPARE(gridZeilen(baender), danach);
}

// F11 empties the A fields and sets the hidden D field to 0, but keeps the required count and the
// category that came from window 2.
void TstPflichtTabellen::bandClear()
{
    QWidget* baender = baenderVon(QStringLiteral("Verband"), QStringLiteral("2"));
    setzeWert(baender, "TeilnehmerAVon", QStringLiteral("5"));
    setzeWert(baender, "TeilnehmerABis", QStringLiteral("9"));
    setzeWert(baender, "TeilnehmerDBis", QStringLiteral("3"));
    setzeWert(baender, "AnzahlPflichtRes", QStringLiteral("4"));
    QTest::keyClick(control<QWidget>(baender, "TeilnehmerABis"), Qt::Key_F11);
    QCOMPARE(wertVon(baender, "TeilnehmerAVon").toString(), QString());
    QCOMPARE(wertVon(baender, "TeilnehmerABis").toString(), QString());
    QCOMPARE(wertVon(baender, "TeilnehmerDBis").toString(), QStringLiteral("0"));
    QCOMPARE(wertVon(baender, "AnzahlPflichtRes").toString(), QStringLiteral("4"));
    QCOMPARE(wertVon(baender, "Kategorie").toString(), QStringLiteral("2"));
}

QTEST_MAIN(TstPflichtTabellen)
#include "tst_pflichttabellen.moc"
