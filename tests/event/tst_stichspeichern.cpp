// Saving results through the registration desk on a real event database: the
// special competitions (totals, accumulations, copies), the contributions
// with the ammunition-free price and the junior reduction, single shots,
// deleting doubles, numbers that are no numbers, and one whole registration
// read back by SQL.
#include "SkriptDialoge.h"
#include "StichTestHilfen.h"
#include "TabellenAbzug.h"

#include <atomic>
#include <thread>

// Each test builds its competitions, starts the desk window, drives it as the operator would and
// then reads the tables back by SQL.
class TstStichSpeichern : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void gesamtresultat_data();
    void gesamtresultat();
    void kumuliert_data();
    void kumuliert();
    void kumulierendOhneWaffeBehaeltEigeneSchuesse();
    void saustichTotal();
    void kopiert_data();
    void kopiert();
    void beitraege_data();
    void beitraege();
    void jedesDoppelBezahlt_data();
    void jedesDoppelBezahlt();
    void geleerteZelleLoeschtSchuss();
    void letztesDoppelLoeschen();
    void doppelLoeschen();
    void keineZahl_data();
    void keineZahl();
    void nummerMitHochkomma();
    void nacheinanderGespeichert();
    void verweigertLaesstNichtsGespeichert();
    void nichtGeladenesBleibt();
    void gesamtresultatUnabhaengigVomGezeigtenDoppel();
    void obligatorischesProgramm_data();
    void obligatorischesProgramm();
    void ganzeRegistrierung();
    void alleNeuSpeichern();
    void alleNeuSpeichernNebenAnderemArbeitsplatz();
    void alleNeuSpeichernVerweigert();

private:
    TSFSchuetzen* starte();
    // A shooter of the club Bern in the database, loaded into the mask by his number.
    void ladeSchuetze(const QString& nr, int alter = 30);
    // Writes a result row directly by SQL, always with Stgw-90 at 300 m and StichNrProgramm 0.
    // resultat and tiefschuss are placed in the statement unquoted, so passing "NULL" stores a SQL
    // NULL.
    void fuegeResultatEin(const QString& nr, const QString& stich, int stichNr, int doppelNr, const QString& resultat,
                          const QString& tiefschuss = QStringLiteral("0"));
    // Competition 1 "Kunst" with its single shots typed at the desk.
    void fuegeKunstMitSchuessenEin(int schuesse, int maxDoppel = 1);
    // Kunst (three doubles) and Sektion; Aebi with two Kunst doubles, the
    // worse one first, and Brand.
    void fuegeZweiSchuetzenEin();
    // "Alle neu speichern" gives back every table as the F5 stored it, from
    // the computed values wiped: the totals, prices and awards, and the result
    // of the competition the rules compute. Of the other competitions the F5
    // saved the double shown, the recompute saves every one.
    void rechneNeuWieGespeichert(TSFSchuetzen* f, int regelStich);

    // The shared event database. Both the window under test and the SQL checks use it.
    TestDatenbank m_db;
    std::unique_ptr<SkriptDialoge> m_dialoge;
    std::unique_ptr<TSFSchuetzen> m_fenster;
};

void TstStichSpeichern::init()
{
    // A fresh object for every row, so answers queued and messages collected in one test never
    // reach the next.
    m_dialoge = std::make_unique<SkriptDialoge>();
    leereStichFest(m_db.db());
}

void TstStichSpeichern::cleanup()
{
    // Destroys the window after every row. The next row's starte builds a new one over its own
    // data.
    m_fenster.reset();
}

TSFSchuetzen* TstStichSpeichern::starte()
{
    m_fenster = starteFenster(m_db);
    return m_fenster.get();
}

void TstStichSpeichern::fuegeKunstMitSchuessenEin(int schuesse, int maxDoppel)
{
    StichZeile kunst{QStringLiteral("Kunst"), 1};
    kunst.schuesseEingeben = 1;
    kunst.anzahlSchuesse = schuesse;
    // maxDoppel defaults to 1. Tests that need the saved double shown again pass 2.
    kunst.maxDoppel = maxDoppel;
    fuegeStichEin(m_db.db(), kunst);
}

void TstStichSpeichern::ladeSchuetze(const QString& nr, int alter)
{
    Schuetze s{nr, QStringLiteral("Meier"), QStringLiteral("Hans")};
    s.jahrgang = jahrgangFuerAlter(alter);
    fuegeSchuetzeEin(m_db.db(), s);
    // Types the number into the mask and triggers the search, as the operator does. The check
    // confirms that the shooter was actually loaded.
    feld(m_fenster.get(), "SchuetzeNr")->setText(nr);
    m_fenster->SucheSchuetzeMitNr();
    QCOMPARE(feld(m_fenster.get(), "SchuetzeName")->text(), QStringLiteral("Meier"));
}

void TstStichSpeichern::fuegeResultatEin(const QString& nr, const QString& stich, int stichNr, int doppelNr,
                                         const QString& resultat, const QString& tiefschuss)
{
    // For example, ("11", "Kunst", 1, 2, "88") stores double 2 of competition 1 with result 88 and
    // deep shot 0.
    m_db.db().execute(QStringLiteral("INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, "
                                     "DoppelNr, WaffenName, Distanz, Resultat, Tiefschuss) VALUES (%1, %2, %3, 0, %4, "
                                     "'Stgw-90', '300 m', %5, %6)")
                          .arg(sqlText(nr), sqlText(stich))
                          .arg(stichNr)
                          .arg(doppelNr)
                          .arg(resultat, tiefschuss));
}

void TstStichSpeichern::fuegeZweiSchuetzenEin()
{
    StichZeile kunst{QStringLiteral("Kunst"), 1};
    kunst.maxDoppel = 3;
    fuegeStichEin(m_db.db(), kunst);
    // Sektion gets no results here. The callers add the rows they need.
    fuegeStichEin(m_db.db(), StichZeile{QStringLiteral("Sektion"), 2});
    fuegeSchuetzeEin(m_db.db(), {QStringLiteral("11"), QStringLiteral("Aebi"), QStringLiteral("Urs")});
    fuegeSchuetzeEin(m_db.db(), {QStringLiteral("12"), QStringLiteral("Brand"), QStringLiteral("Eva")});
    // Double 1 holds 70 and double 2 holds 88. A recompute that renumbers doubles best first swaps
    // the two.
    fuegeResultatEin(QStringLiteral("11"), QStringLiteral("Kunst"), 1, 1, QStringLiteral("70"));
    fuegeResultatEin(QStringLiteral("11"), QStringLiteral("Kunst"), 1, 2, QStringLiteral("88"));
}

void TstStichSpeichern::rechneNeuWieGespeichert(TSFSchuetzen* f, int regelStich)
{
    // Keyed by table name: Resultate rows of the other competitions with a double number above 1
    // are left out of both dumps. The F5 wrote only the shown double, so those rows can differ.
    const QMap<QString, QString> ungezeigt{
        {QStringLiteral("RESULTATE"), QStringLiteral("StichNr <> %1 AND DoppelNr > 1").arg(regelStich)}};
    const QMap<QString, QByteArray> gespeichert = tabellenAbzug(m_db.db(), ungezeigt);
    // Wipes every value the save computes, including the age category, so the recompute must
    // derive each of them again.
    m_db.db().execute(QStringLiteral("UPDATE SFSchuetzen SET GesamtResultat = 0, TotalDoppel = 0, TotalMunition = 0, "
                                     "Alterskat = ''"));
    m_db.db().execute(QStringLiteral("UPDATE Resultate SET Auszahlung = 0, AuszeichnungStufe = 0"));
    // Only the rule-computed competition loses its result and sorted text. Its stored value must
    // come back from the other competitions alone.
    m_db.db().execute(QStringLiteral("UPDATE Resultate SET Resultat = NULL, SchuesseSortiert = '' WHERE StichNr = ?"),
                      {regelStich});
    // Confirms that the wipe changed the dump. Otherwise the equality at the end would prove
    // nothing.
    QVERIFY(tabellenAbzug(m_db.db(), ungezeigt) != gespeichert);
    f->AlleNeuSpeichern();
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join(QLatin1Char('\n'))));
    QVERIFY(tabellenAbzug(m_db.db(), ungezeigt) == gespeichert);
}

