// The rules of one double without window or database: what a typed double is
// refused for, and what result, sorted shots, weapon, award and payout it gets.
#include "kern/DoppelRechnung.h"

#include "settings/AllgEinstellungen.h"
#include "text/FormatEinstellungen.h"
#include "text/SprachTabelle.h"

#include <QtTest>

namespace {

// A competition of 5 shots at most 10, with card, wreath, payouts and a deep shot.
StichDefinition kunst()
{
    StichDefinition d;
    d.name = QStringLiteral("Kunst");
    d.stichNr = 1;
    d.distanz = QStringLiteral("300 m");
    d.maxAnzahlDoppel = 1;
    d.anzahlSchuesse = 5;
    d.maxSchussWert = 10.0;
    d.schuesseEingeben = true;
    d.schuesseObligatorisch = true;
    d.tiefschussObligatorisch = true;
    d.auszahlungNachRes = true;
    d.karteVorhanden = true;
    d.kranzVorhanden = true;
    d.stufenWerte = {12.0, 8.0, 0.0, 0.0};
    return d;
}

DoppelEingabe getippt(const QString& resultat, const QStringList& schuesse, const QString& waffe = "Stgw-90")
{
    DoppelEingabe e;
    e.resultat = resultat;
    e.tiefschuss = QStringLiteral("95");
    e.schuesse = schuesse;
    e.waffe = waffe;
    return e;
}

struct Rechner
{
    StichDefinition definition = kunst();
    AllgEinstellungen optionen;
    FormatEinstellungen format;
    SprachTabelle sprache{QStringLiteral("/nirgends")};
    KranzLimitenDerKategorie limiten;
    Auszahlungen auszahlungen;

    Rechner()
    {
        // Stage 1 from 45, stage 2 from 40, and a payout from 46 to 50, for the weapon only.
        const QString schluessel = KranzSchluessel(QStringLiteral("Kunst"), QStringLiteral("300 m"),
                                                   QStringLiteral("Stgw-90"));
        limiten.insert(schluessel, KranzLimiten{45, 40, 0, 0});
        auszahlungen.insert(schluessel, {{46, 50, 7.5}});
    }

    DoppelBerechnung rechne(const DoppelEingabe& e, DoppelUmstaende u = {})
    {
        return BerechneDoppel({definition, optionen, format, sprache, limiten, auszahlungen}, e, u);
    }

    DoppelPlan plan(const DoppelEingabe& e, DoppelUmstaende u = {})
    {
        const DoppelBerechnung b = rechne(e, u);
        if (const auto* a = std::get_if<DoppelAblehnung>(&b))
            qFatal("abgelehnt: %s", qPrintable(a->text));
        return std::get<DoppelPlan>(b);
    }
};

} // namespace

class TstDoppelRechnung : public QObject
{
    Q_OBJECT

private slots:
    void abgelehnt_data();
    void abgelehnt();
    void schuesseErgebenResultat();
    void getippteSchuesseOhnePflicht();
    void kranzUndAuszahlung();
    void vorgabeWaffe();
    void regelnSetzenResultat();
};

void TstDoppelRechnung::abgelehnt_data()
{
    QTest::addColumn<QString>("resultat");
    QTest::addColumn<QStringList>("schuesse");
    QTest::addColumn<QString>("tiefschuss");
    QTest::addColumn<QString>("waffe");
    QTest::addColumn<int>("feld");
    QTest::addColumn<QString>("text");
    const QStringList voll{"10", "9", "8", "10", "9"};
    QTest::newRow("Schüsse fehlen") << "46" << QStringList{"10", "", "8", "10", "9"} << "95" << "Stgw-90"
                                    << int(DoppelFeld::Einzelschuesse)
                                    << "Bitte alle Einzelschüsse eingeben (Einzelschüsse sind obligatorisch)";
    QTest::newRow("Schuss über dem Höchstwert")
        << "" << QStringList{"10", " 11 ", "8", "10", "9"} << "95" << "Stgw-90" << int(DoppelFeld::Einzelschuesse)
        << "Einzelschuss 2 mit 11 liegt nicht zwischen 0 und 10. Es wurde nichts gespeichert.";
    QTest::newRow("Tiefschuss fehlt") << "" << voll << "" << "Stgw-90" << int(DoppelFeld::Tiefschuss)
                                      << "Bitte den Tiefschuss eingeben";
    QTest::newRow("keine Waffe") << "" << voll << "95" << "" << int(DoppelFeld::Waffe) << "Bitte eine Waffe auswählen";
}

