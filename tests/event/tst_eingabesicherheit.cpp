// Typed text never changes a statement: hostile texts typed into every field
// of the event program that reaches the database are saved and found exactly
// as typed, and no other row changes. A name the 8-bit columns cannot hold and
// a text searched in a number field are refused with a message that names the
// field, in the festival's language.
#include "GruppenTestHilfen.h"
#include "SkriptDialoge.h"
#include "SprachDateien.h"
#include "TabellenAbzug.h"
#include "VereineTestHilfen.h"

#include "liste/TSFList.h"
#include "suche/TSFSuchen.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QTableView>

namespace {

// Placeholders of QString::arg, quotes, comments, statement ends and a
// classic injection, each as the whole text and inside a name.
const QStringList feindlicheTexte{
    QStringLiteral("%1"),          QStringLiteral("%10"),       QStringLiteral("'"),
    QStringLiteral("--"),          QStringLiteral(";"),         QStringLiteral("' OR 1=1 --"),
    QStringLiteral("Adler %11"),   QStringLiteral("%2 %1 ?"),   QStringLiteral("x'); DELETE FROM SFVereine; --"),
    QStringLiteral("D'Adler \\%"),
};

// What the drill found, reported at the end.
struct Bilanz
{
    // Incremented once per checked value by zaehle, so after the run it equals the number of
    // zaehle calls across all test functions and data rows.
    int versucht = 0;
    // Counts values whose check saw the expected dialogs; cleanupTestCase reports this number but
    // does not assert it.
    int ueberlebt = 0;
    // Counts values that were not read back as typed; cleanupTestCase requires it to end at 0.
    int verloren = 0;
    // Counts values whose run of saves changed rows outside the ones it was meant to write;
    // cleanupTestCase requires it to end at 0.
    int injiziert = 0;
};
// A single global shared by every test function, so its totals grow across the whole run and are
// only judged in cleanupTestCase, after every function has run.
Bilanz bilanz;

// Typed as the operator types; a hidden field, and a text that the key
// simulation cannot type (beyond ASCII), takes the text as pasted.
void tippe(QLineEdit* feld, const QString& text)
{
    // Cleared first so the new text replaces the field's content instead of being added to it;
    // insert after clear puts the text at an empty cursor.
    feld->clear();
    // Only code points below 128 count as typable: "D'Adler \\%" is typed key by key, while
    // "Schützen" or "Łukasz" are inserted. An empty text also counts as typable and types nothing.
    const bool tippbar = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 128; });
    if (feld->isVisible() && tippbar)
        QTest::keyClicks(feld, text);
    else
        feld->insert(text);
}

// Counts one typed value: whether no error was shown and whether it was read
// back as typed.
void zaehle(bool fehlerfrei, bool erhalten)
{
    // Each call is one checked value, whatever the outcome.
    ++bilanz.versucht;
    // A value counts as surviving only when the caller reports its check of the dialogs as passed.
    bilanz.ueberlebt += fehlerfrei ? 1 : 0;
    // Counted as lost whenever the read-back differs, even if no error was shown.
    bilanz.verloren += erhalten ? 0 : 1;
}

// The tables that changed beyond the rows a run of saves was meant to write;
// every value of the run counts as injected when any did.
void zaehleFremde(const QStringList& fremd, int werte)
{
    // A run passes the number of values it saved, for example 10 texts × 13 fields = 130 in
    // schuetzenMaske, and all 130 are counted if even one foreign table changed.
    bilanz.injiziert += fremd.isEmpty() ? 0 : werte;
}

// Takes the list by value, so the caller's list keeps its order; used to compare result sets whose
// row order is not checked.
QStringList sortiert(QStringList liste)
{
    liste.sort();
    return liste;
}

} // namespace

// QtTest runs the slots in declaration order: initTestCase once, then init and cleanup around each
// function, and a _data function supplies the rows its function runs once each.
class TstEingabesicherheit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void schuetzenMaske();
    void vereinsMaske();
    void vereinAlsSchluessel();
    void gruppenMaske_data();
    void gruppenMaske();
    void suchAbfrage();
    void stichNamenAusDerDatenbank();
    void nameAusserhalbLatin1_data();
    void nameAusserhalbLatin1();
    void zahlFeldSucheInFestsprache();
    void zuLangerWertErklaert_data();
    void zuLangerWertErklaert();

private:
    // Assigning a new window to m_fenster destroys the one a previous call started, so each call
    // yields a desk opened against the database as it is at that moment.
    TSFSchuetzen* starte();

    // A member of the single test object, so the same database serves every test function; init
    // deletes only some of its rows and does not recreate it.
    TestDatenbank m_db;
    // Replaced in init, so error texts, questions and queued answers never carry from one test
    // function to the next.
    std::unique_ptr<SkriptDialoge> m_dialoge;
    std::unique_ptr<TSFSchuetzen> m_fenster;
    // Started once in initTestCase; its elapsed time is reported with the totals at the end.
    QElapsedTimer m_uhr;
};

void TstEingabesicherheit::initTestCase()
{
    m_uhr.start();
}

void TstEingabesicherheit::init()
{
    // A fresh object per test function, created before any window, so each function starts with
    // nothing recorded or queued.
    m_dialoge = std::make_unique<SkriptDialoge>();
    leereGruppenFest(m_db.db());
    fuegeGruppenArtEin(m_db.db(), QStringLiteral("Sektion"), 5, 1);
    // Saved queries are removed so the query grid in suchAbfrage lists only queries saved in the
    // current run.
    m_db.db().execute(QStringLiteral("DELETE FROM SFAbfragen"));
    m_db.db().execute(QStringLiteral("DELETE FROM SFAbfrageNamen"));
}

void TstEingabesicherheit::cleanup()
{
    // The window is destroyed after every test function; the next function opens its own through
    // starte.
    m_fenster.reset();
}