void TstStichSpeichern::gesamtresultat_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("gesamtStich");
    QTest::addColumn<QString>("resultat");
    // box 1 makes competition 4 the total, box 2 makes it 3. Both store 175, which is 90 + 170 x
    // 0.5 + 0. The deep shots are summed unweighted: 40 + 20 + 0 = 60.
    QTest::newRow("Stich 4") << 1 << 4 << "175|60";
    QTest::newRow("Stich 3") << 2 << 3 << "175|60";
}

void TstStichSpeichern::gesamtresultat()
{
    QFETCH(int, box);
    QFETCH(int, gesamtStich);
    QFETCH(QString, resultat);
    // Only the box a row names gets 1 among the first two option values.
    setzeParameter(m_db.db(), QStringLiteral("Stichoptionen Stiche addieren"), box == 1, box == 2);
    for (int nr = 1; nr <= gesamtStich; ++nr) {
        StichZeile def{QStringLiteral("Stich %1").arg(nr), nr};
        def.tiefschussObligatorisch = 1;
        def.faktor = nr == 2 ? QStringLiteral("0.5") : QStringLiteral("1");
        // Half-weighted competition 2 is shot on a target of 20 points.
        def.maxSchussWert = nr == 2 ? QStringLiteral("20") : QStringLiteral("10");
        fuegeStichEin(m_db.db(), def);
    }
    auto* f = starte();
    fuelleSchuetze(f, QStringLiteral("Meier"), QStringLiteral("Hans"), QString::number(jahrgangFuerAlter(30)));
    // Weighted 90, 85 and (with four competitions) 0.
    const QStringList resultate{QStringLiteral("90"), QStringLiteral("170"), QStringLiteral("0")};
    const QStringList tiefschuesse{QStringLiteral("40"), QStringLiteral("20"), QStringLiteral("0")};
    for (int nr = 1; nr <= gesamtStich; ++nr) {
        tickeStich(f, nr);
        waehleWaffe(f, nr, QStringLiteral("Stgw-90"));
        // The last competition is the total. It is ticked and given a weapon but no result, so the
        // save has to compute it.
        if (nr < gesamtStich) {
            stichFeld(f, nr, "Resultat")->setText(resultate.at(nr - 1));
            stichFeld(f, nr, "Tiefschuss")->setText(tiefschuesse.at(nr - 1));
        }
    }
    speichereSchuetze(f);
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT Resultat, Tiefschuss FROM Resultate WHERE StichNr = %1")
                                       .arg(gesamtStich)),
             QStringList{resultat});
    // The total competition charges its price and adds no result and no cartridges.
    QCOMPARE(f->summen().resultat, 175.0);
    // 15.00 for each ticked competition, the total included: 60 with four competitions, 45 with
    // three. Cartridges: 12 for each competition except the total, so 36 or 24.
    QCOMPARE(f->summen().doppelGeld, 15.0 * gesamtStich);
    QCOMPARE(f->summen().munition, 12 * (gesamtStich - 1));
    // Checks that recomputing everything restores what this F5 stored, with the total as the
    // rule-computed competition.
    rechneNeuWieGespeichert(f, gesamtStich);
}

void TstStichSpeichern::kumuliert_data()
{
    QTest::addColumn<QStringList>("doppel");
    QTest::addColumn<QString>("gespeichert");
    QTest::addColumn<QString>("auszahlung");
    // Of the doubles 95, 88, 91 and 70, the best two give 186. The best single double, 95, goes
    // into the deep-shot column, and the sorted text lists the two counted: " 95  91 ".
    QTest::newRow("vier Doppel") << QStringList{"95", "88", "91", "70"} << "186|95| 95  91 " << "7.50";
    QTest::newRow("gleiche Resultate") << QStringList{"90", "90", "90"} << "180|90| 90  90 " << "7.50";
    QTest::newRow("zwei Doppel, gerade genug für die Auszahlung") << QStringList{"95", "88"} << "183|95| 95  88 "
                                                                  << "7.50";
    // A single double is stored on its own, 93, and gets no payout, although 93 lies in the 0 to
    // 200 band. The two-double row above still pays.
    QTest::newRow("nur ein Doppel, keine Auszahlung") << QStringList{"93"} << "93|93| 93 " << "0.00";
}

void TstStichSpeichern::kumuliert()
{
    QFETCH(QStringList, doppel);
    QFETCH(QString, gespeichert);
    QFETCH(QString, auszahlung);
    // The third option value is 1 and the fifth is 2, matching the accumulating competition's
    // number 2 defined below.
    setzeParameter(m_db.db(), QStringLiteral("Stichoptionen Stiche addieren"), 0, 0, 1, 0, 2);
    StichZeile serie{QStringLiteral("Serie"), 1};
    serie.maxDoppel = 5;
    fuegeStichEin(m_db.db(), serie);
    StichZeile summe{QStringLiteral("Summe"), 2};
    summe.auszahlung = 1;
    summe.faktor = QStringLiteral("0.5");
    fuegeStichEin(m_db.db(), summe);
    m_db.db().execute(QStringLiteral("INSERT INTO AuszahlungsDefinitionen (StichName, Distanz, WaffenName, PunkteVon, "
                                     "PunkteBis, Auszahlung) VALUES ('Summe', '300 m', 'Stgw-90', 0, 200, 7.5)"));
    auto* f = starte();
    // The Serie doubles go in as stored results of shooter 5 before he is loaded. The desk only
    // ticks the accumulating competition.
    for (int i = 0; i < doppel.size(); ++i)
        fuegeResultatEin(QStringLiteral("5"), QStringLiteral("Serie"), 1, i + 1, doppel.at(i));
    ladeSchuetze(QStringLiteral("5"));
    tickeStich(f, 2);
    waehleWaffe(f, 2, QStringLiteral("Stgw-90"));
    speichereSchuetze(f);
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT Resultat, Tiefschuss, SchuesseSortiert FROM Resultate "
                                                  "WHERE StichNr = 2")),
             QStringList{gespeichert});
    QCOMPARE(stichFeld(f, 2, "Auszahlung")->text(), auszahlung);
    // For four doubles: 95 + 186 x 0.5 = 188.
    const double summeDoppel = gespeichert.section(QLatin1Char('|'), 0, 0).toDouble();
    double ersterStich = 0;
    for (const QString& d : doppel)
        ersterStich = std::max(ersterStich, d.toDouble());
    // Competition 1 counts its best double, the accumulation only its weighted
    // sum and no price (the stored doubles carry none).
    QCOMPARE(f->summen().resultat, ersterStich + summeDoppel * 0.5);
    QCOMPARE(f->summen().doppelGeld, 0.0);
    rechneNeuWieGespeichert(f, 2);
}

