// The ISSF window on a real event database, driven through the registration
// window in ISSF mode: passes of ten shots in tenths, a final's running
// totals and shoot-off shots, doubles without weapon, the pass limit of the
// result table, the inner tens of the option, the award, deleting with the
// registration's save, buying, and changing the competition.
#include "SkriptDialoge.h"
#include "WettkampfTestHilfen.h"

#include "gruppen/GruppenAnbindung.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

// Qt Test fixture for the ISSF competition window: m_db lives as long as the fixture object, while
// each test function gets fresh scripted dialogs from init, builds its own window through starte
// or starteFenster, and loses that window again in cleanup.
class TstWettkampf : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and before every data row.
    void init();
    // Qt Test calls this after every test function and data row; the scripted dialogs are kept
    // until the next init replaces them.
    void cleanup();
    void passen_data();
    void passen();
    void hoechstresultat_data();
    void hoechstresultat();
    void finalZeigtTotaleUndStechschuesse();
    void neuesDoppelOhneWaffe();
    void mehrAlsZwoelfPassenWerdenAbgelehnt();
    void innenZehner_data();
    void innenZehner();
    void auszeichnungWirdKarte_data();
    void auszeichnungWirdKarte();
    void loeschenSetztSummenAufNull();
    void nachLoesen();
    void wettkampfWechselBehaeltResultat();
    void angesehenerWettkampfNichtGekauft();
    void startWaehltLetztenWettkampf();
    void gruppenMitDezimalen();
    void tasten();

private:
    // Opens the registration window on m_db and switches it to the named competition; it returns
    // the window and keeps ownership in m_fenster.
    TSFSchuetzen* starte(const QString& wettkampf);
    // A new shooter typed into the mask, aged 30 (category "E").
    void neuerSchuetze();
    // The competition window belongs to the registration window, so this may only be called after
    // m_fenster has been set.
    TSFWettkampf* fenster() const { return m_fenster->wettkampf(); }
    // Rows of Resultate, sorted by shooter, competition and double, with the given column list put
    // unchanged into the SELECT; the tests' expectations show fields joined by "|", NULL written
    // as "NULL" and an empty text as an empty field.
    QStringList resultate(const QString& spalten);

    // One database for the fixture's whole life; init resets its competition data with
    // leereWettkampfFest before each test.
    TestDatenbank m_db;
    // Records error texts and questions and answers questions from its antworten queue, so no
    // dialog waits for a click.
    std::unique_ptr<SkriptDialoge> m_dialoge;
    // Replaced by each starte or starteFenster and destroyed in cleanup, which also ends the life
    // of the competition window.
    std::unique_ptr<TSFSchuetzen> m_fenster;
};

void TstWettkampf::init()
{
    // The old dialog script is dropped, so error texts and unused answers from one row cannot leak
    // into the next.
    m_dialoge = std::make_unique<SkriptDialoge>();
    leereWettkampfFest(m_db.db());
}

void TstWettkampf::cleanup()
{
    // Destroys the window before the next init resets the database it was opened on.
    m_fenster.reset();
}

TSFSchuetzen* TstWettkampf::starte(const QString& wettkampf)
{
    m_fenster = starteFenster(m_db);
    waehleWettkampf(m_fenster.get(), wettkampf);
    // qFatal stops the whole run, because QVERIFY returns from the function and cannot be used in
    // one that returns a pointer; a competition that is not configured would make every later
    // check meaningless.
    if (fenster()->windowTitle() != wettkampf || !fenster()->konfiguriert())
        qFatal("competition not configured");
    return m_fenster.get();
}

void TstWettkampf::neuerSchuetze()
{
    // The birth year is worked out from the age, so the shooter stays 30 in whichever year the
    // tests run.
    fuelleSchuetze(m_fenster.get(), QStringLiteral("Meier"), QStringLiteral("Hans"),
                   QString::number(jahrgangFuerAlter(30)));
}

QStringList TstWettkampf::resultate(const QString& spalten)
{
    // The ORDER BY makes the row order fixed, so whole lists can be compared.
    return zeilenText(m_db.db(), QStringLiteral("SELECT %1 FROM Resultate ORDER BY SchuetzeNr, StichName, DoppelNr")
                                     .arg(spalten));
}