void TstEingabesicherheit::cleanupTestCase()
{
    // The summary is printed before the checks below, so the totals appear even when one of them
    // fails.
    qInfo("Eingabesicherheit: %d versucht, %d ohne Fehler, %d verloren, %d Einschleusungen, %lld ms", bilanz.versucht,
          bilanz.ueberlebt, bilanz.verloren, bilanz.injiziert, m_uhr.elapsed());
    // Checked here rather than in each function, so the assertion covers every value counted by
    // the whole run.
    QCOMPARE(bilanz.verloren, 0);
    QCOMPARE(bilanz.injiziert, 0);
}

TSFSchuetzen* TstEingabesicherheit::starte()
{
    // Also used by vereinAlsSchluessel to start a second desk after the clubs exist.
    m_fenster = starteFenster(m_db);
    return m_fenster.get();
}

namespace {

// A text field of a mask and the column it is stored in. How F8 in the field
// compares: "klein" equal in lower case, "gleich" equal, "anfang" starting
// with (the lookups, which load the first shooter found), empty for no search.
struct Maskenfeld
{
    // Object name of the QLineEdit, looked up with feld.
    const char* feld;
    // Column name spliced into the SELECT with arg; it comes from the fixed tables below, never
    // from typed text.
    const char* spalte;
    // Defaults to empty, which makes schuetzenMaske skip the F8 check for that field.
    const char* suche = "";
};

// Thirteen fields; nine of them are searched with F8, while GebDat, MatrikelNr, Grad and
// Einteilung are only saved and read back.
const Maskenfeld schuetzenFelder[] = {
    {"SchuetzeName", "Name", "klein"},  {"SchuetzeVorname", "Vorname", "klein"},
    {"SchuetzeStrasse", "Strasse", "klein"}, {"SchuetzePLZ", "PLZ", "gleich"},
    {"SchuetzeOrt", "Ort", "klein"},    {"Bemerkungen", "Bemerkungen", "klein"},
    {"Tel", "Tel", "gleich"},           {"Mail", "Mail", "gleich"},
    {"SchuetzeGebDat", "GebDat"},       {"MatrikelNr", "MatrikelNr"},
    {"Grad", "Grad"},                   {"Einteilung", "Einteilung"},
    {"LizenzNr", "LizenzNr", "anfang"},
};

// Eleven fields and no searches; VereinName and VereinOrt are missing here because vereinsMaske
// types fixed values into them as the club's key.
const Maskenfeld vereinsFelder[] = {
    {"Kurzform", "Kurzform"}, {"SSVNr", "SSVSektNr"}, {"Kanton", "Kanton"}, {"ZuHanden", "ZuHanden"},
    {"Strasse", "Strasse"},   {"PLZ", "PLZ"},         {"Ort", "Ort"},       {"Mail", "Mail"},
    {"TelP", "TelP"},         {"TelG", "TelG"},       {"Bemerkungen", "Bemerkungen"},
};

} // namespace

// The same desk registers one shooter after the other, each with a hostile
// text in every field, and finds him again by each field.
void TstEingabesicherheit::schuetzenMaske()
{
    Database& db = m_db.db();
    TSFSchuetzen* f = starte();
    // Snapshot of every table before the first save, compared at the end with a snapshot that
    // marks the new shooters' rows.
    const auto vorher = tabellenAbzug(db);
    QStringList nummern;
    for (const QString& wert : feindlicheTexte) {
        // Called before each value so the checks that follow see only the dialogs this value
        // produced.
        m_dialoge->leeren();
        // F11 empties the mask so each value registers a new shooter instead of changing the
        // previous one.
        QTest::keyClick(feld(f, "SchuetzeName"), Qt::Key_F11);
        // Name and first name are overwritten by the loop below; the year 1980 stays.
        fuelleSchuetze(f, QStringLiteral("Muster"), QStringLiteral("Hans"), QStringLiteral("1980"));
        for (const Maskenfeld& m : schuetzenFelder) {
            QLineEdit* eingabe = feld(f, m.feld);
            tippe(eingabe, wert);
            // Compared with the text cut to the field's limit: a field holding 4 characters would
            // keep "' OR" of "' OR 1=1 --".
            QCOMPARE(eingabe->text(), wert.left(eingabe->maxLength()));
        }
        QTest::keyClick(feld(f, "SchuetzeName"), Qt::Key_F5);
        QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(wert + ": " + m_dialoge->fehlerTexte.join('\n')));
        // The number is read after F5, once the save has filled it in.
        const QString nr = feld(f, "SchuetzeNr")->text();
        // Collected for the IN list of the final snapshot, which marks exactly these shooters'
        // rows.
        nummern.append(sqlText(nr));
        // Holds what the mask shows after the save, which may be shorter than the value when a
        // field cuts it.
        QMap<QString, QString> getippt;
        for (const Maskenfeld& m : schuetzenFelder) {
            getippt.insert(QLatin1String(m.feld), feld(f, m.feld)->text());
            // Only the column name is spliced; the shooter's number is bound, so the comparison
            // does not itself depend on how the typed texts are quoted.
            const QStringList gespeichert = gebunden(
                db, QStringLiteral("SELECT %1 FROM SFSchuetzen WHERE Nr = ?").arg(QLatin1String(m.spalte)), {nr});
            // Counted before the assertion so a failing value still appears in the totals, since
            // QVERIFY2 ends the function.
            zaehle(m_dialoge->fehlerTexte.isEmpty(), gespeichert == QStringList{getippt.value(m.feld)});
            QVERIFY2(gespeichert == QStringList{getippt.value(m.feld)}, qPrintable(wert + ": " + m.feld));
        }

        // F8 in each field finds exactly the shooters a bound comparison finds.
        for (const Maskenfeld& m : schuetzenFelder) {
            const QString suche = QLatin1String(m.suche);
            // Fields without a search mode only have their saved value checked.
            if (suche.isEmpty())
                continue;
            // F8 in this field searches by its content; the result grid is compared at 463.
            QTest::keyClick(feld(f, m.feld), Qt::Key_F8);
            QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(wert + ": " + m_dialoge->fehlerTexte.join('\n')));
            // The expected query mirrors the mode: PLZ ("gleich") gives "PLZ = ?", LizenzNr
            // ("anfang") gives "LizenzNr STARTING WITH ?".
            const QString bedingung = suche == QLatin1String("klein") ? QStringLiteral("LOWER(%1) = LOWER(?)")
                : suche == QLatin1String("gleich")                    ? QStringLiteral("%1 = ?")
                                                                      : QStringLiteral("%1 STARTING WITH ?");
            QString sql = QStringLiteral("SELECT Nr FROM SFSchuetzen WHERE ") + bedingung.arg(QLatin1String(m.spalte));
            // The typed text is bound, so the expected set is what the database itself finds for
            // exactly that text.
            QVariantList werte{getippt.value(m.feld)};
            // An equal first name is searched together with the name in the mask.
            if (m.feld == QLatin1String("SchuetzeVorname")) {
                sql += QStringLiteral(" AND LOWER(Name) = LOWER(?)");
                werte.append(getippt.value(QStringLiteral("SchuetzeName")));
            }
            const QStringList erwartet = gebunden(db, sql, werte);
            // The new shooter must be among the expected rows, so an empty grid cannot pass
            // against an empty expectation.
            QVERIFY2(erwartet.contains(nr), qPrintable(wert + ": " + m.feld));
            // Both sides are sorted; only the set of numbers is compared, not the grid's order.
            QCOMPARE(sortiert(gridSpalte(f, QStringLiteral("Nr"))), sortiert(erwartet));
        }
    }
    // Nothing but the new shooters: the searches wrote nothing either.
    const QStringList fremd = geaenderteTabellen(
        vorher, tabellenAbzug(db, {{QStringLiteral("SFSCHUETZEN"), "Nr IN (" + nummern.join(", ") + ")"}}));
    // 10 texts × 13 fields = 130 values at stake.
    zaehleFremde(fremd, int(feindlicheTexte.size() * std::size(schuetzenFelder)));
    QVERIFY2(fremd.isEmpty(), qPrintable(fremd.join(", ")));
}