// The sorted shots of an accumulating competition are the shooter's own: a
// shooter whose entry there has no weapon yet (bought, not shot) does not
// take over those of the shooter saved before him in the same window.
void TstStichSpeichern::kumulierendOhneWaffeBehaeltEigeneSchuesse()
{
    setzeParameter(m_db.db(), QStringLiteral("Stichoptionen Stiche addieren"), 0, 0, 1, 0, 2);
    StichZeile serie{QStringLiteral("Serie"), 1};
    serie.maxDoppel = 5;
    fuegeStichEin(m_db.db(), serie);
    fuegeStichEin(m_db.db(), StichZeile{QStringLiteral("Summe"), 2});
    auto* f = starte();
    for (const auto& [doppelNr, resultat] : {std::pair{1, "95"}, {2, "88"}})
        fuegeResultatEin(QStringLiteral("5"), QStringLiteral("Serie"), 1, doppelNr, QLatin1String(resultat));
    ladeSchuetze(QStringLiteral("5"));
    tickeStich(f, 2);
    waehleWaffe(f, 2, QStringLiteral("Stgw-90"));
    speichereSchuetze(f);
    fuegeSchuetzeEin(m_db.db(), {QStringLiteral("6"), QStringLiteral("Zürcher"), QStringLiteral("Eva")});
    // Shooter 6 has only a Summe row with no weapon and empty sorted text, and no Serie results of
    // his own.
    m_db.db().execute(QStringLiteral("INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, "
                                     "DoppelNr, WaffenName, Distanz, SchuesseSortiert) VALUES ('6', 'Summe', 2, 0, "
                                     "1, '', '300 m', '')"));
    feld(f, "SchuetzeNr")->setText(QStringLiteral("6"));
    f->SucheSchuetzeMitNr();
    speichereSchuetze(f);

    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join(QLatin1Char('\n'))));
    // After both saves, shooter 5 keeps " 95  88 " and shooter 6 keeps an empty text.
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT SchuetzeNr, SchuesseSortiert FROM Resultate "
                                                  "WHERE StichNr = 2 ORDER BY SchuetzeNr")),
             (QStringList{"5| 95  88 ", "6|"}));
}

void TstStichSpeichern::saustichTotal()
{
    // The fourth option value is 1 and the fifth names competition 2, the Saustich, whose doubles
    // are added up.
    setzeParameter(m_db.db(), QStringLiteral("Stichoptionen Stiche addieren"), 0, 0, 0, 1, 2);
    fuegeStichEin(m_db.db(), {QStringLiteral("Kunst"), 1});
    StichZeile saustich{QStringLiteral("Saustich"), 2};
    saustich.maxDoppel = 5;
    fuegeStichEin(m_db.db(), saustich);
    fuegeStichEin(m_db.db(), {QStringLiteral("Saustich Total"), 3});
    fuegeLimitenEin(m_db.db(), QStringLiteral("Saustich Total"), QStringLiteral("300 m"), QStringLiteral("Stgw-90"),
                    QStringLiteral("E"), QStringLiteral("100, 0, 0, 0"));
    auto* f = starte();
    for (const auto& [doppelNr, resultat] : {std::pair{1, "95"}, {2, "88"}, {3, "91"}, {4, "70"}})
        fuegeResultatEin(QStringLiteral("5"), QStringLiteral("Saustich"), 2, doppelNr, QLatin1String(resultat));
    ladeSchuetze(QStringLiteral("5"));
    tickeStich(f, 3);
    waehleWaffe(f, 3, QStringLiteral("Stgw-90"));
    speichereSchuetze(f);
    // 186 is 95 + 91, the best two of the four doubles. The stored Limite1 is 70, not the 100 of
    // the limits row, and the window shows the same 70 as Kranzlimite.
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT Resultat, Tiefschuss, Limite1 FROM Resultate "
                                                  "WHERE StichNr = 3")),
             QStringList{"186|88|70"});
    QCOMPARE(stichFeld(f, 3, "Kranzlimite")->text(), QStringLiteral("70"));
    rechneNeuWieGespeichert(f, 3);
}

void TstStichSpeichern::kopiert_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("stichNr");
    QTest::addColumn<QString>("resultat");
    // box 1 copies competition 1's weighted result (45 x 2 = 90) into competition 2. Boxes 2 to 4
    // copy its deep shot, 37, into competition 2, 3 or 4.
    QTest::newRow("Stich 2 gewichtetes Resultat") << 1 << 2 << "90";
    QTest::newRow("Stich 2 Tiefschuss") << 2 << 2 << "37";
    QTest::newRow("Stich 3 Tiefschuss") << 3 << 3 << "37";
    QTest::newRow("Stich 4 Tiefschuss") << 4 << 4 << "37";
}

void TstStichSpeichern::kopiert()
{
    QFETCH(int, box);
    QFETCH(int, stichNr);
    QFETCH(QString, resultat);
    setzeParameter(m_db.db(), QStringLiteral("Stichoptionen Stiche kopieren"), box == 1, box == 2, box == 3,
                   box == 4);
    for (int nr = 1; nr <= stichNr; ++nr) {
        StichZeile def{QStringLiteral("Stich %1").arg(nr), nr};
        // Competition 1 weighs 2 and every other competition weighs 1, so a copied result and a
        // copied deep shot can be told apart.
        def.faktor = nr == 1 ? QStringLiteral("2") : QStringLiteral("1");
        fuegeStichEin(m_db.db(), def);
    }
    auto* f = starte();
    fuelleSchuetze(f, QStringLiteral("Meier"), QStringLiteral("Hans"), QString::number(jahrgangFuerAlter(30)));
    tickeStich(f, 1);
    waehleWaffe(f, 1, QStringLiteral("Stgw-90"));
    stichFeld(f, 1, "Resultat")->setText(QStringLiteral("45"));
    stichFeld(f, 1, "Tiefschuss")->setText(QStringLiteral("37"));
    // Only competition 1 and the target are ticked. Any competitions between them stay out.
    tickeStich(f, stichNr);
    waehleWaffe(f, stichNr, QStringLiteral("Kar"));
    speichereSchuetze(f);
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT Resultat FROM Resultate WHERE StichNr = %1").arg(stichNr)),
             QStringList{resultat});
    // The copy adds no points: 90 comes from competition 1 alone. Both ticked competitions charge
    // 15.00. Only competition 1 uses the 12 cartridges.
    QCOMPARE(f->summen().resultat, 90.0);
    QCOMPARE(f->summen().doppelGeld, 30.0);
    QCOMPARE(f->summen().munition, 12);
    rechneNeuWieGespeichert(f, stichNr);
}

void TstStichSpeichern::beitraege_data()
{
    QTest::addColumn<QString>("distanz");
    QTest::addColumn<QString>("waffe");
    QTest::addColumn<int>("alter");
    QTest::addColumn<QString>("totalDoppel");
    QTest::addColumn<QString>("totalMunition");
    // SPK at 25 m and RF at 50 m pay 12.00 without cartridges, while OP at 25 m pays 15.00 with 12
    // cartridges.
    QTest::newRow("25 m SPK") << "25 m" << "SPK" << 30 << "12.00" << "0";
    QTest::newRow("50 m RF") << "50 m" << "RF" << 30 << "12.00" << "0";
    QTest::newRow("25 m OP") << "25 m" << "OP" << 30 << "15.00" << "12";
    // Age 20 pays 10.00 and age 21 the full 15.00. A junior of 18 with SPK pays 7.00, the same
    // 5.00 less than the 12.00.
    QTest::newRow("Altersrang 20") << "300 m" << "Stgw-90" << 20 << "10.00" << "12";
    QTest::newRow("Altersrang 21") << "300 m" << "Stgw-90" << 21 << "15.00" << "12";
    QTest::newRow("Junior mit SPK") << "25 m" << "SPK" << 18 << "7.00" << "0";
}

