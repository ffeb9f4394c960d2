// The group-type and group-price editors on a real event database: checks,
// saving as the groups window reads the rows, replacing, deleting and clearing.
#include "PlanwerkTestHilfen.h"
#include "SkriptDialoge.h"
#include "TFestGruppenArt.h"
#include "TFestGruppenPreis.h"
#include "TestDatenbank.h"

#include "db/SqlLiteral.h"

#include <QComboBox>
#include <QLabel>
#include <QtTest>

// Drives the group-type editor TFestGruppenArt and the group-price editor TFestGruppenPreis
// against one TestDatenbank that lives for the whole run, and checks both the widgets and the rows
// left in GruppenArten and GruppenPreise. Before each test function and each data row, init
// empties the three tables it names and inserts the two competitions Gruppe and Sektion, so the
// competition list starts the same every time. A fresh SkriptDialoge is made in init and dropped
// in cleanup, so queued answers and the recorded questions and error texts never carry from one
// test into the next. Each test fills fields by object name, presses buttons by name, then checks
// the recorded dialog texts and queries the tables directly.
class TstGruppenArten : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void artListenUndLeerwerte();
    void artPruefung_data();
    void artPruefung();
    void neueArtWieDasGruppenfensterLiest();
    void gleicherNameErsetztArt();
    void weitereKategorieZuruecknehmen();
    void artLoeschen_data();
    void artLoeschen();

    void preisListen();
    void preisPruefung_data();
    void preisPruefung();
    void preisWieDiePreisvergabeLiest();
    void gleicherErsterRangErsetztPreis();
    void preisLoeschen_data();
    void preisLoeschen();
    void allePreiseLoeschen_data();
    void allePreiseLoeschen();

private:
    // Opens editor F on the shared database; the test owns the window through the returned
    // unique_ptr, so it is destroyed when the test function returns.
    template<class F>
    std::unique_ptr<F> oeffne();
    void fuelleArt(QWidget* fenster, const QString& name, const QString& stich, const QString& anzahl,
                   const QString& streich, const QStringList& kategorien);
    void speicherePreis(QWidget* fenster, const QString& art, const QString& kategorie, const QString& von,
                        const QString& bis, const QString& preis);
    // The price text the group ranking gives a rank; empty without a row.
    QStringList preiseFuerRang(const QString& art, const QString& kategorie, int rang);
    // Counts the rows of a table; tabelle goes into the SQL unquoted, so it must be one of the
    // fixed table names used in these tests.
    int anzahl(const char* tabelle)
    {
        return m_tdb->wert(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabelle))).toInt();
    }

    // Created once in initTestCase and shared by every test; init resets its tables instead of
    // recreating it.
    std::unique_ptr<TestDatenbank> m_tdb;
    // Recreated in init and reset in cleanup, so each test and data row starts with an empty
    // answer queue and empty lists of questions and error texts.
    std::unique_ptr<SkriptDialoge> m_dialoge;
};

void TstGruppenArten::initTestCase()
{
    m_tdb = std::make_unique<TestDatenbank>();
}

void TstGruppenArten::init()
{
    // Made before any editor is opened in the test body.
    m_dialoge = std::make_unique<SkriptDialoge>();
    Database& db = m_tdb->db();
    // GruppenPreise is emptied as well, because artLoeschen and allePreiseLoeschen insert price
    // rows directly and then count them.
    for (const char* tabelle : {"GruppenArten", "GruppenPreise", "StichDefinitionen"})
        db.execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabelle)));
    // Two competitions with identical details; artListenUndLeerwerte expects exactly these two
    // entries in the StichName list.
    for (const char* stich : {"Gruppe", "Sektion"})
        db.execute(QStringLiteral("INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild) "
                                  "VALUES ('%1', 1, '300 m', '300m A10')")
                       .arg(QLatin1String(stich)));
}

void TstGruppenArten::cleanup()
{
    // Dropping the recorder here keeps questions and errors of a finished test out of the next
    // one.
    m_dialoge.reset();
}

template<class F>
std::unique_ptr<F> TstGruppenArten::oeffne()
{
    return oeffneEditor<F>(*m_tdb);
}

