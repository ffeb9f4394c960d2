// The competition editor TFestStiche on a real event database: its cleared
// values, checks, save and update, the guarded delete with its companions,
// copying from a template, and what a second connection (as the event
// program has) reads back.
#include "PlanwerkTestHilfen.h"
#include "SkriptDialoge.h"
#include "TFestStiche.h"
#include "TFestVorlagen.h"
#include "TestDatenbank.h"

#include "db/SqlQuery.h"

#include <QtTest>

namespace {

// A competition as the organiser types it, by control.
const QList<std::pair<const char*, QVariant>> sektionsstich = {
    {"StichName", QStringLiteral("Sektion 'Hörnli'")},
    {"StichNr", QStringLiteral("2")},
    {"Distanz", QStringLiteral("50 m")},
    {"PflichtTabelle", QStringLiteral("SSV 50m Pistolen 2011")},
    {"AnzahlSchuesse", QStringLiteral("6")},
    {"AnzahlProbe", QStringLiteral("2")},
    {"AnzahlPassen", QStringLiteral("3")},
    {"CheckBoxDefaultGeloest", true},
    {"CheckBoxTiefschuss", true},
    {"CheckBoxSchuesseEingeben", true},
    {"CheckBoxSchuesseObligatorisch", false},
    {"StichNrProgramm", QStringLiteral("17")},
    {"StichBarcode", QStringLiteral("B-'17'")},
    {"CheckBoxFinal", false},
    {"CheckBoxAktiv", true},
    {"CheckBoxAuszahlung", true},
    {"CheckBoxKranz", true},
    {"CheckBoxKarte", false},
    {"CheckBoxGabe", true},
    {"MaxSchussWert", QStringLiteral("10.9")},
    {"SKoenigFaktor", QStringLiteral("0.5")},
    {"Doppel", QStringLiteral("15")},
    {"DoppelOhneMun", QStringLiteral("12.5")},
    {"ReduktionJunioren", QStringLiteral("4.00")},
    {"MaxAnzahlDoppel", QStringLiteral("3")},
    {"Stufe1", QStringLiteral("12.5")},
    {"Stufe2", QStringLiteral("8")},
    {"Stufe3", QStringLiteral("5")},
    {"Stufe4", QStringLiteral("2.5")},
    {"ScheibenBild", QStringLiteral("50m P10")},
    {"Naturalgabe", QStringLiteral("Zinnbecher")},
    {"Bemerkungen", QStringLiteral("Nur für \"Mitglieder\"; Anmeldung bis 12:00")},
};

// The values of a cleared editor, by control.
const QList<std::pair<const char*, QVariant>> geleert = {
    {"StichName", QString()},         {"StichNr", QString()},
    {"Distanz", QStringLiteral("10 m G")}, {"PflichtTabelle", QString()},
    {"AnzahlSchuesse", QStringLiteral("10")}, {"AnzahlProbe", QStringLiteral("0")},
    {"CheckBoxDefaultGeloest", false}, {"CheckBoxTiefschuss", false},
    {"CheckBoxSchuesseEingeben", false}, {"CheckBoxSchuesseObligatorisch", false},
    {"StichNrProgramm", QStringLiteral("0")}, {"StichBarcode", QString()},
    {"CheckBoxAuszahlung", false},    {"CheckBoxKranz", false},
    {"CheckBoxKarte", true},          {"CheckBoxGabe", false},
    {"MaxSchussWert", QStringLiteral("10")}, {"SKoenigFaktor", QStringLiteral("1.0")},
    {"Doppel", QStringLiteral("0.00")}, {"DoppelOhneMun", QStringLiteral("0.00")},
    {"ReduktionJunioren", QStringLiteral("5.00")}, {"MaxAnzahlDoppel", QStringLiteral("1")},
    {"Stufe1", QStringLiteral("10.00")}, {"Stufe2", QStringLiteral("0.00")},
    {"Stufe3", QStringLiteral("0.00")}, {"Stufe4", QStringLiteral("0.00")},
    {"ScheibenBild", QStringLiteral("300m A10")}, {"Naturalgabe", QString()},
    {"Bemerkungen", QString()},
};

// Tests the competition editor TFestStiche against one test database that lasts the whole run.
// init empties the tables the tests touch and reseeds three distances. Values go into the mask
// through setzeWert by control name and are read back through wertVon; fuelle and vergleiche apply
// that to a list of control and value pairs, such as the cleared defaults or a full competition.
// Buttons and function keys trigger save, clear, delete and copy, while SkriptDialoge records
// error texts and questions and supplies queued answers. Results are read from StichDefinitionen
// and its companion tables, once through a second connection.
void fuelle(QWidget* fenster, const QList<std::pair<const char*, QVariant>>& werte)
{
    for (const auto& [name, wert] : werte)
        setzeWert(fenster, name, wert);
}

// Each control must match both as text and as bool, so text fields and check boxes can share one
// list. A failure names the control, the value shown and the one expected. A failing QVERIFY2
// returns only from this helper, and the calling test carries on.
void vergleiche(QWidget* fenster, const QList<std::pair<const char*, QVariant>>& werte)
{
    for (const auto& [name, wert] : werte)
        QVERIFY2(wertVon(fenster, name).toString() == wert.toString() && wertVon(fenster, name).toBool() == wert.toBool(),
                 qPrintable(QStringLiteral("%1: %2 statt %3")
                                .arg(QLatin1String(name), wertVon(fenster, name).toString(), wert.toString())));
}

} // namespace