void TstStichSpeichern::beitraege()
{
    QFETCH(QString, distanz);
    QFETCH(QString, waffe);
    QFETCH(int, alter);
    QFETCH(QString, totalDoppel);
    QFETCH(QString, totalMunition);
    fuegeStichEin(m_db.db(), {QStringLiteral("Kunst"), 1, distanz});
    auto* f = starte();
    fuelleSchuetze(f, QStringLiteral("Meier"), QStringLiteral("Hans"), QString::number(jahrgangFuerAlter(alter)));
    tickeStich(f, 1);
    waehleWaffe(f, 1, waffe);
    stichFeld(f, 1, "Resultat")->setText(QStringLiteral("88"));
    speichereSchuetze(f);
    // The mask shows the age computed from the year of birth.
    QCOMPARE(feld(f, "SchuetzeAltersrang")->text(), QString::number(alter));
    QCOMPARE(feld(f, "TotalDoppel")->text(), totalDoppel);
    QCOMPARE(feld(f, "TotalMunition")->text(), totalMunition);
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT GesamtResultat, TotalDoppel, TotalMunition FROM SFSchuetzen")),
             QStringList{QStringLiteral("88|%1|%2").arg(QString::number(totalDoppel.toDouble()), totalMunition)});
}

void TstStichSpeichern::jedesDoppelBezahlt_data()
{
    QTest::addColumn<QString>("distanz");
    QTest::addColumn<QString>("waffe");
    QTest::addColumn<int>("alter");
    // Amount and cartridges of one double; the shooter buys three, then deletes one.
    QTest::addColumn<double>("preis");
    QTest::addColumn<int>("patronen");
    QTest::newRow("300 m") << "300 m" << "Stgw-90" << 30 << 15.0 << 12;
    QTest::newRow("Altersrang 20") << "300 m" << "Stgw-90" << 20 << 10.0 << 12;
    QTest::newRow("25 m SPK ohne Munition") << "25 m" << "SPK" << 30 << 12.0 << 0;
    QTest::newRow("Junior mit SPK") << "25 m" << "SPK" << 18 << 7.0 << 0;
}

void TstStichSpeichern::jedesDoppelBezahlt()
{
    QFETCH(QString, distanz);
    QFETCH(QString, waffe);
    QFETCH(int, alter);
    QFETCH(double, preis);
    QFETCH(int, patronen);
    StichZeile kunst{QStringLiteral("Kunst"), 1, distanz};
    kunst.maxDoppel = 3;
    fuegeStichEin(m_db.db(), kunst);
    auto* f = starte();
    fuelleSchuetze(f, QStringLiteral("Meier"), QStringLiteral("Hans"), QString::number(jahrgangFuerAlter(alter)));
    tickeStich(f, 1);
    waehleWaffe(f, 1, waffe);
    QLineEdit* resultat = stichFeld(f, 1, "Resultat");
    resultat->setText(QStringLiteral("88"));
    // F5 pressed in the result field goes through the window's own key handling. Each F7 then
    // opens the next double before its result is typed.
    QTest::keyClick(resultat, Qt::Key_F5);
    for (const char* wert : {"80", "70"}) {
        QTest::keyClick(resultat, Qt::Key_F7);
        resultat->setText(QLatin1String(wert));
        QTest::keyClick(resultat, Qt::Key_F5);
    }
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join(QLatin1Char('\n'))));
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM Resultate")).toInt(), 3);
    // Both helpers are re-evaluated at every check. For 300 m, erwartet(3) is "45|36".
    auto totale = [this] {
        return zeilenText(m_db.db(), QStringLiteral("SELECT TotalDoppel, TotalMunition FROM SFSchuetzen"));
    };
    auto erwartet = [&](int anzahl) {
        return QStringList{QStringLiteral("%1|%2").arg(QString::number(anzahl * preis)).arg(anzahl * patronen)};
    };
    QCOMPARE(totale(), erwartet(3));
    QCOMPARE(feld(f, "TotalDoppel")->text(), QString::number(3 * preis, 'f', 2));
    QCOMPARE(feld(f, "TotalMunition")->text(), QString::number(3 * patronen));

    // Recomputing every shooter charges the same.
    m_db.db().execute(QStringLiteral("UPDATE SFSchuetzen SET TotalDoppel = 0, TotalMunition = 0"));
    f->AlleNeuSpeichern();
    QCOMPARE(totale(), erwartet(3));

    // A deleted double is no longer charged.
    m_dialoge->antworten.enqueue(true);
    QTest::mouseClick(control<QPushButton>(stich(f, 1), "ButtonLoeschen"), Qt::LeftButton);
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM Resultate")).toInt(), 2);
    QCOMPARE(totale(), erwartet(2));
}

void TstStichSpeichern::geleerteZelleLoeschtSchuss()
{
    // Several doubles: the window shows the saved double again after the save.
    fuegeKunstMitSchuessenEin(3, 2);
    auto* f = starte();
    fuelleSchuetze(f, QStringLiteral("Meier"), QStringLiteral("Hans"), QString::number(jahrgangFuerAlter(30)));
    tickeStich(f, 1);
    waehleWaffe(f, 1, QStringLiteral("Stgw-90"));
    setzeSchuesse(f, 1, {QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("8")});
    stichFeld(f, 1, "Resultat")->setText(QStringLiteral("27"));
    speichereSchuetze(f);
    // The second F5 leaves shot 2 empty. Its stored row is deleted, while shots 1 and 3 keep their
    // numbers.
    setzeSchuesse(f, 1, {QStringLiteral("10"), QString(), QStringLiteral("7")});
    speichereSchuetze(f);
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT SchussNr, SchussWert FROM EinzelSchuesse ORDER BY SchussNr")),
             (QStringList{"1|10", "3|7"}));
    // The grid shows what the save left stored, and the next F5 goes on from it.
    QCOMPARE(schuesse(f, 1), (QStringList{"10", "", "7"}));
    // Filling the gap again stores shot 2 next to the untouched others.
    setzeSchuesse(f, 1, {QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("7")});
    speichereSchuetze(f);
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT SchussNr, SchussWert FROM EinzelSchuesse ORDER BY SchussNr")),
             (QStringList{"1|10", "2|9", "3|7"}));
    QCOMPARE(schuesse(f, 1), (QStringList{"10", "9", "7"}));
}

void TstStichSpeichern::letztesDoppelLoeschen()
{
    StichZeile kunst{QStringLiteral("Kunst"), 1};
    kunst.maxDoppel = 3;
    fuegeStichEin(m_db.db(), kunst);
    auto* f = starte();
    fuelleSchuetze(f, QStringLiteral("Meier"), QStringLiteral("Hans"), QString::number(jahrgangFuerAlter(30)));
    tickeStich(f, 1);
    waehleWaffe(f, 1, QStringLiteral("Stgw-90"));
    stichFeld(f, 1, "Resultat")->setText(QStringLiteral("88"));
    speichereSchuetze(f);
    // One double at full price, to be taken back by the delete.
    QCOMPARE(feld(f, "TotalDoppel")->text(), QStringLiteral("15.00"));

    m_dialoge->antworten.enqueue(true);
    QTest::mouseClick(control<QPushButton>(stich(f, 1), "ButtonLoeschen"), Qt::LeftButton);
    // Exactly one confirmation question is asked, and the queued answer accepts it.
    QCOMPARE(m_dialoge->fragen.size(), 1);
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM Resultate")).toInt(), 0);
    // Deleting the only double removes the row, unticks the competition, hides its window and
    // resets the total to 0.00.
    QCOMPARE(stichEintrag(f, 1)->checkState(), Qt::Unchecked);
    QVERIFY(!stich(f, 1)->isVisible());
    QCOMPARE(feld(f, "TotalDoppel")->text(), QStringLiteral("0.00"));
}

