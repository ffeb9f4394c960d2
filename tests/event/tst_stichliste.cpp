// The competition list of the registration desk with its result windows:
// placement and colour, ticking and the three reasons a tick comes back,
// pre-bought competitions, the weapon shortcuts and the weapon check, buying
// for the groups window and recomputing every shooter.
#include "SkriptDialoge.h"
#include "resultate/StichFensterLage.h"
#include "StichTestHilfen.h"

// Qt Test fixture for the competition list: QTest calls init before and cleanup after each test
// slot, and once per row for slots with a _data partner, while one object holds the database for
// the whole run.
class TstStichListe : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void platzierung_data();
    void platzierung();
    void platzierungImFenster();
    void platzierungBeimLaden();
    void farbe_data();
    void farbe();
    void nummernAusserhalb();
    void abwaehlen_data();
    void abwaehlen();
    void vorausGeloest();
    void waffenKuerzel();
    void waffeEingegeben();
    void loeseStich_data();
    void loeseStich();
    void alleNeuSpeichern();

private:
    // A saved shooter with the first competition ticked and its result typed.
    QString speichereMitResultat(const QString& resultat);

    // Test database shared by every test; init passes it to leereStichFest before each test, and
    // each test adds its own competitions.
    TestDatenbank m_db;
    // Replaced in init so each test starts with a fresh object; tests read its fehlerTexte to
    // count the error messages the window raised.
    std::unique_ptr<SkriptDialoge> m_dialoge;
    // Created by starteFenster only in tests that need a window; platzierung and farbe leave it
    // empty.
    std::unique_ptr<TSFSchuetzen> m_fenster;
};

// Creates the dialogue object before any test starts its window.
void TstStichListe::init()
{
    m_dialoge = std::make_unique<SkriptDialoge>();
    leereStichFest(m_db.db());
}

void TstStichListe::cleanup()
{
    // Destroys the window after every test or row, so no ticks or shown competition windows carry
    // into the next one; resetting an empty pointer does nothing.
    m_fenster.reset();
}

// Needs m_fenster already started; returns the shooter number the window shows after saving, for
// tests that later reload, look up or compare this shooter.
QString TstStichListe::speichereMitResultat(const QString& resultat)
{
    auto* f = m_fenster.get();
    // jahrgangFuerAlter(50) makes the shooter fifty, which alleNeuSpeichern relies on for age
    // category S.
    fuelleSchuetze(f, QStringLiteral("Meier"), QStringLiteral("Hans"), QString::number(jahrgangFuerAlter(50)));
    tickeStich(f, 1);
    waehleWaffe(f, 1, QStringLiteral("Stgw-90"));
    stichFeld(f, 1, "Resultat")->setText(resultat);
    speichereSchuetze(f);
    return feld(f, "SchuetzeNr")->text();
}

void TstStichListe::platzierung_data()
{
    QTest::addColumn<QList<int>>("breiten");
    QTest::addColumn<int>("rechts");
    QTest::addColumn<QList<int>>("links");
    // Each left edge is the previous one plus its width: 6, then 6 + 219 = 225, then 225 + 219 =
    // 444; with a right edge of 1000 nothing has to move.
    QTest::newRow("nebeneinander") << QList<int>{219, 219, 174} << 1000 << QList<int>{6, 225, 444};
    // A zero width takes no room, so the third window starts at 225, where the empty second one
    // would.
    QTest::newRow("ohne Fenster kein Platz") << QList<int>{219, 0, 219} << 1000 << QList<int>{6, 225, 225};
    // Pushed together evenly, the last one ending where the room ends.
    QTest::newRow("zusammengeschoben") << QList<int>{219, 219, 219} << 506 << QList<int>{6, 146, 287};
    // With only empty windows every one keeps the start of 6.
    QTest::newRow("keine Fenster") << QList<int>{0, 0} << 100 << QList<int>{6, 6};
}

void TstStichListe::platzierung()
{
    QFETCH(QList<int>, breiten);
    QFETCH(int, rechts);
    QFETCH(QList<int>, links);
    // StichReihenLinks takes the widths and the right edge of the room and returns one left edge
    // per window.
    QCOMPARE(StichReihenLinks(breiten, rechts), links);
}