// The database is made once in initTestCase and shared by all tests. Each test opens its own
// editor as a local, and the dialogs are renewed per test.
class TstFestStiche : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void geleerterEditor();
    void clearLaesstFinalAktivUndPassen();
    void pruefung_data();
    void pruefung();
    void zahlfeldMitText_data();
    void zahlfeldMitText();
    void zweiteVerbindungLiestJedeSpalte();
    void ladenZeigtFesteStellen();
    void gespeicherterStichOhneReduktion();
    void gleicherNameAendertNeuerNameFuegtEin();
    void doppelteStichNrFragt_data();
    void doppelteStichNrFragt();
    void loeschenMitResultatenVerweigert();
    void loeschenNimmtLimitenAuszahlungenGruppenartenMit_data();
    void loeschenNimmtLimitenAuszahlungenGruppenartenMit();
    void kopierenAusVorlage();
    void kopierenBrauchtNameUndVorlage_data();
    void kopierenBrauchtNameUndVorlage();
    void listenAusDerDatenbank();
    void eingebauteDistanzenOhneDistanzTabelle();
    void tastenSpeichernUndLeeren();

private:
    std::unique_ptr<TFestStiche> oeffne();
    int anzahl(const QString& sql) { return m_tdb->wert(sql).toInt(); }
    void ausfuehren(const QString& sql) { m_tdb->db().execute(sql); }

    // Shared by every test, so init must undo what earlier tests wrote.
    std::unique_ptr<TestDatenbank> m_tdb;
    // Renewed in init and dropped in cleanup.
    std::unique_ptr<SkriptDialoge> m_dialoge;
};

void TstFestStiche::initTestCase()
{
    // One database for the run; init empties its tables instead of recreating it.
    m_tdb = std::make_unique<TestDatenbank>();
}

void TstFestStiche::init()
{
    m_dialoge = std::make_unique<SkriptDialoge>();
    // Empties every table the tests fill, so row counts start from 0 in each test.
    for (const char* tabelle : {"StichDefinitionen", "StichVorlagen", "KranzLimiten", "AuszahlungsDefinitionen",
                                "GruppenArten", "Resultate", "Distanzen", "PflichtTabelleNamen"})
        ausfuehren(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabelle)));
    // The distances the Distanz combo box offers; listenAusDerDatenbank expects them sorted with
    // "10 m G" first.
    for (const char* distanz : {"300 m", "50 m", "10 m G"})
        ausfuehren(QStringLiteral("INSERT INTO Distanzen (Distanz) VALUES ('%1')").arg(QLatin1String(distanz)));
    // Switches the ISSF option off again, since doppelteStichNrFragt can switch it on in the
    // shared database.
    ausfuehren(QStringLiteral("UPDATE AllgEinstellungen SET ParBox1 = 0 WHERE ParParameter = 'Stichoptionen ISSF'"));
}

void TstFestStiche::cleanup()
{
    // Only the dialogs are dropped here; each editor goes with its test's local pointer.
    m_dialoge.reset();
}

std::unique_ptr<TFestStiche> TstFestStiche::oeffne()
{
    // A new editor on the shared database.
    return oeffneEditor<TFestStiche>(*m_tdb);
}

void TstFestStiche::geleerterEditor()
{
    auto fenster = oeffne();
    vergleiche(fenster.get(), geleert);
    // AnzahlPassen, CheckBoxFinal and CheckBoxAktiv are not in geleert because clearing leaves
    // them as they were. A new editor shows 1 and two unticked boxes.
    QCOMPARE(wertVon(fenster.get(), "AnzahlPassen").toString(), QStringLiteral("1"));
    QVERIFY(!wertVon(fenster.get(), "CheckBoxFinal").toBool());
    QVERIFY(!wertVon(fenster.get(), "CheckBoxAktiv").toBool());
    // Filling a full competition and then clearing must bring back exactly the defaults of a new
    // editor.
    fuelle(fenster.get(), sektionsstich);
    klicke(fenster.get(), "ButtonClear");
    vergleiche(fenster.get(), geleert);
    QCOMPARE(control<QPushButton>(fenster.get(), "ButtonLoeschen")->text(),
             QStringLiteral("Stich löschen inkl. Kranzlimiten und Auszahlungs-Definitionen"));
}

void TstFestStiche::clearLaesstFinalAktivUndPassen()
{
    auto fenster = oeffne();
    setzeWert(fenster.get(), "AnzahlPassen", QStringLiteral("4"));
    setzeWert(fenster.get(), "CheckBoxFinal", true);
    setzeWert(fenster.get(), "CheckBoxAktiv", true);
    setzeWert(fenster.get(), "CheckBox3St", true);
    klicke(fenster.get(), "ButtonClear");
    // Clearing keeps the number of passes and both boxes, unlike the fields in geleert.
    QCOMPARE(wertVon(fenster.get(), "AnzahlPassen").toString(), QStringLiteral("4"));
    QVERIFY(wertVon(fenster.get(), "CheckBoxFinal").toBool());
    QVERIFY(wertVon(fenster.get(), "CheckBoxAktiv").toBool());
}

