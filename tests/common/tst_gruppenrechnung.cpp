// The group computation without a database: counting and dropped results,
// the fixed-width texts, the walk through the weapon categories and the pass
// totals of ISSF groups.
#include "regeln/GruppenRechnung.h"

#include <QSet>
#include <QtTest>

namespace {

using Liste = QList<GruppenMitglied>;

// Builds a member with a result, weapon and deep shot; every other field keeps GruppenMitglied's
// defaults. std::nullopt stands for a member without a result.
GruppenMitglied mit(std::optional<double> resultat, const QString& waffe = QStringLiteral("Stgw-90"), int tief = 0)
{
    GruppenMitglied m;
    m.resultat = resultat;
    m.waffe = waffe;
    m.tiefschuss = tief;
    return m;
}

// Section and group names are fixed; only the numbers and the three categories vary. A category
// may be absent (nullopt) or an empty text, and the tests below tell these two apart.
GruppenArt art(int m, int d, std::optional<QString> k1, std::optional<QString> k2, std::optional<QString> k3)
{
    return {QStringLiteral("Sektion"), QStringLiteral("Gruppe"), m, d, k1, k2, k3};
}

// Listed: weapon|distance|category.
WaffeGelistet liste(const QSet<QString>& eintraege, int* abfragen = nullptr)
{
    // Answers true when weapon|distance|category is in the set, e.g. Stgw-90|300 m|D. When a
    // counter is given, it counts every lookup, which ohneZweiteUndDritteKeineSuche uses to show
    // that none happens.
    return [eintraege, abfragen](const QString& w, const QString& d, const QString& k) {
        if (abfragen)
            ++*abfragen;
        return eintraege.contains(w + QLatin1Char('|') + d + QLatin1Char('|') + k);
    };
}

} // namespace

class TstGruppenRechnung : public QObject
{
    Q_OBJECT

private slots:
    void zaehlenUndStreichen_data();
    void zaehlenUndStreichen();
    void texte_data();
    void texte();
    void kategorie_data();
    void kategorie();
    void ohneZweiteUndDritteKeineSuche();
    void passenNurPositiv();
    void startKategorie();
};

void TstGruppenRechnung::zaehlenUndStreichen_data()
{
    QTest::addColumn<QList<double>>("resultate");
    QTest::addColumn<double>("summe");
    QTest::addColumn<QString>("gestrichen");
    QTest::addColumn<int>("anzahl");
    // Four results count, the number that zaehlend gives for art(5, 1, …): 95+94+93+92 = 374. The
    // struck result is 90 with six members and 91 with five; with four members or none it is 0.
    QTest::newRow("sechs Mitglieder, vier zaehlen") << QList<double>{95, 94, 93, 92, 91, 90} << 374.0 << "90" << 6;
    QTest::newRow("vier Mitglieder zaehlen alle") << QList<double>{95, 94, 93, 92} << 374.0 << "0" << 4;
    QTest::newRow("fuenf Mitglieder, der fuenfte gestrichen") << QList<double>{95, 94, 93, 92, 91} << 374.0 << "91"
                                                              << 5;
    QTest::newRow("keine Mitglieder") << QList<double>{} << 0.0 << "0" << 0;
}

void TstGruppenRechnung::zaehlenUndStreichen()
{
    QFETCH(QList<double>, resultate);
    QFETCH(double, summe);
    QFETCH(QString, gestrichen);
    QFETCH(int, anzahl);
    Liste mitglieder;
    for (double r : resultate)
        mitglieder << mit(r);
    const GruppenErgebnis e = BerechneGruppe(art(5, 1, QStringLiteral("A"), std::nullopt, std::nullopt), mitglieder,
                                             QStringLiteral("300 m"), 0, liste({}));
    QCOMPARE(e.summe, summe);
    // With no decimals, GruppenZahl writes the struck result as a whole number, and 0 stands for
    // none.
    QCOMPARE(GruppenZahl(e.streichresultat, 0), gestrichen);
    QCOMPARE(e.anzahl, anzahl);
    QCOMPARE(e.kategorie, QStringLiteral("A"));
}

void TstGruppenRechnung::texte_data()
{
    QTest::addColumn<QList<double>>("resultate");
    QTest::addColumn<int>("dezimalen");
    QTest::addColumn<QList<int>>("tief");
    QTest::addColumn<QString>("einzel");
    QTest::addColumn<QString>("tiefText");
    // At no decimals each result fills four places (" 100", "  95", "   7"), and the deep shots
    // sum to 2+2+1 = 5, written in three places; 100+23 = 123 fills all three. At one decimal each
    // result takes six places.
    QTest::newRow("100, 95, 7") << QList<double>{100, 95, 7} << 0 << QList<int>{2, 2, 1} << " 100  95   7" << "  5";
    QTest::newRow("42 Tiefschuesse") << QList<double>{90} << 0 << QList<int>{42} << "  90" << " 42";
    QTest::newRow("123 Tiefschuesse") << QList<double>{90, 80} << 0 << QList<int>{100, 23} << "  90  80" << "123";
    QTest::newRow("eine Dezimale") << QList<double>{99.5, 9.4} << 1 << QList<int>{0, 0} << "  99.5   9.4" << "  0";
}