void TstWettkampf::passen_data()
{
    QTest::addColumn<int>("schuesse");
    QTest::addColumn<QString>("maxWert");
    QTest::addColumn<QString>("resultat");
    QTest::addColumn<QStringList>("passenGrid");
    QTest::addColumn<QString>("gespeichert");
    // Worked example: 20 shots of 10.0 fill two passes of ten, each 100.0, for a total of 200.0;
    // the third pass total stays NULL because only two passes exist.
    QTest::newRow("20 Schüsse 10.0 in Zehnteln")
        << 20 << "10.9" << "200.0" << QStringList{"100.0", "100.0"} << "200.0|100.0|100.0|NULL|Gewehr";
    // 15 shots give one full pass of 100.0; the partial second pass shows empty in the grid and is
    // stored as NULL.
    QTest::newRow("15 Schüsse: eine Passe")
        << 15 << "10.9" << "150.0" << QStringList{"100.0", ""} << "150.0|100.0|NULL|NULL|Gewehr";
    // With whole points the window shows "100" and "200", while the cast columns still read
    // "100.0" and "200.0".
    QTest::newRow("ganze Punkte")
        << 20 << "10" << "200" << QStringList{"100", "100"} << "200.0|100.0|100.0|NULL|Gewehr";
}

void TstWettkampf::passen()
{
    QFETCH(int, schuesse);
    QFETCH(QString, maxWert);
    QFETCH(QString, resultat);
    QFETCH(QStringList, passenGrid);
    QFETCH(QString, gespeichert);
    WettkampfDefinition w = wettkampfDefinition(QStringLiteral("Match"));
    w.stich.anzahlSchuesse = schuesse;
    w.stich.maxSchussWert = maxWert;
    // Two passes, so PassenTotal03 must stay NULL in every row.
    w.anzahlPassen = 2;
    fuegeWettkampfEin(m_db.db(), w);
    auto* f = starte(QStringLiteral("Match"));
    neuerSchuetze();
    // Every shot is typed as "10.0", even in the whole-point row.
    setzeWettkampfSchuesse(f, QStringList(schuesse, QStringLiteral("10.0")));
    speichereSchuetze(f);

    QCOMPARE(m_dialoge->fehlerTexte, QStringList());
    QVERIFY(fenster()->isVisible());
    QCOMPARE(feld(fenster(), "Resultat")->text(), resultat);
    QCOMPARE(spaltenTexte(wettkampfGrid(f, "Passen"), 1), passenGrid);
    // Casting to text compares the stored decimal exactly, for example "200.0", and avoids
    // rounding through a double.
    const auto cast = [](const char* spalte) {
        return QStringLiteral("CAST(%1 AS VARCHAR(12))").arg(QLatin1String(spalte));
    };
    // The expected weapon "Gewehr" is stored although the test chooses none.
    const QStringList spalten{cast("Resultat"), cast("PassenTotal01"), cast("PassenTotal02"), cast("PassenTotal03"),
                              QStringLiteral("WaffenName")};
    QCOMPARE(resultate(spalten.join(QStringLiteral(", "))),
             QStringList{gespeichert});
    // One EinzelSchuesse row is written per typed shot.
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM EinzelSchuesse")).toInt(), schuesse);
    // The shooter's total must equal the first field of the expected row, the stored result.
    QCOMPARE(m_db.wert(QStringLiteral("SELECT CAST(GesamtResultat AS VARCHAR(12)) FROM SFSchuetzen")).toString(),
             gespeichert.section(QLatin1Char('|'), 0, 0));
}

void TstWettkampf::hoechstresultat_data()
{
    QTest::addColumn<QString>("maxWert");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("korrigiert");
    // Worked limits: 60 shots of at most 10.9 give 654.0, so 654.1 is one tenth too high; with 10,
    // the limit is 600 and 6001 is far above it; -1 is rejected as negative; each corrected value
    // equals the limit or zero and is accepted.
    QTest::newRow("Zehntel") << "10.9" << "654.1"
                             << "Match: Resultat 654.1 ist höher als das Höchstresultat 654.0 (60 Schüsse zu "
                                "höchstens 10.9). Es wurde nichts gespeichert."
                             << "654.0";
    QTest::newRow("ganze Punkte") << "10" << "6001"
                                  << "Match: Resultat 6001 ist höher als das Höchstresultat 600 (60 Schüsse zu "
                                     "höchstens 10). Es wurde nichts gespeichert."
                                  << "600";
    QTest::newRow("negativ") << "10.9" << "-1"
                             << "Match: Resultat -1 darf nicht negativ sein. Es wurde nichts gespeichert." << "0";
}