void TstGruppenArten::fuelleArt(QWidget* fenster, const QString& name, const QString& stich, const QString& anzahl,
                                const QString& streich, const QStringList& kategorien)
{
    setzeWert(fenster, "GruppenArt", name);
    setzeWert(fenster, "StichName", stich);
    setzeWert(fenster, "AnzahlSchuetzen", anzahl);
    setzeWert(fenster, "Streichresultate", streich);
    // QStringList::value gives an empty string for a missing index, so a one-element kategorien
    // sets Kategorie2 and Kategorie3 to empty, which takes back any earlier choice.
    const char* listen[] = {"Kategorie1", "Kategorie2", "Kategorie3"};
    for (int nummer = 0; nummer < 3; ++nummer)
        setzeWert(fenster, listen[nummer], kategorien.value(nummer));
}

void TstGruppenArten::speicherePreis(QWidget* fenster, const QString& art, const QString& kategorie,
                                     const QString& von, const QString& bis, const QString& preis)
{
    setzeWert(fenster, "GruppenArt", art);
    setzeWert(fenster, "Kategorie", kategorie);
    setzeWert(fenster, "RangVon", von);
    setzeWert(fenster, "RangBis", bis);
    setzeWert(fenster, "GruppenPreis", preis);
    // Every call is one save attempt; a failed check does not stop the test but leaves its message
    // in m_dialoge->fehlerTexte.
    klicke(fenster, "ButtonSpeichern");
}

QStringList TstGruppenArten::preiseFuerRang(const QString& art, const QString& kategorie, int rang)
{
    QStringList preise;
    // A rank matches every row whose range contains it, inclusive at both ends; for example the
    // rows 2..5 and 4..8 both cover rank 4, so two texts come back. The values go in through
    // sqlText and sqlNumber rather than being pasted raw, and the result keys are read in upper
    // case.
    for (const QVariantMap& zeile :
         zeilen(m_tdb->db(), QStringLiteral("SELECT GruppenPreis FROM GruppenPreise WHERE GruppenArtName = %1 AND "
                                            "GruppenKategorie = %2 AND RangVon <= %3 AND RangBis >= %3 ;")
                                 .arg(sqlText(art), sqlText(kategorie), sqlNumber(rang))))
        preise.append(zeile.value(QStringLiteral("GRUPPENPREIS")).toString());
    return preise;
}

void TstGruppenArten::artListenUndLeerwerte()
{
    auto fenster = oeffne<TFestGruppenArt>();
    QCOMPARE(fenster->windowTitle(), QStringLiteral("Definition der Gruppen-Arten"));
    // The two competitions inserted by init.
    QCOMPARE(control<QComboBox>(fenster.get(), "StichName")->count(), 2);
    // The required first category offers five names, starting with Kategorie A.
    QCOMPARE(control<QComboBox>(fenster.get(), "Kategorie1")->count(), 5);
    QCOMPARE(control<QComboBox>(fenster.get(), "Kategorie1")->itemText(0), QStringLiteral("Kategorie A"));
    // The optional categories can be taken back with an empty item.
    QCOMPARE(control<QComboBox>(fenster.get(), "Kategorie3")->count(), 6);
    // A new mask starts with 5 shooters and 0 discarded results.
    QCOMPARE(wertVon(fenster.get(), "AnzahlSchuetzen").toString(), QStringLiteral("5"));
    QCOMPARE(wertVon(fenster.get(), "Streichresultate").toString(), QStringLiteral("0"));
    fuelleArt(fenster.get(), "Sektionsgruppe", "Gruppe", "6", "1", {"Kategorie A", "Kategorie D"});
    // F11 clears the mask. The name becomes empty, every list loses its selection (wertVon then
    // returns an invalid QVariant), and the two numbers go back to their defaults 5 and 0 rather
    // than becoming empty.
    QTest::keyClick(control<QWidget>(fenster.get(), "Streichresultate"), Qt::Key_F11);
    QCOMPARE(wertVon(fenster.get(), "GruppenArt").toString(), QString());
    for (const char* liste : {"StichName", "Kategorie1", "Kategorie2", "Kategorie3"})
        QVERIFY2(!wertVon(fenster.get(), liste).isValid(), liste);
    QCOMPARE(wertVon(fenster.get(), "AnzahlSchuetzen").toString(), QStringLiteral("5"));
    QCOMPARE(wertVon(fenster.get(), "Streichresultate").toString(), QStringLiteral("0"));
}

