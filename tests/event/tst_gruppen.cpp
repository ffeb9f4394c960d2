// The groups window on a real event database: membership rules, the full
// computation on saving, the category walk, the group chief, renaming,
// deleting, and the main window's criterion while the window is open.
#include "GruppenTestHilfen.h"
#include "SkriptDialoge.h"

// Each test starts from fresh scripted dialogs and ends in cleanup, which destroys the main
// window. Tests insert group types and members first, then start the window, open the groups
// window, act on it by keys and buttons, and read back the Gruppen, GruppenSchuetzen and Resultate
// tables.
class TstGruppen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void volleGruppeNimmtKeinenMehr();
    void andererVerein_data();
    void andererVerein();
    void eineGruppeProArt();
    void hinzufuegenLoestStich();
    void hinzufuegenPerDoppelklick();
    void ohneVereinBleibtListe();
    void zaehlenUndStreichen_data();
    void zaehlenUndStreichen();
    void texteMitFesterBreite();
    void kategorie_data();
    void kategorie();
    void leereFelderVerweigert_data();
    void leereFelderVerweigert();
    void rangfolgeKeineZahl();
    void waffeSetzen();
    void issfPassen();
    void mitgliedEntfernen();
    void ohneStichNichtGelistet();
    void gruppenChef();
    void umbenennen_data();
    void umbenennen();
    void loeschen_data();
    void loeschen();
    void passeGruppeAnNachResultat();
    void passeGruppeAnOhneGruppe_data();
    void passeGruppeAnOhneGruppe();
    void kriteriumBeimSchliessen_data();
    void kriteriumBeimSchliessen();

private:
    // Starts a new main window, destroying the previous one, and returns it while ownership stays
    // in m_fenster.
    TSFSchuetzen* starte();
    // Group "Alpha" of type Sektion with the members given, saved.
    TSFGruppen* gruppeMit(const QList<Mitglied>& mitglieder, const QString& name = QStringLiteral("Alpha"));

    TestDatenbank m_db;
    // Records error texts and questions, and hands out the queued answers for confirmations.
    std::unique_ptr<SkriptDialoge> m_dialoge;
    std::unique_ptr<TSFSchuetzen> m_fenster;
};

// Opened with no club chosen (an empty mask), the groups window leaves the
// main list as it is instead of switching it to a view of no club.
void TstGruppen::ohneVereinBleibtListe()
{
    fuegeGruppenArtEin(m_db.db(), QStringLiteral("Sektion"), 5, 1);
    // Shooter 3 with 88 gives the main list rows to compare.
    fuegeMitgliedEin(m_db.db(), {"3", "88"});
    TSFSchuetzen* f = starte();
    auto* kriterium = control<QComboBox>(f, "AuswahlKriterium");
    const QString vorher = kriterium->currentText();
    const QStringList liste = gridSpalte(f, QStringLiteral("Nr"));
    QVERIFY(!liste.isEmpty());
    // Index -1 empties the club box.
    control<QComboBox>(f, "SchuetzeVerein")->setCurrentIndex(-1);
    control<QPushButton>(stich(f, 1), "ButtonGruppen")->click();
    QVERIFY(gruppenFenster(f)->isVisible());
    // Neither the criterion nor the listed numbers changed.
    QCOMPARE(kriterium->currentText(), vorher);
    QCOMPARE(gridSpalte(f, QStringLiteral("Nr")), liste);
}

void TstGruppen::init()
{
    m_dialoge = std::make_unique<SkriptDialoge>();
    leereGruppenFest(m_db.db());
}

void TstGruppen::cleanup()
{
    m_fenster.reset();
}

TSFSchuetzen* TstGruppen::starte()
{
    m_fenster = starteFenster(m_db);
    return m_fenster.get();
}