// A competition window stays hidden until its entry is ticked, then appears at stichPosition, 190
// below the origin's y, right of the one before, with its own colour.
void TstStichListe::platzierungImFenster()
{
    for (int nr = 1; nr <= 5; ++nr)
        fuegeStichEin(m_db.db(), {QStringLiteral("Stich %1").arg(nr), nr});
    m_fenster = starteFenster(m_db);
    auto* f = m_fenster.get();
    int vorher = -1;
    for (int nr = 1; nr <= 5; ++nr) {
        QVERIFY(!stich(f, nr)->isVisible());
        tickeStich(f, nr);
        QVERIFY(stich(f, nr)->isVisible());
        QCOMPARE(stich(f, nr)->windowTitle(), QStringLiteral("Stich %1").arg(nr));
        QCOMPARE(stich(f, nr)->pos(), f->stichPosition(nr));
        QCOMPARE(stich(f, nr)->y(), f->stichUrsprung().y() + 190);
        // vorher starts at -1, so the first window passes with any x of zero or more.
        QVERIFY(stich(f, nr)->x() > vorher);
        vorher = stich(f, nr)->x();
        // The blue part drops by 16 per number: competition 1 has 181 and competition 5 has 181 -
        // 64 = 117.
        QCOMPARE(stich(f, nr)->palette().color(QPalette::Window), QColor(137, 199, 181 - 16 * (nr - 1)));
    }
}

// Loading a shooter shows only the competitions he has entries for, placed from the window's
// current origin.
void TstStichListe::platzierungBeimLaden()
{
    fuegeStichEin(m_db.db(), {QStringLiteral("Kunst"), 1});
    fuegeStichEin(m_db.db(), {QStringLiteral("Serie"), 2});
    m_fenster = starteFenster(m_db);
    auto* f = m_fenster.get();
    const QString nr = speichereMitResultat(QStringLiteral("80"));
    // After F11 in the name field the saved shooter's competition window is expected to be hidden.
    QTest::keyClick(feld(f, "SchuetzeName"), Qt::Key_F11);
    QVERIFY(!stich(f, 1)->isVisible());
    // Moving the main window before loading shows that the position is taken from the current
    // origin and not from where the window stood when it was first shown.
    f->move(f->pos() + QPoint(40, 30));
    feld(f, "SchuetzeNr")->setText(nr);
    f->SucheSchuetzeMitNr();
    QVERIFY(stich(f, 1)->isVisible());
    QVERIFY(!stich(f, 2)->isVisible());
    QCOMPARE(stichEintrag(f, 1)->checkState(), Qt::Checked);
    // The first competition's left edge is 6, as in the first placement row.
    QCOMPARE(stich(f, 1)->pos(), f->stichUrsprung() + QPoint(6, 190));
}

void TstStichListe::farbe_data()
{
    QTest::addColumn<int>("stichNr");
    QTest::addColumn<int>("blau");
    QTest::newRow("1") << 1 << 181;
    // 181 - 16 × 11 = 5; at 13 the value would drop below zero, so it stays at 0, as it does for
    // 50.
    QTest::newRow("12") << 12 << 5;
    QTest::newRow("13") << 13 << 0;
    QTest::newRow("50") << 50 << 0;
}

void TstStichListe::farbe()
{
    QFETCH(int, stichNr);
    QFETCH(int, blau);
    QCOMPARE(StichFarbe(stichNr), QColor(137, 199, blau));
}

// Competitions numbered 0 and 51 stay off the list, get no window and make stichFenster return
// null; only number 1 gets a window.
void TstStichListe::nummernAusserhalb()
{
    fuegeStichEin(m_db.db(), {QStringLiteral("Null"), 0});
    fuegeStichEin(m_db.db(), {QStringLiteral("Eins"), 1});
    fuegeStichEin(m_db.db(), {QStringLiteral("Einundfünfzig"), 51});
    m_fenster = starteFenster(m_db);
    auto* f = m_fenster.get();
    auto* liste = control<QListWidget>(f, "CheckListBoxStiche");
    QCOMPARE(liste->count(), 1);
    QCOMPARE(liste->item(0)->text(), QStringLiteral("Eins"));
    QVERIFY(stich(f, 1));
    QVERIFY(!f->stichFenster(0));
    QVERIFY(!f->stichFenster(51));
    QCOMPARE(f->findChildren<TSFStich*>().size(), 1);
}

// A tick comes back for a non-zero result, a DoppelNr other than 1, or membership in a group of a
// group kind that uses this competition; a result of "0" counts like no result.
void TstStichListe::abwaehlen_data()
{
    QTest::addColumn<QString>("resultat");
    QTest::addColumn<QString>("doppelNr");
    QTest::addColumn<bool>("inGruppe");
    QTest::addColumn<bool>("bleibt");
    QTest::newRow("Resultat 0, Doppel 1") << "0" << "1" << false << false;
    QTest::newRow("ohne Resultat") << "" << "1" << false << false;
    QTest::newRow("Resultat 87") << "87" << "1" << false << true;
    QTest::newRow("weiteres Doppel") << "" << "2" << false << true;
    QTest::newRow("Mitglied einer Gruppe") << "" << "1" << true << true;
}