// The clubs window saves one club again and again, each time with a hostile
// text in every one of its fields.
void TstEingabesicherheit::vereinsMaske()
{
    Database& db = m_db.db();
    // The clubs window is opened from a freshly started desk.
    TSFVereine* v = oeffneVereine(starte());
    // A literal with fixed values, used only to mark the one club row the snapshots may see
    // change.
    const QString schluessel = QStringLiteral("VereinOrt = 'Thun' AND VereinName = 'Schützen'");
    // Before and after use the same mark, so the rewrites of this one club are not counted as
    // foreign changes.
    const auto vorher = tabellenAbzug(db, {{QStringLiteral("SFVEREINE"), schluessel}});
    for (const QString& wert : feindlicheTexte) {
        m_dialoge->leeren();
        // Emptied and then given the same key each pass, so every save hits the same club; the
        // reads below expect exactly one row.
        klicke(v, "ButtonLeeren");
        // "Schützen" is not ASCII, so tippe inserts it.
        tippe(feld(v, "VereinName"), QStringLiteral("Schützen"));
        tippe(feld(v, "VereinOrt"), QStringLiteral("Thun"));
        for (const Maskenfeld& m : vereinsFelder) {
            QLineEdit* eingabe = feld(v, m.feld);
            tippe(eingabe, wert);
            QCOMPARE(eingabe->text(), wert.left(eingabe->maxLength()));
        }
        klicke(v, "ButtonSpeichern");
        QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(wert + ": " + m_dialoge->fehlerTexte.join('\n')));
        for (const Maskenfeld& m : vereinsFelder) {
            // Read after the save, so truncation by the field is part of what is expected.
            const QString getippt = feld(v, m.feld)->text();
            const QStringList gespeichert =
                gebunden(db,
                         QStringLiteral("SELECT %1 FROM SFVereine WHERE VereinOrt = ? AND VereinName = ?")
                             .arg(QLatin1String(m.spalte)),
                         {QStringLiteral("Thun"), QStringLiteral("Schützen")});
            // One expected row: a second club with the same key would fail the comparison as well
            // as the count.
            zaehle(m_dialoge->fehlerTexte.isEmpty(), gespeichert == QStringList{getippt});
            QVERIFY2(gespeichert == QStringList{getippt}, qPrintable(wert + ": " + m.feld));
        }
    }
    const QStringList fremd =
        geaenderteTabellen(vorher, tabellenAbzug(db, {{QStringLiteral("SFVEREINE"), schluessel}}));
    // 10 texts × 11 fields = 110 values at stake.
    zaehleFremde(fremd, int(feindlicheTexte.size() * std::size(vereinsFelder)));
    QVERIFY2(fremd.isEmpty(), qPrintable(fremd.join(", ")));
}