// Members go into the database before the window starts, so its lists already contain them. Each
// is then added by number and by his own club.
TSFGruppen* TstGruppen::gruppeMit(const QList<Mitglied>& mitglieder, const QString& name)
{
    for (const Mitglied& m : mitglieder)
        fuegeMitgliedEin(m_db.db(), m);
    TSFGruppen* g = oeffneGruppen(starte());
    neueGruppe(g, name);
    for (const Mitglied& m : mitglieder)
        fuegeHinzu(g, m.nr, m.vereinOrt, m.vereinName);
    return g;
}

void TstGruppen::volleGruppeNimmtKeinenMehr()
{
    // The type admits four members.
    fuegeGruppenArtEin(m_db.db(), QStringLiteral("Sektion"), 4, 0);
    // The fifth add is refused quietly: no error text, four members stored, and the count field
    // shows 4.
    TSFGruppen* g = gruppeMit({{"1", "90"}, {"2", "91"}, {"3", "92"}, {"4", "93"}, {"5", "94"}});
    QCOMPARE(mitgliederVon(m_db.db(), QStringLiteral("Alpha")), (QStringList{"1", "2", "3", "4"}));
    QCOMPARE(feld(g, "AnzahlSchuetzen")->text(), QStringLiteral("4"));
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
}

void TstGruppen::andererVerein_data()
{
    QTest::addColumn<QString>("ort");
    QTest::addColumn<QString>("name");
    QTest::newRow("anderer Ort") << "Biel" << "Feldschützen";
    QTest::newRow("anderer Name") << "Bern" << "Stadtschützen";
}

void TstGruppen::andererVerein()
{
    QFETCH(QString, ort);
    QFETCH(QString, name);
    fuegeGruppenArtEin(m_db.db(), QStringLiteral("Sektion"), 5, 1);
    // The second club differs from the group's club in place alone or in name alone. Its shooter
    // is not taken, and no error text appears.
    fuegeVereinEin(m_db.db(), ort, name);
    Mitglied fremd{"9", "95"};
    fremd.vereinOrt = ort;
    fremd.vereinName = name;
    gruppeMit({{"1", "90"}, fremd});
    QCOMPARE(mitgliederVon(m_db.db(), QStringLiteral("Alpha")), QStringList{"1"});
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
}

void TstGruppen::eineGruppeProArt()
{
    fuegeGruppenArtEin(m_db.db(), QStringLiteral("Sektion"), 5, 1);
    fuegeGruppenArtEin(m_db.db(), QStringLiteral("Veteranen"), 5, 1);
    TSFGruppen* g = gruppeMit({{"1", "90"}});
    // Shooter 1 already sits in Alpha, so a second group of the same type gets no members.
    neueGruppe(g, QStringLiteral("Beta"));
    fuegeHinzu(g, QStringLiteral("1"));
    QCOMPARE(mitgliederVon(m_db.db(), QStringLiteral("Beta")), QStringList{});
    // In a group of another type he may join, and Alpha keeps him.
    waehleGruppenArt(g, QStringLiteral("Veteranen"));
    neueGruppe(g, QStringLiteral("Gamma"));
    fuegeHinzu(g, QStringLiteral("1"));
    QCOMPARE(mitgliederVon(m_db.db(), QStringLiteral("Gamma"), QStringLiteral("Veteranen")), QStringList{"1"});
    QCOMPARE(mitgliederVon(m_db.db(), QStringLiteral("Alpha")), QStringList{"1"});
}

void TstGruppen::hinzufuegenLoestStich()
{
    fuegeGruppenArtEin(m_db.db(), QStringLiteral("Sektion"), 5, 1);
    // Shooter 7 is inserted with false as the last argument; after the add, Resultate holds one
    // row for him, competition 1, double 1.
    fuegeMitgliedEin(m_db.db(), {"7"}, false);
    TSFGruppen* g = gruppeMit({{"1", "90"}});
    fuegeHinzu(g, QStringLiteral("7"));
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT StichNr, DoppelNr FROM Resultate WHERE SchuetzeNr = '7'")),
             QStringList{"1|1"});
    QCOMPARE(mitgliederVon(m_db.db(), QStringLiteral("Alpha")), (QStringList{"1", "7"}));
    // The group counts two members, but its total stays 90, from shooter 1 alone.
    QCOMPARE(gruppenZeile(m_db.db(), QStringLiteral("Alpha")).value(0).section(QLatin1Char('|'), 0, 1),
             QStringLiteral("90|2"));
}