// Each row breaks one rule and names the single error text expected and the widget that should get
// focus afterwards.
void TstGruppenArten::artPruefung_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stich");
    QTest::addColumn<QString>("kategorie1");
    QTest::addColumn<QString>("schuetzen");
    QTest::addColumn<QString>("streich");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("fokus");
    const QString pflicht = QStringLiteral("Gruppen-Art, Stich-Name und 1. Kategorie dürfen nicht leer sein");
    const QString anzahlLeer = QStringLiteral("Anzahl Schützen und Streichresultate dürfen nicht leer sein");
    // A name made of one space is expected to be rejected as empty, like a missing competition or
    // first category.
    QTest::newRow("ohne Name") << " " << "Gruppe" << "Kategorie A" << "5" << "0" << pflicht << "GruppenArt";
    QTest::newRow("ohne Stich") << "G" << "" << "Kategorie A" << "5" << "0" << pflicht << "StichName";
    QTest::newRow("ohne 1. Kategorie") << "G" << "Gruppe" << "" << "5" << "0" << pflicht << "Kategorie1";
    QTest::newRow("Anzahl leer") << "G" << "Gruppe" << "Kategorie A" << "" << "0" << anzahlLeer << "AnzahlSchuetzen";
    QTest::newRow("Streich leer") << "G" << "Gruppe" << "Kategorie A" << "5" << "" << anzahlLeer
                                  << "Streichresultate";
    // Only whole numbers are accepted; a decimal point, as in the next row, fails just as text
    // does.
    QTest::newRow("Anzahl Text") << "G" << "Gruppe" << "Kategorie A" << "fünf" << "0"
                                 << "Im Feld \"Anzahl Schützen\" muss eine ganze Zahl stehen" << "AnzahlSchuetzen";
    QTest::newRow("Streich mit Punkt") << "G" << "Gruppe" << "Kategorie A" << "5" << "0.5"
                                       << "Im Feld \"Streichresultate\" muss eine ganze Zahl stehen"
                                       << "Streichresultate";
}

void TstGruppenArten::artPruefung()
{
    QFETCH(QString, name);
    QFETCH(QString, stich);
    QFETCH(QString, kategorie1);
    QFETCH(QString, schuetzen);
    QFETCH(QString, streich);
    QFETCH(QString, meldung);
    QFETCH(QString, fokus);
    auto fenster = oeffne<TFestGruppenArt>();
    // Only Kategorie1 is given; the two optional categories stay empty, which is allowed.
    fuelleArt(fenster.get(), name, stich, schuetzen, streich, {kategorie1});
    klicke(fenster.get(), "ButtonSpeichern");
    // Exactly one error text is expected per failed save; a second message would fail this
    // comparison.
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{meldung});
    QCOMPARE(fenster->focusWidget(), control<QWidget>(fenster.get(), qPrintable(fokus)));
    // A failed check writes nothing to the table.
    QCOMPARE(anzahl("GruppenArten"), 0);
}