void TstStichSpeichern::doppelLoeschen()
{
    StichZeile kunst{QStringLiteral("Kunst"), 1};
    kunst.maxDoppel = 3;
    fuegeStichEin(m_db.db(), kunst);
    auto* f = starte();
    fuegeResultatEin(QStringLiteral("5"), QStringLiteral("Kunst"), 1, 1, QStringLiteral("95"));
    fuegeResultatEin(QStringLiteral("5"), QStringLiteral("Kunst"), 1, 2, QStringLiteral("80"));
    fuegeResultatEin(QStringLiteral("5"), QStringLiteral("Kunst"), 1, 3, QStringLiteral("90"));
    // Loading shows the first double (95). The refused delete below keeps all three rows.
    ladeSchuetze(QStringLiteral("5"));
    TSFStich* s = stich(f, 1);

    m_dialoge->antworten.enqueue(false);
    QTest::mouseClick(control<QPushButton>(s, "ButtonLoeschen"), Qt::LeftButton);
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM Resultate")).toInt(), 3);

    m_dialoge->antworten.enqueue(true);
    QTest::mouseClick(control<QPushButton>(s, "ButtonLoeschen"), Qt::LeftButton);
    // The accepted delete removes the shown 95. The remaining doubles are renumbered best first,
    // 90 to 1 and 80 to 2, and the window shows the new double 1.
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT DoppelNr, Resultat FROM Resultate ORDER BY DoppelNr")),
             (QStringList{"1|90", "2|80"}));
    QCOMPARE(stichEintrag(f, 1)->checkState(), Qt::Checked);
    QCOMPARE(feld(s, "Resultat")->text(), QStringLiteral("90"));
    QCOMPARE(feld(s, "DoppelNr")->text(), QStringLiteral("1"));
}

void TstStichSpeichern::keineZahl_data()
{
    QTest::addColumn<QString>("feldName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("meldung");
    const QString keine = QStringLiteral("Kunst: %1: \"%2\" ist keine Zahl. Es wurde nichts gespeichert.");
    const QString keineGanze = QStringLiteral("Kunst: %1: \"%2\" ist keine ganze Zahl. Es wurde nichts gespeichert.");
    // An empty field name puts the text into the second shot cell. Otherwise it goes into the
    // named field, and the message uses that field's label: "Fr. Doppel", "Patronen" or "x
    // wiederholt".
    QTest::newRow("Einzelschuss") << "" << "9a" << keine.arg("Einzelschüsse 2", "9a");
    // The text must come back word for word in the message, and the row counts below show that
    // nothing was written.
    QTest::newRow("Einzelschuss mit SQL") << "" << "9); DELETE FROM SFSchuetzen; --"
                                          << keine.arg("Einzelschüsse 2", "9); DELETE FROM SFSchuetzen; --");
    // The competition counts whole points, so a decimal is refused as "keine ganze Zahl" rather
    // than as no number.
    QTest::newRow("Einzelschuss mit Zehnteln in ganzen Punkten") << "" << "8.5" << keineGanze.arg("Einzelschüsse 2", "8.5");
    QTest::newRow("Resultat mit o statt 0") << "Resultat" << "8o" << keine.arg("Resultat", "8o");
    QTest::newRow("Resultat mit Zehnteln in ganzen Punkten") << "Resultat" << "18.5" << keineGanze.arg("Resultat", "18.5");
    QTest::newRow("Tiefschuss mit Zehnteln") << "Tiefschuss" << "9.5" << keineGanze.arg("Tiefschuss", "9.5");
    QTest::newRow("Preis") << "DoppelGeld" << "15,-" << keine.arg("Fr. Doppel", "15,-");
    QTest::newRow("Preis leer") << "DoppelGeld" << "" << keine.arg("Fr. Doppel", "");
    QTest::newRow("Patronen") << "Munition" << "zwölf" << keine.arg("Patronen", "zwölf");
    QTest::newRow("Patronen mit Dezimalen") << "Munition" << "12.5" << keineGanze.arg("Patronen", "12.5");
    QTest::newRow("Wiederholungen mit Dezimalen") << "Wiederholungen" << "1.5" << keineGanze.arg("x wiederholt", "1.5");
}

void TstStichSpeichern::keineZahl()
{
    QFETCH(QString, feldName);
    QFETCH(QString, text);
    QFETCH(QString, meldung);
    fuegeKunstMitSchuessenEin(2);
    auto* f = starte();
    fuelleSchuetze(f, QStringLiteral("Meier"), QStringLiteral("Hans"), QString::number(jahrgangFuerAlter(30)));
    tickeStich(f, 1);
    waehleWaffe(f, 1, QStringLiteral("Stgw-90"));
    // The second shot is a valid 9 unless the row tests that cell.
    setzeSchuesse(f, 1, {QStringLiteral("10"), feldName.isEmpty() ? text : QStringLiteral("9")});
    if (!feldName.isEmpty())
        stichFeld(f, 1, qPrintable(feldName))->setText(text);
    // The message comes once the save's transaction has ended: under an open
    // message box the rows written before the check would stay locked for the
    // other desks.
    bool inTransaktion = false;
    // beimZeigen runs as each message box opens. The || keeps a true once seen, even if a later
    // box finds no transaction.
    m_dialoge->beimZeigen = [&] { inTransaktion = inTransaktion || f->datenbank().inTransactionScope(); };
    speichereSchuetze(f);
    QVERIFY(!inTransaktion);
    QCOMPARE(m_dialoge->fehlerTexte, QStringList{meldung});
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM Resultate")).toInt(), 0);
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM EinzelSchuesse")).toInt(), 0);
    // The refusal is the F5's: the new shooter is not stored either, and gets no number.
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM SFSchuetzen")).toInt(), 0);
    QCOMPARE(feld(f, "SchuetzeNr")->text(), QString());
}

// The same shooter saved again and again at one desk, as the operator
// corrects his result and then his address: his own saves never count as a
// change made elsewhere, and each one is stored.
void TstStichSpeichern::nacheinanderGespeichert()
{
    fuegeKunstMitSchuessenEin(2);
    auto* f = starte();
    ladeSchuetze(QStringLiteral("12"));
    tickeStich(f, 1);
    waehleWaffe(f, 1, QStringLiteral("Stgw-90"));
    // The sums are 19, then 15 twice. The third step repeats the second shot series, so only the
    // street differs.
    const QStringList schritte[] = {{"10", "9"}, {"8", "7"}, {"8", "7"}};
    int runde = 0;
    for (const QStringList& schuesse : schritte) {
        setzeSchuesse(f, 1, schuesse);
        // With the result cleared, the stored result is the shot sum, which the check compares
        // with the total.
        stichFeld(f, 1, "Resultat")->clear();
        feld(f, "SchuetzeStrasse")->setText(QStringLiteral("Gasse %1").arg(++runde));
        speichereSchuetze(f);
        QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
        const QString summe = QString::number(schuesse.at(0).toInt() + schuesse.at(1).toInt());
        QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT s.Strasse, s.GesamtResultat, r.Resultat FROM SFSchuetzen s "
                                                      "JOIN Resultate r ON r.SchuetzeNr = s.Nr")),
                 QStringList{QStringLiteral("Gasse %1|%2|%2").arg(QString::number(runde), summe)});
    }
    // Only the street changed: the stored double is left as it is.
    feld(f, "SchuetzeStrasse")->setText(QStringLiteral("Gasse 4"));
    // Records every statement of the next save. No INSERT with a column list and no UPDATE on
    // Resultate may appear.
    QList<Database::Statement> anweisungen;
    f->datenbank().setRecording(&anweisungen);
    speichereSchuetze(f);
    f->datenbank().setRecording(nullptr);
    // A non-empty recording proves that the save ran statements, the street update among them, so
    // the loop checks something.
    QVERIFY(!anweisungen.isEmpty());
    for (const Database::Statement& anweisung : std::as_const(anweisungen))
        QVERIFY2(!anweisung.sql.contains(QLatin1String("Resultate ("))
                     && !anweisung.sql.startsWith(QLatin1String("UPDATE Resultate")),
                 qPrintable(anweisung.sql));
    QCOMPARE(m_db.wert(QStringLiteral("SELECT Strasse FROM SFSchuetzen")).toString(), QStringLiteral("Gasse 4"));
}

