// The shooter record of the registration desk: the check, the save as read
// back by SQL, numbering, postal code, clearing and the competitions' totals,
// with the main window driven offscreen on a real event database.
#include "SchuetzenTestHilfen.h"
#include "StichTestHilfen.h"
#include "SkriptDialoge.h"

#include "db/SqlQuery.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// A competition's result window as the save sees it: it records the calls
// and reports a fixed share.
class StichAttrappe : public StichEintrag
{
public:
    // Keeps a reference to the caller's log, so the list passed in must outlive this object;
    // m_gelingt decides what both Speichern and Loeschen report.
    StichAttrappe(QStringList& protokoll, QString name, WettkampfSummen anteil, bool gelingt = true)
        : m_protokoll(protokoll), m_name(std::move(name)), m_anteil(anteil), m_gelingt(gelingt)
    {
    }
    // Logs "<name> speichern" before returning m_gelingt, so a refused competition still shows up
    // in the log as the last call the save made.
    bool Speichern() override
    {
        m_protokoll << m_name + QStringLiteral(" speichern");
        return m_gelingt;
    }
    // Forwards to Speichern, so the log cannot tell the two save paths apart and both answer with
    // the same m_gelingt.
    bool AlleDoppelSpeichern() override { return Speichern(); }
    bool Loeschen() override
    {
        m_protokoll << m_name + QStringLiteral(" löschen");
        return m_gelingt;
    }
    // The share the window adds up for its totals, returned unchanged on every call whatever the
    // calls before it did.
    WettkampfSummen beitrag() const override { return m_anteil; }
    bool WaffeGewaehlt() const override { return true; }
    // Always reports that no shooter was loaded.
    bool LadeSchuetze(const QString&) override { return false; }
    // Logs the clear, which lets wettkaempfeUndSummen see that F11 reaches every attached
    // competition window.
    void Leeren() override { m_protokoll << m_name + QStringLiteral(" leeren"); }
    void FokusNachSuche() override {}

private:
    // Reference member: the dummy cannot be copy-assigned, and the list must live at least as long
    // as the dummy.
    QStringList& m_protokoll;
    QString m_name;
    // Copied at construction; in wettkaempfeUndSummen the first, third, fourth and fifth values
    // are what the expected totals are built from.
    WettkampfSummen m_anteil;
    bool m_gelingt;
};

// Column and expected text of a row read back.
using Erwartet = QList<std::pair<QString, QString>>;

} // namespace

// QTEST_MAIN creates one object for all slots, so m_db and its tables carry over from one test to
// the next; init sets the rows each test starts from, and a test that adds triggers or exceptions
// must drop them itself.
class TstSchuetzenSpeichern : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test and every data row.
    void init();
    // Destroys the window after each test, including one that failed early, so no window outlives
    // its test.
    void cleanup();
    void neuerSchuetzeWieGespeichert_data();
    void neuerSchuetzeWieGespeichert();
    void erneutSpeichernBehaeltNummer();
    void alleNeuSpeichernBehaeltUnbekanntenVerein();
    void abgelehnterSchuetzeBleibtWieVorher();
    void pruefungVerhindertSpeichern_data();
    void pruefungVerhindertSpeichern();
    void jahrgangWirdErgaenzt_data();
    void jahrgangWirdErgaenzt();
    void nummerierung_data();
    void nummerierung();
    void postleitzahlFuelltOrt_data();
    void postleitzahlFuelltOrt();
    void leerenUndCursor_data();
    void leerenUndCursor();
    void funktionstastenNurOhneZusatz_data();
    void funktionstastenNurOhneZusatz();
    void wettkaempfeUndSummen_data();
    void wettkaempfeUndSummen();
    void issfNummerierungSetztMail_data();
    void issfNummerierungSetztMail();

private:
    // Fills only club, name, first name and birth year, the least the save's check accepts.
    void fuelleMaske(const QString& name, const QString& vorname, const QString& jahrgang);
    // Reads the row with this number and compares the listed columns as text; NULL becomes the
    // word "NULL", which tells a NULL column apart from an empty string.
    void vergleicheZeile(const QString& nr, const Erwartet& erwartet);
    // Counts every stored shooter, not only the ones this test added.
    int anzahlSchuetzen() { return m_db.wert(QStringLiteral("SELECT COUNT(*) FROM SFSchuetzen")).toInt(); }

    // Lives as long as the test object, unlike the window and the dialogs, which each test
    // replaces.
    TestDatenbank m_db;
    // Recreated in init, so the error texts, questions and answers it records start empty in every
    // test.
    std::unique_ptr<SkriptDialoge> m_dialoge;
    // Created by each test through starteFenster and destroyed in cleanup.
    std::unique_ptr<TSFSchuetzen> m_fenster;
};

void TstSchuetzenSpeichern::init()
{
    // Created before any window starts, so every dialog the window opens is recorded here instead
    // of being shown.
    m_dialoge = std::make_unique<SkriptDialoge>();
    // Called with the same database each time, so it must run before the inserts below for every
    // test to start from the same rows.
    leereFest(m_db.db());
    // Only the one category inserted below exists afterwards, so every saved shooter aged 21 to
    // 120 gets S.
    m_db.db().execute(QStringLiteral("DELETE FROM Alterskategorien"));
    // One category sorting downwards: rank 120 minus age.
    m_db.db().execute(QStringLiteral("INSERT INTO Alterskategorien (Alterskat, AlterVon, AlterBis, "
                                     "SortierenAufwaerts) VALUES ('S', 21, 120, 0)"));
    // The window is only started later by each test, so it sees both clubs in its club list.
    fuegeVereinEin(m_db.db(), QStringLiteral("Bern"), QStringLiteral("Feldschützen"));
    // The apostrophes in the club name exercise how quotes are handled in SQL text both when the
    // club is saved with a shooter and when it is looked up.
    fuegeVereinEin(m_db.db(), QStringLiteral("Aarau"), QStringLiteral("Schützen 'Alte Garde'"));
}

