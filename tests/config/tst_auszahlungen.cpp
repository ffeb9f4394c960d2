// The payout editor on a real event database: checks, saving as the result
// window looks the amount up, copying a table to another weapon, deleting a
// row or a competition's table, loading and clearing.
#include "PlanwerkTestHilfen.h"
#include "SkriptDialoge.h"
#include "TFestAuszahlungen.h"
#include "TestDatenbank.h"

#include "db/SqlLiteral.h"
#include "text/ProgrammSprache.h"
#include "text/SprachTabelle.h"

#include <QComboBox>
#include <QDir>
#include <QScopeGuard>
#include <QtTest>

class TstAuszahlungen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pruefung_data();
    void pruefung();
    void auszahlungWieDasResultatfensterSucht_data();
    void auszahlungWieDasResultatfensterSucht();
    void geaendertesPunkteVonGibtZweiteZeile();
    void ladenZeigtBetragMitZweiStellen();
    void distanzWechselLeertBeideWaffenlisten();
    void tabelleKopieren();
    void kopierenOhneZielTutNichts_data();
    void kopierenOhneZielTutNichts();
    void zeileLoeschen_data();
    void zeileLoeschen();
    void stichLoeschen_data();
    void stichLoeschen();
    void clear();

private:
    std::unique_ptr<TFestAuszahlungen> oeffne();
    // Always picks competition "Auszahlung" at "300 m", so the rows a test saves differ only by
    // weapon, points and amount.
    void fuelleMaske(QWidget* fenster, const QString& waffe, const QString& von, const QString& bis,
                     const QString& betrag);
    // Fills the mask and presses save. Any refusal shows up in the scripted dialogs' error list,
    // not in a return value.
    void speichere(QWidget* fenster, const QString& waffe, const QString& von, const QString& bis,
                   const QString& betrag);
    // The amount the result window pays for r points, 0 without a row.
    double auszahlung(const QString& waffe, int punkte);
    // "von-bis:betrag" of a weapon's rows, by first points.
    QStringList tabelle(const QString& stich, const QString& waffe);
    // Writes a row straight into the table at "300 m", bypassing the editor's checks, for data a
    // test needs before or beside the window.
    void fuegeEin(const QString& stich, const QString& waffe, int von, int bis, double betrag);
    // Counts the stored rows directly from the table.
    int anzahl() { return m_tdb->wert(QStringLiteral("SELECT COUNT(*) FROM AuszahlungsDefinitionen")).toInt(); }

    // Created once in initTestCase and shared by all tests. init empties its tables before each
    // test.
    std::unique_ptr<TestDatenbank> m_tdb;
    // Recreated per test so recorded messages, questions and queued answers start empty.
    std::unique_ptr<SkriptDialoge> m_dialoge;
};

void TstAuszahlungen::initTestCase()
{
    m_tdb = std::make_unique<TestDatenbank>();
}

void TstAuszahlungen::init()
{
    m_dialoge = std::make_unique<SkriptDialoge>();
    Database& db = m_tdb->db();
    db.execute(QStringLiteral("DELETE FROM AuszahlungsDefinitionen"));
    // Both tables are emptied, so each test starts with exactly the two competitions inserted
    // below and no payout rows.
    db.execute(QStringLiteral("DELETE FROM StichDefinitionen"));
    // "Auszahlung" and "Gabe" share number, distance and target and differ only by name.
    for (const char* stich : {"Auszahlung", "Gabe"})
        db.execute(QStringLiteral("INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild, "
                                  "AuszahlungNachRes) VALUES ('%1', 2, '300 m', '300m A10', 1)")
                       .arg(QLatin1String(stich)));
}

void TstAuszahlungen::cleanup()
{
    m_dialoge.reset();
}

std::unique_ptr<TFestAuszahlungen> TstAuszahlungen::oeffne()
{
    return oeffneEditor<TFestAuszahlungen>(*m_tdb);
}

void TstAuszahlungen::fuelleMaske(QWidget* fenster, const QString& waffe, const QString& von, const QString& bis,
                                  const QString& betrag)
{
    setzeWert(fenster, "StichName", QStringLiteral("Auszahlung"));
    setzeWert(fenster, "Distanz", QStringLiteral("300 m"));
    setzeWert(fenster, "Waffe", waffe);
    setzeWert(fenster, "PunkteVon", von);
    setzeWert(fenster, "PunkteBis", bis);
    setzeWert(fenster, "AuszahlungsBetrag", betrag);
}