void TstStichListe::abwaehlen()
{
    QFETCH(QString, resultat);
    QFETCH(QString, doppelNr);
    QFETCH(bool, inGruppe);
    QFETCH(bool, bleibt);
    fuegeStichEin(m_db.db(), {QStringLiteral("Kunst"), 1});
    // Links the group kind to Kunst, so the membership added later ties the shooter to this
    // competition.
    m_db.db().execute(QStringLiteral("INSERT INTO GruppenArten (GruppenArtName, StichName) VALUES ('Gruppe 300', 'Kunst')"));
    m_fenster = starteFenster(m_db);
    auto* f = m_fenster.get();
    // Saving with an empty result still writes one Resultate row, which the last check counts.
    const QString nr = speichereMitResultat(QString());
    if (inGruppe)
        m_db.db().execute(QStringLiteral("INSERT INTO GruppenSchuetzen (GruppenNameGS, GruppenArtGS, VereinOrtGS, "
                                         "VereinNameGS, SchuetzeNrGS) VALUES ('Adler', 'Gruppe 300', 'Bern', "
                                         "'Feldschützen', %1)")
                              .arg(sqlText(nr)));
    // These values are only typed into the window and not saved before unticking.
    stichFeld(f, 1, "Resultat")->setText(resultat);
    stichFeld(f, 1, "DoppelNr")->setText(doppelNr);

    tickeStich(f, 1, false);
    // When the tick comes back, the competition window stays visible too.
    QCOMPARE(stichEintrag(f, 1)->checkState() == Qt::Checked, bleibt);
    QCOMPARE(stich(f, 1)->isVisible(), bleibt);
    // Unticking writes nothing; the entry goes with the next save.
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM Resultate")).toInt(), 1);
}

// A competition marked with defaultGeloest starts ticked and shown for every new shooter; the
// others start unticked.
void TstStichListe::vorausGeloest()
{
    StichZeile obligatorisch{QStringLiteral("Obligatorisch"), 1};
    obligatorisch.defaultGeloest = 1;
    fuegeStichEin(m_db.db(), obligatorisch);
    fuegeStichEin(m_db.db(), {QStringLiteral("Kunst"), 2});
    m_fenster = starteFenster(m_db);
    auto* f = m_fenster.get();
    QCOMPARE(stichEintrag(f, 1)->checkState(), Qt::Checked);
    QVERIFY(stich(f, 1)->isVisible());
    QCOMPARE(stichEintrag(f, 2)->checkState(), Qt::Unchecked);

    // The new shooter buys it with his first save; the next one finds it ticked again.
    fuelleSchuetze(f, QStringLiteral("Meier"), QStringLiteral("Hans"), QStringLiteral("1970"));
    // Only the weapon is chosen; the competition is already ticked.
    waehleWaffe(f, 1, QStringLiteral("Kar"));
    speichereSchuetze(f);
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT StichName, WaffenName FROM Resultate")),
             QStringList{QStringLiteral("Obligatorisch|Kar")});
    QTest::keyClick(feld(f, "SchuetzeName"), Qt::Key_F11);
    QCOMPARE(stichEintrag(f, 1)->checkState(), Qt::Checked);
    QVERIFY(stich(f, 1)->isVisible());
}

// SetzeWaffe fills the weapon of the ticked competitions from one key, choosing the weapon by each
// competition's distance; an unticked competition gets none.
void TstStichListe::waffenKuerzel()
{
    fuegeStichEin(m_db.db(), {QStringLiteral("Kunst"), 1, QStringLiteral("300 m")});
    fuegeStichEin(m_db.db(), {QStringLiteral("Pistole 50"), 2, QStringLiteral("50 m")});
    fuegeStichEin(m_db.db(), {QStringLiteral("Pistole 25"), 3, QStringLiteral("25 m")});
    fuegeStichEin(m_db.db(), {QStringLiteral("Nicht gelöst"), 4, QStringLiteral("300 m")});
    m_fenster = starteFenster(m_db);
    auto* f = m_fenster.get();
    fuelleSchuetze(f, QStringLiteral("Meier"), QStringLiteral("Hans"), QStringLiteral("1970"));
    for (int nr = 1; nr <= 3; ++nr)
        tickeStich(f, nr);
    speichereSchuetze(f);

    // After '9' the saved rows carry Stgw-90 at 300 m and OP 9.00 at both pistol distances.
    f->SetzeWaffe(QLatin1Char('9'));
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT StichName, WaffenName FROM Resultate ORDER BY StichNr")),
             (QStringList{QStringLiteral("Kunst|Stgw-90"), QStringLiteral("Pistole 50|OP 9.00"),
                          QStringLiteral("Pistole 25|OP 9.00")}));
    // 'c' changes only the 25 m competition; the 300 m one keeps Stgw-90.
    f->SetzeWaffe(QLatin1Char('c'));
    QCOMPARE(control<QComboBox>(stich(f, 3), "Waffe")->currentText(), QStringLiteral("CF"));
    QCOMPARE(control<QComboBox>(stich(f, 1), "Waffe")->currentText(), QStringLiteral("Stgw-90"));
    QCOMPARE(control<QComboBox>(stich(f, 4), "Waffe")->currentIndex(), -1);
}

