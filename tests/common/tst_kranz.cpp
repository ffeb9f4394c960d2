// Award determination: stages, award choices, the mandatory-programme and
// field-shooting boxes, the limit shown, and the lookups of limits and
// payouts on a real event database.
#include "TestDatenbank.h"

#include "db/SqlLiteral.h"
#include "regeln/Kranz.h"
#include "regeln/KranzAbfragen.h"

#include <QtTest>

// Lets the award enum serve as a QTest column type.
Q_DECLARE_METATYPE(Auszeichnung)

namespace {

// Standard input for the stage rows: limits 90/85/80 with no fourth, stage values 20/15/10/0, the
// given availability of card and wreath, the award chosen and the result. All other fields keep
// their KranzEingabe defaults.
KranzEingabe normal(double resultat, Auszeichnung wahl, bool karte, bool kranz)
{
    KranzEingabe e;
    e.limiten = KranzLimiten{90, 85, 80, 0};
    e.stufenWerte = {20, 15, 10, 0};
    e.karteVorhanden = karte;
    e.kranzVorhanden = kranz;
    e.wahl = wahl;
    e.resultat = resultat;
    return e;
}

} // namespace

// Checks of the award rules and of the limit and payout lookups. The database slots empty their
// table before inserting, so they do not depend on each other.
class TstKranz : public QObject
{
    Q_OBJECT

private slots:
    void stufen_data();
    void stufen();
    void ohneLimitenZeile();
    void limiteAngezeigt_data();
    void limiteAngezeigt();
    void obligatorischFeldschiessen_data();
    void obligatorischFeldschiessen();
    void codes_data();
    void codes();
    void runden_data();
    void runden();
    void limitenAbfrage();
    void auszahlung_data();
    void auszahlung();

private:
    // One test database shared by every slot of the class.
    TestDatenbank m_db;
};

// Stages go by the unrounded result: 89.5 falls to stage 2 under the limit of 90. With nothing
// chosen, the card is given when available; with only the wreath available, stage 1 gives the
// wreath and stage 2 the card. A chosen wreath is kept at stage 2 but becomes nothing without a
// stage, and -1 means no result at all.
void TstKranz::stufen_data()
{
    QTest::addColumn<double>("resultat");
    QTest::addColumn<Auszeichnung>("wahl");
    QTest::addColumn<bool>("karte");
    QTest::addColumn<bool>("kranz");
    QTest::addColumn<int>("stufe");
    QTest::addColumn<double>("wert");
    QTest::addColumn<Auszeichnung>("ergebnis");
    const auto nichts = Auszeichnung::Nichts;
    const auto kk = Auszeichnung::Karte;
    const auto ka = Auszeichnung::Kranz;
    QTest::newRow("92 Karte zuerst") << 92.0 << nichts << true << true << 1 << 20.0 << kk;
    QTest::newRow("90 auf der Limite 1") << 90.0 << nichts << true << true << 1 << 20.0 << kk;
    QTest::newRow("89.5 ungerundet unter Limite 1") << 89.5 << nichts << true << true << 2 << 15.0 << kk;
    QTest::newRow("86") << 86.0 << nichts << true << true << 2 << 15.0 << kk;
    QTest::newRow("85 auf der Limite 2") << 85.0 << nichts << true << true << 2 << 15.0 << kk;
    QTest::newRow("84") << 84.0 << nichts << true << true << 3 << 10.0 << kk;
    QTest::newRow("80") << 80.0 << nichts << true << true << 3 << 10.0 << kk;
    QTest::newRow("79 nichts") << 79.0 << nichts << true << true << 0 << 0.0 << nichts;
    QTest::newRow("nur Kranz, 92") << 92.0 << nichts << false << true << 1 << 20.0 << ka;
    QTest::newRow("nur Kranz, 86 gibt Karte") << 86.0 << nichts << false << true << 2 << 15.0 << kk;
    QTest::newRow("nichts vorhanden, 92") << 92.0 << nichts << false << false << 1 << 20.0 << nichts;
    QTest::newRow("Kranz gewählt, Stufe 2") << 86.0 << ka << true << true << 2 << 15.0 << ka;
    QTest::newRow("Kranz gewählt, keine Stufe") << 70.0 << ka << true << true << 0 << 0.0 << nichts;
    QTest::newRow("kein Resultat") << -1.0 << kk << true << true << 0 << 0.0 << nichts;
}