void TstDoppelRechnung::abgelehnt()
{
    QFETCH(QString, resultat);
    QFETCH(QStringList, schuesse);
    QFETCH(QString, tiefschuss);
    QFETCH(QString, waffe);
    QFETCH(int, feld);
    QFETCH(QString, text);
    Rechner r;
    DoppelEingabe e = getippt(resultat, schuesse, waffe);
    e.tiefschuss = tiefschuss;
    const DoppelBerechnung b = r.rechne(e);
    QVERIFY(std::holds_alternative<DoppelAblehnung>(b));
    QCOMPARE(int(std::get<DoppelAblehnung>(b).feld), feld);
    QCOMPARE(std::get<DoppelAblehnung>(b).text, text);
}

void TstDoppelRechnung::schuesseErgebenResultat()
{
    Rechner r;
    const DoppelPlan p = r.plan(getippt(QString(), {"10", "9", "8", "10", "9"}));
    QCOMPARE(p.resultat, QStringLiteral("46"));
    QCOMPARE(p.resultatWert, 46.0);
    QCOMPARE(p.sortiert, QStringLiteral("10 10  9  9  8 "));

    // Tenths scoring: the result keeps its decimal, and a typed result
    // beyond every shot at the highest value is refused with the maximum named.
    r.definition.maxSchussWert = 10.9;
    r.definition.schuesseObligatorisch = false;
    const DoppelPlan zehntel = r.plan(getippt(QString(), {"10.4", "9.9", "", "", ""}));
    QCOMPARE(zehntel.resultat, QStringLiteral("20.3"));
    const DoppelBerechnung zuHoch = r.rechne(getippt(QStringLiteral("54.6"), {"", "", "", "", ""}));
    QCOMPARE(std::get<DoppelAblehnung>(zuHoch).text,
             QStringLiteral("Resultat 54.6 ist höher als das Höchstresultat 54.5 (5 Schüsse zu höchstens 10.9). Es "
                            "wurde nichts gespeichert."));
    const DoppelBerechnung negativ = r.rechne(getippt(QStringLiteral("-1"), {"", "", "", "", ""}));
    QCOMPARE(int(std::get<DoppelAblehnung>(negativ).feld), int(DoppelFeld::Resultat));
}

void TstDoppelRechnung::getippteSchuesseOhnePflicht()
{
    Rechner r;
    r.definition.schuesseObligatorisch = false;
    // A typed result stays; the shots are listed in the order typed, an empty cell as 0.
    const DoppelPlan p = r.plan(getippt(QStringLiteral("44"), {"9", "", "10", "", ""}));
    QCOMPARE(p.resultat, QStringLiteral("44"));
    QCOMPARE(p.sortiert, QStringLiteral(" 9  0 10  0  0 "));
    // The option of sorted single shots sorts them best first.
    r.optionen.einzelschuesse = true;
    QCOMPARE(r.plan(getippt(QStringLiteral("44"), {"9", "", "10", "", ""})).sortiert, QStringLiteral("10  9 "));
    // An accumulating competition keeps the sorted shots its rule set.
    r.optionen.einzelschuesse = false;
    r.definition.stichNr = 2;
    r.optionen.stich2KumuliertStich1 = true;
    DoppelEingabe kumuliert = getippt(QStringLiteral("44"), {"9", "", "10", "", ""});
    kumuliert.sortiert = QStringLiteral(" 46  44 ");
    QCOMPARE(r.plan(kumuliert).sortiert, QStringLiteral(" 46  44 "));
}