void TstAuszahlungen::speichere(QWidget* fenster, const QString& waffe, const QString& von, const QString& bis,
                                const QString& betrag)
{
    fuelleMaske(fenster, waffe, von, bis, betrag);
    klicke(fenster, "ButtonSpeichern");
}

double TstAuszahlungen::auszahlung(const QString& waffe, int punkte)
{
    // Mirrors the result window's lookup. The condition accepts a range saved in either order: for
    // 75 points and a row saved as 80 to 70, 80 >= 75 and 70 <= 75 both hold, so the row matches.
    const QString r = sqlNumber(punkte);
    const QList<QVariantMap> gefunden = zeilen(
        m_tdb->db(), QStringLiteral("SELECT * FROM AuszahlungsDefinitionen WHERE StichName = 'Auszahlung' AND "
                                    "Distanz = '300 m' AND WaffenName = %1 AND ( ( PunkteVon <= %2 AND PunkteBis >= %2 ) "
                                    "OR ( PunkteVon >= %2 AND PunkteBis <= %2 ) ) ;")
                         .arg(sqlText(waffe), r));
    // If several rows match, the first one returned is used; no match means 0.
    return gefunden.isEmpty() ? 0.0 : gefunden.first().value(QStringLiteral("AUSZAHLUNG")).toDouble();
}

QStringList TstAuszahlungen::tabelle(const QString& stich, const QString& waffe)
{
    // Each row becomes "von-bis:betrag" with the amount at two places, so 85, 89 and 5.5 give
    // "85-89:5.50". Sorting by first points makes the list independent of insert order.
    QStringList texte;
    for (const QVariantMap& zeile :
         zeilen(m_tdb->db(), QStringLiteral("SELECT * FROM AuszahlungsDefinitionen WHERE StichName = %1 AND "
                                            "WaffenName = %2 ORDER BY PunkteVon")
                                 .arg(sqlText(stich), sqlText(waffe))))
        texte.append(QStringLiteral("%1-%2:%3")
                         .arg(zeile.value(QStringLiteral("PUNKTEVON")).toDouble())
                         .arg(zeile.value(QStringLiteral("PUNKTEBIS")).toDouble())
                         .arg(zeile.value(QStringLiteral("AUSZAHLUNG")).toDouble(), 0, 'f', 2));
    return texte;
}

void TstAuszahlungen::fuegeEin(const QString& stich, const QString& waffe, int von, int bis, double betrag)
{
    m_tdb->db().execute(QStringLiteral("INSERT INTO AuszahlungsDefinitionen (StichName, Distanz, WaffenName, PunkteVon, "
                                       "PunkteBis, Auszahlung) VALUES (%1, '300 m', %2, %3, %4, %5)")
                            .arg(sqlText(stich), sqlText(waffe), sqlNumber(von), sqlNumber(bis), sqlNumber(betrag, 2)));
}