void TstFestStiche::pruefung_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("nummer");
    QTest::addColumn<QString>("programm");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("fokus");
    // Shared by the two cases outside the range 1 to 5.
    const QString nrMeldung = QStringLiteral("Die Stich-Nr. muss zwischen 1 und 5 sein, bei ISSF-Wettkämpfen immer 1");
    // Program number "0" passes: only an empty one is refused, as the next two rows show.
    QTest::newRow("ohne Name") << "" << "1" << "0" << "Der StichName darf nicht leer sein" << "StichName";
    QTest::newRow("ohne Nr") << "Kunst" << "" << "0" << "Stich-Nr. und Programm-Nr. dürfen nicht leer sein"
                             << "StichNr";
    QTest::newRow("ohne Programm-Nr") << "Kunst" << "1" << "" << "Stich-Nr. und Programm-Nr. dürfen nicht leer sein"
                                      << "StichNrProgramm";
    // 0 and 6 lie just outside 1 to 5; both give the range message with focus on StichNr.
    QTest::newRow("Nr 0") << "Kunst" << "0" << "0" << nrMeldung << "StichNr";
    QTest::newRow("Nr 6") << "Kunst" << "6" << "0" << nrMeldung << "StichNr";
}

void TstFestStiche::pruefung()
{
    QFETCH(QString, name);
    QFETCH(QString, nummer);
    QFETCH(QString, programm);
    QFETCH(QString, meldung);
    QFETCH(QString, fokus);
    auto fenster = oeffne();
    setzeWert(fenster.get(), "StichName", name);
    setzeWert(fenster.get(), "StichNr", nummer);
    setzeWert(fenster.get(), "StichNrProgramm", programm);
    // Every case must stop the save, giving one error, focus on the named field and an empty
    // StichDefinitionen.
    klicke(fenster.get(), "ButtonSpeichern");
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{meldung});
    QCOMPARE(fenster->focusWidget(), control<QWidget>(fenster.get(), qPrintable(fokus)));
    QCOMPARE(anzahl("SELECT COUNT(*) FROM StichDefinitionen"), 0);
}

void TstFestStiche::zahlfeldMitText_data()
{
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("meldung");
    // Each row puts a bad value into one numeric field. The message names the field by its
    // caption, such as "Doppelgeld" for the control Doppel.
    QTest::newRow("Schüsse Text") << "AnzahlSchuesse" << "zehn"
                                  << "Im Feld \"Anzahl Schüsse\" muss eine ganze Zahl stehen";
    QTest::newRow("Probe leer") << "AnzahlProbe" << "" << "Das Feld \"Anzahl Probeschüsse\" darf nicht leer sein";
    // A decimal comma is refused; the message asks for a point.
    QTest::newRow("Doppelgeld Komma") << "Doppel" << "12,50"
                                      << "Im Feld \"Doppelgeld\" muss eine Zahl mit Dezimalpunkt \".\" stehen";
    // Text carrying SQL is refused like any other non-number, and nothing is saved.
    QTest::newRow("Faktor SQL") << "SKoenigFaktor" << "1); DELETE FROM Resultate; --"
                                << "Im Feld \"Resultat mit Faktor\" muss eine Zahl mit Dezimalpunkt \".\" stehen";
    // 1000000 is over the field's limit and gives a size message instead of a format one.
    QTest::newRow("Stufe zu gross") << "Stufe1" << "1000000" << "Die Zahl im Feld \"Fr. Stufe 1\" ist zu gross";
}

void TstFestStiche::zahlfeldMitText()
{
    QFETCH(QString, feld);
    QFETCH(QString, eingabe);
    QFETCH(QString, meldung);
    auto fenster = oeffne();
    // Name and number are valid and the program number keeps its cleared "0", so the bad field is
    // the only reason to refuse.
    setzeWert(fenster.get(), "StichName", QStringLiteral("Kunst"));
    setzeWert(fenster.get(), "StichNr", QStringLiteral("1"));
    setzeWert(fenster.get(), qPrintable(feld), eingabe);
    klicke(fenster.get(), "ButtonSpeichern");
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{meldung});
    QCOMPARE(fenster->focusWidget(), control<QWidget>(fenster.get(), qPrintable(feld)));
    QCOMPARE(anzahl("SELECT COUNT(*) FROM StichDefinitionen"), 0);
}