void TstSchuetzenSpeichern::cleanup()
{
    // The window is released before the next init clears the data it was showing.
    m_fenster.reset();
}

void TstSchuetzenSpeichern::fuelleMaske(const QString& name, const QString& vorname, const QString& jahrgang)
{
    // Only the index is set; which entry sits at each index comes from the club order of the
    // started window.
    control<QComboBox>(m_fenster.get(), "SchuetzeVerein")->setCurrentIndex(1); // Bern Feldschützen
    feld(m_fenster.get(), "SchuetzeName")->setText(name);
    feld(m_fenster.get(), "SchuetzeVorname")->setText(vorname);
    feld(m_fenster.get(), "SchuetzeJahrgang")->setText(jahrgang);
}

void TstSchuetzenSpeichern::vergleicheZeile(const QString& nr, const Erwartet& erwartet)
{
    SqlQuery query(m_db.db());
    // sqlText quotes the number, so a number containing an apostrophe still gives a valid
    // statement.
    query.add(QStringLiteral("SELECT * FROM SFSchuetzen WHERE Nr = ") + sqlText(nr));
    query.open();
    // QVERIFY2 only leaves this helper; QtTest has already marked the test as failed, and the
    // caller runs on.
    QVERIFY2(query.next(), qPrintable(nr));
    for (const auto& [spalte, text] : erwartet) {
        const QVariant wert = query.value(spalte);
        // Reads every value as text, so a number is compared in its QVariant text form: a stored
        // 42.00 is read back as "42".
        const QString gelesen = wert.isNull() ? QStringLiteral("NULL") : wert.toString();
        // The message names the column, the value read and the one expected, so a failing row says
        // which column differs.
        QVERIFY2(gelesen == text, qPrintable(spalte + QStringLiteral(": ") + gelesen + QStringLiteral(" statt ")
                                             + text));
    }
}

void TstSchuetzenSpeichern::neuerSchuetzeWieGespeichert_data()
{
    // The club as the combo box shows it, "Ort Name", and the two parts it must be stored as.
    QTest::addColumn<QString>("verein");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<QString>("vereinOrt");
    QTest::addColumn<QString>("vereinName");
    QTest::newRow("Umlaute") << "Bern Feldschützen" << "Müller" << "Jürg" << "Bern" << "Feldschützen";
    // Apostrophes in the name, the first name and the club check that the save quotes every text
    // column it writes.
    QTest::newRow("Hochkommas") << "Aarau Schützen 'Alte Garde'" << "D'Amico" << "Anna-Lü'" << "Aarau"
                                << "Schützen 'Alte Garde'";
}