void TstGruppenRechnung::texte()
{
    QFETCH(QList<double>, resultate);
    QFETCH(int, dezimalen);
    QFETCH(QList<int>, tief);
    QFETCH(QString, einzel);
    QFETCH(QString, tiefText);
    Liste mitglieder;
    for (int i = 0; i < resultate.size(); ++i)
        mitglieder << mit(resultate.at(i), QStringLiteral("Stgw-90"), tief.at(i));
    const GruppenErgebnis e = BerechneGruppe(art(5, 1, QStringLiteral("A"), std::nullopt, std::nullopt), mitglieder,
                                             QStringLiteral("300 m"), dezimalen, liste({}));
    QCOMPARE(e.einzelresultate, einzel);
    QCOMPARE(TiefschussText(e.tiefschuesse), tiefText);
}

void TstGruppenRechnung::kategorie_data()
{
    QTest::addColumn<QStringList>("waffen"); // "-" for a member without weapon
    QTest::addColumn<QString>("kategorie");
    QTest::newRow("alle fuer D gelistet") << QStringList{"Stgw-90", "Stgw-57/03"} << "D";
    QTest::newRow("eine Waffe nicht fuer D") << QStringList{"Stgw-90", "Freigw"} << "A";
    QTest::newRow("ohne Waffe erste Kategorie") << QStringList{"Stgw-90", "-"} << "A";
    // With no members, the group keeps the third category, which is an empty text here.
    QTest::newRow("ohne Mitglieder bleibt die leere dritte") << QStringList{} << "";
}

void TstGruppenRechnung::kategorie()
{
    QFETCH(QStringList, waffen);
    QFETCH(QString, kategorie);
    Liste mitglieder;
    for (const QString& w : waffen) {
        GruppenMitglied m = mit(90, w);
        if (w == QLatin1String("-"))
            m.waffe.reset();
        mitglieder << m;
    }
    // Freigw is listed only for A at 300 m, so a group that has it cannot stay in D; a member
    // without a weapon also gives the first category.
    const auto gelistet = liste({"Stgw-90|300 m|D", "Stgw-57/03|300 m|D", "Freigw|300 m|A"});
    const GruppenErgebnis e = BerechneGruppe(art(5, 1, QStringLiteral("A"), QStringLiteral("D"), QString()),
                                             mitglieder, QStringLiteral("300 m"), 0, gelistet);
    QCOMPARE(e.kategorie, kategorie);
}

void TstGruppenRechnung::ohneZweiteUndDritteKeineSuche()
{
    // With only a first category, no lookup is made, not even for Freigw.
    int abfragen = 0;
    const GruppenErgebnis e = BerechneGruppe(art(5, 1, QStringLiteral("A"), std::nullopt, std::nullopt),
                                             {mit(90, QStringLiteral("Freigw")), mit(80)}, QStringLiteral("300 m"), 0,
                                             liste({}, &abfragen));
    QCOMPARE(e.kategorie, QStringLiteral("A"));
    QCOMPARE(abfragen, 0);
    // From the third category straight to the second and on to the first.
    QString g = QStringLiteral("C");
    // g is changed in place: Kar is listed for B, so C moves to B; Freigw is listed nowhere, so B
    // then falls to A.
    BestimmeWaffenKategorie(QStringLiteral("Kar"), QStringLiteral("300 m"), g, QStringLiteral("C"),
                            QStringLiteral("B"), QStringLiteral("A"), liste({"Kar|300 m|B"}));
    QCOMPARE(g, QStringLiteral("B"));
    BestimmeWaffenKategorie(QStringLiteral("Freigw"), QStringLiteral("300 m"), g, QStringLiteral("C"),
                            QStringLiteral("B"), QStringLiteral("A"), liste({}));
    QCOMPARE(g, QStringLiteral("A"));
}

void TstGruppenRechnung::passenNurPositiv()
{
    GruppenMitglied a = mit(95);
    a.innenzehner = 3;
    // A pass 2 of -1 is not added, so the group's pass 2 stays 0.0, while pass 1 adds 48.5 + 47 =
    // 95.5 and the inner tens add 3 + 1 = 4.
    a.passen[0] = 48.5;
    a.passen[1] = -1;
    GruppenMitglied b = mit(std::nullopt);
    b.innenzehner = 1;
    b.passen[0] = 47;
    const GruppenErgebnis e = BerechneGruppe(art(2, 0, QStringLiteral("A"), std::nullopt, std::nullopt), {a, b},
                                             QStringLiteral("10 m G"), 1, liste({}));
    QCOMPARE(e.innenzehner, 4);
    QCOMPARE(e.passen[0], 95.5);
    QCOMPARE(e.passen[1], 0.0);
    // A member without result counts 0 and is averaged over all members.
    QCOMPARE(e.summe, 95.0);
    // Traced: 95 + 0 = 95 over two members gives 47.5; at one decimal the result texts are "
    // 95.0" and "   0.0".
    QCOMPARE(e.durchschnitt, 47.5);
    QCOMPARE(e.einzelresultate, QStringLiteral("  95.0   0.0"));
}

void TstGruppenRechnung::startKategorie()
{
    // An empty third category gives an empty start category, while none gives the second, D. Empty
    // second and third categories are left out of kategorien, and art(5, 1, …) counts four.
    QCOMPARE(art(5, 1, QStringLiteral("A"), QStringLiteral("D"), QString()).startKategorie(), QString());
    QCOMPARE(art(5, 1, QStringLiteral("A"), QStringLiteral("D"), std::nullopt).startKategorie(), QStringLiteral("D"));
    QCOMPARE(art(5, 1, QStringLiteral("A"), QString(), QString()).kategorien(), QStringList{QStringLiteral("A")});
    QCOMPARE(art(5, 1, QStringLiteral("A"), QStringLiteral("D"), QString()).zaehlend(), 4);
}

QTEST_GUILESS_MAIN(TstGruppenRechnung)
#include "tst_gruppenrechnung.moc"