void TstKranz::stufen()
{
    QFETCH(double, resultat);
    QFETCH(Auszeichnung, wahl);
    QFETCH(bool, karte);
    QFETCH(bool, kranz);
    QFETCH(int, stufe);
    QFETCH(double, wert);
    QFETCH(Auszeichnung, ergebnis);
    const KranzErgebnis k = BestimmeKranz(normal(resultat, wahl, karte, kranz));
    QCOMPARE(k.stufe, stufe);
    QCOMPARE(k.stufenWert, wert);
    QCOMPARE(k.wahl, ergebnis);
    // The limit shown is 80 in every row, the smallest of the three limits set.
    QCOMPARE(k.limite, 80.0);
    // opFsModus keeps its default here, and the result's card and wreath boxes stay unset in every
    // row.
    QVERIFY(!k.karte && !k.kranz);
}

// Without a limits row (the optional reset), the stage is 0 and the limit shown is 0, yet the
// chosen wreath survives. The stage value reads 10, the third entry of the standard values.
void TstKranz::ohneLimitenZeile()
{
    KranzEingabe e = normal(95, Auszeichnung::Kranz, true, true);
    e.limiten.reset();
    const KranzErgebnis k = BestimmeKranz(e);
    QCOMPARE(k.stufenWert, 10.0);
    QCOMPARE(k.limite, 0.0);
    QCOMPARE(k.wahl, Auszeichnung::Kranz);
    QCOMPARE(k.stufe, 0);
}

// The limit shown is the smallest limit above 0, and a limit of 0 means that stage is absent. So
// {0, 85, 0, 0} with 90 gives stage 2, and {90, 0, 80, 0} with 85 gives stage 3.
void TstKranz::limiteAngezeigt_data()
{
    QTest::addColumn<KranzLimiten>("limiten");
    QTest::addColumn<double>("limite");
    QTest::addColumn<double>("resultat");
    QTest::addColumn<int>("stufe");
    QTest::newRow("kleinste über 0") << KranzLimiten{90, 85, 80, 0} << 80.0 << 85.0 << 2;
    QTest::newRow("erste 0") << KranzLimiten{0, 85, 0, 0} << 0.0 << 90.0 << 2;
    QTest::newRow("nur erste") << KranzLimiten{57, 0, 0, 0} << 57.0 << 57.0 << 1;
    QTest::newRow("nur erste, knapp darunter") << KranzLimiten{57, 0, 0, 0} << 57.0 << 56.9 << 0;
    QTest::newRow("zweite ist die kleinste") << KranzLimiten{90, 85, 0, 0} << 85.0 << 90.0 << 1;
    QTest::newRow("vierte ist die kleinste") << KranzLimiten{90, 85, 80, 75} << 75.0 << 75.0 << 4;
    QTest::newRow("vierte knapp verfehlt") << KranzLimiten{90, 85, 80, 75} << 75.0 << 74.0 << 0;
    QTest::newRow("Lücke bei der dritten") << KranzLimiten{90, 0, 80, 0} << 80.0 << 85.0 << 3;
    // A derived limit below 1 means that the stage does not exist.
    QTest::newRow("abgeleitete erste unter 1") << KranzLimiten{-1, 0, 0, 0} << 0.0 << 0.0 << 0;
    QTest::newRow("abgeleitete erste 1") << KranzLimiten{1, 0, 0, 0} << 1.0 << 1.0 << 1;
    // The shown limit ignores the derived -1 and stays 88; a result of 0 reaches no stage.
    QTest::newRow("abgeleitete zweite unter 1") << KranzLimiten{88, -1, 0, 0} << 88.0 << 0.0 << 0;
}

void TstKranz::limiteAngezeigt()
{
    QFETCH(KranzLimiten, limiten);
    QFETCH(double, limite);
    QFETCH(double, resultat);
    QFETCH(int, stufe);
    QCOMPARE(AngezeigteLimite(limiten), limite);
    KranzEingabe e;
    e.limiten = limiten;
    // All four stage values are non-zero, so a fourth stage can be reached.
    e.stufenWerte = {20, 15, 10, 5};
    e.resultat = resultat;
    QCOMPARE(BestimmeKranz(e).stufe, stufe);
}