// Whichever double the window shows when F5 is pressed, the shooter's total
// counts his first, as recomputing him does.
// A competition refused after another was saved in the same F5: nothing is
// stored, as the message says, and the typed double of the first keeps its
// own number, so the F5 after the correction stores both doubles.
void TstStichSpeichern::verweigertLaesstNichtsGespeichert()
{
    StichZeile kunst{QStringLiteral("Kunst"), 1};
    kunst.maxDoppel = 2;
    fuegeStichEin(m_db.db(), kunst);
    StichZeile sektion{QStringLiteral("Sektion"), 2};
    sektion.schuesseEingeben = 1;
    sektion.anzahlSchuesse = 2;
    fuegeStichEin(m_db.db(), sektion);
    auto* f = starte();
    ladeSchuetze(QStringLiteral("12"));
    // Double 1 is written after loading, then the shooter is looked up again so the window shows
    // it and his total of 80.
    fuegeResultatEin(QStringLiteral("12"), QStringLiteral("Kunst"), 1, 1, QStringLiteral("80"), QStringLiteral("70"));
    m_db.db().execute(QStringLiteral("UPDATE SFSchuetzen SET GesamtResultat = 80 WHERE Nr = '12'"));
    f->SucheSchuetzeMitNr();
    // Opens double 2 for the new 90, while the stored 80 stays double 1.
    stich(f, 1)->EroeffneNeuesDoppel();
    QCOMPARE(stichFeld(f, 1, "DoppelNr")->text(), QStringLiteral("2"));
    waehleWaffe(f, 1, QStringLiteral("Stgw-90"));
    stichFeld(f, 1, "Resultat")->setText(QStringLiteral("90"));
    stichFeld(f, 1, "Tiefschuss")->setText(QStringLiteral("95"));
    tickeStich(f, 2);
    waehleWaffe(f, 2, QStringLiteral("Stgw-90"));
    // The 12 is the value that gets Sektion refused, after Kunst was already saved in the same F5.
    setzeSchuesse(f, 2, {QStringLiteral("12"), QStringLiteral("9")});

    // A dump of every table before the F5 must equal the one after it, so even the Kunst double
    // saved first is gone again.
    const QMap<QString, QByteArray> vorher = tabellenAbzug(m_db.db());
    speichereSchuetze(f);
    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    QCOMPARE(tabellenAbzug(m_db.db()), vorher);
    QCOMPARE(stichFeld(f, 1, "DoppelNr")->text(), QStringLiteral("2"));
    QCOMPARE(stichFeld(f, 1, "Resultat")->text().toDouble(), 90.0);

    m_dialoge->leeren();
    // Only the shot is corrected and the result is cleared, so Sektion stores its sum, 19.
    setzeSchuesse(f, 2, {QStringLiteral("10"), QStringLiteral("9")});
    stichFeld(f, 2, "Resultat")->clear();
    speichereSchuetze(f);
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    // The new 90 is renumbered ahead of the old 80. The total 109 is 90 + 19, which counts Kunst's
    // best double.
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT StichName, DoppelNr, Resultat FROM Resultate "
                                                  "ORDER BY StichName, DoppelNr")),
             (QStringList{"Kunst|1|90", "Kunst|2|80", "Sektion|1|19"}));
    QCOMPARE(m_db.wert(QStringLiteral("SELECT GesamtResultat FROM SFSchuetzen WHERE Nr = '12'")).toDouble(), 109.0);
}

// A competition the shooter had not bought when he was loaded is no entry
// of this desk's to delete: the one the groups window of another desk sold
// him meanwhile stays, and no statement is spent on it.
void TstStichSpeichern::nichtGeladenesBleibt()
{
    fuegeStichEin(m_db.db(), StichZeile{QStringLiteral("Kunst"), 1});
    fuegeStichEin(m_db.db(), StichZeile{QStringLiteral("Sektion"), 2});
    auto* f = starte();
    ladeSchuetze(QStringLiteral("12"));
    tickeStich(f, 1);
    waehleWaffe(f, 1, QStringLiteral("Stgw-90"));
    stichFeld(f, 1, "Resultat")->setText(QStringLiteral("85"));
    stichFeld(f, 1, "Tiefschuss")->setText(QStringLiteral("90"));
    // Written after the shooter was loaded, as another desk would. The F5 never saw this
    // competition ticked.
    fuegeResultatEin(QStringLiteral("12"), QStringLiteral("Sektion"), 2, 1, QStringLiteral("NULL"),
                     QStringLiteral("NULL"));
    QList<Database::Statement> anweisungen;
    f->datenbank().setRecording(&anweisungen);
    speichereSchuetze(f);
    f->datenbank().setRecording(nullptr);
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT StichName, Resultat FROM Resultate ORDER BY StichName")),
             (QStringList{"Kunst|85", "Sektion|NULL"}));
    // The recorded statements must hold no DELETE at all, not even one that finds no row.
    for (const Database::Statement& anweisung : std::as_const(anweisungen))
        QVERIFY2(!anweisung.sql.startsWith(QLatin1String("DELETE")), qPrintable(anweisung.sql));
}

void TstStichSpeichern::gesamtresultatUnabhaengigVomGezeigtenDoppel()
{
    StichZeile kunst{QStringLiteral("Kunst"), 1};
    kunst.maxDoppel = 2;
    fuegeStichEin(m_db.db(), kunst);
    fuegeSchuetzeEin(m_db.db(), {QStringLiteral("11"), QStringLiteral("Aebi"), QStringLiteral("Urs")});
    fuegeResultatEin(QStringLiteral("11"), QStringLiteral("Kunst"), 1, 1, QStringLiteral("92"));
    fuegeResultatEin(QStringLiteral("11"), QStringLiteral("Kunst"), 1, 2, QStringLiteral("81"));
    auto* f = starte();
    feld(f, "SchuetzeNr")->setText(QStringLiteral("11"));
    f->SucheSchuetzeMitNr();
    const auto gesamt = [this] {
        return m_db.wert(QStringLiteral("SELECT GesamtResultat FROM SFSchuetzen WHERE Nr = '11'")).toDouble();
    };
    // Shows double 1, then 2, then 1 again, saving each time. The total stays 92, the first
    // double, and so does a recompute.
    for (const int gezeigt : {1, 2, 1}) {
        stich(f, 1)->WaehleDoppel(gezeigt);
        QCOMPARE(stichFeld(f, 1, "DoppelNr")->text(), QString::number(gezeigt));
        speichereSchuetze(f);
        QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
        QCOMPARE(gesamt(), 92.0);
    }
    f->AlleNeuSpeichern();
    QCOMPARE(gesamt(), 92.0);
}