void TstDoppelRechnung::kranzUndAuszahlung()
{
    Rechner r;
    const DoppelPlan erste = r.plan(getippt(QString(), {"10", "9", "8", "10", "9"}));
    QCOMPARE(erste.kranz.stufe, 1);
    QCOMPARE(erste.kranz.stufenWert, 12.0);
    QCOMPARE(erste.kranz.limite, 40.0);
    QCOMPARE(erste.code, QStringLiteral("KK"));
    QCOMPARE(erste.auszahlung, std::optional<double>(7.5));

    // The operator's choice of the wreath stays; stage 2 pays its own value.
    DoppelEingabe kranz = getippt(QString(), {"10", "9", "8", "6", "9"});
    kranz.wahl = Auszeichnung::Kranz;
    const DoppelPlan zweite = r.plan(kranz);
    QCOMPARE(zweite.kranz.stufe, 2);
    QCOMPARE(zweite.kranz.stufenWert, 8.0);
    QCOMPARE(zweite.code, QStringLiteral("KA"));
    QCOMPARE(zweite.auszahlung, std::optional<double>(0.0));

    // Below every limit: nothing, whatever was chosen.
    const DoppelPlan keine = r.plan(getippt(QString(), {"5", "5", "5", "5", "5"}));
    QCOMPARE(keine.kranz.stufe, 0);
    QCOMPARE(keine.code, QString());

    // An accumulation short of its doubles pays nothing; a competition without payouts shows none.
    QCOMPARE(r.plan(getippt(QString(), {"10", "9", "8", "10", "9"}), {true, false}).auszahlung,
             std::optional<double>(0.0));
    r.definition.auszahlungNachRes = false;
    QVERIFY(!r.plan(getippt(QString(), {"10", "9", "8", "10", "9"})).auszahlung);

    // The mandatory programme awards by its boxes, not by a choice, and wants the zeros counted.
    r.optionen.opFsModus = true;
    DoppelEingabe op = getippt(QString(), {"10", "9", "8", "10", "9"});
    const DoppelBerechnung ohneNuller = r.rechne(op);
    QCOMPARE(int(std::get<DoppelAblehnung>(ohneNuller).feld), int(DoppelFeld::Nuller));
    op.nuller = QStringLiteral("0");
    const DoppelPlan obligatorisch = r.plan(op);
    QVERIFY(obligatorisch.kranz.karte);
    QCOMPARE(obligatorisch.code, QString());
}

void TstDoppelRechnung::vorgabeWaffe()
{
    Rechner r;
    r.definition.distanz = QStringLiteral("50 m KK");
    const DoppelPlan p = r.plan(getippt(QStringLiteral("44"), {"9", "9", "9", "9", "8"}, QString()));
    QCOMPARE(p.waffe, QStringLiteral("Gewehr"));
    // Without a result no weapon is needed.
    r.definition.distanz = QStringLiteral("300 m");
    r.definition.schuesseEingeben = false;
    QCOMPARE(r.plan(getippt(QString(), {}, QString())).waffe, QString());
}

void TstDoppelRechnung::regelnSetzenResultat()
{
    // A total set by the rules is the program's own: not bounded by the shots.
    Rechner r;
    r.definition.schuesseEingeben = false;
    const DoppelPlan p = r.plan(getippt(QStringLiteral("211"), {}), {false, true});
    QCOMPARE(p.resultat, QStringLiteral("211"));
    QCOMPARE(p.kranz.stufe, 1);
    const DoppelBerechnung getipptZuHoch = r.rechne(getippt(QStringLiteral("211"), {}));
    QVERIFY(std::holds_alternative<DoppelAblehnung>(getipptZuHoch));
    // The accumulated total keeps its tie value in the limit field.
    r.definition.name = QStringLiteral("Saustich Total");
    r.optionen.stich3KumuliertStich2 = true;
    QVERIFY(!r.plan(getippt(QStringLiteral("211"), {}), {false, true}).limiteZeigen);
}

QTEST_APPLESS_MAIN(TstDoppelRechnung)
#include "tst_doppelrechnung.moc"