// In the mandatory-programme and field-shooting mode, competition 2 at 300 m with a limit of 57
// gives card and wreath from 54 to 56 only with the figure hits, and the figure box stays set.
// From 57 up no figures are needed, and the box is cleared. 53.9 gets nothing. Competition 1 gives
// only the card from its limit, and competition 3 fills no boxes and keeps the ordinary card
// award.
void TstKranz::obligatorischFeldschiessen_data()
{
    QTest::addColumn<int>("stichNr");
    QTest::addColumn<QString>("distanz");
    QTest::addColumn<KranzLimiten>("limiten");
    QTest::addColumn<double>("resultat");
    QTest::addColumn<bool>("figTreffer");
    QTest::addColumn<bool>("karte");
    QTest::addColumn<bool>("kranz");
    QTest::addColumn<bool>("figDanach");
    QTest::addColumn<Auszeichnung>("wahl");
    const auto ka = Auszeichnung::Kranz;
    const auto nichts = Auszeichnung::Nichts;
    const KranzLimiten fs{57, 0, 0, 0};
    QTest::newRow("FS 55 mit 18 Figuren") << 2 << "300 m" << fs << 55.0 << true << true << true << true << ka;
    QTest::newRow("FS 55 ohne 18 Figuren") << 2 << "300 m" << fs << 55.0 << false << false << false << false
                                           << nichts;
    QTest::newRow("FS 54 mit 18 Figuren") << 2 << "300 m" << fs << 54.0 << true << true << true << true << ka;
    QTest::newRow("FS 53.9 mit 18 Figuren") << 2 << "300 m" << fs << 53.9 << true << false << false << false
                                            << nichts;
    QTest::newRow("FS 53 mit 18 Figuren") << 2 << "300 m" << fs << 53.0 << true << false << false << false
                                          << nichts;
    QTest::newRow("FS Limite erreicht") << 2 << "300 m" << fs << 58.0 << true << true << true << false << ka;
    QTest::newRow("FS auf der Limite") << 2 << "300 m" << fs << 57.0 << false << true << true << false << ka;
    QTest::newRow("FS knapp unter der Limite") << 2 << "300 m" << fs << 56.0 << false << false << false << false
                                               << nichts;
    // With stage limits 60/50, the figures lift 54 to card and wreath, while 53 keeps only the
    // card and loses the figure box.
    QTest::newRow("FS Stufe 2 mit Figuren, 54") << 2 << "300 m" << KranzLimiten{60, 50, 0, 0} << 54.0 << true
                                                << true << true << true << ka;
    QTest::newRow("FS Stufe 2 mit Figuren, 53") << 2 << "300 m" << KranzLimiten{60, 50, 0, 0} << 53.0 << true
                                                << true << false << false << nichts;
    QTest::newRow("FS Stufe 2 mit Figuren") << 2 << "300 m" << KranzLimiten{60, 50, 0, 0} << 55.0 << true << true
                                            << true << true << ka;
    QTest::newRow("FS Stufe 2 ohne Figuren") << 2 << "300 m" << KranzLimiten{60, 50, 0, 0} << 55.0 << false << true
                                             << false << false << nichts;
    // At 50 m the same result and figures give the card but no wreath, and the figure box stays
    // set.
    QTest::newRow("FS 50 m Stufe 2") << 2 << "50 m" << KranzLimiten{60, 50, 0, 0} << 55.0 << true << true << false
                                     << true << nichts;
    QTest::newRow("OP Limite") << 1 << "300 m" << KranzLimiten{45, 0, 0, 0} << 50.0 << true << true << false << true
                               << nichts;
    QTest::newRow("OP auf der Limite") << 1 << "300 m" << KranzLimiten{45, 0, 0, 0} << 45.0 << false << true
                                       << false << false << nichts;
    QTest::newRow("OP knapp darunter") << 1 << "300 m" << KranzLimiten{45, 0, 0, 0} << 44.0 << false << false
                                       << false << false << nichts;
    QTest::newRow("OP darunter") << 1 << "300 m" << KranzLimiten{45, 0, 0, 0} << 40.0 << true << false << false
                                 << false << nichts;
    QTest::newRow("anderer Stich Stufe 2") << 3 << "300 m" << KranzLimiten{60, 50, 0, 0} << 55.0 << true << false
                                           << false << false << Auszeichnung::Karte;
}