void TstSchuetzenSpeichern::neuerSchuetzeWieGespeichert()
{
    QFETCH(QString, verein);
    QFETCH(QString, name);
    QFETCH(QString, vorname);
    QFETCH(QString, vereinOrt);
    QFETCH(QString, vereinName);
    m_fenster = starteFenster(m_db);
    auto* f = m_fenster.get();
    auto* box = control<QComboBox>(f, "SchuetzeVerein");
    // findText returns -1 for an unknown text, which would leave no club selected and make the
    // save fail its check.
    box->setCurrentIndex(box->findText(verein));
    feld(f, "SchuetzeName")->setText(name);
    feld(f, "SchuetzeVorname")->setText(vorname);
    feld(f, "SchuetzeJahrgang")->setText(QStringLiteral("1980"));
    feld(f, "LizenzNr")->setText(QStringLiteral("123456"));
    feld(f, "SchuetzeGebDat")->setText(QStringLiteral("03.04.1980"));
    // An unpadded date is typed on purpose: the save must store it as 2026.06.05 and show it as
    // 05.06.2026.
    feld(f, "SchuetzeDatum")->setText(QStringLiteral("5.6.2026"));
    feld(f, "SchuetzeStrasse")->setText(QStringLiteral("Hauptgasse 1"));
    feld(f, "SchuetzePLZ")->setText(QStringLiteral("3000"));
    feld(f, "SchuetzeOrt")->setText(QStringLiteral("Bern"));
    feld(f, "Bemerkungen")->setText(QStringLiteral("bezahlt"));
    feld(f, "Tel")->setText(QStringLiteral("031 111 22 33"));
    feld(f, "Mail")->setText(QStringLiteral("j@example.ch"));
    control<QCheckBox>(f, "Dame")->setChecked(true);
    // Filled beforehand so the test can see that a successful save empties the status label.
    control<QLabel>(f, "LabelStatus")->setText(QStringLiteral("alt"));

    // A mouse click runs the same save that F5 starts in erneutSpeichernBehaeltNummer.
    QTest::mouseClick(control<QPushButton>(f, "ButtonSpeichern"), Qt::LeftButton);

    // Any error dialog would fail here and show its text, before the number is read.
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    // Automatic numbering: 1, age digit 0, the licence, check digits.
    const QString nr = feld(f, "SchuetzeNr")->text();
    QCOMPARE(nr, QStringLiteral("1012345641"));
    QCOMPARE(anzahlSchuetzen(), 1);
    // The age comes from today's year, so the expected rank changes from year to year: in 2026 the
    // age is 46 and the rank 120 - 46 = 74, because the only category sorts downwards.
    const int alter = QDate::currentDate().year() - 1980;
    // Every column the mask writes is listed: empty text fields must be stored as "", while
    // GesamtResultat and Land, which the mask does not set, must stay NULL.
    vergleicheZeile(nr, {{"Name", name},
                         {"Vorname", vorname},
                         {"VereinOrt", vereinOrt},
                         {"VereinName", vereinName},
                         {"LizenzNr", "123456"},
                         {"Jahrgang", "1980"},
                         {"GebDat", "03.04.1980"},
                         {"Alterskat", "S"},
                         {"Altersrang", QString::number(120 - alter)},
                         {"Strasse", "Hauptgasse 1"},
                         {"PLZ", "3000"},
                         {"Ort", "Bern"},
                         {"Bemerkungen", "bezahlt"},
                         {"Tel", "031 111 22 33"},
                         {"Mail", "j@example.ch"},
                         {"MatrikelNr", ""},
                         {"Grad", ""},
                         {"Einteilung", ""},
                         {"SDatum", "2026.06.05"},
                         {"Dame", "1"},
                         {"GesamtResultat", "NULL"},
                         {"TotalDoppel", "0"},
                         {"TotalMunition", "0"},
                         {"Land", "NULL"}});
    QCOMPARE(feld(f, "SchuetzeDatum")->text(), QStringLiteral("05.06.2026"));
    QCOMPARE(feld(f, "SchuetzeAlterskategorie")->text(), QStringLiteral("S"));
    // The money total is shown with two decimals even when it is zero.
    QCOMPARE(feld(f, "TotalDoppel")->text(), QStringLiteral("0.00"));
    // A NULL result shows an empty field rather than 0.
    QCOMPARE(feld(f, "GesamtResultat")->text(), QString());
    QCOMPARE(control<QLabel>(f, "LabelStatus")->text(), QString());
    // The list shows him, with the cursor on his row.
    QCOMPARE(gridSpalte(f, QStringLiteral("Name")), QStringList{name});
    // The grid holds only this one shooter, so its row 0 is his.
    QCOMPARE(aktuelleGridZeile(f), 0);
}

void TstSchuetzenSpeichern::erneutSpeichernBehaeltNummer()
{
    // Default parameters, so the first save gives the shooter a number that is not empty.
    m_fenster = starteFenster(m_db);
    auto* f = m_fenster.get();
    fuelleMaske(QStringLiteral("Meier"), QStringLiteral("Hans"), QStringLiteral("1970"));
    // F5 must save while the focus is in any field of the mask, not only when the button is
    // clicked.
    QTest::keyClick(feld(f, "SchuetzeName"), Qt::Key_F5);
    const QString nr = feld(f, "SchuetzeNr")->text();
    QVERIFY(!nr.isEmpty());
    feld(f, "SchuetzeStrasse")->setText(QStringLiteral("Neue Strasse 2"));
    // A two-digit year is stored as typed, while jahrgangWirdErgaenzt shows 2150 and 0 both
    // becoming 2000.
    feld(f, "SchuetzeJahrgang")->setText(QStringLiteral("71"));
    QTest::keyClick(feld(f, "SchuetzeName"), Qt::Key_F5);
    // The second F5 updates the row it already knows: same number, still only one shooter in the
    // table.
    QCOMPARE(feld(f, "SchuetzeNr")->text(), nr);
    QCOMPARE(anzahlSchuetzen(), 1);
    vergleicheZeile(nr, {{"Strasse", "Neue Strasse 2"}, {"Jahrgang", "71"}, {"Name", "Meier"}});
}

// An imported shooter whose club is not in the club list, recomputed between
// two shooters with known clubs: every stored club stays, and the run says whose is unknown.
void TstSchuetzenSpeichern::alleNeuSpeichernBehaeltUnbekanntenVerein()
{
    // Only number, name and first name are given; the expected rows show 11 with Bern Feldschützen
    // after the recompute.
    Schuetze bekannt{QStringLiteral("11"), QStringLiteral("Aebi"), QStringLiteral("Urs")};
    Schuetze unbekannt{QStringLiteral("12"), QStringLiteral("Brand"), QStringLiteral("Eva")};
    unbekannt.vereinOrt = QStringLiteral("Olten");
    unbekannt.vereinName = QStringLiteral("Gelöschter Verein");
    Schuetze danach{QStringLiteral("13"), QStringLiteral("Cadonau"), QStringLiteral("Gian")};
    danach.vereinOrt = QStringLiteral("Aarau");
    danach.vereinName = QStringLiteral("Schützen 'Alte Garde'");
    // Inserted straight into the table, bypassing the mask, as an import would.
    for (const Schuetze& s : {bekannt, unbekannt, danach})
        fuegeSchuetzeEin(m_db.db(), s);

    m_fenster = starteFenster(m_db);
    // The window is started after the inserts, so its grid and club list already hold the three
    // shooters.
    m_fenster->AlleNeuSpeichern();
    // Twice: the second run must not lose what the first kept.
    m_fenster->AlleNeuSpeichern();

    // Alterskat S for all three shows that every row went through the recompute, including the one
    // whose club is unknown.
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT Nr, VereinOrt, VereinName, Alterskat FROM SFSchuetzen "
                                                  "ORDER BY Nr")),
             (QStringList{QStringLiteral("11|Bern|Feldschützen|S"), QStringLiteral("12|Olten|Gelöschter Verein|S"),
                          QStringLiteral("13|Aarau|Schützen 'Alte Garde'|S")}));
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    // Two messages, one from each run; the check below looks only at the last one.
    QCOMPARE(m_dialoge->informationsTexte.size(), 2);
    const QString meldung = m_dialoge->informationsTexte.constLast();
    QVERIFY2(meldung.contains(QStringLiteral("12 Brand Eva")) && meldung.contains(QStringLiteral("Olten")),
             qPrintable(meldung));
    // The shooters whose clubs are known must not appear in the message.
    QVERIFY2(!meldung.contains(QStringLiteral("Aebi")) && !meldung.contains(QStringLiteral("Cadonau")),
             qPrintable(meldung));
}