void TstWettkampf::hoechstresultat()
{
    QFETCH(QString, maxWert);
    QFETCH(QString, getippt);
    QFETCH(QString, meldung);
    QFETCH(QString, korrigiert);
    WettkampfDefinition w = wettkampfDefinition(QStringLiteral("Match"));
    w.stich.anzahlSchuesse = 60;
    w.stich.maxSchussWert = maxWert;
    // Shots are not required here, so a result typed on its own can be saved.
    w.stich.schuesseObligatorisch = 0;
    fuegeWettkampfEin(m_db.db(), w);
    auto* f = starte(QStringLiteral("Match"));
    neuerSchuetze();
    feld(fenster(), "Resultat")->setText(getippt);
    speichereSchuetze(f);
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{meldung});
    // After the rejection, focus is put back on the result field for the correction.
    QCOMPARE(fenster()->focusWidget(), feld(fenster(), "Resultat"));
    // A rejected save writes nothing.
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM Resultate")).toInt(), 0);

    // Cleared so that the next comparison sees only the second save's errors.
    m_dialoge->fehlerTexte.clear();
    feld(fenster(), "Resultat")->setText(korrigiert);
    speichereSchuetze(f);
    QCOMPARE(m_dialoge->fehlerTexte, QStringList());
    // Compared as a double, because the value is read without a text cast.
    QCOMPARE(m_db.wert(QStringLiteral("SELECT Resultat FROM Resultate")).toDouble(), korrigiert.toDouble());
}

void TstWettkampf::finalZeigtTotaleUndStechschuesse()
{
    WettkampfDefinition w = wettkampfDefinition(QStringLiteral("Final Luftgewehr"));
    w.stich.anzahlSchuesse = 20;
    // Marks the competition as a final, which adds running-total and shoot-off columns to the shot
    // grid.
    w.final = 1;
    fuegeWettkampfEin(m_db.db(), w);
    fuegeSchuetzeEin(m_db.db(), {QStringLiteral("1001"), QStringLiteral("Meier"), QStringLiteral("Hans")});
    // The stored result 206.0 matches twenty shots of 10.3.
    fuegeWettkampfResultatEin(m_db.db(), QStringLiteral("1001"), QStringLiteral("Final Luftgewehr"), 1,
                              QStringLiteral("206.0"));
    QStringList totale;
    double total = 0;
    // Running totals are summed in a double and formatted with one decimal, for example 10.3, 20.6
    // and so on up to 206.0, which is how the grid is expected to show them.
    for (int schuss = 1; schuss <= 20; ++schuss) {
        total += 10.3;
        fuegeEinzelschussEin(m_db.db(), QStringLiteral("1001"), QStringLiteral("Final Luftgewehr"), schuss, 10.3,
                             total);
        totale << QString::number(total, 'f', 1);
    }
    // Six shoot-off shots after the last shot; the window shows five.
    for (int stech = 1; stech <= 6; ++stech)
        fuegeStechschussEin(m_db.db(), QStringLiteral("1001"), QStringLiteral("Final Luftgewehr"), 20, stech,
                            10.0 + stech / 10.0);
    // One shoot-off shot after shot 19, to check that shoot-offs appear in their own shot's row.
    fuegeStechschussEin(m_db.db(), QStringLiteral("1001"), QStringLiteral("Final Luftgewehr"), 19, 1, 9.9);

    auto* f = starte(QStringLiteral("Final Luftgewehr"));
    feld(f, "SchuetzeNr")->setText(QStringLiteral("1001"));
    f->SucheSchuetzeMitNr();

    QVERIFY(fenster()->isVisible());
    QTableWidget* grid = wettkampfGrid(f, "Einzelschuesse");
    // Column 1 holds the shot, column 2 the running total, and columns 3 to 7 hold five shoot-off
    // shots.
    QCOMPARE(grid->columnCount(), 8);
    QCOMPARE(spaltenTexte(grid, 1), QStringList(20, QStringLiteral("10.3")));
    QCOMPARE(spaltenTexte(grid, 2), totale);
    QStringList letzte;
    // Row 19 is shot 20; the shoot-off values go from 10.1 to 10.6, and only the first five fit.
    for (int spalte = 3; spalte < 8; ++spalte)
        letzte << grid->item(19, spalte)->text();
    QCOMPARE(letzte, (QStringList{"10.1", "10.2", "10.3", "10.4", "10.5"}));
    // Shot 19 shows its single shoot-off and nothing after it; shot 1 has none.
    QCOMPARE(grid->item(18, 3)->text(), QStringLiteral("9.9"));
    QCOMPARE(grid->item(18, 4)->text(), QString());
    QCOMPARE(grid->item(0, 3)->text(), QString());
    QCOMPARE(feld(fenster(), "Resultat")->text(), QStringLiteral("206.0"));
}

