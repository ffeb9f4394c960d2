// Checking a double before it is saved, through the registration desk's F5 on
// a real event database: the award table with card and wreath, payout
// rounding, field shooting with "18 Fig. Treffer", single shots and their
// sorted text, the deep shot, the weapon preset, the cursor moving on to the
// next competition and the weapon passed on from competition 1.
#include "SkriptDialoge.h"
#include "StichTestHilfen.h"

Q_DECLARE_METATYPE(QList<int>)

class TstStichPruefung : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before every test function and before each of its data rows, so every row
    // starts with fresh scripted dialogs and freshly emptied competition tables.
    void init();
    // QtTest calls this after every row. Dropping the window here means the next row's starte
    // builds a new one over the database that row prepared.
    void cleanup();
    // Each _data function fills the rows that the test function of the same name fetches with
    // QFETCH, one run per row.
    void auszeichnung_data();
    void auszeichnung();
    void ohneLimitenZeile();
    void auszahlung_data();
    void auszahlung();
    void feldschiessen_data();
    void feldschiessen();
    void einzelschuesse_data();
    void einzelschuesse();
    void hoechstresultat_data();
    void hoechstresultat();
    void tiefschuss_data();
    void tiefschuss();
    void waffenVorgabe_data();
    void waffenVorgabe();
    void fokusZumNaechstenStich_data();
    void fokusZumNaechstenStich();
    void waffeUebernommen_data();
    void waffeUebernommen();

private:
    // Every test inserts its competition definitions before calling this. m_fenster owns the
    // window, and the returned raw pointer stays valid until cleanup.
    TSFSchuetzen* starte();
    // The shooter typed into the mask, competition 1 ticked with a weapon.
    void bereite(const QString& waffe = QStringLiteral("Stgw-90"));
    // Runs the given column list against the whole Resultate table and returns the first row as
    // its joined text, or "keine Zeile" when nothing was stored.
    QString wert(const QString& spalte);

    // The event database the window and the SQL checks share.
    TestDatenbank m_db;
    // Collects the texts of the messages the window shows, which the tests compare in fehlerTexte.
    std::unique_ptr<SkriptDialoge> m_dialoge;
    std::unique_ptr<TSFSchuetzen> m_fenster;
};

void TstStichPruefung::init()
{
    // A new object per row, so messages collected in one row never count in the next.
    m_dialoge = std::make_unique<SkriptDialoge>();
    // Runs on the database before the row inserts its own competitions, so definitions from an
    // earlier row cannot take part.
    leereStichFest(m_db.db());
}

void TstStichPruefung::cleanup()
{
    // Resetting the unique_ptr destroys the window before the next init prepares the database
    // again.
    m_fenster.reset();
}

TSFSchuetzen* TstStichPruefung::starte()
{
    m_fenster = starteFenster(m_db);
    return m_fenster.get();
}

void TstStichPruefung::bereite(const QString& waffe)
{
    auto* f = m_fenster.get();
    // jahrgangFuerAlter(30) gives an adult. The contribution tests show age 20 still priced lower,
    // so 30 keeps the full price in these tests.
    fuelleSchuetze(f, QStringLiteral("Meier"), QStringLiteral("Hans"), QString::number(jahrgangFuerAlter(30)));
    tickeStich(f, 1);
    // An empty weapon skips the choice. waffenVorgabe passes QString() so that the competition
    // reaches F5 with no weapon and the preset has to supply it.
    if (!waffe.isEmpty())
        waehleWaffe(f, 1, waffe);
}

QString TstStichPruefung::wert(const QString& spalte)
{
    // No WHERE clause: each test here stores at most one row, and an empty result falls back to
    // "keine Zeile". The tests expect that text where nothing may be saved.
    const QStringList zeile = zeilenText(m_db.db(), QStringLiteral("SELECT %1 FROM Resultate").arg(spalte));
    return zeile.value(0, QStringLiteral("keine Zeile"));
}