void TstFestStiche::zweiteVerbindungLiestJedeSpalte()
{
    {
        // The editor lives only in this block and is closed before the second connection reads.
        auto fenster = oeffne();
        fuelle(fenster.get(), sektionsstich);
        klicke(fenster.get(), "ButtonSpeichern");
        QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    }
    // As the event program reads its competitions at start-up.
    auto festprogramm = m_tdb->zweiteVerbindung();
    SqlQuery abfrage(*festprogramm);
    abfrage.add(QStringLiteral("SELECT * FROM StichDefinitionen ORDER BY StichNr ;"));
    abfrage.open();
    QVERIFY(abfrage.next());
    // Keyed by column name. Several columns differ from their controls: Doppel is stored as
    // DoppelGeld, StichBarcode as BarcodeProgramm, and the check boxes as 1 or 0.
    const QList<std::pair<const char*, QVariant>> erwartet = {
        {"StichName", QStringLiteral("Sektion 'Hörnli'")},
        {"StichNr", 2},
        {"Distanz", QStringLiteral("50 m")},
        {"PflichtTabelle", QStringLiteral("SSV 50m Pistolen 2011")},
        {"AnzahlSchuesse", 6},
        {"AnzahlProbe", 2},
        {"AnzahlPassen", 3},
        {"DefaultGeloest", 1},
        {"TiefschussObligatorisch", 1},
        {"SchuesseEingeben", 1},
        {"SchuesseObligatorisch", 0},
        {"StichNrProgramm", 17},
        {"BarcodeProgramm", QStringLiteral("B-'17'")},
        {"StichIstFinal", 0},
        {"WettkampfAktiv", 1},
        {"AuszahlungNachRes", 1},
        {"KranzVorhanden", 1},
        {"KarteVorhanden", 0},
        {"GabeVorhanden", 1},
        {"MaxSchussWert", 10.9},
        {"SKoenigFaktor", 0.5},
        {"DoppelGeld", 15.0},
        {"DoppelGeldOhneMun", 12.5},
        {"ReduktionJunioren", 4.0},
        {"MaxAnzahlDoppel", 3},
        {"Stufe1", 12.5},
        {"Stufe2", 8.0},
        {"Stufe3", 5.0},
        {"Stufe4", 2.5},
        {"ScheibenBild", QStringLiteral("50m P10")},
        {"NaturalGabeName", QStringLiteral("Zinnbecher")},
        {"Bemerkungen", QStringLiteral("Nur für \"Mitglieder\"; Anmeldung bis 12:00")},
        // Columns the editor does not write keep their defaults.
        {"SchuesseProPasse", 10},
        {"StichNrProbe", 0},
        {"KontrollGebuehr", 0.0},
        {"UmweltSportGebuehr", 0.0},
        {"MunKosten", 0.0},
        {"AnzahlSubtotale", 0},
        {"Match3stellig", 0},
    };
    for (const auto& [spalte, wert] : erwartet) {
        const QVariant gelesen = abfrage.value(QLatin1String(spalte));
        // Doubles are compared with qFuzzyCompare to allow for rounding in storage. Integers must
        // also be non-null, since NULL gives 0 through toInt and would pass for an expected 0.
        if (wert.typeId() == QMetaType::Double)
            QVERIFY2(qFuzzyCompare(gelesen.toDouble(), wert.toDouble()), spalte);
        else if (wert.typeId() == QMetaType::Int)
            QVERIFY2(gelesen.toInt() == wert.toInt() && !gelesen.isNull(), spalte);
        else
            QVERIFY2(gelesen.toString() == wert.toString(), spalte);
    }
    // Exactly one competition was saved.
    QVERIFY(!abfrage.next());
}

void TstFestStiche::ladenZeigtFesteStellen()
{
    // A row written directly, with values the mask has to format: 100, 2, 20, 18.5, a NULL
    // reduction, KarteVorhanden 2 and a table name the list does not hold.
    ausfuehren(QStringLiteral(
        "INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild, PflichtTabelle, MaxSchussWert, "
        "SKoenigFaktor, DoppelGeld, DoppelGeldOhneMun, ReduktionJunioren, Stufe1, Stufe2, KarteVorhanden, "
        "KranzVorhanden, StichNrProgramm) VALUES ('Gruppe', 3, '300 m', '300m A5', 'Unbekannt', 100, 2, 20, 18.5, "
        "NULL, 7.5, 3, 2, 1, 4)"));
    auto fenster = oeffne();
    // Double-clicking the grid row loads the competition into the mask.
    QVERIFY(doppelklickeZeile(fenster.get(), "Gruppe"));
    // Shot values and factors get one decimal (100 shows as 100.0) and money gets two (18.5 as
    // 18.50); a NULL reduction stays empty.
    const QList<std::pair<const char*, QVariant>> erwartet = {
        {"StichName", QStringLiteral("Gruppe")},  {"StichNr", QStringLiteral("3")},
        {"Distanz", QStringLiteral("300 m")},     {"MaxSchussWert", QStringLiteral("100.0")},
        {"SKoenigFaktor", QStringLiteral("2.0")}, {"Doppel", QStringLiteral("20.00")},
        {"DoppelOhneMun", QStringLiteral("18.50")}, {"ReduktionJunioren", QString()},
        {"Stufe1", QStringLiteral("7.50")},       {"Stufe2", QStringLiteral("3.00")},
        {"ScheibenBild", QStringLiteral("300m A5")}, {"StichNrProgramm", QStringLiteral("4")},
        // Only exactly 1 ticks a box.
        {"CheckBoxKarte", false},                 {"CheckBoxKranz", true},
    };
    vergleiche(fenster.get(), erwartet);
    // A stored text that the pick list does not offer selects nothing.
    QCOMPARE(control<QComboBox>(fenster.get(), "PflichtTabelle")->currentIndex(), -1);
}