void TstKranz::obligatorischFeldschiessen()
{
    QFETCH(int, stichNr);
    QFETCH(QString, distanz);
    QFETCH(KranzLimiten, limiten);
    QFETCH(double, resultat);
    QFETCH(bool, figTreffer);
    QFETCH(bool, karte);
    QFETCH(bool, kranz);
    QFETCH(bool, figDanach);
    QFETCH(Auszeichnung, wahl);
    KranzEingabe e;
    e.limiten = limiten;
    // Stage values 10 and 5 for the first two stages only.
    e.stufenWerte = {10, 5, 0, 0};
    e.resultat = resultat;
    e.opFsModus = true;
    e.stichNr = stichNr;
    e.distanz = distanz;
    e.figTreffer = figTreffer;
    const KranzErgebnis k = BestimmeKranz(e);
    QCOMPARE(k.karte, karte);
    QCOMPARE(k.kranz, kranz);
    QCOMPARE(k.figTreffer, figDanach);
    QCOMPARE(k.wahl, wahl);
}

// Card and wreath have fixed codes, a gift takes the gift name passed in as its code, and nothing
// maps to "".
void TstKranz::codes_data()
{
    QTest::addColumn<Auszeichnung>("wahl");
    QTest::addColumn<QString>("code");
    QTest::newRow("Karte") << Auszeichnung::Karte << "KK";
    QTest::newRow("Kranz") << Auszeichnung::Kranz << "KA";
    QTest::newRow("Gabe") << Auszeichnung::Gabe << "Zinnbecher";
    QTest::newRow("nichts") << Auszeichnung::Nichts << "";
}

void TstKranz::codes()
{
    QFETCH(Auszeichnung, wahl);
    QFETCH(QString, code);
    QCOMPARE(AuszeichnungsCode(wahl, QStringLiteral("Zinnbecher")), code);
    // The reverse lookup must return each award from its code, the gift name included.
    QCOMPARE(AuszeichnungAusCode(code), wahl);
}

// Halves round to the even neighbour (89.5 -> 90, 90.5 -> 90, 91.5 -> 92), and the -1 of a missing
// result stays -1.
void TstKranz::runden_data()
{
    QTest::addColumn<double>("resultat");
    QTest::addColumn<int>("gerundet");
    QTest::newRow("89.5") << 89.5 << 90;
    QTest::newRow("90.5") << 90.5 << 90;
    QTest::newRow("91.5") << 91.5 << 92;
    QTest::newRow("91.4") << 91.4 << 91;
    QTest::newRow("-1") << -1.0 << -1;
}

void TstKranz::runden()
{
    QFETCH(double, resultat);
    QFETCH(int, gerundet);
    QCOMPARE(GerundetesResultat(resultat), gerundet);
}