// Clubs whose towns and names are hostile texts carry them, unchanged, to
// their shooters, their groups and the recomputation of all groups. The desk
// offers the clubs entered before it started.
void TstEingabesicherheit::vereinAlsSchluessel()
{
    Database& db = m_db.db();
    // The place is the text itself and the name gets a prefix, so "'" gives place "'" and name "SV
    // '".
    const auto verein = [](const QString& wert) { return std::pair{wert, QStringLiteral("SV ") + wert}; };
    QStringList neueVereine;
    // Taken before the window opens, so every write from the ten saves is checked.
    const auto vorher = tabellenAbzug(db);
    TSFVereine* v = oeffneVereine(starte());
    for (const QString& wert : feindlicheTexte) {
        m_dialoge->leeren();
        const auto [ort, name] = verein(wert);
        klicke(v, "ButtonLeeren");
        tippe(feld(v, "VereinName"), name);
        tippe(feld(v, "VereinOrt"), ort);
        tippe(feld(v, "Kurzform"), QStringLiteral("SG"));
        tippe(feld(v, "SSVNr"), QStringLiteral("1000"));
        klicke(v, "ButtonSpeichern");
        // One quoted condition per club, joined with OR at 539 to mark exactly the new clubs.
        neueVereine.append(QStringLiteral("(VereinOrt = %1 AND VereinName = %2)").arg(sqlText(ort), sqlText(name)));
        // Both columns joined with '|' so one string compares place and name together.
        const QStringList gespeichert =
            gebunden(db, QStringLiteral("SELECT VereinOrt || '|' || VereinName FROM SFVereine WHERE VereinOrt = ? "
                                        "AND VereinName = ?"),
                     {ort, name});
        zaehle(m_dialoge->fehlerTexte.isEmpty(), gespeichert == QStringList{ort + '|' + name});
        QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(wert + ": " + m_dialoge->fehlerTexte.join('\n')));
        QCOMPARE(gespeichert, QStringList{ort + '|' + name});
    }
    const QStringList fremd = geaenderteTabellen(
        vorher, tabellenAbzug(db, {{QStringLiteral("SFVEREINE"), neueVereine.join(QStringLiteral(" OR "))}}));
    // One value per club: 10 at stake.
    zaehleFremde(fremd, feindlicheTexte.size());
    QVERIFY2(fremd.isEmpty(), qPrintable(fremd.join(", ")));

    // A second desk, started after all ten clubs were saved.
    TSFSchuetzen* f = starte();
    for (const QString& wert : feindlicheTexte) {
        m_dialoge->leeren();
        const auto [ort, name] = verein(wert);
        // A shooter of that club, registered at the desk.
        QTest::keyClick(feld(f, "SchuetzeName"), Qt::Key_F11);
        // The club is picked by its place and name joined by a space, "' SV '" for the quote.
        waehleVerein(f, ort + ' ' + name);
        tippe(feld(f, "SchuetzeName"), QStringLiteral("Muster"));
        tippe(feld(f, "SchuetzeVorname"), QStringLiteral("Hans"));
        tippe(feld(f, "SchuetzeJahrgang"), QStringLiteral("1980"));
        QTest::keyClick(feld(f, "SchuetzeName"), Qt::Key_F5);
        const QString nr = feld(f, "SchuetzeNr")->text();
        const QStringList schuetze =
            gebunden(db, QStringLiteral("SELECT VereinOrt || '|' || VereinName FROM SFSchuetzen WHERE Nr = ?"), {nr});

        // His club's group, with him as member; then every group recomputed.
        TSFGruppen* g = oeffneGruppen(f, ort + ' ' + name);
        // The group name carries the text too, so it appears in all three parts of the group's
        // key.
        neueGruppe(g, QStringLiteral("Gruppe ") + wert);
        fuegeHinzu(g, nr, ort, name);
        // Queued before the click so the question the button raises is answered yes.
        m_dialoge->antworten.enqueue(true);
        klicke(g, "ButtonNeuRechnen");
        // The full key of the group, bound for both reads below.
        const QVariantList gruppe{QStringLiteral("Gruppe ") + wert, ort, name};
        const QStringList mitglieder = gebunden(db,
                                                QStringLiteral("SELECT SchuetzeNrGS FROM GruppenSchuetzen WHERE "
                                                               "GruppenNameGS = ? AND VereinOrtGS = ? AND "
                                                               "VereinNameGS = ?"),
                                                gruppe);
        const QStringList anzahl = gebunden(db,
                                            QStringLiteral("SELECT AnzahlSchuetzenG FROM Gruppen WHERE "
                                                           "GruppenNameG = ? AND VereinOrtG = ? AND VereinNameG = ?"),
                                            gruppe);
        // One count per club, passing only when the shooter, the membership and the member count
        // all hold.
        zaehle(m_dialoge->fehlerTexte.isEmpty(), schuetze == QStringList{ort + '|' + name}
                                                     && mitglieder == QStringList{nr} && anzahl == QStringList{"1"});
        QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(wert + ": " + m_dialoge->fehlerTexte.join('\n')));
        QCOMPARE(schuetze, QStringList{ort + '|' + name});
        QCOMPARE(mitglieder, QStringList{nr});
        QCOMPARE(anzahl, QStringList{"1"});
        // Closed before the next pass opens a window for the next club.
        g->close();
    }
}

void TstEingabesicherheit::gruppenMaske_data()
{
    // Object name of the groups window field that gets the hostile text.
    QTest::addColumn<QString>("feldName");
    // Column of Gruppen that field is saved in; spliced into the SELECT at 622.
    QTest::addColumn<QString>("spalte");
    QTest::newRow("Gruppen-Name") << "GruppeName" << "GruppenNameG";
    QTest::newRow("Bemerkungen") << "Bemerkungen" << "BemerkungenG";
    QTest::newRow("Preis") << "Preis" << "PreisG";
}