void TstGruppen::hinzufuegenPerDoppelklick()
{
    fuegeGruppenArtEin(m_db.db(), QStringLiteral("Sektion"), 5, 1);
    fuegeMitgliedEin(m_db.db(), {"3", "88"});
    TSFGruppen* g = gruppeMit({{"1", "90"}});
    // Opening the groups window switched the main criterion to club plus groups.
    QCOMPARE(control<QComboBox>(m_fenster.get(), "AuswahlKriterium")->currentText(),
             QStringLiteral("1 Verein + Gruppen"));
    auto* grid = control<QAbstractItemView>(m_fenster.get(), "DBGridSF");
    // Finds shooter 3's row in the main grid; the same row index is read again from the group-name
    // column below.
    const int zeile = gridSpalte(m_fenster.get(), QStringLiteral("Nr")).indexOf(QStringLiteral("3"));
    QVERIFY(zeile >= 0);
    grid->setCurrentIndex(grid->model()->index(zeile, 0));
    m_fenster->DBGridSFDblClick();
    QCOMPARE(mitgliederVon(m_db.db(), QStringLiteral("Alpha")), (QStringList{"1", "3"}));
    // 90 + 88 = 178.
    QCOMPARE(feld(g, "Resultat")->text(), QStringLiteral("178"));
    // The main list shows the shooter with his group.
    QCOMPARE(gridSpalte(m_fenster.get(), QStringLiteral("GruppenNameGS")).value(zeile), QStringLiteral("Alpha"));
}

void TstGruppen::zaehlenUndStreichen_data()
{
    QTest::addColumn<QStringList>("resultate");
    QTest::addColumn<QString>("zeile");
    // Type 5 and 1 after joining: the four best count, 95+94+93+92 = 374. The third field holds
    // the sixth's 90, and the fifth lists all six results, four characters each.
    QTest::newRow("sechs Mitglieder: vier zaehlen, der sechste ist gestrichen")
        << QStringList{"95", "94", "93", "92", "91", "90"}
        << "374|6|90|Kategorie A|  95  94  93  92  91  90|  0|";
    QTest::newRow("vier Mitglieder zaehlen alle") << QStringList{"95", "94", "93", "92"}
                                                   << "374|4|0|Kategorie A|  95  94  93  92|  0|";
    // A missing result is placed last as 0 and struck, so the sum stays 374.
    QTest::newRow("ohne Resultat zuletzt und gestrichen") << QStringList{"NULL", "95", "94", "93", "92"}
                                                          << "374|5|0|Kategorie A|  95  94  93  92   0|  0|";
}

void TstGruppen::zaehlenUndStreichen()
{
    QFETCH(QStringList, resultate);
    QFETCH(QString, zeile);
    // Six may join while the type allows six; then the type is M = 5, D = 1.
    fuegeGruppenArtEin(m_db.db(), QStringLiteral("Sektion"), 6, 1);
    QList<Mitglied> mitglieder;
    for (int i = 0; i < resultate.size(); ++i)
        mitglieder.append({QString::number(i + 1), resultate.at(i)});
    TSFGruppen* g = gruppeMit(mitglieder);
    // The type shrinks after the members joined. F5 saves and recomputes the group with the
    // smaller type.
    m_db.db().execute(QStringLiteral("UPDATE GruppenArten SET AnzahlSchuetzen = 5"));
    QTest::keyClick(feld(g, "GruppeName"), Qt::Key_F5);
    QCOMPARE(gruppenZeile(m_db.db(), QStringLiteral("Alpha")), QStringList{zeile});
    // The window shows the first field, the total.
    QCOMPARE(feld(g, "Resultat")->text(), zeile.section(QLatin1Char('|'), 0, 0));
}