// The database refuses the totals of shooter 12, the last statement of his
// save: neither a recompute nor an F5 leaves him half-saved, and the
// recompute keeps the shooters before him and names him.
void TstSchuetzenSpeichern::abgelehnterSchuetzeBleibtWieVorher()
{
    Database& db = m_db.db();
    // Three shooters so that one is recomputed before the refused shooter and one after him.
    for (const auto& [nr, name, vorname] : {std::tuple{"11", "Aebi", "Urs"}, {"12", "Brand", "Eva"},
                                           {"13", "Cadonau", "Gian"}})
        fuegeSchuetzeEin(db, {QLatin1String(nr), QLatin1String(name), QLatin1String(vorname)});
    // Marks all rows with values a recompute changes, so a changed row stands out from an
    // untouched one.
    db.execute(QStringLiteral("UPDATE SFSchuetzen SET Alterskat = 'X', TotalDoppel = 99, Strasse = 'Alt'"));
    db.execute(QStringLiteral("CREATE EXCEPTION SUMMEN_ABGELEHNT 'Summen abgelehnt'"));
    // Fires only for shooter 12 and only when TotalDoppel changes; his other columns may change
    // without any refusal.
    db.execute(QStringLiteral("CREATE TRIGGER LEHNE_SUMMEN_AB FOR SFSchuetzen BEFORE UPDATE AS BEGIN "
                              "IF (NEW.Nr = '12' AND NEW.TotalDoppel IS DISTINCT FROM OLD.TotalDoppel) THEN "
                              "EXCEPTION SUMMEN_ABGELEHNT; END"));
    // The destructor also runs when a QCOMPARE below returns early, so the trigger and exception
    // never reach the next test on the shared database.
    struct Aufraeumen
    {
        Database& db;
        ~Aufraeumen()
        {
            db.execute(QStringLiteral("DROP TRIGGER LEHNE_SUMMEN_AB"));
            db.execute(QStringLiteral("DROP EXCEPTION SUMMEN_ABGELEHNT"));
        }
    } aufraeumen{db};
    const QString abfrage = QStringLiteral("SELECT Nr, Alterskat, TotalDoppel, Strasse FROM SFSchuetzen ORDER BY Nr");

    m_fenster = starteFenster(m_db);
    m_fenster->AlleNeuSpeichern();
    // Exactly one error, naming the shooter as number, name and first name together with the
    // database's own message.
    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    QVERIFY2(m_dialoge->fehlerTexte.first().contains(QStringLiteral("12 Brand Eva"))
                 && m_dialoge->fehlerTexte.first().contains(QStringLiteral("Summen abgelehnt")),
             qPrintable(m_dialoge->fehlerTexte.first()));
    // Row 11 was recomputed to S and 0, row 12 kept all its old values, and row 13 was never
    // reached, so the recompute stopped at the refusal.
    QCOMPARE(zeilenText(db, abfrage), (QStringList{QStringLiteral("11|S|0|Alt"), QStringLiteral("12|X|99|Alt"),
                                                   QStringLiteral("13|X|99|Alt")}));

    // Empties the recorded texts so the F5 below is counted on its own.
    m_dialoge->leeren();
    feld(m_fenster.get(), "SchuetzeNr")->setText(QStringLiteral("12"));
    // Loads shooter 12 into the mask, the way the number lookup does.
    m_fenster->SucheSchuetzeMitNr();
    feld(m_fenster.get(), "SchuetzeStrasse")->setText(QStringLiteral("Neu"));
    QTest::keyClick(feld(m_fenster.get(), "SchuetzeName"), Qt::Key_F5);
    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    // Strasse is still Alt although the refused statement only concerns TotalDoppel: the street
    // change of the same save was undone as well.
    QCOMPARE(zeilenText(db, abfrage), (QStringList{QStringLiteral("11|S|0|Alt"), QStringLiteral("12|X|99|Alt"),
                                                   QStringLiteral("13|X|99|Alt")}));
    // No transaction is left open after either refusal.
    QVERIFY(!db.inTransactionScope());
}