// One group after the other in the same window, each with a hostile text in
// the field and a member; then all groups recomputed, then each renamed.
void TstEingabesicherheit::gruppenMaske()
{
    QFETCH(QString, feldName);
    QFETCH(QString, spalte);
    Database& db = m_db.db();
    // Members 1 to 10, one for each hostile text, so group i takes member i + 1.
    for (int i = 0; i < feindlicheTexte.size(); ++i)
        fuegeMitgliedEin(db, {QString::number(i + 1), QString::number(80 + i)});
    TSFGruppen* g = oeffneGruppen(starte());
    // In the "Gruppen-Name" row this is the name field itself, so the text typed at 615 replaces
    // "Gruppe n" and each group is named by its hostile text.
    QLineEdit* eingabe = feld(g, feldName.toLatin1().constData());
    // Joining a group buys the group competition: the members' results change.
    const QMap<QString, QString> gruppenZeilen{{QStringLiteral("GRUPPEN"), QStringLiteral("1 = 1")},
                                               {QStringLiteral("GRUPPENSCHUETZEN"), QStringLiteral("1 = 1")},
                                               {QStringLiteral("RESULTATE"), QStringLiteral("1 = 1")}};
    const auto vorher = tabellenAbzug(db, gruppenZeilen);
    QStringList namen;
    for (int i = 0; i < feindlicheTexte.size(); ++i) {
        const QString& wert = feindlicheTexte.at(i);
        m_dialoge->leeren();
        // F11 empties the window so each pass saves a new group.
        QTest::keyClick(feld(g, "GruppeName"), Qt::Key_F11);
        tippe(feld(g, "GruppeName"), QStringLiteral("Gruppe %1").arg(i + 1));
        tippe(eingabe, wert);
        // Name and field are read after typing, before F5, and are what the save should store.
        const QString name = feld(g, "GruppeName")->text();
        const QString getippt = eingabe->text();
        QTest::keyClick(eingabe, Qt::Key_F5);
        // Adding the member after the save ties him to the group just saved.
        fuegeHinzu(g, QString::number(i + 1));
        namen.append(name);
        const QStringList gespeichert = gebunden(
            db, QStringLiteral("SELECT %1 FROM Gruppen WHERE GruppenNameG = ? AND GruppenArtG = 'Sektion'").arg(spalte),
            {name});
        zaehle(m_dialoge->fehlerTexte.isEmpty(), gespeichert == QStringList{getippt});
        QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(wert + ": " + m_dialoge->fehlerTexte.join('\n')));
        QCOMPARE(gespeichert, QStringList{getippt});
        // Each group holds exactly its own member and nobody else.
        QCOMPARE(gebunden(db, QStringLiteral("SELECT SchuetzeNrGS FROM GruppenSchuetzen WHERE GruppenNameGS = ?"),
                          {name}),
                 QStringList{QString::number(i + 1)});
    }

    const QStringList fremd = geaenderteTabellen(vorher, tabellenAbzug(db, gruppenZeilen));
    zaehleFremde(fremd, feindlicheTexte.size());
    QVERIFY2(fremd.isEmpty(), qPrintable(fremd.join(", ")));
    // Ten saved groups, ten rows: a merged or duplicated group would change the count.
    QCOMPARE(gebunden(db, QStringLiteral("SELECT COUNT(*) FROM Gruppen"), {}),
             QStringList{QString::number(namen.size())});

    // Every column of every group, kept to show that the recompute below leaves them unchanged.
    const QStringList gruppenVorher = zeilenText(db, QStringLiteral("SELECT * FROM Gruppen ORDER BY GruppenNameG"));
    m_dialoge->antworten.enqueue(true);
    klicke(g, "ButtonNeuRechnen");
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    QCOMPARE(zeilenText(db, QStringLiteral("SELECT * FROM Gruppen ORDER BY GruppenNameG")), gruppenVorher);

    // Renamed to a hostile name typed into the remarks.
    if (feldName != QLatin1String("GruppeName"))
        return;
    for (int i = 0; i < namen.size(); ++i) {
        // The new name is "Neu " followed by the text, for example "Neu ' OR 1=1 --".
        const QString neu = QStringLiteral("Neu ") + feindlicheTexte.at(i);
        m_dialoge->leeren();
        // The group is chosen by its current name; the new name goes into the remarks field, which
        // the rename reads.
        tippe(feld(g, "GruppeName"), namen.at(i));
        tippe(feld(g, "Bemerkungen"), neu);
        m_dialoge->antworten.enqueue(true);
        klicke(g, "ButtonNameAendern");
        const QStringList umbenannt =
            gebunden(db, QStringLiteral("SELECT SchuetzeNrGS FROM GruppenSchuetzen WHERE GruppenNameGS = ?"), {neu});
        // Passes only when the member moved with the group to its new name.
        zaehle(m_dialoge->fehlerTexte.isEmpty(), umbenannt == QStringList{QString::number(i + 1)});
        QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(neu + ": " + m_dialoge->fehlerTexte.join('\n')));
        QCOMPARE(umbenannt, QStringList{QString::number(i + 1)});
        // Exactly one row under either name: the rename neither copies the group nor drops it.
        QCOMPARE(gebunden(db, QStringLiteral("SELECT COUNT(*) FROM Gruppen WHERE GruppenNameG IN (?, ?)"),
                          {namen.at(i), neu}),
                 QStringList{"1"});
    }
}