void TstGruppenArten::neueArtWieDasGruppenfensterLiest()
{
    auto fenster = oeffne<TFestGruppenArt>();
    // The apostrophe in the name checks that a quote inside the text survives saving.
    fuelleArt(fenster.get(), "Vereins'gruppe", "Gruppe", "5", "1", {"Kategorie D"});
    klicke(fenster.get(), "ButtonSpeichern");
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    // The groups window lists the types of its competition and the categories that are not empty.
    const QList<QVariantMap> arten =
        zeilen(m_tdb->db(), QStringLiteral("SELECT * FROM GruppenArten WHERE StichName = 'Gruppe' ORDER BY GruppenArtName ;"));
    QCOMPARE(arten.size(), 1);
    const QVariantMap& art = arten.first();
    QCOMPARE(art.value("GRUPPENARTNAME").toString(), QStringLiteral("Vereins'gruppe"));
    QStringList kategorien;
    for (const char* spalte : {"KATEGORIE1", "KATEGORIE2", "KATEGORIE3"})
        if (!art.value(QLatin1String(spalte)).toString().isEmpty())
            kategorien.append(art.value(QLatin1String(spalte)).toString());
    QCOMPARE(kategorien, QStringList{"Kategorie D"});
    // Not chosen is stored as empty text, not as NULL.
    QVERIFY(!art.value("KATEGORIE2").isNull());
    QCOMPARE(art.value("KATEGORIE3").toString(), QString());
    // The group computation reads the type by its name.
    const QVariantMap perName =
        zeilen(m_tdb->db(), QStringLiteral("SELECT * FROM GruppenArten WHERE GruppenArtName = 'Vereins''gruppe' ;")).first();
    QCOMPARE(perName.value("ANZAHLSCHUETZEN").toInt(), 5);
    QCOMPARE(perName.value("STREICHRESULTATE").toInt(), 1);
    QCOMPARE(perName.value("STICHNAME").toString(), QStringLiteral("Gruppe"));
}

void TstGruppenArten::gleicherNameErsetztArt()
{
    auto fenster = oeffne<TFestGruppenArt>();
    fuelleArt(fenster.get(), "Sektionsgruppe", "Gruppe", "5", "0", {"Kategorie A", "Kategorie D", "Kategorie E"});
    klicke(fenster.get(), "ButtonSpeichern");
    // The mask is cleared between the saves; the second fill sets all three categories anyway, the
    // last two to empty.
    klicke(fenster.get(), "ButtonClear");
    fuelleArt(fenster.get(), "Sektionsgruppe", "Sektion", "4", "1", {"Pistole A"});
    klicke(fenster.get(), "ButtonSpeichern");
    // Saving under an existing name replaces that row instead of adding a second one, and every
    // field is overwritten, including the categories taken back to empty.
    QCOMPARE(anzahl("GruppenArten"), 1);
    const QVariantMap art = zeilen(m_tdb->db(), QStringLiteral("SELECT * FROM GruppenArten")).first();
    QCOMPARE(art.value("STICHNAME").toString(), QStringLiteral("Sektion"));
    QCOMPARE(art.value("ANZAHLSCHUETZEN").toInt(), 4);
    QCOMPARE(art.value("STREICHRESULTATE").toInt(), 1);
    QCOMPARE(art.value("KATEGORIE1").toString(), QStringLiteral("Pistole A"));
    QCOMPARE(art.value("KATEGORIE2").toString(), QString());
    QCOMPARE(art.value("KATEGORIE3").toString(), QString());
}

void TstGruppenArten::weitereKategorieZuruecknehmen()
{
    auto fenster = oeffne<TFestGruppenArt>();
    fuelleArt(fenster.get(), "Sektionsgruppe", "Gruppe", "5", "0", {"Kategorie A", "Kategorie D"});
    klicke(fenster.get(), "ButtonSpeichern");
    klicke(fenster.get(), "ButtonClear");
    // Double-clicking the grid row with this name loads the saved type into the mask; the QVERIFY
    // fails if no such row is shown.
    QVERIFY(doppelklickeZeile(fenster.get(), "Sektionsgruppe"));
    QCOMPARE(wertVon(fenster.get(), "Kategorie2").toString(), QStringLiteral("Kategorie D"));
    // Loading a type without a third category selects the empty item.
    QCOMPARE(control<QComboBox>(fenster.get(), "Kategorie3")->currentIndex(), 0);
    // An empty value selects the empty item of the optional list, so saving stores empty text for
    // Kategorie2.
    setzeWert(fenster.get(), "Kategorie2", QString());
    klicke(fenster.get(), "ButtonSpeichern");
    // The query without WHERE is unambiguous because the table holds only this one type.
    QCOMPARE(m_tdb->wert(QStringLiteral("SELECT Kategorie2 FROM GruppenArten")).toString(), QString());
}