void TstGruppen::texteMitFesterBreite()
{
    fuegeGruppenArtEin(m_db.db(), QStringLiteral("Sektion"), 5, 1);
    Mitglied a{"1", "100"}, b{"2", "95"}, c{"3", "7"};
    a.tiefschuss = 40;
    b.tiefschuss = 2;
    gruppeMit({a, b, c});
    // Each result is right-aligned in four characters. All three count, so the sum is 100 + 95 + 7
    // = 202, and the low shots add to 40 + 2 = 42, in three characters.
    QCOMPARE(gruppenZeile(m_db.db(), QStringLiteral("Alpha")), QStringList{"202|3|0|Kategorie A| 100  95   7| 42|"});
}

void TstGruppen::kategorie_data()
{
    QTest::addColumn<QString>("zweiteWaffe");
    QTest::addColumn<QString>("kategorie");
    // The second member's weapon decides: a weapon listed for D gives D, while Freigw or no weapon
    // gives A.
    QTest::newRow("alle Waffen fuer D gelistet") << "Stgw-57/03" << "Kategorie D";
    QTest::newRow("eine Waffe nicht fuer D") << "Freigw" << "Kategorie A";
    QTest::newRow("eine ohne Waffe") << "" << "Kategorie A";
}

void TstGruppen::kategorie()
{
    QFETCH(QString, zweiteWaffe);
    QFETCH(QString, kategorie);
    // The third category is an empty text: every group starts there.
    fuegeGruppenArtEin(m_db.db(), QStringLiteral("Sektion"), 5, 1, "Kategorie A", "Kategorie D", "");
    Mitglied zweiter{"2", "80"};
    zweiter.waffe = zweiteWaffe;
    TSFGruppen* g = gruppeMit({{"1", "90"}, zweiter});
    QCOMPARE(gruppenZeile(m_db.db(), QStringLiteral("Alpha")).value(0).section(QLatin1Char('|'), 3, 3), kategorie);
    QCOMPARE(control<QComboBox>(g, "WaffenKategorie")->currentText(), kategorie);
    // The list offers only the categories with a text.
    QCOMPARE(control<QComboBox>(g, "WaffenKategorie")->count(), 2);
}

void TstGruppen::leereFelderVerweigert_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("mitVerein");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("ohne Name") << "" << true << "Gruppen-Art, Gruppen-Name und Kategorie dürfen nicht leer sein";
    QTest::newRow("ohne Verein") << "Alpha" << false << "Verein darf nicht leer sein";
}

void TstGruppen::leereFelderVerweigert()
{
    QFETCH(QString, name);
    QFETCH(bool, mitVerein);
    QFETCH(QString, meldung);
    fuegeGruppenArtEin(m_db.db(), QStringLiteral("Sektion"), 5, 1);
    TSFGruppen* g = oeffneGruppen(starte());
    // Clearing both club fields leaves a name but no club.
    if (!mitVerein) {
        feld(g, "VereinOrt")->clear();
        feld(g, "VereinName")->clear();
    }
    feld(g, "GruppeName")->setText(name);
    QTest::keyClick(feld(g, "GruppeName"), Qt::Key_F5);
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{meldung});
    // Neither refusal writes a group.
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM Gruppen")).toInt(), 0);
}

void TstGruppen::rangfolgeKeineZahl()
{
    fuegeGruppenArtEin(m_db.db(), QStringLiteral("Sektion"), 5, 1);
    fuegeMitgliedEin(m_db.db(), {"1", "90"});
    TSFGruppen* g = oeffneGruppen(starte());
    feld(g, "GruppeName")->setText(QStringLiteral("Alpha"));
    // A range is not a number. The save and the add leave two error texts in all, and neither
    // table gets a row.
    feld(g, "Rangfolge")->setText(QStringLiteral("1-2"));
    QTest::keyClick(feld(g, "GruppeName"), Qt::Key_F5);
    fuegeHinzu(g, QStringLiteral("1"));
    QCOMPARE(m_dialoge->fehlerTexte.size(), 2);
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM Gruppen")).toInt(), 0);
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM GruppenSchuetzen")).toInt(), 0);
}