void TstFestStiche::gespeicherterStichOhneReduktion()
{
    // As a festival written by a script stores its competitions: no reduction at all.
    ausfuehren(QStringLiteral("INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild, DoppelGeld) "
                              "VALUES ('Gruppe', 1, '300 m', 'A10', 18)"));
    auto fenster = oeffne();
    // The grid titles its columns in words, as the mask labels them.
    const QAbstractItemModel* modell = control<QAbstractItemView>(fenster.get(), "DBGridSF")->model();
    const auto titel = [&](const char* spalte) {
        return modell->headerData(gridSpalte(fenster.get(), QLatin1String(spalte)), Qt::Horizontal).toString();
    };
    QCOMPARE(titel("StichName"), QStringLiteral("Wettkampf"));
    QCOMPARE(titel("AnzahlSchuesse"), QStringLiteral("Anzahl Schüsse"));
    QCOMPARE(titel("ReduktionJunioren"), QStringLiteral("Reduktion für J/JJ"));
    QCOMPARE(titel("DefaultGeloest"), QStringLiteral("Stich zum Voraus als gelöst markieren"));
    QVERIFY(doppelklickeZeile(fenster.get(), "Gruppe"));
    setzeWert(fenster.get(), "Doppel", QStringLiteral("20.00"));
    // F5 in a field saves, just as ButtonSpeichern does.
    QTest::keyClick(control<QWidget>(fenster.get(), "Doppel"), Qt::Key_F5);
    QCOMPARE(m_dialoge->fehlerTexte, QStringList());
    QCOMPARE(m_tdb->wert("SELECT DoppelGeld FROM StichDefinitionen").toDouble(), 20.0);
    // COALESCE to -1 tells NULL apart: 0.0 means the missing reduction was written as zero, not
    // left empty.
    QCOMPARE(m_tdb->wert("SELECT COALESCE(ReduktionJunioren, -1) FROM StichDefinitionen").toDouble(), 0.0);

    // The next competition, typed with the reduction field emptied, likewise.
    klicke(fenster.get(), "ButtonClear");
    // A single space in the reduction field counts as empty and is also saved as 0.
    fuelle(fenster.get(), {{"StichName", QStringLiteral("Kunst")}, {"StichNr", QStringLiteral("2")},
                           {"ReduktionJunioren", QStringLiteral(" ")}});
    klicke(fenster.get(), "ButtonSpeichern");
    QCOMPARE(m_dialoge->fehlerTexte, QStringList());
    QCOMPARE(m_tdb->wert("SELECT COALESCE(ReduktionJunioren, -1) FROM StichDefinitionen WHERE StichName = 'Kunst'")
                 .toDouble(),
             0.0);
}

void TstFestStiche::gleicherNameAendertNeuerNameFuegtEin()
{
    auto fenster = oeffne();
    // The first save inserts; the second, with the same name, changes that row.
    fuelle(fenster.get(), sektionsstich);
    klicke(fenster.get(), "ButtonSpeichern");
    setzeWert(fenster.get(), "Doppel", QStringLiteral("22.00"));
    setzeWert(fenster.get(), "CheckBoxAktiv", false);
    klicke(fenster.get(), "ButtonSpeichern");
    QCOMPARE(anzahl("SELECT COUNT(*) FROM StichDefinitionen"), 1);
    QCOMPARE(m_tdb->wert("SELECT DoppelGeld FROM StichDefinitionen").toDouble(), 22.0);
    // Unticking Aktiv is stored as 0.
    QCOMPARE(anzahl("SELECT WettkampfAktiv FROM StichDefinitionen"), 0);

    // A changed name is a new competition; the old row stays as it was.
    setzeWert(fenster.get(), "StichName", QStringLiteral("Sektion neu"));
    setzeWert(fenster.get(), "StichNr", QStringLiteral("3"));
    setzeWert(fenster.get(), "Doppel", QStringLiteral("30"));
    klicke(fenster.get(), "ButtonSpeichern");
    QCOMPARE(anzahl("SELECT COUNT(*) FROM StichDefinitionen"), 2);
    // The quotes inside the name are doubled in the SQL literal to match Sektion 'Hörnli'.
    QCOMPARE(m_tdb->wert("SELECT DoppelGeld FROM StichDefinitionen WHERE StichName = 'Sektion ''Hörnli'''").toDouble(),
             22.0);
    // The grid lists both rows, the original first.
    QCOMPARE(gridErsteSpalte(fenster.get()), (QStringList{"Sektion 'Hörnli'", "Sektion neu"}));
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    // Numbers 2 and 3 differ, so no duplicate-number question came up.
    QVERIFY(m_dialoge->fragen.isEmpty());
}

void TstFestStiche::doppelteStichNrFragt_data()
{
    QTest::addColumn<bool>("issf");
    QTest::addColumn<bool>("antwort");
    QTest::addColumn<int>("fragen");
    QTest::addColumn<int>("stiche");
    // Columns are: ISSF on, the answer given, questions expected, and competitions afterwards.
    // "Nein" keeps only the existing one.
    QTest::newRow("Ja") << false << true << 1 << 2;
    QTest::newRow("Nein") << false << false << 1 << 1;
    QTest::newRow("ISSF fragt nicht") << true << false << 0 << 2;
}