void TstWettkampf::neuesDoppelOhneWaffe()
{
    WettkampfDefinition w = wettkampfDefinition(QStringLiteral("Serie 300"), QStringLiteral("300 m"));
    // Allows up to three doubles, so a second one may be added.
    w.stich.maxDoppel = 3;
    w.stich.schuesseEingeben = 0;
    w.stich.maxSchussWert = QStringLiteral("10");
    fuegeWettkampfEin(m_db.db(), w);
    fuegeSchuetzeEin(m_db.db(), {QStringLiteral("1001"), QStringLiteral("Meier"), QStringLiteral("Hans")});
    // The existing first double has a weapon and a result of 95.
    fuegeWettkampfResultatEin(m_db.db(), QStringLiteral("1001"), QStringLiteral("Serie 300"), 1, QStringLiteral("95"),
                              QStringLiteral("Stgw-90"), QStringLiteral("300 m"));
    auto* f = starte(QStringLiteral("Serie 300"));
    feld(f, "SchuetzeNr")->setText(QStringLiteral("1001"));
    f->SucheSchuetzeMitNr();
    QVERIFY(fenster()->isVisible());
    QVERIFY(!control<QWidget>(fenster(), "DBGridSF4")->isHidden());

    // F7 in the result field adds a new double.
    QTest::keyClick(feld(fenster(), "Resultat"), Qt::Key_F7);

    QCOMPARE(m_dialoge->fehlerTexte, QStringList());
    // The new double 2 is stored with an empty weapon and a NULL result, while double 1 keeps its
    // data.
    QCOMPARE(resultate(QStringLiteral("DoppelNr, WaffenName, Resultat")),
             (QStringList{"1|Stgw-90|95", "2||NULL"}));
    QCOMPARE(feld(fenster(), "DoppelNr")->text(), QStringLiteral("2"));
    // The doubles grid now lists both doubles.
    QCOMPARE(control<QTableWidget>(fenster(), "DBGridSF4")->rowCount(), 2);
}

void TstWettkampf::mehrAlsZwoelfPassenWerdenAbgelehnt()
{
    WettkampfDefinition w = wettkampfDefinition(QStringLiteral("Lang"));
    w.stich.anzahlSchuesse = 10;
    // Thirteen passes are defined, one more than saving accepts.
    w.anzahlPassen = 13;
    fuegeWettkampfEin(m_db.db(), w);
    auto* f = starte(QStringLiteral("Lang"));
    // The grid still shows all 13 passes; the limit only applies when saving.
    QCOMPARE(wettkampfGrid(f, "Passen")->rowCount(), 13);
    neuerSchuetze();
    setzeWettkampfSchuesse(f, QStringList(10, QStringLiteral("10.0")));
    speichereSchuetze(f);

    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    QVERIFY2(m_dialoge->fehlerTexte.first().contains(QStringLiteral("höchstens 12")),
             qPrintable(m_dialoge->fehlerTexte.first()));
    // After the rejection, neither a result row nor any single shots were written.
    QCOMPARE(resultate(QStringLiteral("DoppelNr")), QStringList());
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM EinzelSchuesse")).toInt(), 0);
}

void TstWettkampf::innenZehner_data()
{
    QTest::addColumn<QString>("wettkampf");
    QTest::addColumn<QString>("waffe");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("innenZehner");
    // Only this competition, with the weapon "Einzel + Gabenstich" and the option on, replaces the
    // typed inner tens by the best pass; the other weapon or competition gives 0, and with the
    // option off the typed 7 stays.
    const QString vierzig = QStringLiteral("Einzelwettkampf 40 Schuss");
    QTest::newRow("beste Passe") << vierzig << "Einzel + Gabenstich" << 1 << "98";
    QTest::newRow("andere Waffe") << vierzig << "Pistole" << 1 << "0";
    QTest::newRow("anderer Wettkampf") << "Pistole 40" << "Einzel + Gabenstich" << 1 << "0";
    QTest::newRow("Option aus") << vierzig << "Einzel + Gabenstich" << 0 << "7";
}