void TstGruppen::waffeSetzen()
{
    // Without a third category the group starts in D.
    fuegeGruppenArtEin(m_db.db(), QStringLiteral("Sektion"), 5, 1, "Kategorie A", "Kategorie D");
    TSFGruppen* g = gruppeMit({{"1", "90"}, {"2", "80"}});
    QCOMPARE(gruppenZeile(m_db.db(), QStringLiteral("Alpha")).value(0).section(QLatin1Char('|'), 3, 3), katD);
    auto* mitglieder = control<QAbstractItemView>(g, "DBGridMitglieder");
    mitglieder->setFocus();
    // Row 1 is shooter 2, the 80. Ctrl+F on the member grid sets his weapon, stored as Freigw.
    mitglieder->setCurrentIndex(mitglieder->model()->index(1, 0));
    QTest::keyClick(mitglieder, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{});
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT WaffenName FROM Resultate WHERE SchuetzeNr = '2'")),
             QStringList{"Freigw"});
    // The saved result moved the group to the first category, and the window shows it.
    QCOMPARE(gruppenZeile(m_db.db(), QStringLiteral("Alpha")).value(0).section(QLatin1Char('|'), 3, 3), katA);
    QCOMPARE(control<QComboBox>(g, "WaffenKategorie")->currentText(), katA);
    // The selection stays on the same row after the refresh.
    QCOMPARE(mitglieder->currentIndex().row(), 1);
    QCOMPARE(mitgliederVon(m_db.db(), QStringLiteral("Alpha")), (QStringList{"1", "2"}));
    // The main criterion stays club plus groups.
    QCOMPARE(control<QComboBox>(m_fenster.get(), "AuswahlKriterium")->currentText(),
             QStringLiteral("1 Verein + Gruppen"));
}

void TstGruppen::issfPassen()
{
    setzeParameter(m_db.db(), QStringLiteral("Stichoptionen ISSF"), 1);
    fuegeGruppenArtEin(m_db.db(), QStringLiteral("Sektion"), 2, 0);
    fuegeMitgliedEin(m_db.db(), {"1", "95.5"});
    fuegeMitgliedEin(m_db.db(), {"2", "90.0"});
    // Shooter 1 has two inner tens, 48.5 in the first pass and -1 in the second. Shooter 2 has one
    // inner ten and 47 in the first pass.
    m_db.db().execute(QStringLiteral("UPDATE Resultate SET AnzahlInnenzehner = 2, PassenTotal01 = 48.5, "
                                     "PassenTotal02 = -1 WHERE SchuetzeNr = '1'"));
    m_db.db().execute(QStringLiteral("UPDATE Resultate SET AnzahlInnenzehner = 1, PassenTotal01 = 47 "
                                     "WHERE SchuetzeNr = '2'"));
    auto* f = starte();
    waehleVerein(f, QStringLiteral("Bern Feldschützen"));
    TSFGruppen* g = gruppenFenster(f);
    // Opened directly for the group competition, number 1 at 300 m, instead of through the button.
    g->OeffneFuerStich(gruppenStich, 1, QStringLiteral("300 m"), 1);
    g->show();
    neueGruppe(g, QStringLiteral("Alpha"));
    fuegeHinzu(g, QStringLiteral("1"));
    fuegeHinzu(g, QStringLiteral("2"));
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{});
    // ISSF results keep one decimal in six characters. The first passes add to 95.5, the inner
    // tens to 3, and 185.5 over two members is 92.75, stored as 92.8.
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT ResultatG, EinzelresultateG, PassenTotal01G, "
                                                  "PassenTotal02G, AnzahlInnenzehnerG, "
                                                  "CAST(DurchschnittG AS VARCHAR(10)) FROM Gruppen")),
             QStringList{"185.5|  95.5  90.0|95.5|0|3|92.8"});
}