void TstAuszahlungen::pruefung_data()
{
    QTest::addColumn<QString>("leer");
    QTest::addColumn<QStringList>("werte");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("fokus");
    QTest::addColumn<int>("sprache");
    // These valid values are used by rows that test an emptied combo box instead of a bad value.
    const QStringList gut{"90", "100", "10.00"};
    const QString punkteLeer = QStringLiteral("Punkte und Auszahlung dürfen nicht leer sein");
    // "leer" names a combo box to empty after filling. An empty name means the three values
    // themselves carry the fault.
    QTest::newRow("ohne Stich") << "StichName" << gut << "Der StichName darf nicht leer sein" << "StichName" << 1;
    QTest::newRow("ohne Distanz") << "Distanz" << gut << "Die Distanz darf nicht leer sein" << "Distanz" << 1;
    QTest::newRow("ohne Waffe") << "Waffe" << gut << "Die Waffe darf nicht leer sein" << "Waffe" << 1;
    QTest::newRow("von leer") << "" << QStringList{"", "100", "10"} << punkteLeer << "PunkteVon" << 1;
    // A single blank counts as empty, just like an empty string.
    QTest::newRow("bis leer") << "" << QStringList{"90", " ", "10"} << punkteLeer << "PunkteBis" << 1;
    QTest::newRow("Betrag leer") << "" << QStringList{"90", "100", ""} << punkteLeer << "AuszahlungsBetrag" << 1;
    // Unlike the general parameters editor, this amount field refuses a comma instead of dropping
    // it.
    QTest::newRow("Betrag mit Komma") << "" << QStringList{"90", "100", "10,50"}
                                      << "Im Feld \"Auszahlung\" muss eine Zahl mit Dezimalpunkt \".\" stehen"
                                      << "AuszahlungsBetrag" << 1;
    // The points fields take whole numbers only, so 90.5 is refused.
    QTest::newRow("Punkte mit Punkt") << "" << QStringList{"90.5", "100", "10"}
                                      << "Im Feld \"Punkte von\" muss eine ganze Zahl stehen" << "PunkteVon" << 1;
    QTest::newRow("Betrag zu gross") << "" << QStringList{"90", "100", "100000"}
                                     << "Die Zahl im Feld \"Auszahlung\" ist zu gross" << "AuszahlungsBetrag" << 1;
    // The field named as its label reads in the language shown.
    QTest::newRow("Betrag mit Komma, französisch")
        << "" << QStringList{"90", "100", "10,50"}
        << "Le champ « Répartition » doit contenir un nombre avec le point décimal « . »" << "AuszahlungsBetrag" << 2;
    QTest::newRow("Punkte mit Punkt, französisch") << "" << QStringList{"90.5", "100", "10"}
                                                   << "Le champ « Points de » doit contenir un nombre entier"
                                                   << "PunkteVon" << 2;
    QTest::newRow("Betrag zu gross, italienisch") << "" << QStringList{"90", "100", "100000"}
                                                  << "Il numero nel campo «Ripartizione» è troppo grande"
                                                  << "AuszahlungsBetrag" << 3;
}

void TstAuszahlungen::pruefung()
{
    QFETCH(QString, leer);
    QFETCH(QStringList, werte);
    QFETCH(QString, meldung);
    QFETCH(QString, fokus);
    QFETCH(int, sprache);
    // A table in the temp directory receives every shipped entry for the row's language, numbered
    // from 1 in list order.
    SprachTabelle tabelle(QDir::tempPath());
    const QStringList eintraege = SprachTabelle::geliefert(sprache);
    for (int nr = 1; nr <= eintraege.size(); ++nr)
        tabelle.setzeEintrag(nr, eintraege.at(nr - 1));
    // Installing the table as the program language is what makes the messages appear in that
    // language. The window's labels are set separately below.
    setzeProgrammSprache(&tabelle);
    // The guard is declared after the table, so it uninstalls the table before the table is
    // destroyed. This holds on every exit, including the early return of a failing QCOMPARE.
    const auto vergessen = qScopeGuard([&tabelle] { vergissProgrammSprache(&tabelle); });
    auto fenster = oeffne();
    fenster->ZeigeFelderInSpracheAn(tabelle);
    fuelleMaske(fenster.get(), QStringLiteral("Stgw-90"), werte.at(0), werte.at(1), werte.at(2));
    if (!leer.isEmpty())
        control<QComboBox>(fenster.get(), qPrintable(leer))->setCurrentIndex(-1);
    klicke(fenster.get(), "ButtonSpeichern");
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{meldung});
    // Each refusal puts focus on the field at fault.
    QCOMPARE(fenster->focusWidget(), control<QWidget>(fenster.get(), qPrintable(fokus)));
    QCOMPARE(anzahl(), 0);
}

void TstAuszahlungen::auszahlungWieDasResultatfensterSucht_data()
{
    QTest::addColumn<int>("punkte");
    QTest::addColumn<double>("betrag");
    // The saved rows pay 10 for 90-100, 5.5 for 85-89 and 2.25 for 80-70. At 84 points no row
    // matches, because 84 lies above 80 and below 85, so the payout is 0; 69 lies below every row.
    QTest::newRow("92") << 92 << 10.0;
    QTest::newRow("100") << 100 << 10.0;
    QTest::newRow("90") << 90 << 10.0;
    QTest::newRow("87") << 87 << 5.5;
    QTest::newRow("85") << 85 << 5.5;
    QTest::newRow("84") << 84 << 0.0;
    QTest::newRow("absteigend getippt 75") << 75 << 2.25;
    QTest::newRow("absteigend getippt 70") << 70 << 2.25;
    QTest::newRow("69") << 69 << 0.0;
}