// antwort is the queued yes or no, fragen the number of confirmation questions expected, and
// danach the GruppenArten count afterwards. Without a competition the delete asks nothing and
// keeps the row.
void TstGruppenArten::artLoeschen_data()
{
    QTest::addColumn<bool>("antwort");
    QTest::addColumn<bool>("ohneStich");
    QTest::addColumn<int>("fragen");
    QTest::addColumn<int>("danach");
    QTest::newRow("Ja") << true << false << 1 << 0;
    QTest::newRow("Nein") << false << false << 1 << 1;
    QTest::newRow("ohne Stich") << true << true << 0 << 1;
}

void TstGruppenArten::artLoeschen()
{
    QFETCH(bool, antwort);
    QFETCH(bool, ohneStich);
    QFETCH(int, fragen);
    QFETCH(int, danach);
    // A price row for the same type, used to show that deleting the type leaves its prices in
    // place.
    m_tdb->db().execute(QStringLiteral("INSERT INTO GruppenPreise (GruppenArtName, GruppenKategorie, RangVon, RangBis, "
                                       "GruppenPreis) VALUES ('Sektionsgruppe', 'Kategorie A', 1, 3, 'Zinnbecher')"));
    auto fenster = oeffne<TFestGruppenArt>();
    fuelleArt(fenster.get(), "Sektionsgruppe", "Gruppe", "5", "0", {"Kategorie A"});
    klicke(fenster.get(), "ButtonSpeichern");
    // Emptying StichName after the save leaves the name set but the key incomplete.
    if (ohneStich)
        setzeWert(fenster.get(), "StichName", QString());
    // The answer is queued before the click, because the question is raised while the button is
    // handled.
    m_dialoge->antworten.enqueue(antwort);
    klicke(fenster.get(), "ButtonLoeschen");
    QCOMPARE(m_dialoge->fragen.size(), fragen);
    if (fragen > 0)
        QCOMPARE(m_dialoge->fragen.first(), QStringLiteral("Wollen Sie wirklich den Eintrag in der Datenbank löschen ?"));
    QCOMPARE(anzahl("GruppenArten"), danach);
    // Prices of the type are not touched.
    QCOMPARE(anzahl("GruppenPreise"), 1);
    // A confirmed delete clears the name field; a declined or refused delete leaves it as it was.
    QCOMPARE(wertVon(fenster.get(), "GruppenArt").toString(), danach == 0 ? QString() : QStringLiteral("Sektionsgruppe"));
}

void TstGruppenArten::preisListen()
{
    // A single group type, so the type list of the price editor holds exactly one entry.
    m_tdb->db().execute(QStringLiteral("INSERT INTO GruppenArten (GruppenArtName, StichName, AnzahlSchuetzen, "
                                       "StreichResultate, Kategorie1) VALUES ('Sektionsgruppe', 'Gruppe', 5, 0, 'Kategorie A')"));
    auto fenster = oeffne<TFestGruppenPreis>();
    QCOMPARE(fenster->windowTitle(), QStringLiteral("Definition der Gruppen-Preise"));
    QCOMPARE(control<QComboBox>(fenster.get(), "GruppenArt")->count(), 1);
    // All category names, not only the type's.
    QCOMPARE(control<QComboBox>(fenster.get(), "Kategorie")->count(), 5);
    QCOMPARE(control<QPushButton>(fenster.get(), "ButtonAlleLoeschen")->text(), QStringLiteral("Alle Preise löschen"));
    QVERIFY(control<QLabel>(fenster.get(), "LabelHinweis")->text().startsWith(
        QStringLiteral("In der Gruppen-Maske können sie die Preise zuweisen")));
    speicherePreis(fenster.get(), "Sektionsgruppe", "Kategorie D", "1", "3", "Becher");
    // F11 clears the price mask: both lists lose their selection and all three text fields become
    // empty, unlike the type editor, which restores default numbers.
    QTest::keyClick(control<QWidget>(fenster.get(), "GruppenPreis"), Qt::Key_F11);
    for (const char* liste : {"GruppenArt", "Kategorie"})
        QVERIFY2(!wertVon(fenster.get(), liste).isValid(), liste);
    for (const char* feld : {"RangVon", "RangBis", "GruppenPreis"})
        QCOMPARE(wertVon(fenster.get(), feld).toString(), QString());
}