void TstStichSpeichern::nummerMitHochkomma()
{
    fuegeKunstMitSchuessenEin(2, 2);
    auto* f = starte();
    // A number with an apostrophe must pass through every statement the save and the reload build.
    ladeSchuetze(QStringLiteral("A'12"));
    tickeStich(f, 1);
    waehleWaffe(f, 1, QStringLiteral("Stgw-90"));
    setzeSchuesse(f, 1, {QStringLiteral("10"), QStringLiteral("9")});
    stichFeld(f, 1, "Resultat")->setText(QStringLiteral("19"));
    speichereSchuetze(f);
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT SchuetzeNr, DoppelNr, Resultat FROM Resultate")),
             QStringList{"A'12|1|19"});
    // The literal doubles the apostrophe, as SQL requires, to match the stored number.
    QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM EinzelSchuesse WHERE SchuetzeNr = 'A''12'")).toInt(), 2);
    // Reloads the result by number and reads the second shot from row 1, column 1 of the grid.
    QVERIFY(stich(f, 1)->HoleResultat(QStringLiteral("A'12")));
    QCOMPARE(control<QTableWidget>(stich(f, 1), "Einzelschuesse")->item(1, 1)->text(), QStringLiteral("9"));
}

void TstStichSpeichern::obligatorischesProgramm_data()
{
    QTest::addColumn<QString>("resultat");
    QTest::addColumn<QString>("nuller");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("gespeichert");
    // Stored as AK 1, result 70, one zero and two repetitions.
    QTest::newRow("Nuller gezählt") << "70" << "1" << "" << "1|70|1|2";
    // A result without the number of zeros is refused with a request to enter it, and nothing is
    // stored.
    QTest::newRow("Nuller leer") << "70" << "" << "Obligatorisch: Bitte die Anzahl Nuller (OP) eingeben" << "";
    // With neither a result nor zeros, the row is stored with a NULL result and 0 zeros.
    QTest::newRow("Nuller leer ohne Resultat") << "" << "" << "" << "1|NULL|0|2";
    QTest::newRow("Nuller keine Zahl") << "70" << "x" << "Obligatorisch: Nuller (OP): \"x\" ist keine Zahl. Es wurde nichts "
                                                           "gespeichert."
                                       << "";
}

void TstStichSpeichern::obligatorischesProgramm()
{
    QFETCH(QString, resultat);
    QFETCH(QString, nuller);
    QFETCH(QString, meldung);
    QFETCH(QString, gespeichert);
    setzeParameter(m_db.db(), QStringLiteral("Stichoptionen ISSF"), 0, 1);
    fuegeStichEin(m_db.db(), {QStringLiteral("Obligatorisch"), 1});
    auto* f = starte();
    fuelleSchuetze(f, QStringLiteral("Meier"), QStringLiteral("Hans"), QString::number(jahrgangFuerAlter(30)));
    tickeStich(f, 1);
    waehleWaffe(f, 1, QStringLiteral("Stgw-90"));
    TSFStich* s = stich(f, 1);
    feld(s, "Resultat")->setText(resultat);
    feld(s, "AnzahlNuller")->setText(nuller);
    feld(s, "Wiederholungen")->setText(QStringLiteral("2"));
    control<QCheckBox>(s, "BoxAKSchicken")->setChecked(true);
    speichereSchuetze(f);
    QCOMPARE(m_dialoge->fehlerTexte, meldung.isEmpty() ? QStringList() : QStringList{meldung});
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT AKSchicken, Resultat, Nuller, Wiederholungen "
                                                  "FROM Resultate")),
             gespeichert.isEmpty() ? QStringList() : QStringList{gespeichert});
}

void TstStichSpeichern::ganzeRegistrierung()
{
    StichZeile kunst{QStringLiteral("Kunst"), 1};
    kunst.schuesseEingeben = 1;
    kunst.schuesseObligatorisch = 1;
    // Five obligatory shots plus two trial shots: the stored cartridges are 7.
    kunst.anzahlSchuesse = 5;
    kunst.anzahlProbe = QStringLiteral("2");
    kunst.faktor = QStringLiteral("1");
    fuegeStichEin(m_db.db(), kunst);
    StichZeile serie{QStringLiteral("Serie"), 2};
    serie.maxDoppel = 3;
    serie.tiefschussObligatorisch = 1;
    serie.doppelGeld = QStringLiteral("10");
    serie.faktor = QStringLiteral("0.5");
    fuegeStichEin(m_db.db(), serie);
    StichZeile pistole{QStringLiteral("Pistole"), 3, QStringLiteral("25 m")};
    pistole.schuesseEingeben = 1;
    pistole.anzahlSchuesse = 3;
    pistole.doppelGeld = QStringLiteral("20");
    // Pistole lists 20.00 but charges 16.00 without cartridges. Its row still stores 3 cartridges,
    // yet TotalMunition counts only 7 + 12.
    pistole.ohneMun = QStringLiteral("16");
    pistole.anzahlProbe = QStringLiteral("0");
    fuegeStichEin(m_db.db(), pistole);
    fuegeLimitenEin(m_db.db(), QStringLiteral("Kunst"), QStringLiteral("300 m"), QStringLiteral("Stgw-90"),
                    QStringLiteral("E"), QStringLiteral("45, 0, 0, 0"));

    auto* f = starte();
    fuelleSchuetze(f, QStringLiteral("Müller"), QStringLiteral("Anna"), QString::number(jahrgangFuerAlter(30)));
    for (int nr = 1; nr <= 3; ++nr)
        tickeStich(f, nr);
    waehleWaffe(f, 1, QStringLiteral("Stgw-90"));
    // No result is typed for Kunst. Its obligatory shots sum to 46, which reaches the limit of 45
    // and gives KK.
    setzeSchuesse(f, 1, {"10", "9", "10", "8", "9"});
    waehleWaffe(f, 2, QStringLiteral("Kar"));
    stichFeld(f, 2, "Resultat")->setText(QStringLiteral("88"));
    stichFeld(f, 2, "Tiefschuss")->setText(QStringLiteral("65"));
    waehleWaffe(f, 3, QStringLiteral("SPK"));
    setzeSchuesse(f, 3, {"9", "10", "7"});
    stichFeld(f, 3, "Resultat")->setText(QStringLiteral("26"));
    // One F5 from the last competition saves all three. The new shooter gets his number only
    // through this save.
    QTest::keyClick(stichFeld(f, 3, "Resultat"), Qt::Key_F5);

    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join(QLatin1Char('\n'))));
    const QString nr = feld(f, "SchuetzeNr")->text();
    QVERIFY(!nr.isEmpty());
    // Kunst's sorted text is highest first; Pistole keeps input order. Serie stores its unweighted
    // 88 and deep shot 65.
    QCOMPARE(zeilenText(m_db.db(),
                        QStringLiteral("SELECT SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, Distanz, "
                                       "WaffenName, Resultat, Tiefschuss, SchuesseSortiert, AuszeichnungArt, "
                                       "AuszeichnungStufe, Limite1, Auszahlung, DoppelGeld, Munition, AK "
                                       "FROM Resultate ORDER BY StichNr")),
             (QStringList{nr + "|Kunst|1|0|1|300 m|Stgw-90|46|0|10 10  9  9  8 |KK|20|45|0|15|7|0",
                          nr + "|Serie|2|0|1|300 m|Kar|88|65|||10|0|0|10|12|0",
                          nr + "|Pistole|3|0|1|25 m|SPK|26|0| 9 10  7 ||10|0|0|20|3|0"}));
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT StichName, DoppelNr, SchussNr, SchussWert "
                                                  "FROM EinzelSchuesse ORDER BY StichName, SchussNr")),
             (QStringList{"Kunst|1|1|10", "Kunst|1|2|9", "Kunst|1|3|10", "Kunst|1|4|8", "Kunst|1|5|9",
                          "Pistole|1|1|9", "Pistole|1|2|10", "Pistole|1|3|7"}));
    // 46 + 88 x 0.5 + 26; 15 + 10 + 16 without cartridges; 7 + 12 cartridges.
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT GesamtResultat, TotalDoppel, TotalMunition FROM SFSchuetzen "
                                                  "WHERE Nr = %1")
                                       .arg(sqlText(nr))),
             QStringList{"116|41|19"});
    // The mask formats the totals as 116.0, 41.00 and 19.
    QCOMPARE(feld(f, "GesamtResultat")->text(), QStringLiteral("116.0"));
    QCOMPARE(feld(f, "TotalDoppel")->text(), QStringLiteral("41.00"));
    QCOMPARE(feld(f, "TotalMunition")->text(), QStringLiteral("19"));
    // Kunst's KK gives the shooter a card.
    QVERIFY(f->summen().karte);
}