void TstWettkampf::innenZehner()
{
    QFETCH(QString, wettkampf);
    QFETCH(QString, waffe);
    QFETCH(int, option);
    QFETCH(QString, innenZehner);
    // The option under test goes in as the second value of the parameter.
    setzeParameter(m_db.db(), QStringLiteral("Stichoptionen ISSF 2"), 0, option, 0, 0, 20);
    WettkampfDefinition w = wettkampfDefinition(wettkampf, QStringLiteral("10 m P"));
    w.stich.anzahlSchuesse = 40;
    w.anzahlPassen = 4;
    // Four passes of ten shots each.
    fuegeWettkampfEin(m_db.db(), w);
    auto* f = starte(wettkampf);
    neuerSchuetze();
    // Passes of 90.0, 98.0, 95.0 and 90.0.
    setzeWettkampfSchuesse(f, QStringList(10, QStringLiteral("9.0")) + QStringList(10, QStringLiteral("9.8"))
                                  + QStringList(10, QStringLiteral("9.5")) + QStringList(10, QStringLiteral("9.0")));
    auto* waffen = control<QComboBox>(fenster(), "Waffe");
    // The weapon must be in the list, since findText gives -1 otherwise.
    waffen->setCurrentIndex(waffen->findText(waffe));
    // Typed before saving, so the rows where no replacement happens can show what becomes of this
    // value.
    feld(fenster(), "InnenZehner")->setText(QStringLiteral("7"));
    speichereSchuetze(f);

    QCOMPARE(m_dialoge->fehlerTexte, QStringList());
    QCOMPARE(feld(fenster(), "InnenZehner")->text(), innenZehner);
    QCOMPARE(resultate(QStringLiteral("AnzahlInnenzehner, CAST(Resultat AS VARCHAR(12)), CAST(PassenTotal02 AS "
                                      "VARCHAR(12)), WaffenName")),
             QStringList{innenZehner + QStringLiteral("|373.0|98.0|") + waffe});
}

void TstWettkampf::auszeichnungWirdKarte_data()
{
    QTest::addColumn<QString>("resultat");
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("wert");
    // 92 reaches the first limit of 90, 86 only the second limit of 85, and 70 reaches none, which
    // leaves the type empty and the stage 0.
    QTest::newRow("Stufe 1") << "92" << "KK" << "20";
    QTest::newRow("Stufe 2") << "86" << "KK" << "15";
    QTest::newRow("keine Stufe") << "70" << "" << "0";
}

void TstWettkampf::auszeichnungWirdKarte()
{
    QFETCH(QString, resultat);
    QFETCH(QString, art);
    QFETCH(QString, wert);
    // Only the wreath is offered; an unchosen award still becomes the card.
    WettkampfDefinition w = wettkampfDefinition(QStringLiteral("Kranzstich"));
    w.stich.schuesseEingeben = 0;
    w.stich.karte = 0;
    w.stich.kranz = 1;
    fuegeWettkampfEin(m_db.db(), w);
    // The limits match the new shooter's category "E" and the weapon "Gewehr".
    fuegeLimitenEin(m_db.db(), QStringLiteral("Kranzstich"), QStringLiteral("10 m G"), QStringLiteral("Gewehr"),
                    QStringLiteral("E"), QStringLiteral("90, 85, 80, 0"));
    auto* f = starte(QStringLiteral("Kranzstich"));
    neuerSchuetze();
    feld(fenster(), "Resultat")->setText(resultat);
    speichereSchuetze(f);

    QCOMPARE(m_dialoge->fehlerTexte, QStringList());
    // Limite1 is stored as 80 in every row, whatever the result.
    QCOMPARE(resultate(QStringLiteral("AuszeichnungArt, CAST(AuszeichnungStufe AS INTEGER), Limite1")),
             QStringList{art + QLatin1Char('|') + wert + QStringLiteral("|80")});
}