void TstFestStiche::doppelteStichNrFragt()
{
    QFETCH(bool, issf);
    QFETCH(bool, antwort);
    QFETCH(int, fragen);
    QFETCH(int, stiche);
    // Kunst already holds number 1, which the new Final repeats.
    ausfuehren(QStringLiteral("INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild) "
                              "VALUES ('Kunst', 1, '300 m', '300m A100')"));
    // Firebird's UPDATE OR INSERT ... MATCHING writes the ISSF option whether or not its row
    // exists.
    ausfuehren(QStringLiteral("UPDATE OR INSERT INTO AllgEinstellungen (ParParameter, ParBox1, ParBox2) "
                              "VALUES ('Stichoptionen ISSF', %1, 0) MATCHING (ParParameter)")
                   .arg(issf ? 1 : 0));
    auto fenster = oeffne();
    setzeWert(fenster.get(), "StichName", QStringLiteral("Final"));
    setzeWert(fenster.get(), "StichNr", QStringLiteral("1"));
    // Answers the duplicate question. With ISSF on, no question comes and Final is saved
    // regardless of this answer.
    m_dialoge->antworten.enqueue(antwort);
    klicke(fenster.get(), "ButtonSpeichern");
    QCOMPARE(m_dialoge->fragen.size(), fragen);
    // The question names the competition that already holds the number.
    if (fragen)
        QVERIFY2(m_dialoge->fragen.first().contains(QStringLiteral("\"Kunst\"")), qPrintable(m_dialoge->fragen.first()));
    QCOMPARE(anzahl("SELECT COUNT(*) FROM StichDefinitionen"), stiche);
    // Saving the same competition again asks nothing more.
    m_dialoge->leeren();
    // Saving Kunst changes its own row. A question follows only when Final also holds number 1 and
    // ISSF is off, which is the "Ja" row.
    setzeWert(fenster.get(), "StichName", QStringLiteral("Kunst"));
    klicke(fenster.get(), "ButtonSpeichern");
    QCOMPARE(m_dialoge->fragen.size(), stiche == 2 && !issf ? 1 : 0);
}

void TstFestStiche::loeschenMitResultatenVerweigert()
{
    ausfuehren(QStringLiteral("INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild) "
                              "VALUES ('Kunst', 1, '300 m', '300m A100')"));
    ausfuehren(QStringLiteral("INSERT INTO KranzLimiten (StichName, Distanz, WaffenName, AltersKat, Limite1) "
                              "VALUES ('Kunst', '300 m', 'Stgw 90', 'E', 430)"));
    // Kunst has a crown limit and a result; the result must block the delete before any question
    // is asked.
    ausfuehren(QStringLiteral("INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, "
                              "WaffenName, Distanz) VALUES ('1', 'Kunst', 1, 0, 1, 'Stgw 90', '300 m')"));
    auto fenster = oeffne();
    // Only the name is typed, not loaded from the grid, and it picks the competition.
    setzeWert(fenster.get(), "StichName", QStringLiteral("Kunst"));
    m_dialoge->antworten.enqueue(true);
    klicke(fenster.get(), "ButtonLoeschen");
    QCOMPARE(m_dialoge->fehlerTexte,
             QStringList{QStringLiteral("Es hat noch Resultate mit von diesem Stich. Kann Stichdefinition nicht löschen!")});
    QVERIFY(m_dialoge->fragen.isEmpty());
    // Both the definition and its crown limit stay.
    QCOMPARE(anzahl("SELECT COUNT(*) FROM StichDefinitionen"), 1);
    QCOMPARE(anzahl("SELECT COUNT(*) FROM KranzLimiten"), 1);
}

void TstFestStiche::loeschenNimmtLimitenAuszahlungenGruppenartenMit_data()
{
    QTest::addColumn<bool>("antwort");
    QTest::newRow("Ja") << true;
    QTest::newRow("Nein") << false;
}

void TstFestStiche::loeschenNimmtLimitenAuszahlungenGruppenartenMit()
{
    QFETCH(bool, antwort);
    // Two competitions, each with one row in every companion table, so deleting Kunst can be
    // checked against Nachdoppel.
    for (const char* stich : {"Kunst", "Nachdoppel"}) {
        const QString name = QString::fromUtf8(stich);
        ausfuehren(QStringLiteral("INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild) "
                                  "VALUES ('%1', 1, '300 m', '300m A100')").arg(name));
        ausfuehren(QStringLiteral("INSERT INTO KranzLimiten (StichName, Distanz, WaffenName, AltersKat, Limite1) "
                                  "VALUES ('%1', '300 m', 'Stgw 90', 'E', 430)").arg(name));
        ausfuehren(QStringLiteral("INSERT INTO AuszahlungsDefinitionen (StichName, Distanz, WaffenName, PunkteVon, "
                                  "PunkteBis, Auszahlung) VALUES ('%1', '300 m', 'Stgw 90', 90, 100, 5)").arg(name));
        ausfuehren(QStringLiteral("INSERT INTO GruppenArten (GruppenArtName, StichName, AnzahlSchuetzen) "
                                  "VALUES ('Gruppe %1', '%1', 5)").arg(name));
    }
    auto fenster = oeffne();
    QVERIFY(doppelklickeZeile(fenster.get(), "Kunst"));
    m_dialoge->antworten.enqueue(antwort);
    klicke(fenster.get(), "ButtonLoeschen");
    QCOMPARE(m_dialoge->fragen,
             QStringList{QStringLiteral(
                 "Wollen Sie wirklich den Stich mit Kranzlimiten und Auszahlungen in der Datenbank löschen ?")});
    // Yes removes Kunst from all four tables; no keeps one row in each.
    const int bleibt = antwort ? 0 : 1;
    for (const char* tabelle : {"StichDefinitionen", "KranzLimiten", "AuszahlungsDefinitionen", "GruppenArten"}) {
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE StichName = 'Kunst'").arg(QLatin1String(tabelle))),
                 bleibt);
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE StichName = 'Nachdoppel'")
                            .arg(QLatin1String(tabelle))),
                 1);
    }
    // After a confirmed delete the name field is cleared; after no it still shows Kunst.
    QCOMPARE(wertVon(fenster.get(), "StichName").toString(), antwort ? QString() : QStringLiteral("Kunst"));
}