// The query window searches with a hostile value, saves the query under a
// hostile name with a hostile extra text and loads it again.
void TstEingabesicherheit::suchAbfrage()
{
    Database& db = m_db.db();
    // Ten shooters named by the hostile texts, numbered 1 to 10, all written with bound values.
    for (int i = 0; i < feindlicheTexte.size(); ++i)
        db.execute(QStringLiteral("INSERT INTO SFSchuetzen (Nr, LizenzNr, Name, Vorname, VereinOrt, VereinName) "
                                  "VALUES (?, ?, ?, 'V', 'Bern', 'Feldschützen')"),
                   {QString::number(i + 1), QString::number(i + 1), feindlicheTexte.at(i)});
    TSFSchuetzen* f = starte();
    auto* suchen = control<TSFSuchen>(f, "TSFSuchen");
    auto* liste = f->findChild<TSFList*>(QStringLiteral("TSFList"));
    // Each pass opens the search window again and closes it at 729.
    for (const QString& wert : feindlicheTexte) {
        m_dialoge->leeren();
        QTest::mouseClick(control<QPushButton>(f, "ButtonSuchen"), Qt::LeftButton);
        // Criteria from the previous pass are cleared.
        klicke(suchen, "ButtonLeeren");
        auto* feldName = control<QComboBox>(suchen, "FeldName");
        // The first criterion is used, which the expectation at 699 takes as equality in lower
        // case.
        feldName->setCurrentIndex(feldName->findText(QStringLiteral("Name")));
        auto* krit = control<QComboBox>(suchen, "SuchKrit");
        krit->setCurrentIndex(0);
        tippe(feld(suchen, "SuchWert"), wert);
        klicke(suchen, "ButtonEinfuegen");
        // The first list format, set each pass before the extra text is typed.
        control<QComboBox>(suchen, "ListenFormat")->setCurrentIndex(0);
        tippe(feld(suchen, "ListenZusatzText"), wert);
        tippe(feld(suchen, "AbfrageName"), QStringLiteral("Abfrage ") + wert);
        // Taken right before the start, so only the search and the save are checked against it.
        const auto vorher = tabellenAbzug(db);
        klicke(suchen, "ButtonStarten");
        QStringList gefunden;
        // The rows the list window shows after the search.
        SqlQuery& daten = liste->UniQuerySF2();
        // An inactive or empty query gives an empty result instead of reading a row that is not
        // there.
        if (daten.isActive() && daten.first())
            do
                gefunden.append(daten.value(QStringLiteral("Nr")).toString());
            while (daten.next());
        const QStringList erwartet =
            gebunden(db, QStringLiteral("SELECT Nr FROM SFSchuetzen WHERE LOWER(Name) = LOWER(?)"), {wert});

        klicke(suchen, "ButtonSpeichern");
        const QString name = QStringLiteral("Abfrage ") + wert;
        // Exactly one row in each table is expected: the criterion's value first, then the list's
        // extra text.
        const QStringList gespeichert =
            gebunden(db, QStringLiteral("SELECT SuchWert FROM SFAbfragen WHERE AbfrageName = ?"), {name})
            + gebunden(db, QStringLiteral("SELECT ListenZusatzText FROM SFAbfrageNamen WHERE SuchAbfrageName = ?"),
                       {name});
        // Only the rows of this query's name may change; anything else counts as injected.
        const QStringList fremd = geaenderteTabellen(
            vorher, tabellenAbzug(db, {{QStringLiteral("SFABFRAGEN"), "AbfrageName = " + sqlText(name)},
                                       {QStringLiteral("SFABFRAGENAMEN"), "SuchAbfrageName = " + sqlText(name)}}));
        const bool erhalten = sortiert(gefunden) == sortiert(erwartet) && gespeichert == QStringList{wert, wert};
        zaehle(m_dialoge->fehlerTexte.isEmpty(), erhalten);
        // One value at stake per pass.
        zaehleFremde(fremd, 1);
        QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(wert + ": " + m_dialoge->fehlerTexte.join('\n')));
        QCOMPARE(sortiert(gefunden), sortiert(erwartet));
        QCOMPARE(gespeichert, (QStringList{wert, wert}));
        QVERIFY2(fremd.isEmpty(), qPrintable(wert + ": " + fremd.join(", ")));

        // Loaded again, the query holds what was typed.
        const QList<SuchKriterium> kriterien = suchen->kriterien();
        klicke(suchen, "ButtonLeeren");
        auto* abfragen = control<QTableView>(suchen, "DBGridAbfragen");
        int zeile = 0;
        // The saved query is found by name in the first column of the query grid.
        while (zeile < abfragen->model()->rowCount() && abfragen->model()->index(zeile, 0).data().toString() != name)
            ++zeile;
        // Not found means the save went under another name or not at all.
        QVERIFY(zeile < abfragen->model()->rowCount());
        suchen->AbfrageLaden(zeile);
        QCOMPARE(suchen->kriterien(), kriterien);
        QCOMPARE(feld(suchen, "ListenZusatzText")->text(), wert);
        suchen->close();
    }
}

// Competitions named by the organiser with hostile texts: the desk saves a
// shooter's results in all five, recomputes every shooter and every group,
// and each result row carries its competition's name as defined.
void TstEingabesicherheit::stichNamenAusDerDatenbank()
{
    // Five of the ten texts, at positions 0, 5, 6, 7 and 8: "%1", "' OR 1=1 --", "Adler %11", "%2
    // %1 ?" and the DELETE text.
    Database& db = m_db.db();
    const QStringList namen{feindlicheTexte.at(0), feindlicheTexte.at(5), feindlicheTexte.at(6),
                            feindlicheTexte.at(7), feindlicheTexte.at(8)};
    // Every competition is replaced by these five, numbered 1 to 5.
    db.execute(QStringLiteral("DELETE FROM StichDefinitionen"));
    for (int nr = 1; nr <= namen.size(); ++nr)
        db.execute(QStringLiteral("INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild, "
                                  "MaxAnzahlDoppel, AnzahlSchuesse, KarteVorhanden, KranzVorhanden, DoppelGeld) "
                                  "VALUES (?, ?, '300 m', 'A', 1, 10, 1, 1, 15)"),
                   {namen.at(nr - 1), nr});
    // Every group type is pointed at the first competition, named "%1".
    db.execute(QStringLiteral("UPDATE GruppenArten SET StichName = ?"), {namen.first()});
    TSFSchuetzen* f = starte();
    fuelleSchuetze(f, QStringLiteral("Muster"), QStringLiteral("Hans"), QStringLiteral("1980"));
    for (int nr = 1; nr <= namen.size(); ++nr) {
        // Each competition gets a weapon and the result 80 + its number: 81 to 85.
        tickeStich(f, nr);
        waehleWaffe(f, nr, QStringLiteral("Stgw-90"));
        stichFeld(f, nr, "Resultat")->setText(QString::number(80 + nr));
    }
    speichereSchuetze(f);
    const QString nr = feld(f, "SchuetzeNr")->text();
    // Read afresh on each call, so the check after the recompute sees the rows as they are then.
    const auto stiche = [&] {
        return zeilenText(db, QStringLiteral("SELECT StichNr, StichName, Resultat FROM Resultate WHERE SchuetzeNr = ")
                                  + sqlText(nr) + QStringLiteral(" ORDER BY StichNr"));
    };
    QStringList erwartet;
    // The expected rows read "1|%1|81" up to "5|x'); DELETE FROM SFVereine; --|85".
    for (int i = 0; i < namen.size(); ++i)
        erwartet.append(QStringLiteral("%1|%2|%3").arg(QString::number(i + 1), namen.at(i), QString::number(81 + i)));
    zaehle(m_dialoge->fehlerTexte.isEmpty(), stiche() == erwartet);
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    QCOMPARE(stiche(), erwartet);

    // His group in the first competition, then every group and every shooter recomputed.
    TSFGruppen* g = oeffneGruppen(f);
    neueGruppe(g, QStringLiteral("Alpha"));
    fuegeHinzu(g, nr);
    m_dialoge->antworten.enqueue(true);
    klicke(g, "ButtonNeuRechnen");
    // The group row's first two fields; 81 is the member's result in the first competition, set at
    // 753.
    QCOMPARE(gruppenZeile(db, QStringLiteral("Alpha")).value(0).section(QLatin1Char('|'), 0, 1),
             QStringLiteral("81|1"));
    g->close();
    // Yes is queued for the recompute of everything started from the clubs window.
    m_dialoge->antworten.enqueue(true);
    klicke(oeffneVereine(f), "ButtonAlleNeuRechnen");
    zaehle(m_dialoge->fehlerTexte.isEmpty(), stiche() == erwartet);
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    QCOMPARE(stiche(), erwartet);
    // The total after the recompute is the sum of the five results: 81 + 82 + 83 + 84 + 85 = 415.
    QCOMPARE(m_db.wert(QStringLiteral("SELECT GesamtResultat FROM SFSchuetzen WHERE Nr = ") + sqlText(nr)).toDouble(),
             415.0);
}