void TstWettkampf::loeschenSetztSummenAufNull()
{
    WettkampfDefinition w = wettkampfDefinition(QStringLiteral("Match"));
    w.stich.schuesseEingeben = 0;
    fuegeWettkampfEin(m_db.db(), w);
    auto* f = starte(QStringLiteral("Match"));
    neuerSchuetze();
    feld(fenster(), "Resultat")->setText(QStringLiteral("95.5"));
    speichereSchuetze(f);
    // Saving a result also sets the shooter's total, here 95.5.
    QCOMPARE(m_db.wert(QStringLiteral("SELECT CAST(GesamtResultat AS VARCHAR(12)) FROM SFSchuetzen")).toString(),
             QStringLiteral("95.5"));

    // Answers the delete confirmation with yes.
    m_dialoge->antworten.enqueue(true);
    QTest::mouseClick(control<QPushButton>(fenster(), "ButtonLoeschen"), Qt::LeftButton);

    // Exactly one question is asked.
    QCOMPARE(m_dialoge->fragen.size(), 1);
    QCOMPARE(resultate(QStringLiteral("DoppelNr")), QStringList());
    // After the deletion the shooter's total is NULL, not 0.
    QVERIFY(m_db.wert(QStringLiteral("SELECT GesamtResultat FROM SFSchuetzen")).isNull());
    QVERIFY(!fenster()->isVisible());
    // The deleted flag is not left set, so the next save is not taken as another deletion.
    QVERIFY(!fenster()->doppelGeloescht());
    // The next save stores the window again.
    feld(fenster(), "Resultat")->setText(QStringLiteral("90.0"));
    speichereSchuetze(f);
    QCOMPARE(resultate(QStringLiteral("CAST(Resultat AS VARCHAR(12))")), QStringList{"90.0"});
}

void TstWettkampf::nachLoesen()
{
    WettkampfDefinition w = wettkampfDefinition(QStringLiteral("Pistole"), QStringLiteral("10 m P"));
    fuegeWettkampfEin(m_db.db(), w);
    // The third value of the parameter is set, unlike in the inner-tens test.
    setzeParameter(m_db.db(), QStringLiteral("Stichoptionen ISSF 2"), 0, 0, 1, 0, 20);
    auto* f = starte(QStringLiteral("Pistole"));
    // The competition is drawn for shooter 1001, double 1, without the window showing that
    // shooter.
    QVERIFY(f->LoeseStich(QStringLiteral("1001"), 1));
    // The drawn row has the competition's distance, the weapon "Einzel", competition number 1, no
    // result and 0 inner tens.
    QCOMPARE(resultate(QStringLiteral("SchuetzeNr, StichName, DoppelNr, Distanz, WaffenName, StichNr, Resultat, "
                                      "AnzahlInnenzehner")),
             QStringList{"1001|Pistole|1|10 m P|Einzel|1|NULL|0"});
}

void TstWettkampf::wettkampfWechselBehaeltResultat()
{
    for (const char* name : {"Match A", "Match B"}) {
        WettkampfDefinition w = wettkampfDefinition(QLatin1String(name));
        w.stich.schuesseEingeben = 0;
        fuegeWettkampfEin(m_db.db(), w);
    }
    fuegeSchuetzeEin(m_db.db(), {QStringLiteral("1001"), QStringLiteral("Meier"), QStringLiteral("Hans")});
    // The shooter has a result only in Match B.
    fuegeWettkampfResultatEin(m_db.db(), QStringLiteral("1001"), QStringLiteral("Match B"), 1, QStringLiteral("97.5"));
    auto* f = starte(QStringLiteral("Match A"));
    feld(f, "SchuetzeNr")->setText(QStringLiteral("1001"));
    f->SucheSchuetzeMitNr();
    // Looking the shooter up under Match A hides the competition window, because he has no double
    // there.
    QVERIFY(!fenster()->isVisible());

    waehleWettkampf(f, QStringLiteral("Match B"));
    QCOMPARE(fenster()->windowTitle(), QStringLiteral("Match B"));
    // Switching competitions loads Match B's stored result into the window.
    QCOMPARE(feld(fenster(), "Resultat")->text(), QStringLiteral("97.5"));
    speichereSchuetze(f);
    // The save keeps the single Match B row and adds no row for Match A.
    QCOMPARE(resultate(QStringLiteral("StichName, CAST(Resultat AS VARCHAR(12))")), QStringList{"Match B|97.5"});
}