void TstGruppen::mitgliedEntfernen()
{
    fuegeGruppenArtEin(m_db.db(), QStringLiteral("Sektion"), 5, 1);
    TSFGruppen* g = gruppeMit({{"1", "90"}, {"2", "80"}});
    auto* mitglieder = control<QAbstractItemView>(g, "DBGridMitglieder");
    mitglieder->setFocus();
    // Ordered by result after adding: the second row is the 80.
    mitglieder->setCurrentIndex(mitglieder->model()->index(1, 0));
    QTest::keyClick(mitglieder, Qt::Key_Delete);
    QCOMPARE(mitgliederVon(m_db.db(), QStringLiteral("Alpha")), QStringList{"1"});
    // Total and count drop to shooter 1 alone.
    QCOMPARE(gruppenZeile(m_db.db(), QStringLiteral("Alpha")).value(0).section(QLatin1Char('|'), 0, 1),
             QStringLiteral("90|1"));
}

void TstGruppen::ohneStichNichtGelistet()
{
    fuegeGruppenArtEin(m_db.db(), QStringLiteral("Sektion"), 5, 1);
    TSFGruppen* g = gruppeMit({{"1", "90"}, {"2", "80"}});
    // Shooter 2 loses his result row but stays a member.
    m_db.db().execute(QStringLiteral("DELETE FROM Resultate WHERE SchuetzeNr = '2'"));
    QTest::keyClick(feld(g, "GruppeName"), Qt::Key_F5);
    // The save keeps both members, while the total and count come from shooter 1 only.
    QCOMPARE(mitgliederVon(m_db.db(), QStringLiteral("Alpha")), (QStringList{"1", "2"}));
    QCOMPARE(gruppenZeile(m_db.db(), QStringLiteral("Alpha")).value(0).section(QLatin1Char('|'), 0, 1),
             QStringLiteral("90|1"));
    // Loaded again from the group list, the member list shows only the one with an entry.
    control<QAbstractItemView>(g, "DBGridGruppen")->setCurrentIndex(
        control<QAbstractItemView>(g, "DBGridGruppen")->model()->index(0, 0));
    g->DBGridGruppenDblClick();
    QCOMPARE(control<QAbstractItemView>(g, "DBGridMitglieder")->model()->rowCount(), 1);
}

void TstGruppen::gruppenChef()
{
    fuegeGruppenArtEin(m_db.db(), QStringLiteral("Sektion"), 5, 1);
    TSFGruppen* g = gruppeMit({{"1", "90"}, {"2", "80"}});
    auto* mitglieder = control<QAbstractItemView>(g, "DBGridMitglieder");
    mitglieder->setFocus();
    // Row 0 is shooter 1, the 90. F7 makes him chief and fills in his name.
    mitglieder->setCurrentIndex(mitglieder->model()->index(0, 0));
    QTest::keyClick(mitglieder, Qt::Key_F7);
    QCOMPARE(feld(g, "ChefName")->text(), QStringLiteral("Name1"));
    // A place typed for the chief is written to his shooter row on save.
    QTest::keyClicks(feld(g, "ChefOrt"), QStringLiteral("Thun"));
    QTest::keyClick(feld(g, "GruppeName"), Qt::Key_F5);
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT GruppenChefNr FROM Gruppen")), QStringList{"1"});
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT Ort FROM SFSchuetzen WHERE Nr = '1'")), QStringList{"Thun"});
    // F7 on the chief again removes him with the next save.
    QTest::keyClick(mitglieder, Qt::Key_F7);
    // The chief field clears at once; GruppenChefNr changes only with the save.
    QCOMPARE(feld(g, "ChefName")->text(), QString());
    QTest::keyClick(feld(g, "GruppeName"), Qt::Key_F5);
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT GruppenChefNr FROM Gruppen")), QStringList{""});
}

void TstGruppen::umbenennen_data()
{
    QTest::addColumn<QString>("neuerName");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QStringList>("gruppen");
    // Only the renamed group's member rows take the new name.
    QTest::newRow("neuer Name") << "Delta" << "" << QStringList{"Beta|2", "Delta|1"};
    // Renaming onto an existing name of the same type is refused, and nothing moves.
    QTest::newRow("Name besteht schon") << "Beta" << "Der neue Name existiert bereits!"
                                        << QStringList{"Alpha|1", "Beta|2"};
    QTest::newRow("Name einer anderen Art") << "Epsilon" << "" << QStringList{"Beta|2", "Epsilon|1"};
    QTest::newRow("ohne neuen Namen") << "" << "Name, Bemerkungen, Art und Verein dürfen nicht leer sein!"
                                      << QStringList{"Alpha|1", "Beta|2"};
}