void TstStichPruefung::auszeichnung_data()
{
    // karte says whether the competition offers a card. gewaehlt is the radio button ticked before
    // F5. radio is the one expected to be ticked after it.
    QTest::addColumn<int>("karte");
    QTest::addColumn<QString>("gewaehlt");
    QTest::addColumn<QString>("resultat");
    QTest::addColumn<QString>("wertKK");
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("radio");
    // With limits 90, 85 and 80, a 92 reaches the top step (20.00), an 86 the second (15.00) and
    // an 80 the third (10.00). A 79 is below all of them and gets nothing.
    QTest::newRow("92 Karte") << 1 << "RadioNichts" << "92" << "20.00" << "KK" << "RadioKK";
    QTest::newRow("86 Karte") << 1 << "RadioNichts" << "86" << "15.00" << "KK" << "RadioKK";
    QTest::newRow("80 Karte") << 1 << "RadioNichts" << "80" << "10.00" << "KK" << "RadioKK";
    QTest::newRow("79 nichts") << 1 << "RadioNichts" << "79" << "0.00" << "" << "RadioNichts";
    // Without a card, only the top step turns into a wreath (KA). The 86 in the next row still
    // gets KK.
    QTest::newRow("nur Kranz, 92") << 0 << "RadioNichts" << "92" << "20.00" << "KA" << "RadioKranz";
    QTest::newRow("nur Kranz, 86") << 0 << "RadioNichts" << "86" << "15.00" << "KK" << "RadioKK";
    // A wreath chosen by hand keeps KA at a reached step. At 70 no step is reached, so the choice
    // falls back to nothing.
    QTest::newRow("Kranz gewählt, Stufe 2") << 1 << "RadioKranz" << "86" << "15.00" << "KA" << "RadioKranz";
    QTest::newRow("Kranz gewählt, keine Stufe") << 1 << "RadioKranz" << "70" << "0.00" << "" << "RadioNichts";
}

void TstStichPruefung::auszeichnung()
{
    QFETCH(int, karte);
    QFETCH(QString, gewaehlt);
    QFETCH(QString, resultat);
    QFETCH(QString, wertKK);
    QFETCH(QString, art);
    QFETCH(QString, radio);
    StichZeile kunst{QStringLiteral("Kunst"), 1};
    kunst.karte = karte;
    fuegeStichEin(m_db.db(), kunst);
    // The limits row: distance, weapon, "E" and the four step limits. The expected Kranzlimite of
    // 80 is the last non-zero one.
    fuegeLimitenEin(m_db.db(), QStringLiteral("Kunst"), QStringLiteral("300 m"), QStringLiteral("Stgw-90"),
                    QStringLiteral("E"), QStringLiteral("90, 85, 80, 0"));
    auto* f = starte();
    bereite();
    TSFStich* s = stich(f, 1);
    // qPrintable turns the row's button name into the object name that control looks up.
    control<QRadioButton>(s, qPrintable(gewaehlt))->setChecked(true);
    feld(s, "Resultat")->setText(resultat);
    // speichereSchuetze triggers the save. Every check below reads what that save left in the
    // window and in Resultate.
    speichereSchuetze(f);

    QCOMPARE(feld(s, "KKWert")->text(), wertKK);
    QCOMPARE(feld(s, "Kranzlimite")->text(), QStringLiteral("80"));
    QVERIFY(control<QRadioButton>(s, qPrintable(radio))->isChecked());
    QCOMPARE(wert(QStringLiteral("AuszeichnungArt, AuszeichnungStufe, Limite1")),
             art + QLatin1Char('|') + QString::number(wertKK.toDouble()) + QStringLiteral("|80"));
    // summen().karte holds only for a card award: it is false for KA and for no award.
    QCOMPARE(f->summen().karte, art == QLatin1String("KK"));
}

void TstStichPruefung::ohneLimitenZeile()
{
    fuegeStichEin(m_db.db(), {QStringLiteral("Kunst"), 1});
    // The limits row is written for "V", while the other tests use "E". The expected Kranzlimite
    // of 0 shows that no limits reach this shooter.
    fuegeLimitenEin(m_db.db(), QStringLiteral("Kunst"), QStringLiteral("300 m"), QStringLiteral("Stgw-90"),
                    QStringLiteral("V"), QStringLiteral("90, 85, 80, 0"));
    auto* f = starte();
    bereite();
    TSFStich* s = stich(f, 1);
    // A wreath chosen by hand at result 50 is still stored as KA and shown at 10.00, even without
    // a limit to measure it against.
    control<QRadioButton>(s, "RadioKranz")->setChecked(true);
    feld(s, "Resultat")->setText(QStringLiteral("50"));
    speichereSchuetze(f);
    QCOMPARE(feld(s, "KKWert")->text(), QStringLiteral("10.00"));
    QCOMPARE(feld(s, "Kranzlimite")->text(), QStringLiteral("0"));
    QCOMPARE(wert(QStringLiteral("AuszeichnungArt")), QStringLiteral("KA"));
}