// One limits row for category E is the only row in the table, so category V and a name with a
// quote find nothing.
void TstKranz::limitenAbfrage()
{
    Database& db = m_db.db();
    db.execute(QStringLiteral("DELETE FROM KranzLimiten"));
    db.execute(QStringLiteral("INSERT INTO KranzLimiten (StichName, Distanz, WaffenName, AltersKat, Limite1, "
                              "Limite2, Limite3, Limite4) VALUES ('Kunst', '300 m', 'Stgw-90', 'E', 90, 85, 80, 0)"));
    const auto limiten = SucheKranzLimiten(LeseKranzLimitenDerKategorie(db, QStringLiteral("E")),
                                           QStringLiteral("Kunst"), QStringLiteral("300 m"), QStringLiteral("Stgw-90"));
    QVERIFY(limiten.has_value());
    QCOMPARE(*limiten, (KranzLimiten{90, 85, 80, 0}));
    QVERIFY(!SucheKranzLimiten(LeseKranzLimitenDerKategorie(db, QStringLiteral("V")), QStringLiteral("Kunst"),
                               QStringLiteral("300 m"), QStringLiteral("Stgw-90"))
                 .has_value());
    QVERIFY(!SucheKranzLimiten(LeseKranzLimitenDerKategorie(db, QStringLiteral("E")), QStringLiteral("Kunst'"),
                               QStringLiteral("300 m"), QStringLiteral("Stgw-90"))
                 .has_value());
    // A save reads the limits of the shooter's category at once; the keys
    // match as the database's comparison does, trailing blanks aside.
    const KranzLimitenDerKategorie kategorie = LeseKranzLimitenDerKategorie(db, QStringLiteral("E"));
    QCOMPARE(kategorie.size(), 1);
    QCOMPARE(SucheKranzLimiten(kategorie, QStringLiteral("Kunst "), QStringLiteral("300 m"), QStringLiteral("Stgw-90")),
             (KranzLimiten{90, 85, 80, 0}));
    QVERIFY(!SucheKranzLimiten(kategorie, QStringLiteral("Kunst'"), QStringLiteral("300 m"), QStringLiteral("Stgw-90"))
                 .has_value());
    QVERIFY(LeseKranzLimitenDerKategorie(db, QStringLiteral("V")).isEmpty());
}

// Payout rows: 90 to 100 pays 12, the reversed range 85 to 75 pays 5 with both ends included, and
// 60 with no upper end pays 7. The result is rounded half to even first, so 89.5 counts as 90,
// 89.4 as 89 and 100.5 as 100.
void TstKranz::auszahlung_data()
{
    QTest::addColumn<double>("resultat");
    QTest::addColumn<double>("betrag");
    QTest::newRow("89.5 zählt als 90") << 89.5 << 12.0;
    QTest::newRow("90.5 zählt als 90") << 90.5 << 12.0;
    QTest::newRow("91.5 zählt als 92") << 91.5 << 12.0;
    QTest::newRow("89.4 nicht") << 89.4 << 0.0;
    QTest::newRow("100 auf dem Rand") << 100.0 << 12.0;
    QTest::newRow("100.5 zählt als 100") << 100.5 << 12.0;
    QTest::newRow("101") << 101.0 << 0.0;
    QTest::newRow("umgekehrter Bereich") << 80.0 << 5.0;
    QTest::newRow("umgekehrt, oberer Rand 85") << 85.0 << 5.0;
    QTest::newRow("umgekehrt, 86 darüber") << 86.0 << 0.0;
    QTest::newRow("umgekehrt, unterer Rand 75") << 75.0 << 5.0;
    QTest::newRow("umgekehrt, 74 darunter") << 74.0 << 0.0;
    QTest::newRow("Zeile ohne Ende zahlt nichts") << 60.0 << 0.0;
}

void TstKranz::auszahlung()
{
    QFETCH(double, resultat);
    QFETCH(double, betrag);
    Database& db = m_db.db();
    // Each row rebuilds the three definitions from an empty table.
    db.execute(QStringLiteral("DELETE FROM AuszahlungsDefinitionen"));
    db.execute(QStringLiteral("INSERT INTO AuszahlungsDefinitionen (StichName, Distanz, WaffenName, PunkteVon, "
                              "PunkteBis, Auszahlung) VALUES ('Kunst', '300 m', 'Stgw-90', 90, 100, 12)"));
    db.execute(QStringLiteral("INSERT INTO AuszahlungsDefinitionen (StichName, Distanz, WaffenName, PunkteVon, "
                              "PunkteBis, Auszahlung) VALUES ('Kunst', '300 m', 'Stgw-90', 85, 75, 5)"));
    db.execute(QStringLiteral("INSERT INTO AuszahlungsDefinitionen (StichName, Distanz, WaffenName, PunkteVon, "
                              "PunkteBis, Auszahlung) VALUES ('Kunst', '300 m', 'Stgw-90', 60, NULL, 7)"));
    // The names as the database compares them: trailing blanks do not count.
    QCOMPARE(SucheAuszahlung(LeseAuszahlungen(db), QStringLiteral("Kunst  "), QStringLiteral("300 m"),
                             QStringLiteral("Stgw-90"), GerundetesResultat(resultat)),
             betrag);
}

QTEST_MAIN(TstKranz)
#include "tst_kranz.moc"