void TstGruppen::umbenennen()
{
    QFETCH(QString, neuerName);
    QFETCH(QString, meldung);
    QFETCH(QStringList, gruppen);
    fuegeGruppenArtEin(m_db.db(), QStringLiteral("Sektion"), 5, 1);
    fuegeMitgliedEin(m_db.db(), {"2", "80"});
    TSFGruppen* g = gruppeMit({{"1", "90"}});
    neueGruppe(g, QStringLiteral("Beta"));
    fuegeHinzu(g, QStringLiteral("2"));
    // A group of that name in another type does not stand in the way.
    m_db.db().execute(QStringLiteral("INSERT INTO Gruppen (GruppenNameG, GruppenArtG, VereinOrtG, VereinNameG, "
                                     "KategorieG) VALUES ('Epsilon', 'Veteranen', 'Bern', 'Feldschützen', 'A')"));
    // Alpha again, the new name in the remarks.
    feld(g, "GruppeName")->setText(QStringLiteral("Alpha"));
    feld(g, "Bemerkungen")->setText(neuerName);
    // A yes is queued for the confirmation question.
    m_dialoge->antworten.enqueue(true);
    control<QPushButton>(g, "ButtonNameAendern")->click();
    QCOMPARE(m_dialoge->fehlerTexte, meldung.isEmpty() ? QStringList{} : QStringList{meldung});
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT GruppenNameGS, SchuetzeNrGS FROM GruppenSchuetzen "
                                                  "ORDER BY GruppenNameGS")),
             gruppen);
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT GruppenNameG, AnzahlSchuetzenG FROM Gruppen "
                                                  "WHERE GruppenArtG = 'Sektion' ORDER BY GruppenNameG")),
             QStringList(gruppen).replaceInStrings(QStringLiteral("|2"), QStringLiteral("|1")));
    // After a successful rename the name field shows the new name.
    if (meldung.isEmpty())
        QCOMPARE(feld(g, "GruppeName")->text(), neuerName);
}

void TstGruppen::loeschen_data()
{
    QTest::addColumn<bool>("ja");
    QTest::addColumn<int>("uebrig");
    QTest::newRow("Ja") << true << 0;
    QTest::newRow("Nein") << false << 1;
}

void TstGruppen::loeschen()
{
    QFETCH(bool, ja);
    QFETCH(int, uebrig);
    fuegeGruppenArtEin(m_db.db(), QStringLiteral("Sektion"), 5, 1);
    TSFGruppen* g = gruppeMit({{"1", "90"}});
    // The queued answer decides: yes removes the group and its member row, no keeps both.
    m_dialoge->antworten.enqueue(ja);
    control<QPushButton>(g, "ButtonLoeschen")->click();
    // Exactly one question, with this text.
    QCOMPARE(m_dialoge->fragen,
             QStringList{QStringLiteral("Wollen Sie wirklich den Eintrag in der Datenbank löschen ?")});
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM Gruppen")).toInt(), uebrig);
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM GruppenSchuetzen")).toInt(), uebrig);
}

void TstGruppen::passeGruppeAnNachResultat()
{
    fuegeGruppenArtEin(m_db.db(), QStringLiteral("Sektion"), 5, 1);
    // Shooter 2 joins without a result.
    TSFGruppen* g = gruppeMit({{"1", "90"}, {"2", "NULL"}});
    // The groups window is closed before the result is entered at the registration desk.
    g->close();
    // The second member shoots: his result is saved through the registration desk.
    feld(m_fenster.get(), "SchuetzeNr")->setText(QStringLiteral("2"));
    m_fenster->SucheSchuetzeMitNr();
    QCOMPARE(feld(m_fenster.get(), "SchuetzeName")->text(), QStringLiteral("Name2"));
    stichFeld(m_fenster.get(), 1, "Resultat")->setText(QStringLiteral("95"));
    speichereSchuetze(m_fenster.get());
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{});
    // Recomputed on save: 95 + 90 = 185, with the results now best first.
    QCOMPARE(gruppenZeile(m_db.db(), QStringLiteral("Alpha")), QStringList{"185|2|0|Kategorie A|  95  90|  0|"});
}