// An empty meldung marks the one valid row; 1 to 1 is a valid range covering a single rank.
void TstGruppenArten::preisPruefung_data()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("kategorie");
    QTest::addColumn<QString>("von");
    QTest::addColumn<QString>("bis");
    QTest::addColumn<QString>("preis");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("fokus");
    const QString bereich = QStringLiteral("Rang von muss grösser als 0 und nicht grösser als bis sein");
    const QString leer = QStringLiteral("Rang von bis und Preis dürfen nicht leer sein");
    QTest::newRow("1 bis 1") << "Sektionsgruppe" << "Kategorie A" << "1" << "1" << "Kranz" << "" << "";
    // When von is greater than bis, focus goes to RangBis; a von of 0 or below sends it to RangVon
    // instead.
    QTest::newRow("3 bis 1") << "Sektionsgruppe" << "Kategorie A" << "3" << "1" << "Kranz" << bereich << "RangBis";
    QTest::newRow("0 bis 3") << "Sektionsgruppe" << "Kategorie A" << "0" << "3" << "Kranz" << bereich << "RangVon";
    QTest::newRow("negativ") << "Sektionsgruppe" << "Kategorie A" << "-2" << "-1" << "Kranz" << bereich << "RangVon";
    QTest::newRow("ohne Art") << "" << "Kategorie A" << "1" << "3" << "Kranz" << "Die Gruppen-Art darf nicht leer sein"
                              << "GruppenArt";
    QTest::newRow("ohne Kategorie") << "Sektionsgruppe" << "" << "1" << "3" << "Kranz"
                                    << "Die Kategorie darf nicht leer sein" << "Kategorie";
    // A price of one space is expected to count as empty.
    QTest::newRow("Preis leer") << "Sektionsgruppe" << "Kategorie A" << "1" << "3" << " " << leer << "GruppenPreis";
    // An empty bis gets the empty-field message rather than the range message.
    QTest::newRow("bis leer") << "Sektionsgruppe" << "Kategorie A" << "1" << "" << "Kranz" << leer << "RangBis";
    QTest::newRow("von Text") << "Sektionsgruppe" << "Kategorie A" << "erster" << "3" << "Kranz"
                              << "Im Feld \"Rang von\" muss eine ganze Zahl stehen" << "RangVon";
    QTest::newRow("bis mit Punkt") << "Sektionsgruppe" << "Kategorie A" << "1" << "2.5" << "Kranz"
                                   << "Im Feld \"bis\" muss eine ganze Zahl stehen" << "RangBis";
}

void TstGruppenArten::preisPruefung()
{
    QFETCH(QString, art);
    QFETCH(QString, kategorie);
    QFETCH(QString, von);
    QFETCH(QString, bis);
    QFETCH(QString, preis);
    QFETCH(QString, meldung);
    QFETCH(QString, fokus);
    // The type row is inserted before the editor opens, so its type list holds Sektionsgruppe.
    m_tdb->db().execute(QStringLiteral("INSERT INTO GruppenArten (GruppenArtName, StichName, AnzahlSchuetzen, "
                                       "StreichResultate, Kategorie1) VALUES ('Sektionsgruppe', 'Gruppe', 5, 0, 'Kategorie A')"));
    auto fenster = oeffne<TFestGruppenPreis>();
    speicherePreis(fenster.get(), art, kategorie, von, bis, preis);
    // The valid row must give no error and one stored price; every other row one error and nothing
    // stored.
    QCOMPARE(m_dialoge->fehlerTexte, meldung.isEmpty() ? QStringList() : QStringList{meldung});
    QCOMPARE(anzahl("GruppenPreise"), meldung.isEmpty() ? 1 : 0);
    // The valid row has no focus expectation.
    if (!fokus.isEmpty())
        QCOMPARE(fenster->focusWidget(), control<QWidget>(fenster.get(), qPrintable(fokus)));
}