void TstFestStiche::kopierenAusVorlage()
{
    // A template named 300m Standard 'A' (quote doubled in SQL) whose values differ from the
    // mask's defaults.
    ausfuehren(QStringLiteral(
        "INSERT INTO StichVorlagen (StichName, StichNr, Distanz, PflichtTabelle, AnzahlSchuesse, AnzahlProbe, "
        "AnzahlPassen, DefaultGeloest, TiefschussObligatorisch, SchuesseEingeben, SchuesseObligatorisch, "
        "StichNrProgramm, BarcodeProgramm, StichIstFinal, AuszahlungNachRes, KranzVorhanden, KarteVorhanden, "
        "GabeVorhanden, MaxSchussWert, SKoenigFaktor, DoppelGeld, ReduktionJunioren, MaxAnzahlDoppel, Stufe1, Stufe2, "
        "Stufe3, Stufe4, ScheibenBild, NaturalGabeName, Bemerkungen) VALUES ('300m Standard ''A''', 5, '300 m', "
        "'SSV 300m 2011', 20, 3, 2, 1, 1, 1, 1, 44, 'BC', 1, 1, 1, 0, 1, 100, 1.5, 25, 6, 4, 15, 12, 9, 6, "
        "'300m A100', 'Messer', 'Vorlage')"));
    auto fenster = oeffne();
    // Name, number and DoppelOhneMun are typed, and Aktiv ticked, before copying.
    setzeWert(fenster.get(), "StichName", QStringLiteral("Feldstich"));
    setzeWert(fenster.get(), "StichNr", QStringLiteral("3"));
    setzeWert(fenster.get(), "DoppelOhneMun", QStringLiteral("7.50"));
    setzeWert(fenster.get(), "CheckBoxAktiv", true);
    setzeWert(fenster.get(), "WettkampfVorlage", QStringLiteral("300m Standard 'A'"));
    // Copying keeps the typed name, number and DoppelOhneMun, leaves Aktiv unticked, and takes
    // every other listed field from the template.
    klicke(fenster.get(), "ButtonKopieren");
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    vergleiche(fenster.get(),
               {{"StichName", QStringLiteral("Feldstich")},   {"StichNr", QStringLiteral("3")},
                {"DoppelOhneMun", QStringLiteral("7.50")},    {"CheckBoxAktiv", false},
                {"Distanz", QStringLiteral("300 m")},         {"PflichtTabelle", QStringLiteral("SSV 300m 2011")},
                {"AnzahlSchuesse", QStringLiteral("20")},     {"AnzahlProbe", QStringLiteral("3")},
                {"AnzahlPassen", QStringLiteral("2")},        {"CheckBoxDefaultGeloest", true},
                {"CheckBoxTiefschuss", true},                 {"CheckBoxSchuesseEingeben", true},
                {"CheckBoxSchuesseObligatorisch", true},      {"StichNrProgramm", QStringLiteral("44")},
                {"StichBarcode", QStringLiteral("BC")},       {"CheckBoxFinal", true},
                {"CheckBoxAuszahlung", true},                 {"CheckBoxKranz", true},
                {"CheckBoxKarte", false},                     {"CheckBoxGabe", true},
                {"MaxSchussWert", QStringLiteral("100.0")},   {"SKoenigFaktor", QStringLiteral("1.5")},
                {"Doppel", QStringLiteral("25.00")},          {"ReduktionJunioren", QStringLiteral("6.00")},
                {"MaxAnzahlDoppel", QStringLiteral("4")},     {"Stufe1", QStringLiteral("15.00")},
                {"Stufe2", QStringLiteral("12.00")},          {"Stufe3", QStringLiteral("9.00")},
                {"Stufe4", QStringLiteral("6.00")},           {"ScheibenBild", QStringLiteral("300m A100")},
                {"Naturalgabe", QStringLiteral("Messer")},    {"Bemerkungen", QStringLiteral("Vorlage")}});
    // Nothing is written until the organiser saves.
    QCOMPARE(anzahl("SELECT COUNT(*) FROM StichDefinitionen"), 0);
    // Saving writes the mixed values: the typed name, number 3 and 7.5, Aktiv as 0, and Stufe1 15
    // from the template.
    klicke(fenster.get(), "ButtonSpeichern");
    QCOMPARE(anzahl("SELECT COUNT(*) FROM StichDefinitionen WHERE StichName = 'Feldstich' AND StichNr = 3 "
                    "AND DoppelGeldOhneMun = 7.5 AND WettkampfAktiv = 0 AND Stufe1 = 15"),
             1);
}

void TstFestStiche::kopierenBrauchtNameUndVorlage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("vorlage");
    QTest::addColumn<QString>("fokus");
    QTest::newRow("ohne Name") << "" << "Standard" << "StichName";
    QTest::newRow("ohne Vorlage") << "Feldstich" << "" << "WettkampfVorlage";
}