void TstStichPruefung::auszahlung_data()
{
    QTest::addColumn<QString>("resultat");
    QTest::addColumn<QString>("angezeigt");
    // Half tenths round to the even neighbour: 89.5 and 90.5 both count as 90, and 91.5 counts as
    // 92. All three fall in the 90 to 100 band and pay 7.50. An 89.4 rounds to 89 and pays
    // nothing.
    QTest::newRow("89.5 zählt als 90") << "89.5" << "7.50";
    QTest::newRow("90.5 zählt als 90") << "90.5" << "7.50";
    QTest::newRow("91.5 zählt als 92") << "91.5" << "7.50";
    QTest::newRow("89.4") << "89.4" << "0.00";
}

void TstStichPruefung::auszahlung()
{
    QFETCH(QString, resultat);
    QFETCH(QString, angezeigt);
    StichZeile kunst{QStringLiteral("Kunst"), 1};
    kunst.auszahlung = 1;
    // Scored in tenths; the payout goes by the rounded result.
    kunst.maxSchussWert = QStringLiteral("10.9");
    fuegeStichEin(m_db.db(), kunst);
    // A single payout band, 90 to 100 points at 7.5, for the competition's distance and weapon.
    m_db.db().execute(QStringLiteral("INSERT INTO AuszahlungsDefinitionen (StichName, Distanz, WaffenName, PunkteVon, "
                                     "PunkteBis, Auszahlung) VALUES ('Kunst', '300 m', 'Stgw-90', 90, 100, 7.5)"));
    auto* f = starte();
    bereite();
    TSFStich* s = stich(f, 1);
    feld(s, "Resultat")->setText(resultat);
    speichereSchuetze(f);
    QCOMPARE(feld(s, "Auszahlung")->text(), angezeigt);
    // Stored as a number, so the display "7.50" is expected as "7.5" and "0.00" as "0".
    QCOMPARE(wert(QStringLiteral("Auszahlung")), QString::number(angezeigt.toDouble()));
}

void TstStichPruefung::feldschiessen_data()
{
    QTest::addColumn<bool>("figuren");
    QTest::addColumn<QString>("gespeichert");
    QTest::newRow("mit 18 Figuren") << true << "KA|1|1";
    QTest::newRow("ohne") << false << "|0|0";
}

void TstStichPruefung::feldschiessen()
{
    QFETCH(bool, figuren);
    QFETCH(QString, gespeichert);
    // The option values switch on the ISSF setting that field shooting here relies on. The second
    // value is 1.
    setzeParameter(m_db.db(), QStringLiteral("Stichoptionen ISSF"), 0, 1);
    fuegeStichEin(m_db.db(), {QStringLiteral("Obligatorisch"), 1});
    // Field shooting is competition 2. Competition 1 exists but stays unticked, so only the
    // field-shooting entry is saved.
    fuegeStichEin(m_db.db(), {QStringLiteral("Feldschiessen"), 2});
    fuegeLimitenEin(m_db.db(), QStringLiteral("Feldschiessen"), QStringLiteral("300 m"), QStringLiteral("Stgw-90"),
                    QStringLiteral("E"), QStringLiteral("57, 0, 0, 0"));
    auto* f = starte();
    fuelleSchuetze(f, QStringLiteral("Meier"), QStringLiteral("Hans"), QString::number(jahrgangFuerAlter(30)));
    tickeStich(f, 2);
    waehleWaffe(f, 2, QStringLiteral("Stgw-90"));
    TSFStich* s = stich(f, 2);
    // 55 is below the only limit, 57. Only the "18 Fig. Treffer" box can bring an award.
    feld(s, "Resultat")->setText(QStringLiteral("55"));
    control<QCheckBox>(s, "BoxFigTreffer")->setChecked(figuren);
    speichereSchuetze(f);
    // With the box ticked, the row is stored as KA with AK 1 and the flag 1. Without it, the award
    // stays empty and both are 0.
    QCOMPARE(wert(QStringLiteral("AuszeichnungArt, AK, FS18FigTreffer")), gespeichert);
    // The ticked box also ticks wreath and card in the window and counts toward the card total.
    QCOMPARE(control<QCheckBox>(s, "BoxKranz")->isChecked(), figuren);
    QCOMPARE(control<QCheckBox>(s, "BoxKarte")->isChecked(), figuren);
    QCOMPARE(f->summen().karte, figuren);
}