void TstAuszahlungen::auszahlungWieDasResultatfensterSucht()
{
    QFETCH(int, punkte);
    QFETCH(double, betrag);
    auto fenster = oeffne();
    speichere(fenster.get(), QStringLiteral("Stgw-90"), "90", "100", "10.00");
    speichere(fenster.get(), QStringLiteral("Stgw-90"), "85", "89", "5.5");
    // A range typed from high to low works the same.
    speichere(fenster.get(), QStringLiteral("Stgw-90"), "80", "70", "2.25");
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    // Every row was accepted, and no two rows share their first points, so three rows exist.
    QCOMPARE(anzahl(), 3);
    QCOMPARE(auszahlung(QStringLiteral("Stgw-90"), punkte), betrag);
    // Payouts go by weapon: another weapon has no table.
    QCOMPARE(auszahlung(QStringLiteral("Kar"), punkte), 0.0);
}

void TstAuszahlungen::geaendertesPunkteVonGibtZweiteZeile()
{
    auto fenster = oeffne();
    speichere(fenster.get(), QStringLiteral("Stgw-90"), "90", "100", "10");
    // Changing only the amount and saving updates the same row, which then reads "90-100:12.00".
    setzeWert(fenster.get(), "AuszahlungsBetrag", QStringLiteral("12"));
    klicke(fenster.get(), "ButtonSpeichern");
    QCOMPARE(tabelle("Auszahlung", "Stgw-90"), QStringList{"90-100:12.00"});
    // A different first points value makes a new row and leaves the 90 row unchanged, so the first
    // points help identify a row.
    setzeWert(fenster.get(), "PunkteVon", QStringLiteral("95"));
    klicke(fenster.get(), "ButtonSpeichern");
    QCOMPARE(tabelle("Auszahlung", "Stgw-90"), (QStringList{"90-100:12.00", "95-100:12.00"}));
    QCOMPARE(gridZeilen(fenster.get()), 2);
    // The mask keeps what was saved.
    QCOMPARE(wertVon(fenster.get(), "PunkteVon").toString(), QStringLiteral("95"));
}

void TstAuszahlungen::ladenZeigtBetragMitZweiStellen()
{
    // The amount is inserted as the whole number 5 and must be shown as "5.00".
    fuegeEin(QStringLiteral("Gabe"), QStringLiteral("Kar"), 85, 89, 5);
    auto fenster = oeffne();
    // The row is found by its competition column and double-clicked to load it into the mask.
    QVERIFY(doppelklickeZeileMit(fenster.get(), {{"StichName", "Gabe"}}));
    QCOMPARE(wertVon(fenster.get(), "StichName").toString(), QStringLiteral("Gabe"));
    QCOMPARE(wertVon(fenster.get(), "Distanz").toString(), QStringLiteral("300 m"));
    QCOMPARE(wertVon(fenster.get(), "Waffe").toString(), QStringLiteral("Kar"));
    QCOMPARE(wertVon(fenster.get(), "PunkteVon").toString(), QStringLiteral("85"));
    QCOMPARE(wertVon(fenster.get(), "PunkteBis").toString(), QStringLiteral("89"));
    QCOMPARE(wertVon(fenster.get(), "AuszahlungsBetrag").toString(), QStringLiteral("5.00"));
    // Loading also fills the list of copy-target weapons, which is expected to hold 7 entries.
    QCOMPARE(control<QComboBox>(fenster.get(), "CopyWaffe")->count(), 7);
}

void TstAuszahlungen::distanzWechselLeertBeideWaffenlisten()
{
    auto fenster = oeffne();
    setzeWert(fenster.get(), "Distanz", QStringLiteral("300 m"));
    setzeWert(fenster.get(), "Waffe", QStringLiteral("Kar"));
    setzeWert(fenster.get(), "CopyWaffe", QStringLiteral("MQ"));
    // Switching the distance drops the chosen weapon and copy target. Both lists are refilled for
    // 25 m with 6 entries each.
    setzeWert(fenster.get(), "Distanz", QStringLiteral("25 m"));
    for (const char* liste : {"Waffe", "CopyWaffe"}) {
        // An invalid value means the combo box has no selection.
        QVERIFY2(!wertVon(fenster.get(), liste).isValid(), liste);
        QCOMPARE(control<QComboBox>(fenster.get(), liste)->count(), 6);
    }
}