void TstSchuetzenSpeichern::pruefungVerhindertSpeichern_data()
{
    // false removes the club selection after the mask is filled.
    QTest::addColumn<bool>("verein");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<QString>("jahrgang");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("fokus");
    // The club is checked before anything else: with Meier, Hans and 1970 filled in, only the
    // missing club is reported.
    QTest::newRow("kein Verein") << false << "Meier" << "Hans" << "1970" << "Bitte einen Verein auswählen"
                                 << "SchuetzeVerein";
    QTest::newRow("kein Name") << true << "" << "Hans" << "1970" << "Name und Vorname dürfen nicht leer sein"
                               << "SchuetzeName";
    QTest::newRow("kein Vorname") << true << "Meier" << "" << "1970" << "Name und Vorname dürfen nicht leer sein"
                                  << "SchuetzeVorname";
    QTest::newRow("kein Jahrgang") << true << "Meier" << "Hans" << "" << "Der Jahrgang darf nicht leer sein"
                                   << "SchuetzeJahrgang";
    // The last expected text is the message for a value that is not an integer.
    QTest::newRow("Jahrgang keine Zahl") << true << "Meier" << "Hans" << "19x8"
                                         << "'19x8' ist kein gültiger ganzzahliger Wert." << "SchuetzeJahrgang";
}

void TstSchuetzenSpeichern::pruefungVerhindertSpeichern()
{
    QFETCH(bool, verein);
    QFETCH(QString, name);
    QFETCH(QString, vorname);
    QFETCH(QString, jahrgang);
    QFETCH(QString, meldung);
    QFETCH(QString, fokus);
    m_fenster = starteFenster(m_db);
    auto* f = m_fenster.get();
    fuelleMaske(name, vorname, jahrgang);
    // -1 clears the selection of the combo box entirely.
    if (!verein)
        control<QComboBox>(f, "SchuetzeVerein")->setCurrentIndex(-1);
    QTest::mouseClick(control<QPushButton>(f, "ButtonSpeichern"), Qt::LeftButton);
    // Exactly one error per row, and it must be this text.
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{meldung});
    QCOMPARE(anzahlSchuetzen(), 0);
    // A refused save hands out no number.
    QCOMPARE(feld(f, "SchuetzeNr")->text(), QString());
    // After the error the focus lies on the field that caused it, for example SchuetzeVorname when
    // only the first name is empty.
    QCOMPARE(QApplication::focusWidget()->objectName(), fokus);
}

void TstSchuetzenSpeichern::jahrgangWirdErgaenzt_data()
{
    QTest::addColumn<QString>("jahrgang");
    QTest::addColumn<QString>("gebDat");
    QTest::addColumn<QString>("ergebnis");
    // A year after 2100 or 0 is replaced by 2000 when no birth date is given.
    QTest::newRow("2150 wird 2000") << "2150" << "" << "2000";
    QTest::newRow("0 wird 2000") << "0" << "" << "2000";
    // A readable birth date wins over the year typed: 1900 becomes 1975.
    QTest::newRow("aus dem Geburtsdatum") << "1900" << "03.04.1975" << "1975";
    // A birth date that cannot be read leaves the typed year alone, and the text itself is still
    // stored unchanged.
    QTest::newRow("unlesbares Geburtsdatum") << "1968" << "im Frühling" << "1968";
}

void TstSchuetzenSpeichern::jahrgangWirdErgaenzt()
{
    QFETCH(QString, jahrgang);
    QFETCH(QString, gebDat);
    QFETCH(QString, ergebnis);
    m_fenster = starteFenster(m_db);
    auto* f = m_fenster.get();
    fuelleMaske(QStringLiteral("Meier"), QStringLiteral("Hans"), jahrgang);
    feld(f, "SchuetzeGebDat")->setText(gebDat);
    QTest::mouseClick(control<QPushButton>(f, "ButtonSpeichern"), Qt::LeftButton);
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    QCOMPARE(feld(f, "SchuetzeJahrgang")->text(), ergebnis);
    // GebDat is read back unchanged in every row, including the empty and the unreadable one.
    vergleicheZeile(feld(f, "SchuetzeNr")->text(), {{"Jahrgang", ergebnis}, {"GebDat", gebDat}});
}

void TstSchuetzenSpeichern::nummerierung_data()
{
    // The first two values passed to the numbering parameter, as setzeParameter is called below.
    QTest::addColumn<int>("automatisch");
    QTest::addColumn<int>("neuner");
    QTest::addColumn<QStringList>("vorhanden");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("nummer");

    // Numbers 1 to 10 as text, the shooters already stored before the new one is saved.
    QStringList zehn;
    for (int nr = 1; nr <= 10; ++nr)
        zehn << QString::number(nr);
    QStringList siebzehn = zehn;
    for (int nr = 11; nr <= 17; ++nr)
        siebzehn << QString::number(nr);
    QTest::newRow("fortlaufend") << 0 << 0 << zehn << "" << "11";
    // zehn.mid(1) drops 1 and the appended 11 makes the list 2 to 11, so 11 is taken and 12 is
    // expected.
    QTest::newRow("fortlaufend, 11 vergeben") << 0 << 0 << (zehn.mid(1) << "11") << "" << "12";
    // A typed number that no shooter has is not kept: the save gives the next number, 11, as in
    // the first row.
    QTest::newRow("getippte unbekannte Nummer") << 0 << 0 << zehn << "4711" << "11";
    // With neuner set, ten or seventeen shooters lead to the expected numbers of the last column.
    QTest::newRow("9er mit 10 Schützen") << 0 << 1 << zehn << "" << "117";
    QTest::newRow("9er mit 17 Schützen") << 0 << 1 << siebzehn << "" << "180";
    // Automatic numbering without a licence still gives a number, here the ten digits of the last
    // column.
    QTest::newRow("automatisch ohne Lizenz") << 1 << 0 << zehn << "" << "1090000155";
}