// Builds main. moc runs every private slot declared in the class, including the three defined
// further down.
QTEST_MAIN(TstStichSpeichern)

// The recompute leaves out what only the display needs: the doubles are still
// renumbered best first, and afterwards the mask shows the last shooter with
// his windows and remembers his stored version for the next F5.
void TstStichSpeichern::alleNeuSpeichern()
{
    fuegeZweiSchuetzenEin();
    fuegeResultatEin(QStringLiteral("12"), QStringLiteral("Sektion"), 2, 1, QStringLiteral("90"));
    auto* f = starte();

    f->AlleNeuSpeichern();
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join(QLatin1Char('\n'))));
    // Shooter 11's doubles are renumbered best first (88 to 1, 70 to 2). Shooter 12's total
    // becomes his 90.
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT SchuetzeNr, StichName, DoppelNr, Resultat FROM Resultate "
                                                  "ORDER BY SchuetzeNr, StichName, DoppelNr")),
             (QStringList{"11|Kunst|1|88", "11|Kunst|2|70", "12|Sektion|1|90"}));
    QCOMPARE(m_db.wert(QStringLiteral("SELECT GesamtResultat FROM SFSchuetzen WHERE Nr = '12'")).toDouble(), 90.0);
    // The desk as it was: an empty mask stays empty, no result window left standing.
    QCOMPARE(feld(f, "SchuetzeName")->text(), QString());
    QVERIFY(!stich(f, 1)->isVisible() && !stich(f, 2)->isVisible());

    // A shooter shown before is shown again.
    feld(f, "SchuetzeNr")->setText(QStringLiteral("12"));
    f->SucheSchuetzeMitNr();
    // This time a shooter is loaded, so the recompute ends showing him with only the window of
    // competition 2 open.
    f->AlleNeuSpeichern();
    QCOMPARE(feld(f, "SchuetzeName")->text(), QStringLiteral("Brand"));
    QVERIFY(!stich(f, 1)->isVisible());
    QVERIFY(stich(f, 2)->isVisible());
    QCOMPARE(stichFeld(f, 2, "Resultat")->text(), QStringLiteral("90"));

    // A change written behind the mask after the recompute must be caught by the next F5 as a
    // change since loading, and the mask then shows the stored value.
    m_db.db().execute(QStringLiteral("UPDATE SFSchuetzen SET Tel = '079 123 45 67' WHERE Nr = '12'"));
    speichereSchuetze(f);
    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    QVERIFY2(m_dialoge->fehlerTexte.constFirst().contains(QStringLiteral("seit dem Laden")),
             qPrintable(m_dialoge->fehlerTexte.constFirst()));
    QCOMPARE(feld(f, "Tel")->text(), QStringLiteral("079 123 45 67"));
}

// Another desk saves a shooter while every shooter is recomputed: the
// recompute waits for it, takes the shooter again as that desk left him, and
// goes on to the end instead of stopping at him.
void TstStichSpeichern::alleNeuSpeichernNebenAnderemArbeitsplatz()
{
    fuegeStichEin(m_db.db(), StichZeile{QStringLiteral("Kunst"), 1});
    for (const char* nr : {"11", "12", "13"})
        fuegeSchuetzeEin(m_db.db(), {QLatin1String(nr), QStringLiteral("Name %1").arg(QLatin1String(nr)),
                                     QStringLiteral("Urs")});
    for (const char* nr : {"11", "12", "13"})
        fuegeResultatEin(QLatin1String(nr), QStringLiteral("Kunst"), 1, 1, QStringLiteral("80"));
    auto* f = starte();

    std::atomic<bool> gesperrt = false;
    std::thread andererArbeitsplatz([&] {
        // A second connection in its own thread plays the other desk.
        Database andere(m_db.db().databaseName());
        andere.open();
        // The open transaction holds shooter 12's row for 800 ms before committing.
        TransactionScope speichern(andere);
        andere.execute(QStringLiteral("UPDATE SFSchuetzen SET Strasse = 'Neue Gasse 1' WHERE Nr = '12'"));
        gesperrt = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        speichern.commit();
    });
    // The recompute starts only once the other desk's update has run, so the two surely overlap.
    while (!gesperrt)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    f->AlleNeuSpeichern();
    andererArbeitsplatz.join();

    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join(QLatin1Char('\n'))));
    // No message. Every total is recomputed to 80, and shooter 12 keeps the street the other desk
    // committed.
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT Nr, Strasse, GesamtResultat FROM SFSchuetzen ORDER BY Nr")),
             (QStringList{"11||80", "12|Neue Gasse 1|80", "13||80"}));
}

// A double the rules refuse in a recompute (a stored result above the
// highest possible) leaves its shooter whole as he was, his competitions
// before it too; the next shooter is recomputed and the message names the
// competition.
void TstStichSpeichern::alleNeuSpeichernVerweigert()
{
    fuegeZweiSchuetzenEin();
    // 999 lies above what Sektion can reach, so the recompute refuses shooter 11.
    fuegeResultatEin(QStringLiteral("11"), QStringLiteral("Sektion"), 2, 1, QStringLiteral("999"));
    fuegeResultatEin(QStringLiteral("12"), QStringLiteral("Sektion"), 2, 1, QStringLiteral("90"));
    const QString schuetzen = QStringLiteral("SELECT Nr, Alterskat, GesamtResultat, TotalDoppel FROM SFSchuetzen "
                                             "ORDER BY Nr");
    const QStringList vorher = zeilenText(m_db.db(), schuetzen);
    auto* f = starte();

    f->AlleNeuSpeichern();
    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    QVERIFY2(m_dialoge->fehlerTexte.first().startsWith(QStringLiteral("Sektion: "))
                 && m_dialoge->fehlerTexte.first().contains(QStringLiteral("999")),
             qPrintable(m_dialoge->fehlerTexte.first()));
    // Shooter 11 keeps his doubles unrenumbered and his NULL awards. Shooter 12's empty award
    // shows that he was recomputed.
    QCOMPARE(zeilenText(m_db.db(), QStringLiteral("SELECT SchuetzeNr, StichName, DoppelNr, Resultat, AuszeichnungArt "
                                                  "FROM Resultate ORDER BY SchuetzeNr, StichName, DoppelNr")),
             (QStringList{"11|Kunst|1|70|NULL", "11|Kunst|2|88|NULL", "11|Sektion|1|999|NULL", "12|Sektion|1|90|"}));
    const QStringList nachher = zeilenText(m_db.db(), schuetzen);
    // Shooter 11's row equals the one before. Shooter 12's row now has category S, total 90 and
    // price 0.
    QCOMPARE(nachher.first(), vorher.first());
    QCOMPARE(nachher.last(), QStringLiteral("12|S|90|0"));
}

#include "tst_stichspeichern.moc"