void TstAuszahlungen::tabelleKopieren()
{
    auto fenster = oeffne();
    speichere(fenster.get(), QStringLiteral("Stgw-90"), "90", "100", "10");
    speichere(fenster.get(), QStringLiteral("Stgw-90"), "85", "89", "5.5");
    speichere(fenster.get(), QStringLiteral("Stgw-90"), "80", "84", "2");
    // Kar starts with rows 90-95 and 60-70, added directly.
    fuegeEin(QStringLiteral("Auszahlung"), QStringLiteral("Kar"), 90, 95, 8);
    fuegeEin(QStringLiteral("Auszahlung"), QStringLiteral("Kar"), 60, 70, 1);
    setzeWert(fenster.get(), "CopyWaffe", QStringLiteral("Kar"));
    // Copies the Stgw-90 table of the mask's competition to the weapon chosen as copy target.
    klicke(fenster.get(), "ButtonTabelleKopieren");
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    // The row of the same first points is replaced, the others are added, the rest stays.
    QCOMPARE(tabelle("Auszahlung", "Kar"), (QStringList{"60-70:1.00", "80-84:2.00", "85-89:5.50", "90-100:10.00"}));
    // The source weapon keeps its three rows.
    QCOMPARE(tabelle("Auszahlung", "Stgw-90").size(), 3);
    // Three Stgw-90 rows plus four Kar rows give 7 grid rows, so the grid lists every weapon's
    // rows.
    QCOMPARE(gridZeilen(fenster.get()), 7);
}

void TstAuszahlungen::kopierenOhneZielTutNichts_data()
{
    QTest::addColumn<QString>("leer");
    // Each row empties one of the three combo boxes the copy needs.
    QTest::newRow("ohne Zielwaffe") << "CopyWaffe";
    QTest::newRow("ohne Waffe") << "Waffe";
    QTest::newRow("ohne Stich") << "StichName";
}

void TstAuszahlungen::kopierenOhneZielTutNichts()
{
    QFETCH(QString, leer);
    auto fenster = oeffne();
    speichere(fenster.get(), QStringLiteral("Stgw-90"), "90", "100", "10");
    setzeWert(fenster.get(), "CopyWaffe", QStringLiteral("Kar"));
    // The box is emptied after the save, so one row is stored and the copy lacks only this field.
    control<QComboBox>(fenster.get(), qPrintable(leer))->setCurrentIndex(-1);
    klicke(fenster.get(), "ButtonTabelleKopieren");
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    QVERIFY(m_dialoge->fragen.isEmpty());
    // Nothing is copied, no question or message appears, and only the saved row remains.
    QCOMPARE(anzahl(), 1);
}

void TstAuszahlungen::zeileLoeschen_data()
{
    QTest::addColumn<bool>("antwort");
    QTest::addColumn<QString>("punkteVon");
    QTest::addColumn<int>("fragen");
    QTest::addColumn<QStringList>("danach");
    // Deletion picks the row by the first points in the mask. Since 91 matches no row, nothing is
    // asked and both rows stay.
    QTest::newRow("Ja") << true << "90" << 1 << QStringList{"85-89:5.00"};
    QTest::newRow("Nein") << false << "90" << 1 << QStringList{"85-89:5.00", "90-100:10.00"};
    QTest::newRow("nicht gespeichert") << true << "91" << 0 << QStringList{"85-89:5.00", "90-100:10.00"};
}

void TstAuszahlungen::zeileLoeschen()
{
    QFETCH(bool, antwort);
    QFETCH(QString, punkteVon);
    QFETCH(int, fragen);
    QFETCH(QStringList, danach);
    auto fenster = oeffne();
    speichere(fenster.get(), QStringLiteral("Stgw-90"), "85", "89", "5");
    speichere(fenster.get(), QStringLiteral("Stgw-90"), "90", "100", "10");
    setzeWert(fenster.get(), "PunkteVon", punkteVon);
    // The answer is queued before the click; it stays unused when no question is asked.
    m_dialoge->antworten.enqueue(antwort);
    klicke(fenster.get(), "ButtonLoeschen");
    QCOMPARE(m_dialoge->fragen.size(), fragen);
    if (fragen > 0)
        QCOMPARE(m_dialoge->fragen.first(), QStringLiteral("Wollen Sie wirklich den Eintrag in der Datenbank löschen ?"));
    QCOMPARE(tabelle("Auszahlung", "Stgw-90"), danach);
}