void TstSchuetzenSpeichern::nummerierung()
{
    QFETCH(int, automatisch);
    QFETCH(int, neuner);
    QFETCH(QStringList, vorhanden);
    QFETCH(QString, getippt);
    QFETCH(QString, nummer);
    // Set before the window starts, so the window reads it at startup.
    setzeParameter(m_db.db(), QStringLiteral("Schützen Nummer"), automatisch, neuner);
    for (const QString& nr : vorhanden)
        fuegeSchuetzeEin(m_db.db(), {nr, QStringLiteral("Schütze ") + nr, QStringLiteral("X")});
    m_fenster = starteFenster(m_db);
    auto* f = m_fenster.get();
    fuelleMaske(QStringLiteral("Neu"), QStringLiteral("Nina"), QStringLiteral("1990"));
    // An empty text leaves the field to the numbering.
    feld(f, "SchuetzeNr")->setText(getippt);
    QTest::mouseClick(control<QPushButton>(f, "ButtonSpeichern"), Qt::LeftButton);
    QCOMPARE(feld(f, "SchuetzeNr")->text(), nummer);
    vergleicheZeile(nummer, {{"Name", "Neu"}});
    // One more row than before: the new shooter did not overwrite an existing one.
    QCOMPARE(anzahlSchuetzen(), vorhanden.size() + 1);
}

void TstSchuetzenSpeichern::postleitzahlFuelltOrt_data()
{
    QTest::addColumn<QString>("plz");
    QTest::addColumn<QString>("ortGetippt");
    QTest::addColumn<QString>("ort");
    // The town is only filled in when it is empty and the postcode is known.
    QTest::newRow("Ort leer") << "3000" << "" << "Bern";
    QTest::newRow("Ort getippt") << "3000" << "Bümpliz" << "Bümpliz";
    QTest::newRow("unbekannte PLZ") << "9999" << "" << "";
    // A postcode with an apostrophe must give neither a town nor an error dialog, so it is quoted
    // or rejected before the lookup.
    QTest::newRow("PLZ mit Hochkomma") << "30'0" << "" << "";
}

void TstSchuetzenSpeichern::postleitzahlFuelltOrt()
{
    QFETCH(QString, plz);
    QFETCH(QString, ortGetippt);
    QFETCH(QString, ort);
    // The only postcode in the table; 9999 and 30'0 therefore find nothing.
    m_db.db().execute(QStringLiteral("INSERT INTO FSPLZ (PLZ, Ort) VALUES ('3000', 'Bern')"));
    m_fenster = starteFenster(m_db);
    auto* f = m_fenster.get();
    feld(f, "SchuetzeOrt")->setText(ortGetippt);
    // Typing happens with the focus in the postcode field, and moving the focus to the street
    // leaves it, which triggers the lookup.
    feld(f, "SchuetzePLZ")->setFocus();
    QTest::keyClicks(feld(f, "SchuetzePLZ"), plz);
    feld(f, "SchuetzeStrasse")->setFocus();
    QCOMPARE(feld(f, "SchuetzeOrt")->text(), ort);
    // No error dialog in any row, including the postcode with an apostrophe.
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
}

void TstSchuetzenSpeichern::leerenUndCursor_data()
{
    QTest::addColumn<int>("automatisch");
    QTest::addColumn<int>("lizenzZuerst");
    QTest::addColumn<int>("kriterium");
    QTest::addColumn<int>("taste");
    QTest::addColumn<QString>("fokus");
    QTest::addColumn<bool>("vereinBleibt");
    // Where the cursor lands after clearing follows the numbering parameters: the club with
    // automatic numbers, the number field otherwise, the licence when it comes first.
    QTest::newRow("automatisch, F11") << 1 << 0 << 0 << int(Qt::Key_F11) << "SchuetzeVerein" << false;
    QTest::newRow("Nummer, F11") << 0 << 0 << 0 << int(Qt::Key_F11) << "SchuetzeNr" << false;
    QTest::newRow("Lizenz zuerst, F11") << 0 << 1 << 0 << int(Qt::Key_F11) << "LizenzNr" << false;
    // F6 clears like F11 but puts the cursor into the remarks field.
    QTest::newRow("F6 für den Scanner") << 1 << 0 << 0 << int(Qt::Key_F6) << "Bemerkungen" << false;
    // With search criterion 1 or 2 the club stays selected after clearing; with 0 it is removed.
    QTest::newRow("Nur 1 Verein") << 1 << 0 << 1 << int(Qt::Key_F11) << "SchuetzeVerein" << true;
    QTest::newRow("1 Verein + Gruppen") << 1 << 0 << 2 << int(Qt::Key_F11) << "SchuetzeVerein" << true;
}