void TstGruppenArten::preisWieDiePreisvergabeLiest()
{
    m_tdb->db().execute(QStringLiteral("INSERT INTO GruppenArten (GruppenArtName, StichName, AnzahlSchuetzen, "
                                       "StreichResultate, Kategorie1) VALUES ('Sektionsgruppe', 'Gruppe', 5, 0, 'Kategorie A')"));
    auto fenster = oeffne<TFestGruppenPreis>();
    // The apostrophes in the price text check that quotes inside text are stored intact.
    speicherePreis(fenster.get(), "Sektionsgruppe", "Kategorie A", "1", "1", "Zinnkanne 'gross'");
    speicherePreis(fenster.get(), "Sektionsgruppe", "Kategorie A", "2", "5", "Becher");
    // Overlapping ranges are stored; the ranking takes the first row the database returns.
    speicherePreis(fenster.get(), "Sektionsgruppe", "Kategorie A", "4", "8", "Wimpel");
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    QCOMPARE(preiseFuerRang("Sektionsgruppe", "Kategorie A", 1), QStringList{"Zinnkanne 'gross'"});
    QCOMPARE(preiseFuerRang("Sektionsgruppe", "Kategorie A", 3), QStringList{"Becher"});
    // Rank 4 lies in both 2..5 and 4..8, so two rows match.
    QCOMPARE(preiseFuerRang("Sektionsgruppe", "Kategorie A", 4).size(), 2);
    // Rank 9 lies beyond every saved range.
    QCOMPARE(preiseFuerRang("Sektionsgruppe", "Kategorie A", 9), QStringList());
    // Only Kategorie A has prices, so another category of the same type finds none.
    QCOMPARE(preiseFuerRang("Sektionsgruppe", "Kategorie D", 1), QStringList());
    // The prices-defined test of the groups window finds the type.
    QVERIFY(!zeilen(m_tdb->db(), QStringLiteral("SELECT * FROM GruppenPreise WHERE GruppenArtName = 'Sektionsgruppe' ;"))
                 .isEmpty());
    // The grid lists all three saved rows, the overlapping one included.
    QCOMPARE(gridZeilen(fenster.get()), 3);
}

void TstGruppenArten::gleicherErsterRangErsetztPreis()
{
    m_tdb->db().execute(QStringLiteral("INSERT INTO GruppenArten (GruppenArtName, StichName, AnzahlSchuetzen, "
                                       "StreichResultate, Kategorie1) VALUES ('Sektionsgruppe', 'Gruppe', 5, 0, 'Kategorie A')"));
    auto fenster = oeffne<TFestGruppenPreis>();
    speicherePreis(fenster.get(), "Sektionsgruppe", "Kategorie A", "1", "3", "Becher");
    // Same type, category and RangVon as before: the row is replaced, so RangBis becomes 5, the
    // price becomes Kranz and the count stays 1.
    speicherePreis(fenster.get(), "Sektionsgruppe", "Kategorie A", "1", "5", "Kranz");
    QCOMPARE(anzahl("GruppenPreise"), 1);
    // Rank 5 is covered only by the new range 1..5, so finding it proves the old 1..3 row is gone.
    QCOMPARE(preiseFuerRang("Sektionsgruppe", "Kategorie A", 5), QStringList{"Kranz"});
    klicke(fenster.get(), "ButtonClear");
    // Reloading the row by double-click shows the replaced values in the mask.
    QVERIFY(doppelklickeZeile(fenster.get(), "Sektionsgruppe"));
    QCOMPARE(wertVon(fenster.get(), "Kategorie").toString(), QStringLiteral("Kategorie A"));
    QCOMPARE(wertVon(fenster.get(), "RangBis").toString(), QStringLiteral("5"));
    QCOMPARE(wertVon(fenster.get(), "GruppenPreis").toString(), QStringLiteral("Kranz"));
}