void TstGruppen::passeGruppeAnOhneGruppe_data()
{
    QTest::addColumn<QString>("nr");
    QTest::addColumn<QString>("stichName");
    // Shooter 3 has no group, Anderer Stich has no group type, and shooter 4 belongs only to
    // Nebenbei of type Zweite.
    QTest::newRow("Schütze in keiner Gruppe") << "3" << "Gruppenstich";
    QTest::newRow("Stich ohne Gruppen-Art") << "1" << "Anderer Stich";
    QTest::newRow("nur in einer Gruppe der zweiten Art") << "4" << "Gruppenstich";
}

void TstGruppen::passeGruppeAnOhneGruppe()
{
    QFETCH(QString, nr);
    QFETCH(QString, stichName);
    fuegeGruppenArtEin(m_db.db(), QStringLiteral("Sektion"), 5, 1);
    fuegeGruppenArtEin(m_db.db(), QStringLiteral("Zweite"), 5, 1);
    fuegeMitgliedEin(m_db.db(), {"3", "99"});
    fuegeMitgliedEin(m_db.db(), {"4", "99"});
    TSFGruppen* g = gruppeMit({{"1", "90"}});
    waehleGruppenArt(g, QStringLiteral("Zweite"));
    neueGruppe(g, QStringLiteral("Nebenbei"));
    fuegeHinzu(g, QStringLiteral("4"));
    // Every result becomes 50, so any recomputation would change the rows compared below.
    m_db.db().execute(QStringLiteral("UPDATE Resultate SET Resultat = 50"));
    const QStringList vorher = zeilenText(m_db.db(), QStringLiteral("SELECT * FROM Gruppen ORDER BY GruppenNameG"));
    // Called directly with the competition, number 1, the club and the shooter; in none of the
    // three cases does a Gruppen row change.
    g->PasseGruppeAn(stichName, 1, QStringLiteral("Feldschützen"), QStringLiteral("Bern"), nr);
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT * FROM Gruppen ORDER BY GruppenNameG")), vorher);
}

void TstGruppen::kriteriumBeimSchliessen_data()
{
    QTest::addColumn<int>("vorher");
    QTest::addColumn<QString>("nachher");
    QTest::newRow("Alle Schützen") << 0 << "Alle Schützen";
    // Index 2 is already club plus groups, so closing falls back to the single-club criterion
    // instead of the index held before.
    QTest::newRow("schon 1 Verein + Gruppen") << 2 << "Nur 1 Verein";
}

void TstGruppen::kriteriumBeimSchliessen()
{
    QFETCH(int, vorher);
    QFETCH(QString, nachher);
    fuegeGruppenArtEin(m_db.db(), QStringLiteral("Sektion"), 5, 1);
    auto* f = starte();
    auto* kriterium = control<QComboBox>(f, "AuswahlKriterium");
    waehleVerein(f, QStringLiteral("Bern Feldschützen"));
    // Set before opening, since opening switches the criterion to club plus groups.
    kriterium->setCurrentIndex(vorher);
    TSFGruppen* g = oeffneGruppen(f);
    QCOMPARE(kriterium->currentText(), QStringLiteral("1 Verein + Gruppen"));
    // F6 closes the groups window, and the main criterion is restored.
    QTest::keyClick(feld(g, "GruppeName"), Qt::Key_F6);
    QVERIFY(!g->isVisible());
    QCOMPARE(kriterium->currentText(), nachher);
}

QTEST_MAIN(TstGruppen)
#include "tst_gruppen.moc"