void TstSchuetzenSpeichern::leerenUndCursor()
{
    QFETCH(int, automatisch);
    QFETCH(int, lizenzZuerst);
    QFETCH(int, kriterium);
    QFETCH(int, taste);
    QFETCH(QString, fokus);
    QFETCH(bool, vereinBleibt);
    // The fourth value, the licence first switch, is passed after two zeros.
    setzeParameter(m_db.db(), QStringLiteral("Schützen Nummer"), automatisch, 0, 0, lizenzZuerst);
    m_fenster = starteFenster(m_db);
    auto* f = m_fenster.get();
    // Set before the save, so its effect on the club after clearing is what is checked.
    control<QComboBox>(f, "AuswahlKriterium")->setCurrentIndex(kriterium);
    fuelleMaske(QStringLiteral("Meier"), QStringLiteral("Hans"), QStringLiteral("1970"));
    QTest::mouseClick(control<QPushButton>(f, "ButtonSpeichern"), Qt::LeftButton);
    // Ticked after the save, so the checkbox holds a value that the clear must reset.
    control<QCheckBox>(f, "Dame")->setChecked(true);
    // The record count is filled after the save; the clear must empty it.
    QVERIFY(!control<QLabel>(f, "AnzahlRecords")->text().isEmpty());

    QTest::keyClick(feld(f, "SchuetzeVorname"), Qt::Key(taste));

    // Every one of these fields must be empty after the clear, whichever key was used.
    for (const char* name : {"SchuetzeNr", "SchuetzeName", "SchuetzeVorname", "SchuetzeJahrgang",
                             "SchuetzeAlterskategorie", "GesamtResultat"})
        QVERIFY2(feld(f, name)->text().isEmpty(), name);
    // The totals do not become empty but go back to their zero display, 0.00 and 0.
    QCOMPARE(feld(f, "TotalDoppel")->text(), QStringLiteral("0.00"));
    QCOMPARE(feld(f, "TotalMunition")->text(), QStringLiteral("0"));
    QVERIFY(!control<QCheckBox>(f, "Dame")->isChecked());
    // The delete button is only shown while a stored shooter is loaded.
    QVERIFY(!control<QPushButton>(f, "ButtonSchuetzeLoeschen")->isVisible());
    QCOMPARE(control<QLabel>(f, "AnzahlRecords")->text(), QString());
    QCOMPARE(control<QComboBox>(f, "SchuetzeVerein")->currentIndex(), vereinBleibt ? 1 : -1);
    QCOMPARE(QApplication::focusWidget()->objectName(), fokus);
}

void TstSchuetzenSpeichern::funktionstastenNurOhneZusatz_data()
{
    QTest::addColumn<int>("zusatz");
    QTest::addColumn<int>("gespeichert");
    // Only the plain key saves; every modifier blocks it.
    QTest::newRow("F5") << int(Qt::NoModifier) << 1;
    QTest::newRow("Shift+F5") << int(Qt::ShiftModifier) << 0;
    QTest::newRow("Ctrl+F5") << int(Qt::ControlModifier) << 0;
    QTest::newRow("Alt+F5") << int(Qt::AltModifier) << 0;
}

void TstSchuetzenSpeichern::funktionstastenNurOhneZusatz()
{
    QFETCH(int, zusatz);
    QFETCH(int, gespeichert);
    m_fenster = starteFenster(m_db);
    auto* f = m_fenster.get();
    fuelleMaske(QStringLiteral("Meier"), QStringLiteral("Hans"), QStringLiteral("1970"));
    // The key goes to the year field, which shows that the shortcut works outside the name field
    // too.
    QTest::keyClick(feld(f, "SchuetzeJahrgang"), Qt::Key_F5, Qt::KeyboardModifiers(zusatz));
    QCOMPARE(anzahlSchuetzen(), gespeichert);
    QTest::keyClick(feld(f, "SchuetzeJahrgang"), Qt::Key_F11, Qt::KeyboardModifiers(zusatz));
    // With a modifier F11 does not clear either, so the name is still Meier; without one it is
    // cleared.
    QCOMPARE(feld(f, "SchuetzeName")->text().isEmpty(), zusatz == Qt::NoModifier);
}

void TstSchuetzenSpeichern::wettkaempfeUndSummen_data()
{
    // Whether Stich 1, the first competition the pass reaches, refuses its save.
    QTest::addColumn<bool>("ersterGelingt");
    QTest::addColumn<QStringList>("aufrufe");
    QTest::addColumn<QString>("gesamt");
    QTest::addColumn<QString>("doppel");
    QTest::addColumn<QString>("munition");
    QTest::addColumn<bool>("karte");
    // Stich 2 is not ticked, so its stored results are deleted instead of saved.
    QTest::newRow("alle gespeichert") << true
                                      << QStringList{"Stich 1 speichern", "Stich 2 löschen", "Stich 3 speichern"}
                                      << "131.5" << "42.00" << "35" << true;
    // A refused competition ends the pass and undoes the F5: the new shooter
    // is not stored, and the mask keeps its totals.
    QTest::newRow("Abbruch nach Fehler") << false << QStringList{"Stich 1 speichern"} << "" << "0.00" << "0"
                                         << false;
}