// rangVon is set just before the delete. 1 matches the saved row, 2 matches none, and an empty
// value leaves the key incomplete; neither of the last two asks anything.
void TstGruppenArten::preisLoeschen_data()
{
    QTest::addColumn<bool>("antwort");
    QTest::addColumn<QString>("rangVon");
    QTest::addColumn<int>("fragen");
    QTest::addColumn<int>("danach");
    QTest::newRow("Ja") << true << "1" << 1 << 1;
    QTest::newRow("Nein") << false << "1" << 1 << 2;
    QTest::newRow("nicht gespeichert") << true << "2" << 0 << 2;
    QTest::newRow("ohne Rang") << true << "" << 0 << 2;
}

void TstGruppenArten::preisLoeschen()
{
    QFETCH(bool, antwort);
    QFETCH(QString, rangVon);
    QFETCH(int, fragen);
    QFETCH(int, danach);
    m_tdb->db().execute(QStringLiteral("INSERT INTO GruppenArten (GruppenArtName, StichName, AnzahlSchuetzen, "
                                       "StreichResultate, Kategorie1) VALUES ('Sektionsgruppe', 'Gruppe', 5, 0, 'Kategorie A')"));
    auto fenster = oeffne<TFestGruppenPreis>();
    // The Kategorie D row is saved first and must survive every case, since the mask still holds
    // Kategorie A when the delete runs.
    speicherePreis(fenster.get(), "Sektionsgruppe", "Kategorie D", "1", "3", "Becher");
    speicherePreis(fenster.get(), "Sektionsgruppe", "Kategorie A", "1", "3", "Becher");
    setzeWert(fenster.get(), "RangVon", rangVon);
    m_dialoge->antworten.enqueue(antwort);
    klicke(fenster.get(), "ButtonLoeschen");
    QCOMPARE(m_dialoge->fragen.size(), fragen);
    QCOMPARE(anzahl("GruppenPreise"), danach);
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    // Kategorie D 1..3 covers rank 2 and is untouched by any case.
    QCOMPARE(preiseFuerRang("Sektionsgruppe", "Kategorie D", 2), QStringList{"Becher"});
}

// Two price rows exist; yes removes both, no keeps both.
void TstGruppenArten::allePreiseLoeschen_data()
{
    QTest::addColumn<bool>("antwort");
    QTest::addColumn<int>("danach");
    QTest::newRow("Ja") << true << 0;
    QTest::newRow("Nein") << false << 2;
}

void TstGruppenArten::allePreiseLoeschen()
{
    QFETCH(bool, antwort);
    QFETCH(int, danach);
    // Rows for the types A and B, neither of which exists in GruppenArten; deleting all prices
    // removes them regardless of type.
    m_tdb->db().execute(QStringLiteral("INSERT INTO GruppenPreise (GruppenArtName, GruppenKategorie, RangVon, RangBis, "
                                       "GruppenPreis) VALUES ('A', 'Kategorie A', 1, 3, 'Becher')"));
    m_tdb->db().execute(QStringLiteral("INSERT INTO GruppenPreise (GruppenArtName, GruppenKategorie, RangVon, RangBis, "
                                       "GruppenPreis) VALUES ('B', 'Pistole A', 1, 1, 'Kanne')"));
    auto fenster = oeffne<TFestGruppenPreis>();
    // A draft price in the mask shows that a confirmed delete also clears the mask and a declined
    // one keeps it.
    setzeWert(fenster.get(), "GruppenPreis", QStringLiteral("Entwurf"));
    m_dialoge->antworten.enqueue(antwort);
    klicke(fenster.get(), "ButtonAlleLoeschen");
    // The question is asked in both cases, exactly once.
    QCOMPARE(m_dialoge->fragen,
             QStringList{QStringLiteral("Wollen Sie wirklich alle Gruppenpreise in der Datenbank löschen ?")});
    QCOMPARE(anzahl("GruppenPreise"), danach);
    // The grid shows the new count after the delete.
    QCOMPARE(gridZeilen(fenster.get()), danach);
    QCOMPARE(wertVon(fenster.get(), "GruppenPreis").toString(), antwort ? QString() : QStringLiteral("Entwurf"));
}

QTEST_MAIN(TstGruppenArten)
#include "tst_gruppenarten.moc"