void TstFestStiche::kopierenBrauchtNameUndVorlage()
{
    QFETCH(QString, name);
    QFETCH(QString, vorlage);
    QFETCH(QString, fokus);
    // A template that would set 33 shots if copying went ahead.
    ausfuehren(QStringLiteral("INSERT INTO StichVorlagen (StichName, StichNr, AnzahlSchuesse) VALUES ('Standard', 1, 33)"));
    auto fenster = oeffne();
    setzeWert(fenster.get(), "StichName", name);
    setzeWert(fenster.get(), "WettkampfVorlage", vorlage);
    klicke(fenster.get(), "ButtonKopieren");
    // Either empty field gives the same message; focus goes to the empty one.
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{QStringLiteral("Stich-Name und Vorlage dürfen nicht leer sein!")});
    QCOMPARE(fenster->focusWidget(), control<QWidget>(fenster.get(), qPrintable(fokus)));
    // Still the cleared default of 10, so nothing was copied.
    QCOMPARE(wertVon(fenster.get(), "AnzahlSchuesse").toString(), QStringLiteral("10"));
}

void TstFestStiche::listenAusDerDatenbank()
{
    ausfuehren(QStringLiteral("INSERT INTO PflichtTabelleNamen (TabelleName) VALUES ('SSV 300m 2011')"));
    ausfuehren(QStringLiteral("INSERT INTO PflichtTabelleNamen (TabelleName) VALUES ('Eigene ''2024''')"));
    ausfuehren(QStringLiteral("INSERT INTO StichVorlagen (StichName, StichNr) VALUES ('B-Vorlage', 1)"));
    ausfuehren(QStringLiteral("INSERT INTO StichVorlagen (StichName, StichNr) VALUES ('A-Vorlage', 1)"));
    auto fenster = oeffne();
    auto* distanz = control<QComboBox>(fenster.get(), "Distanz");
    // The three seeded distances in sorted order: "10 m G" comes first although it was inserted
    // last.
    QCOMPARE(distanz->count(), 3);
    QCOMPARE(distanz->itemText(0), QStringLiteral("10 m G"));
    auto* pflicht = control<QComboBox>(fenster.get(), "PflichtTabelle");
    // A blank entry first, then further names, with the database's own name last at index 12.
    QCOMPARE(pflicht->count(), 13);
    QCOMPARE(pflicht->itemText(0), QString());
    QCOMPARE(pflicht->itemText(11), QStringLiteral("Probsteiverband 25m"));
    QCOMPARE(pflicht->itemText(12), QStringLiteral("Eigene '2024'"));
    auto* vorlagen = control<QComboBox>(fenster.get(), "WettkampfVorlage");
    QCOMPARE(vorlagen->count(), 2);
    // Templates are listed in name order, A before B.
    QCOMPARE(vorlagen->itemText(0), QStringLiteral("A-Vorlage"));
    auto* scheibe = control<QComboBox>(fenster.get(), "ScheibenBild");
    QCOMPARE(scheibe->count(), 11);
    QCOMPARE(scheibe->itemText(10), QStringLiteral("10m Pistole"));

    // A template saved in its own editor appears when this window is shown again.
    TFestVorlagen vorlagenEditor(m_tdb->datenbankName(), nullptr);
    vorlagenEditor.FormCreate();
    vorlagenEditor.show();
    setzeWert(&vorlagenEditor, "StichName", QStringLiteral("C-Vorlage"));
    setzeWert(&vorlagenEditor, "StichNr", QStringLiteral("1"));
    klicke(&vorlagenEditor, "ButtonSpeichern");
    fenster->hide();
    // Showing again reloads the lists: there are now three templates, and the table names are not
    // added twice.
    fenster->show();
    QCOMPARE(vorlagen->count(), 3);
    QCOMPARE(pflicht->count(), 13);
}

void TstFestStiche::eingebauteDistanzenOhneDistanzTabelle()
{
    // With no Distanzen rows the editor offers four distances of its own and selects the first.
    ausfuehren(QStringLiteral("DELETE FROM Distanzen"));
    auto fenster = oeffne();
    auto* distanz = control<QComboBox>(fenster.get(), "Distanz");
    QCOMPARE(distanz->count(), 4);
    QCOMPARE(distanz->itemText(0), QStringLiteral("300m"));
    QCOMPARE(distanz->currentText(), QStringLiteral("300m"));
    QCOMPARE(distanz->itemText(3), QStringLiteral("10m"));
}

void TstFestStiche::tastenSpeichernUndLeeren()
{
    auto fenster = oeffne();
    setzeWert(fenster.get(), "StichName", QStringLiteral("Kunst"));
    setzeWert(fenster.get(), "StichNr", QStringLiteral("1"));
    // F5 saves even with focus on a check box.
    QTest::keyClick(control<QWidget>(fenster.get(), "CheckBoxKranz"), Qt::Key_F5);
    QCOMPARE(anzahl("SELECT COUNT(*) FROM StichDefinitionen"), 1);
    // F11 clears the mask, here pressed in the table combo box.
    QTest::keyClick(control<QWidget>(fenster.get(), "PflichtTabelle"), Qt::Key_F11);
    QCOMPARE(wertVon(fenster.get(), "StichName").toString(), QString());
    // F5 on the window itself also saves, and the name that was just cleared is refused.
    QTest::keyClick(fenster.get(), Qt::Key_F5);
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{QStringLiteral("Der StichName darf nicht leer sein")});
}

QTEST_MAIN(TstFestStiche)
#include "tst_feststiche.moc"