// Choosing a competition to look at it buys nothing and leaves the total,
// which counts every competition's first double whichever one is shown.
void TstWettkampf::angesehenerWettkampfNichtGekauft()
{
    for (const char* name : {"Match A", "Match B"}) {
        WettkampfDefinition w = wettkampfDefinition(QLatin1String(name));
        w.stich.schuesseEingeben = 0;
        fuegeWettkampfEin(m_db.db(), w);
    }
    Schuetze meier{QStringLiteral("1001"), QStringLiteral("Meier"), QStringLiteral("Hans")};
    meier.gesamtResultat = QStringLiteral("595.7");
    fuegeSchuetzeEin(m_db.db(), meier);
    fuegeWettkampfResultatEin(m_db.db(), QStringLiteral("1001"), QStringLiteral("Match B"), 1, QStringLiteral("595.7"));
    auto* f = starte(QStringLiteral("Match A"));
    feld(f, "SchuetzeNr")->setText(QStringLiteral("1001"));
    f->SucheSchuetzeMitNr();
    // Read again on each call, so every check sees the current total.
    const auto gesamt = [this] {
        return m_db.wert(QStringLiteral("SELECT CAST(GesamtResultat AS VARCHAR(12)) FROM SFSchuetzen")).toString();
    };
    // Saving with Match A shown but nothing typed must not buy Match A.
    speichereSchuetze(f);
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    QCOMPARE(resultate(QStringLiteral("StichName")), QStringList{"Match B"});
    QCOMPARE(gesamt(), QStringLiteral("595.7"));

    feld(fenster(), "Resultat")->setText(QStringLiteral("90.5"));
    speichereSchuetze(f);
    QCOMPARE(resultate(QStringLiteral("StichName")), (QStringList{"Match A", "Match B"}));
    // Worked total: 595.7 + 90.5 = 686.2 once Match A is bought.
    QCOMPARE(gesamt(), QStringLiteral("686.2"));
    waehleWettkampf(f, QStringLiteral("Match B"));
    speichereSchuetze(f);
    // Saving again while Match B is shown leaves 686.2, so Match B's double is not counted twice.
    QCOMPARE(gesamt(), QStringLiteral("686.2"));
}

void TstWettkampf::startWaehltLetztenWettkampf()
{
    fuegeWettkampfEin(m_db.db(), wettkampfDefinition(QStringLiteral("Match A"), QStringLiteral("50 m KK")));
    fuegeWettkampfEin(m_db.db(), wettkampfDefinition(QStringLiteral("Match B"), QStringLiteral("10 m P")));
    const QString konfiguration = m_db.ordner() + QStringLiteral("/FCONFIG.DAT");
    // The configuration file names Match B as the last competition, which starting the window must
    // select.
    schreibeDatei(konfiguration, "0\r\n\r\n\r\nN\r\nN\r\n0\r\nMatch B\r\nN\r\n");
    m_fenster = starteFenster(m_db);
    // Removed right after the start, so no later test opens on this choice.
    QFile::remove(konfiguration);

    QVERIFY(control<QComboBox>(m_fenster.get(), "WettkampfName")->isVisible());
    // In this mode a single competition combo box replaces the competition checklist.
    QVERIFY(!control<QWidget>(m_fenster.get(), "CheckListBoxStiche")->isVisible());
    QCOMPARE(control<QComboBox>(m_fenster.get(), "WettkampfName")->currentText(), QStringLiteral("Match B"));
    QCOMPARE(fenster()->windowTitle(), QStringLiteral("Match B"));
    QVERIFY(fenster()->konfiguriert());
    // The distance and the weapon come from Match B's definition, not Match A's.
    QCOMPARE(fenster()->distanz(), QStringLiteral("10 m P"));
    auto* waffen = control<QComboBox>(fenster(), "Waffe");
    QCOMPARE(waffen->currentText(), QStringLiteral("Pistole"));
    // The weapon list has no empty item after the weapons.
    QCOMPARE(waffen->itemText(waffen->count() - 1), QStringLiteral("Pistole"));
}