void TstSchuetzenSpeichern::wettkaempfeUndSummen()
{
    QFETCH(bool, ersterGelingt);
    QFETCH(QStringList, aufrufe);
    QFETCH(QString, gesamt);
    QFETCH(QString, doppel);
    QFETCH(QString, munition);
    QFETCH(bool, karte);
    // Three competition definitions; both %1 are replaced by the same number, which gives names
    // Stich 1 to 3.
    for (int nr = 1; nr <= 3; ++nr)
        m_db.db().execute(QStringLiteral("INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild) "
                                         "VALUES ('Stich %1', %1, '300 m', 'A')")
                              .arg(nr));
    m_fenster = starteFenster(m_db);
    auto* f = m_fenster.get();
    QStringList protokoll;
    // Only ticked competitions count: the sums of Stich 1 and 3 give 87.0 + 44.5 = 131.5, 30.0 +
    // 12.0 = 42.00 and 20 + 15 = 35, while Stich 2's values stay out.
    StichAttrappe stich1(protokoll, QStringLiteral("Stich 1"), {87.0, 0, 30.0, 20, false}, ersterGelingt);
    StichAttrappe stich2(protokoll, QStringLiteral("Stich 2"), {50.0, 0, 5.0, 5, true});
    // Its fifth value true is enough to make karte true, although Stich 1's is false.
    StichAttrappe stich3(protokoll, QStringLiteral("Stich 3"), {44.5, 1, 12.0, 15, true});
    // The window keeps these pointers; they are set to nullptr at the end before the local dummies
    // go out of scope.
    f->setzeStichFenster(1, &stich1);
    f->setzeStichFenster(2, &stich2);
    f->setzeStichFenster(3, &stich3);
    auto* stiche = control<QListWidget>(f, "CheckListBoxStiche");
    // Items 0 and 2 belong to Stich 1 and Stich 3.
    stiche->item(0)->setCheckState(Qt::Checked);
    stiche->item(2)->setCheckState(Qt::Checked);
    fuelleMaske(QStringLiteral("Meier"), QStringLiteral("Hans"), QStringLiteral("1970"));

    QTest::mouseClick(control<QPushButton>(f, "ButtonSpeichern"), Qt::LeftButton);

    // The calls happen in competition order, and after a refusal no further competition is called.
    QCOMPARE(protokoll, aufrufe);
    QCOMPARE(feld(f, "GesamtResultat")->text(), gesamt);
    QCOMPARE(feld(f, "TotalDoppel")->text(), doppel);
    QCOMPARE(feld(f, "TotalMunition")->text(), munition);
    // summen() is the window's total; karte is compared beside the text fields.
    QCOMPARE(f->summen().karte, karte);
    if (ersterGelingt) {
        vergleicheZeile(feld(f, "SchuetzeNr")->text(),
                        {{"GesamtResultat", QString::number(gesamt.toDouble())},
                         {"TotalDoppel", QString::number(doppel.toDouble())},
                         {"TotalMunition", munition}});
    } else {
        QCOMPARE(feld(f, "SchuetzeNr")->text(), QString());
        // After a refusal the shooter is not in the table at all.
        QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM SFSchuetzen")).toInt(), 0);
    }

    // Emptied so that only the calls of F11 are compared.
    protokoll.clear();
    QTest::keyClick(feld(f, "SchuetzeName"), Qt::Key_F11);
    // F11 clears every attached window, ticked or not.
    QCOMPARE(protokoll, (QStringList{"Stich 1 leeren", "Stich 2 leeren", "Stich 3 leeren"}));
    // The clear also unticks the competitions in the list.
    QCOMPARE(stiche->item(0)->checkState(), Qt::Unchecked);
    // Detaches the dummies before they are destroyed with this function, while the window lives on
    // until cleanup.
    f->setzeStichFenster(1, nullptr);
    f->setzeStichFenster(2, nullptr);
    f->setzeStichFenster(3, nullptr);
}

void TstSchuetzenSpeichern::issfNummerierungSetztMail_data()
{
    // Third value of the option; 0 switches the numbering off and leaves Mail as typed.
    QTest::addColumn<int>("box3");
    QTest::addColumn<QString>("tel");
    QTest::addColumn<QString>("mail");
    QTest::newRow("Startnummer 5") << 1 << "5" << "24";
    QTest::newRow("über 1000") << 1 << "990" << "9";
    QTest::newRow("keine Zahl") << 1 << "031 11" << "20";
    // The option is off, so the mail address typed stays, and the same text is read back from the
    // table.
    QTest::newRow("ohne ISSF-Nummerierung") << 0 << "5" << "m@x.ch";
}

void TstSchuetzenSpeichern::issfNummerierungSetztMail()
{
    QFETCH(int, box3);
    QFETCH(QString, tel);
    QFETCH(QString, mail);
    // The option is set before the window starts, so the save sees it.
    setzeParameter(m_db.db(), QStringLiteral("Stichoptionen ISSF 2"), 0, 0, box3, 0, 20);
    m_fenster = starteFenster(m_db);
    auto* f = m_fenster.get();
    fuelleMaske(QStringLiteral("Meier"), QStringLiteral("Hans"), QStringLiteral("1970"));
    feld(f, "Tel")->setText(tel);
    // A real address is typed first, so every row shows whether the save replaced it.
    feld(f, "Mail")->setText(QStringLiteral("m@x.ch"));
    QTest::mouseClick(control<QPushButton>(f, "ButtonSpeichern"), Qt::LeftButton);
    // The mask and the stored row must hold the same value.
    QCOMPARE(feld(f, "Mail")->text(), mail);
    vergleicheZeile(feld(f, "SchuetzeNr")->text(), {{"Mail", mail}});
}

QTEST_MAIN(TstSchuetzenSpeichern)
#include "tst_schuetzenspeichern.moc"