void TstAuszahlungen::stichLoeschen_data()
{
    QTest::addColumn<bool>("antwort");
    QTest::addColumn<bool>("stichGewaehlt");
    QTest::addColumn<int>("fragen");
    QTest::addColumn<int>("danach");
    // Three rows belong to "Auszahlung" (two weapons at 300 m, one at 50 m) and one to "Gabe".
    // Answering yes therefore leaves 1 row, and no leaves 4.
    QTest::newRow("Ja") << true << true << 1 << 1;
    QTest::newRow("Nein") << false << true << 1 << 4;
    QTest::newRow("ohne Stich") << true << false << 0 << 4;
}

void TstAuszahlungen::stichLoeschen()
{
    QFETCH(bool, antwort);
    QFETCH(bool, stichGewaehlt);
    QFETCH(int, fragen);
    QFETCH(int, danach);
    fuegeEin(QStringLiteral("Auszahlung"), QStringLiteral("Stgw-90"), 90, 100, 10);
    fuegeEin(QStringLiteral("Auszahlung"), QStringLiteral("Kar"), 90, 100, 10);
    // This row uses 50 m and another weapon, which shows that the deletion covers the whole
    // competition across distances and weapons.
    m_tdb->db().execute(QStringLiteral("INSERT INTO AuszahlungsDefinitionen (StichName, Distanz, WaffenName, PunkteVon, "
                                       "PunkteBis, Auszahlung) VALUES ('Auszahlung', '50 m', 'FP', 90, 100, 3)"));
    fuegeEin(QStringLiteral("Gabe"), QStringLiteral("Kar"), 90, 100, 10);
    auto fenster = oeffne();
    // Without a chosen competition the button asks nothing and deletes nothing.
    if (stichGewaehlt)
        setzeWert(fenster.get(), "StichName", QStringLiteral("Auszahlung"));
    m_dialoge->antworten.enqueue(antwort);
    klicke(fenster.get(), "ButtonStichLoeschen");
    QCOMPARE(m_dialoge->fragen.size(), fragen);
    if (fragen > 0)
        QCOMPARE(m_dialoge->fragen.first(),
                 QStringLiteral("Wollen Sie wirklich alle Auszahlungs-Definitionen dieses Stichs löschen ?"));
    QCOMPARE(anzahl(), danach);
    // Other competitions keep their tables.
    QCOMPARE(tabelle("Gabe", "Kar"), QStringList{"90-100:10.00"});
    // The grid lists every stored row, so its count equals the table's.
    QCOMPARE(gridZeilen(fenster.get()), danach);
    // The competition stays selected only when the deletion was declined. After a deletion it is
    // cleared, and without a choice it was never set.
    QCOMPARE(wertVon(fenster.get(), "StichName").isValid(), stichGewaehlt && !antwort);
}

void TstAuszahlungen::clear()
{
    auto fenster = oeffne();
    fuelleMaske(fenster.get(), QStringLiteral("Stgw-90"), "90", "100", "10.00");
    setzeWert(fenster.get(), "CopyWaffe", QStringLiteral("Kar"));
    // F11 in the amount field clears the mask: combo boxes lose their selection, and the numbers
    // reset to 0 and 0.00.
    QTest::keyClick(control<QWidget>(fenster.get(), "AuszahlungsBetrag"), Qt::Key_F11);
    for (const char* liste : {"StichName", "Distanz", "Waffe", "CopyWaffe"})
        QVERIFY2(!wertVon(fenster.get(), liste).isValid(), liste);
    QCOMPARE(wertVon(fenster.get(), "PunkteVon").toString(), QStringLiteral("0"));
    QCOMPARE(wertVon(fenster.get(), "PunkteBis").toString(), QStringLiteral("0"));
    QCOMPARE(wertVon(fenster.get(), "AuszahlungsBetrag").toString(), QStringLiteral("0.00"));
}

QTEST_MAIN(TstAuszahlungen)
#include "tst_auszahlungen.moc"