void TstStichPruefung::einzelschuesse_data()
{
    QTest::addColumn<int>("obligatorisch");
    QTest::addColumn<int>("sortiert");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QStringList>("schuesse");
    QTest::addColumn<QString>("resultat");
    QTest::addColumn<int>("meldungen");
    QTest::addColumn<QString>("gespeichert");
    // Obligatory shots 10, 9 and 8 with no typed result: the stored result is their sum, 27. The
    // sorted text gives each value a field two wide plus a space: "10  9  8 ".
    QTest::newRow("obligatorisch 10 9 8") << 1 << 0 << "10" << QStringList{"10", "9", "8"} << "" << 0
                                          << "27|10  9  8 ";
    // An obligatory gap with a typed result is refused with one message, and no row is stored.
    QTest::newRow("obligatorisch, Lücke, Resultat") << 1 << 0 << "10" << QStringList{"10", "", "8"} << "20" << 1
                                                    << "keine Zeile";
    // The same gap with no result stores a row with a NULL result and empty sorted text.
    QTest::newRow("obligatorisch, Lücke, ohne Resultat") << 1 << 0 << "10" << QStringList{"10", "", "8"} << "" << 0
                                                         << "NULL|";
    // With free shots, an empty cell counts as 0 and the text keeps the input order: " 9  0 10 ".
    QTest::newRow("frei, Eingabefolge") << 0 << 0 << "10" << QStringList{"9", "", "10"} << "19" << 0
                                        << "19| 9  0 10 ";
    QTest::newRow("frei, ohne Resultat: Summe") << 0 << 0 << "10" << QStringList{"9", "", "10"} << "" << 0
                                                << "19| 9  0 10 ";
    // With the sort option, the shots are listed highest first and the empty cell is left out: "10
    // 9 ".
    QTest::newRow("frei, absteigend") << 0 << 1 << "10" << QStringList{"9", "", "10"} << "19" << 0
                                      << "19|10  9 ";
    // The field width follows the highest shot value. Tenths take four places ("10.5  9.8 ") and
    // hundreds take three ("100  98   5 ").
    QTest::newRow("Zehntel") << 1 << 0 << "10.9" << QStringList{"10.5", "9.8"} << "" << 0 << "20.3|10.5  9.8 ";
    QTest::newRow("Hunderter") << 1 << 0 << "100" << QStringList{"100", "98", "5"} << "" << 0
                               << "203|100  98   5 ";
}

void TstStichPruefung::einzelschuesse()
{
    QFETCH(int, obligatorisch);
    QFETCH(int, sortiert);
    QFETCH(QString, max);
    QFETCH(QStringList, schuesse);
    QFETCH(QString, resultat);
    QFETCH(int, meldungen);
    QFETCH(QString, gespeichert);
    // The first option value is the sort flag that the rows vary.
    setzeParameter(m_db.db(), QStringLiteral("Stichoptionen Einzelschuesse"), sortiert);
    StichZeile kunst{QStringLiteral("Kunst"), 1};
    kunst.schuesseEingeben = 1;
    kunst.schuesseObligatorisch = obligatorisch;
    // One shot per typed cell, so the grid has exactly as many cells as the row fills.
    kunst.anzahlSchuesse = int(schuesse.size());
    kunst.maxSchussWert = max;
    fuegeStichEin(m_db.db(), kunst);
    auto* f = starte();
    bereite();
    TSFStich* s = stich(f, 1);
    setzeSchuesse(f, 1, schuesse);
    feld(s, "Resultat")->setText(resultat);
    speichereSchuetze(f);
    QCOMPARE(m_dialoge->fehlerTexte.size(), meldungen);
    QCOMPARE(wert(QStringLiteral("Resultat, SchuesseSortiert")), gespeichert);
    // Only a complete obligatory series without a message must show its computed sum in the result
    // field. Gaps and free shots are left out of this check.
    if (meldungen == 0 && obligatorisch && !schuesse.contains(QString()))
        QCOMPARE(feld(s, "Resultat")->text(), gespeichert.section(QLatin1Char('|'), 0, 0));
}