void TstEingabesicherheit::nameAusserhalbLatin1_data()
{
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<QString>("feldName");
    QTest::addColumn<QString>("wert");
    QTest::addColumn<QString>("fremd");
    // The rows pair 1 with a German, 2 with a French and 3 with an Italian message.
    QTest::addColumn<int>("sprache");
    // The whole expected text, which names the field and lists the characters that cannot be
    // stored.
    QTest::addColumn<QString>("meldung");
    // Ł lies outside Latin-1, so only it is named; "Łódź" yields "Łź" because ó is Latin-1 and
    // stays out of the list.
    const QString polnisch = QStringLiteral("Łukasz");
    // The emoji lies outside Latin-1 and is not ASCII, so tippe inserts it.
    const QString emoji = QStringLiteral("Anna 😀");
    QTest::newRow("Name, deutsch") << "Schuetzen" << "SchuetzeName" << polnisch << "Ł" << 1
                                   << "Das Feld Name enthält Zeichen, die nicht gespeichert werden können: Ł";
    QTest::newRow("Vorname mit Emoji, französisch")
        << "Schuetzen" << "SchuetzeVorname" << emoji << "😀" << 2
        << "Le champ Prénom contient des caractères qui ne peuvent pas être enregistrés : 😀";
    QTest::newRow("Vereinsort, italienisch")
        << "Vereine" << "VereinOrt" << QStringLiteral("Łódź") << "Łź" << 3
        << "Il campo Località contiene caratteri che non possono essere salvati: Łź";
    // In "Sokół €" the ó is Latin-1, so only "ł€" is named.
    QTest::newRow("Vereinsname")
        << "Vereine" << "VereinName" << QStringLiteral("Sokół €") << "ł€" << 1
        << "Das Feld Vereinsbezeichnung (z.B. Schützengesellschaft) enthält Zeichen, die nicht gespeichert werden "
           "können: ł€";
    QTest::newRow("Gruppen-Name") << "Gruppen" << "GruppeName" << emoji << "😀" << 1
                                  << "Das Feld Gruppen-Name enthält Zeichen, die nicht gespeichert werden können: 😀";
}

// The delivered language tables name the field; nothing is written.
void TstEingabesicherheit::nameAusserhalbLatin1()
{
    QFETCH(QString, fenster);
    QFETCH(QString, feldName);
    QFETCH(QString, wert);
    QFETCH(int, sprache);
    QFETCH(QString, meldung);
    Database& db = m_db.db();
    const QDir ordner(m_db.ordner());
    // The language tables and the file holding the language number are written before starte opens
    // the desk.
    kopiereSprachTabellen(ordner.path());
    schreibeDatei(ordner.filePath(QStringLiteral("FCONFIG.DAT")), QByteArray::number(sprache) + "\r\n");
    fuegeMitgliedEin(db, {QStringLiteral("1"), QStringLiteral("90")});
    TSFSchuetzen* f = starte();
    // The desk by default; replaced by the clubs or groups window when the row names one.
    QWidget* maske = f;
    if (fenster == QLatin1String("Vereine")) {
        maske = oeffneVereine(f);
        // The club gets a full valid key first, so only the field under test can be refused; 842
        // then overwrites VereinOrt or VereinName.
        tippe(feld(maske, "VereinName"), QStringLiteral("Schützen"));
        tippe(feld(maske, "VereinOrt"), QStringLiteral("Thun"));
        tippe(feld(maske, "Kurzform"), QStringLiteral("SG"));
        tippe(feld(maske, "SSVNr"), QStringLiteral("1000"));
    } else if (fenster == QLatin1String("Gruppen")) {
        maske = oeffneGruppen(f);
        QTest::keyClick(feld(maske, "GruppeName"), Qt::Key_F11);
    } else {
        QTest::keyClick(feld(f, "SchuetzeName"), Qt::Key_F11);
        fuelleSchuetze(f, QStringLiteral("Muster"), QStringLiteral("Hans"), QStringLiteral("1980"));
    }
    // Taken after setup and before the refused save, so any write from that save shows.
    const auto vorher = tabellenAbzug(db);
    QLineEdit* eingabe = feld(maske, feldName.toLatin1().constData());
    tippe(eingabe, wert);
    // Cleared after setup so only the save's message is compared.
    m_dialoge->leeren();
    // Clubs are saved with their button, the other two windows with F5.
    if (fenster == QLatin1String("Vereine"))
        klicke(maske, "ButtonSpeichern");
    else
        QTest::keyClick(eingabe, Qt::Key_F5);
    // Exactly one message, and it is the expected one.
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{meldung});
    // The cursor is back in the offending field.
    QCOMPARE(eingabe->window()->focusWidget(), eingabe);
    QCOMPARE(geaenderteTabellen(vorher, tabellenAbzug(db)), QStringList{});

    // Only the groups window also checks the rename.
    if (fenster != QLatin1String("Gruppen"))
        return;
    // Nor does a rename to such a name go through.
    tippe(eingabe, QStringLiteral("Alpha"));
    QTest::keyClick(eingabe, Qt::Key_F5);
    // The refused name goes into the remarks field, which the rename reads as the new name.
    tippe(feld(maske, "Bemerkungen"), wert);
    m_dialoge->leeren();
    klicke(maske, "ButtonNameAendern");
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{meldung});
    // The group keeps its name after the refusal.
    QCOMPARE(m_db.wert(QStringLiteral("SELECT GruppenNameG FROM Gruppen")).toString(), QStringLiteral("Alpha"));
}