namespace {

// What the groups window is told.
struct GruppenProtokoll : GruppenAnbindung
{
    // Each call recorded as text, with its arguments joined by "|", in the order the calls arrive.
    QStringList aufrufe;
    void OeffneFuerStich(const QString& stichName, int stichNr, const QString& distanz, int dezimalen) override
    {
        aufrufe << QStringLiteral("oeffne %1|%2|%3|%4").arg(stichName).arg(stichNr).arg(distanz).arg(dezimalen);
    }
    void PasseGruppeAn(const QString& stichName, int stichNr, const QString& vereinName, const QString& vereinOrt,
                       const QString& schuetzeNr) override
    {
        // The three-string arg fills %3, %4 and %5 in one step, after stichName and stichNr have
        // filled %1 and %2.
        aufrufe << QStringLiteral("passe %1|%2|%3|%4|%5").arg(stichName).arg(stichNr).arg(vereinName, vereinOrt,
                                                                                             schuetzeNr);
    }
};

} // namespace

void TstWettkampf::gruppenMitDezimalen()
{
    WettkampfDefinition w = wettkampfDefinition(QStringLiteral("Match"));
    w.stich.schuesseEingeben = 0;
    fuegeWettkampfEin(m_db.db(), w);
    // A group kind tied to Match, so the competition takes part in groups.
    m_db.db().execute(QStringLiteral("INSERT INTO GruppenArten (GruppenArtName, StichName) VALUES ('Team', 'Match')"));
    auto* f = starte(QStringLiteral("Match"));
    GruppenProtokoll protokoll;
    // The binding in use before the test, put back afterwards so the window never keeps a pointer
    // to the local protokoll once this function returns.
    GruppenAnbindung* vorher = f->gruppen();
    f->setzeGruppen(&protokoll);
    neuerSchuetze();
    feld(fenster(), "Resultat")->setText(QStringLiteral("99.9"));
    speichereSchuetze(f);
    QTest::mouseClick(control<QPushButton>(fenster(), "ButtonGruppen"), Qt::LeftButton);
    f->setzeGruppen(vorher);

    const QString nr = feld(f, "SchuetzeNr")->text();
    // Saving first adjusts the shooter's group; the groups button then opens the groups window for
    // Match with distance 10 m G and 1 decimal.
    QCOMPARE(protokoll.aufrufe, (QStringList{QStringLiteral("passe Match|1|Feldschützen|Bern|") + nr,
                                             QStringLiteral("oeffne Match|1|10 m G|1")}));
}

void TstWettkampf::tasten()
{
    WettkampfDefinition w = wettkampfDefinition(QStringLiteral("Match"));
    // Three shots, so row 2 of the shot grid is the last shot.
    w.stich.anzahlSchuesse = 3;
    fuegeWettkampfEin(m_db.db(), w);
    // Two shooters with different results in Match, so a search on one result finds only one of
    // them.
    for (const auto& [nr, name, resultat] : {std::tuple{"1001", "Abt", "29.5"}, std::tuple{"1002", "Zaugg", "30.1"}}) {
        fuegeSchuetzeEin(m_db.db(), {QLatin1String(nr), QLatin1String(name), QStringLiteral("X")});
        fuegeWettkampfResultatEin(m_db.db(), QLatin1String(nr), QStringLiteral("Match"), 1, QLatin1String(resultat));
    }
    auto* f = starte(QStringLiteral("Match"));
    feld(f, "SchuetzeNr")->setText(QStringLiteral("1002"));
    f->SucheSchuetzeMitNr();
    QVERIFY(fenster()->isVisible());
    // Key clicks and the focus checks need an active window.
    fenster()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenster()));

    // F8 searches the competition's column of the shooting card view with "=".
    QLineEdit* resultat = feld(fenster(), "Resultat");
    resultat->setFocus();
    QTest::keyClick(resultat, Qt::Key_F8);
    // Zaugg's 30.1 is searched, and Abt's 29.5 does not match.
    QCOMPARE(gridSpalte(f, QStringLiteral("Name")), QStringList{"Zaugg"});

    // Tab in the last shot moves on to the result; in another row to the next shot.
    QTableWidget* grid = wettkampfGrid(f, "Einzelschuesse");
    grid->setFocus();
    // From the first shot, Tab moves to the next shot's row.
    grid->setCurrentCell(0, 1);
    QTest::keyClick(grid, Qt::Key_Tab);
    QCOMPARE(grid->currentRow(), 1);
    grid->setCurrentCell(2, 1);
    QCOMPARE(fenster()->focusWidget(), grid);
    // From the last shot, Tab leaves the grid.
    QTest::keyClick(grid, Qt::Key_Tab);
    QCOMPARE(fenster()->focusWidget(), resultat);
}

// Creates the application and runs every private slot; the moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TstWettkampf)
#include "tst_wettkampf.moc"