void TstStichPruefung::hoechstresultat_data()
{
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QStringList>("schuesse");
    QTest::addColumn<QString>("resultat");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("fokus");
    // The highest result is the number of shots times the highest shot value: 10 x 10 = 100, 5 x
    // 100 = 500, 2 x 10.9 = 21.8.
    const QString zuHoch = QStringLiteral("Kunst: Resultat %1 ist höher als das Höchstresultat %2 (%3 Schüsse zu "
                                          "höchstens %4). Es wurde nichts gespeichert.");
    QTest::newRow("Tippfehler") << 10 << "10" << QStringList() << "91471" << zuHoch.arg("91471", "100", "10", "10")
                                << "Resultat";
    QTest::newRow("eins zu viel") << 10 << "10" << QStringList() << "101" << zuHoch.arg("101", "100", "10", "10")
                                  << "Resultat";
    QTest::newRow("Hunderter") << 5 << "100" << QStringList() << "501" << zuHoch.arg("501", "500", "5", "100")
                               << "Resultat";
    QTest::newRow("Zehntel") << 2 << "10.9" << QStringList() << "21.9" << zuHoch.arg("21.9", "21.8", "2", "10.9")
                             << "Resultat";
    QTest::newRow("negativ") << 10 << "10" << QStringList() << "-5"
                             << "Kunst: Resultat -5 darf nicht negativ sein. Es wurde nichts gespeichert."
                             << "Resultat";
    // A single shot outside 0 to the highest shot value is named by its place in the series. Focus
    // then goes to the shot grid, not to the result field.
    QTest::newRow("Einzelschuss zu hoch") << 3 << "10" << QStringList{"10", "91", "9"} << ""
                                          << "Kunst: Einzelschuss 2 mit 91 liegt nicht zwischen 0 und 10. Es wurde "
                                             "nichts gespeichert."
                                          << "Einzelschuesse";
}

void TstStichPruefung::hoechstresultat()
{
    QFETCH(int, anzahl);
    QFETCH(QString, max);
    QFETCH(QStringList, schuesse);
    QFETCH(QString, resultat);
    QFETCH(QString, meldung);
    QFETCH(QString, fokus);
    StichZeile kunst{QStringLiteral("Kunst"), 1};
    kunst.anzahlSchuesse = anzahl;
    kunst.maxSchussWert = max;
    // The shot grid is only asked for in the row that types shots.
    kunst.schuesseEingeben = schuesse.isEmpty() ? 0 : 1;
    fuegeStichEin(m_db.db(), kunst);
    auto* f = starte();
    bereite();
    TSFStich* s = stich(f, 1);
    setzeSchuesse(f, 1, schuesse);
    feld(s, "Resultat")->setText(resultat);
    speichereSchuetze(f);
    // Exactly the one expected message. Focus on the field it names. Neither results nor single
    // shots stored.
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{meldung});
    QCOMPARE(s->focusWidget(), control<QWidget>(s, qPrintable(fokus)));
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM Resultate")).toInt(), 0);
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM EinzelSchuesse")).toInt(), 0);

    // The slip mended in the same window, the same F5 saves.
    m_dialoge->fehlerTexte.clear();
    // Clears the grid, then types one below the highest result: 99, 499, 29, or 20.8 for tenths,
    // which keep one decimal. The same window saves without a message.
    setzeSchuesse(f, 1, QStringList());
    feld(s, "Resultat")->setText(QString::number(anzahl * max.toDouble() - 1, 'f', max == "10.9" ? 1 : 0));
    speichereSchuetze(f);
    QCOMPARE(m_dialoge->fehlerTexte, QStringList());
    // The corrected value reaches both the competition row and the shooter's total.
    QCOMPARE(m_db.wert(QStringLiteral("SELECT Resultat FROM Resultate")).toDouble(), anzahl * max.toDouble() - 1);
    QCOMPARE(m_db.wert(QStringLiteral("SELECT GesamtResultat FROM SFSchuetzen")).toDouble(),
             anzahl * max.toDouble() - 1);
}