// WaffeEingegeben fails and raises exactly one error while a ticked competition has no weapon, and
// passes once every ticked one has one.
void TstStichListe::waffeEingegeben()
{
    fuegeStichEin(m_db.db(), {QStringLiteral("Kunst"), 1});
    fuegeStichEin(m_db.db(), {QStringLiteral("Serie"), 2});
    m_fenster = starteFenster(m_db);
    auto* f = m_fenster.get();
    tickeStich(f, 1);
    tickeStich(f, 2);
    waehleWaffe(f, 1, QStringLiteral("Kar"));
    control<QComboBox>(stich(f, 2), "Waffe")->setCurrentIndex(-1);
    QVERIFY(!f->WaffeEingegeben());
    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    waehleWaffe(f, 2, QStringLiteral("MQ"));
    QVERIFY(f->WaffeEingegeben());
}

void TstStichListe::loeseStich_data()
{
    QTest::addColumn<bool>("vorhanden");
    QTest::newRow("neu") << false;
    QTest::newRow("Doppel 1 überschrieben") << true;
}

// LoeseStich buys a competition by number for a shooter number; with vorhanden an existing Doppel
// 1 row is replaced, dropping its weapon, result and award.
void TstStichListe::loeseStich()
{
    QFETCH(bool, vorhanden);
    StichZeile kunst{QStringLiteral("Kunst"), 2, QStringLiteral("50 m")};
    kunst.maxDoppel = 3;
    fuegeStichEin(m_db.db(), kunst);
    if (vorhanden)
        m_db.db().execute(QStringLiteral("INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, "
                                         "DoppelNr, WaffenName, Distanz, Resultat, AuszeichnungArt) VALUES ('O''Neil', "
                                         "'Kunst', 2, 0, 1, 'FP', '50 m', 91, 'KK')"));
    m_fenster = starteFenster(m_db);
    auto* f = m_fenster.get();
    // The apostrophe in the shooter number has to survive the SQL that LoeseStich writes.
    QVERIFY(f->LoeseStich(QStringLiteral("O'Neil"), 2));
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT SchuetzeNr, StichName, DoppelNr, Distanz, WaffenName, StichNr, "
                                              "Resultat, Tiefschuss, AuszeichnungArt, DoppelGeld, Munition "
                                              "FROM Resultate")),
             QStringList{QStringLiteral("O'Neil|Kunst|1|50 m||2|NULL|NULL||15|12")});
    // There is no competition 3, so nothing is bought and the call returns false.
    QVERIFY(!f->LoeseStich(QStringLiteral("O'Neil"), 3));
}

// AlleNeuSpeichern recomputes every shooter from his entries: result 45 with factor 2 gives a
// total of 90, and a shooter without entries gets a NULL total with zero doubles and ammunition.
void TstStichListe::alleNeuSpeichern()
{
    StichZeile kunst{QStringLiteral("Kunst"), 1};
    kunst.faktor = QStringLiteral("2");
    fuegeStichEin(m_db.db(), kunst);
    m_fenster = starteFenster(m_db);
    auto* f = m_fenster.get();
    const QString nr = speichereMitResultat(QStringLiteral("45"));
    // Overwrites all totals and categories with wrong values, so only a real recomputation can
    // produce the expected rows.
    m_db.db().execute(QStringLiteral("UPDATE SFSchuetzen SET GesamtResultat = 1, TotalDoppel = 0, TotalMunition = 0, "
                                     "Alterskat = 'X'"));
    // Inserted straight into the database with no entries; his age of thirty is expected to give
    // category E.
    Schuetze abt{QStringLiteral("77"), QStringLiteral("Abt"), QStringLiteral("Ida")};
    abt.jahrgang = jahrgangFuerAlter(30);
    fuegeSchuetzeEin(m_db.db(), abt);

    f->AlleNeuSpeichern();
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT Nr, GesamtResultat, TotalDoppel, TotalMunition, Alterskat "
                                              "FROM SFSchuetzen ORDER BY Name")),
             (QStringList{QStringLiteral("77|NULL|0|0|E"), nr + QStringLiteral("|90|15|12|S")}));
}

// QTEST_MAIN supplies main and runs the slots; the moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TstStichListe)
#include "tst_stichliste.moc"