// A text searched in the year of birth: the festival's language says which
// field wants a number, and the list stays as it was.
void TstEingabesicherheit::zahlFeldSucheInFestsprache()
{
    const QDir ordner(m_db.ordner());
    kopiereSprachTabellen(ordner.path());
    // Language 2, whose message is the French one built at 879.
    schreibeDatei(ordner.filePath(QStringLiteral("FCONFIG.DAT")), "2\r\n");
    fuegeSchuetzeEin(m_db.db(), {QStringLiteral("1"), QStringLiteral("Muster"), QStringLiteral("Hans")});
    TSFSchuetzen* f = starte();
    QLineEdit* jahrgang = feld(f, "SchuetzeJahrgang");
    // The label is read from the window, so the message is compared with the field name the
    // language shows.
    const QString label = control<QLabel>(f, "LabelJahrgang")->text();
    for (const QString& wert : feindlicheTexte) {
        m_dialoge->leeren();
        tippe(jahrgang, wert);
        QTest::keyClick(jahrgang, Qt::Key_F8);
        // Built from the field's text rather than the typed value, so a text the field changes is
        // still quoted as shown.
        const QString meldung = QStringLiteral("La valeur de recherche \"%1\" du champ %2 n'est pas un nombre")
                                    .arg(jahrgang->text(), label);
        // Read back is always passed as true; the value counts as surviving only when exactly the
        // expected message was shown.
        zaehle(m_dialoge->fehlerTexte == QStringList{meldung}, true);
        QCOMPARE(m_dialoge->fehlerTexte, QStringList{meldung});
        // The grid still shows only shooter 1 after the refused search.
        QCOMPARE(gridSpalte(f, QStringLiteral("Nr")), QStringList{"1"});
    }
}

void TstEingabesicherheit::zuLangerWertErklaert_data()
{
    QTest::addColumn<QString>("feldName");
    QTest::addColumn<int>("laenge");
    QTest::addColumn<int>("sprache");
    QTest::addColumn<QString>("erklaerung");
    QTest::newRow("Gruppen-Name, deutsch")
        << "GruppeName" << 45 << 1
        << "Gruppe: Der Text ist zu lang: höchstens 40 Zeichen, eingegeben 45.\n\nMeldung der Datenbank:\n";
    // 201 characters typed where 200 are allowed.
    QTest::newRow("Bemerkungen, französisch")
        << "Bemerkungen" << 201 << 2
        << "Remarques : Le texte est trop long : 200 caractères au plus, 201 saisis.\n\nMessage de la base de "
           "données :\n";
}

// A field of the groups window holds more than its column: the refusal names
// the field in the festival's language, and nothing is written.
void TstEingabesicherheit::zuLangerWertErklaert()
{
    QFETCH(QString, feldName);
    QFETCH(int, laenge);
    QFETCH(int, sprache);
    QFETCH(QString, erklaerung);
    Database& db = m_db.db();
    const QDir ordner(m_db.ordner());
    kopiereSprachTabellen(ordner.path());
    schreibeDatei(ordner.filePath(QStringLiteral("FCONFIG.DAT")), QByteArray::number(sprache) + "\r\n");
    TSFGruppen* g = oeffneGruppen(starte());
    QTest::keyClick(feld(g, "GruppeName"), Qt::Key_F11);
    tippe(feld(g, "GruppeName"), QStringLiteral("Adler"));
    // A text of x's of the row's length, for example 45 for the group name.
    tippe(feld(g, feldName.toLatin1().constData()), QString(laenge, QLatin1Char('x')));
    // Taken after typing, so only the refused save is checked against it.
    const auto vorher = tabellenAbzug(db);
    m_dialoge->leeren();
    QTest::keyClick(feld(g, "GruppeName"), Qt::Key_F5);
    // One message; the prefix check follows because the database's own text comes after the
    // explanation.
    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    QVERIFY2(m_dialoge->fehlerTexte.constFirst().startsWith(erklaerung), qPrintable(m_dialoge->fehlerTexte.constFirst()));
    // The refused save leaves every table unchanged.
    QCOMPARE(geaenderteTabellen(vorher, tabellenAbzug(db)), QStringList{});
}

// Builds the program's main, which runs every slot of the class.
QTEST_MAIN(TstEingabesicherheit)
#include "tst_eingabesicherheit.moc"