void TstStichPruefung::tiefschuss_data()
{
    QTest::addColumn<QString>("resultat");
    QTest::addColumn<bool>("abgelehnt");
    QTest::newRow("Resultat 0") << "0" << false;
    QTest::newRow("Resultat 1") << "1" << true;
}

void TstStichPruefung::tiefschuss()
{
    QFETCH(QString, resultat);
    QFETCH(bool, abgelehnt);
    StichZeile kunst{QStringLiteral("Kunst"), 1};
    // The deep shot is obligatory, and the test never fills it in.
    kunst.tiefschussObligatorisch = 1;
    fuegeStichEin(m_db.db(), kunst);
    auto* f = starte();
    bereite();
    feld(stich(f, 1), "Resultat")->setText(resultat);
    speichereSchuetze(f);
    // A result of 0 without a deep shot is stored. A result of 1 without one is refused with one
    // message and no row.
    QCOMPARE(m_dialoge->fehlerTexte.size(), abgelehnt ? 1 : 0);
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM Resultate")).toInt(), abgelehnt ? 0 : 1);
}

void TstStichPruefung::waffenVorgabe_data()
{
    QTest::addColumn<QString>("distanz");
    QTest::addColumn<QString>("gespeichert");
    QTest::addColumn<int>("meldungen");
    // At "50 m KK" the save fills in "Gewehr" and stores the 95 as KK. At 300 m no weapon is
    // preset, so one message appears and nothing is stored.
    QTest::newRow("50 m KK") << "50 m KK" << "Gewehr|KK" << 0;
    QTest::newRow("300 m") << "300 m" << "keine Zeile" << 1;
}

void TstStichPruefung::waffenVorgabe()
{
    QFETCH(QString, distanz);
    QFETCH(QString, gespeichert);
    QFETCH(int, meldungen);
    // The third value gives the competition's distance. The limits row names "Gewehr" as the
    // weapon.
    fuegeStichEin(m_db.db(), {QStringLiteral("Kunst"), 1, distanz});
    fuegeLimitenEin(m_db.db(), QStringLiteral("Kunst"), distanz, QStringLiteral("Gewehr"), QStringLiteral("E"),
                    QStringLiteral("90, 0, 0, 0"));
    auto* f = starte();
    bereite(QString());
    TSFStich* s = stich(f, 1);
    // Index -1 empties the weapon combo box, so the save has to take the weapon from the distance.
    control<QComboBox>(s, "Waffe")->setCurrentIndex(-1);
    feld(s, "Resultat")->setText(QStringLiteral("95"));
    speichereSchuetze(f);
    QCOMPARE(m_dialoge->fehlerTexte.size(), meldungen);
    QCOMPARE(wert(QStringLiteral("WaffenName, AuszeichnungArt")), gespeichert);
}

void TstStichPruefung::fokusZumNaechstenStich_data()
{
    // 1 makes the deep shot obligatory. That field is then the last input of a competition, and
    // Tab is pressed from there.
    QTest::addColumn<int>("tiefschuss");
    QTest::addColumn<QString>("verlassen");
    // Tab, Shift+Tab, or a click into the price field of the same window.
    QTest::addColumn<QString>("wie");
    QTest::addColumn<bool>("waffe");
    // Where the cursor goes: a field of competition 3, or of the same window (1).
    QTest::addColumn<int>("zielStich");
    QTest::addColumn<QString>("ziel");
    // Tab from the last input of competition 1 skips the unticked competition 2. It lands on the
    // result of competition 3 when a weapon is already chosen there, and on its weapon otherwise.
    QTest::newRow("nach dem Tiefschuss ins Resultat") << 1 << "Tiefschuss" << "Tab" << true << 3 << "Resultat";
    QTest::newRow("nach dem Tiefschuss in die Waffe") << 1 << "Tiefschuss" << "Tab" << false << 3 << "Waffe";
    QTest::newRow("nach dem Resultat ohne Tiefschuss") << 0 << "Resultat" << "Tab" << true << 3 << "Resultat";
    // Only Tab goes on: the operator going back or clicking stays where he is.
    QTest::newRow("Tiefschuss mit Shift+Tab verlassen") << 1 << "Tiefschuss" << "Shift+Tab" << true << 1 << "Resultat";
    QTest::newRow("Tiefschuss mit der Maus verlassen") << 1 << "Tiefschuss" << "Maus" << true << 1 << "DoppelGeld";
    QTest::newRow("Resultat mit der Maus verlassen") << 0 << "Resultat" << "Maus" << false << 1 << "DoppelGeld";
}

void TstStichPruefung::fokusZumNaechstenStich()
{
    QFETCH(int, tiefschuss);
    QFETCH(QString, verlassen);
    QFETCH(QString, wie);
    QFETCH(bool, waffe);
    QFETCH(int, zielStich);
    QFETCH(QString, ziel);
    // Three competitions, all with the row's deep-shot setting. Only 1 and 3 are ticked, so 2 is
    // the one to be skipped.
    for (int nr = 1; nr <= 3; ++nr) {
        StichZeile def{QStringLiteral("Stich %1").arg(nr), nr};
        def.tiefschussObligatorisch = tiefschuss;
        fuegeStichEin(m_db.db(), def);
    }
    auto* f = starte();
    tickeStich(f, 1);
    tickeStich(f, 3);
    if (waffe)
        waehleWaffe(f, 3, QStringLiteral("Kar"));
    TSFStich* s = stich(f, 1);
    // Keyboard focus only moves inside the active window. The test waits for activation and for
    // the focus before pressing anything.
    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s));
    QWidget* feldVorher = control<QWidget>(s, qPrintable(verlassen));
    feldVorher->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), feldVorher);
    // The mouse case clicks the price field of the same competition instead of pressing a key.
    if (wie == QLatin1String("Maus"))
        QTest::mouseClick(control<QWidget>(s, "DoppelGeld"), Qt::LeftButton);
    else
        QTest::keyClick(feldVorher, Qt::Key_Tab, wie == QLatin1String("Tab") ? Qt::NoModifier : Qt::ShiftModifier);
    QTRY_COMPARE(QApplication::focusWidget(), control<QWidget>(stich(f, zielStich), qPrintable(ziel)));
    // Nothing typed next can reach another competition.
    QTest::qWait(50);
    QCOMPARE(QApplication::focusWidget(), control<QWidget>(stich(f, zielStich), qPrintable(ziel)));
}

void TstStichPruefung::waffeUebernommen_data()
{
    QTest::addColumn<int>("uebertragen");
    QTest::addColumn<QString>("stich2");
    // With the option on, the weapon of competition 1 replaces the choice already made in
    // competition 2. With it off, competition 2 keeps "Kar".
    QTest::newRow("ersetzt jede Wahl") << 1 << "Stgw-90";
    QTest::newRow("nur leere Wahl") << 0 << "Kar";
}

void TstStichPruefung::waffeUebernommen()
{
    QFETCH(int, uebertragen);
    QFETCH(QString, stich2);
    setzeParameter(m_db.db(), QStringLiteral("Stichoptionen Waffe"), uebertragen);
    // Four competitions. Competition 4 stays unticked and must keep an empty weapon.
    for (int nr = 1; nr <= 4; ++nr)
        fuegeStichEin(m_db.db(), {QStringLiteral("Stich %1").arg(nr), nr});
    auto* f = starte();
    for (int nr : {1, 2, 3})
        tickeStich(f, nr);
    // The other competitions are set up first. Competition 1's weapon is chosen last, so it is the
    // change that gets passed on.
    waehleWaffe(f, 2, QStringLiteral("Kar"));
    control<QComboBox>(stich(f, 3), "Waffe")->setCurrentIndex(-1);
    waehleWaffe(f, 1, QStringLiteral("Stgw-90"));
    QCOMPARE(control<QComboBox>(stich(f, 2), "Waffe")->currentText(), stich2);
    // Competition 3 was emptied, so it takes the weapon under either setting.
    QCOMPARE(control<QComboBox>(stich(f, 3), "Waffe")->currentText(), QStringLiteral("Stgw-90"));
    QCOMPARE(control<QComboBox>(stich(f, 4), "Waffe")->currentIndex(), -1);
}

// Builds main, which runs every private slot of the class in declaration order.
QTEST_MAIN(TstStichPruefung)
#include "tst_stichpruefung.moc"
