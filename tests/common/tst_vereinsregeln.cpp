// Club results under mandatory-result rules, the statistics grid, the press
// ranking text and the mandatory-programme lines, without windows; the
// defined tables are read from a real event database.
#include "TestDatenbank.h"

#include "db/SqlLiteral.h"
#include "regeln/OpFsExport.h"
#include "regeln/PresseRangliste.h"
#include "regeln/Statistik.h"
#include "regeln/VereinsResultate.h"
#include "text/Konverter.h"

#include <QtTest>

// Registers the three types with Qt's meta-type system so they can serve as QTest data columns.
Q_DECLARE_METATYPE(KategorieSpalte)
Q_DECLARE_METATYPE(StandardRegel)
Q_DECLARE_METATYPE(OpFsSchuetze)

namespace {

// T results: `pflicht` results of value a, then the rest of value b.
QVector<int> resultate(int anzahl, int wert)
{
    // Returns anzahl copies of wert; tests join two calls with + to build clubs whose results fall
    // into two levels, the higher one first.
    return QVector<int>(anzahl, wert);
}

// The defined table of the second worked example: category 1, minimum 6,
// one further result per 5 participants, 1 %, bands 6-15 -> 6 and 16-30 -> 8.
PflichtTabelle beispielTabelle(int proWeitere = 5)
{
    // Fields left unset keep their defaults; each band triple reads as lowest participant count,
    // highest participant count and mandatory results.
    PflichtKategorie k;
    k.minPflichtRes = 6;
    k.einResProWeitereA = proWeitere;
    k.prozNichtPflicht = 1.0;
    k.baender = {{6, 15, 6}, {16, 30, 8}};
    // Only category 1 is defined, which the test for category 2 relies on.
    return {{1, k}};
}

} // namespace

// Exercises club scoring, mandatory tables, the statistics grid, the press text and the
// mandatory-programme export with plain values; only the table test opens a database.
class TstVereinsRegeln : public QObject
{
    Q_OBJECT

private slots:
    void eingebauteRegelwerke_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<KategorieSpalte>("spalte");
        QTest::addColumn<QList<int>>("minima"); // categories 0..9
        QTest::addColumn<double>("anteil");
        QTest::addColumn<StandardRegel>("standard");
        // x marks a category that isn't admitted; such a category yields no mandatory results.
        const int x = nichtZugelassen;
        using K = KategorieSpalte;
        using S = StandardRegel;
        // The 300 m sets admit only categories 1 to 4.
        QTest::newRow("SSV 300m") << "SSV 300m 2011" << K::Kat300m << QList<int>{x, 14, 12, 10, 8, x, x, x, x, x}
                                  << 0.01 << S::Haelfte;
        QTest::newRow("SG KSV 300m") << "SG KSV 300m 2011" << K::Kat300m
                                     << QList<int>{x, 12, 10, 8, 6, x, x, x, x, x} << 0.01 << S::Haelfte;
        QTest::newRow("Probstei 300m") << "Probsteiverband 300m" << K::Kat300m
                                       << QList<int>{x, 8, 8, 8, 8, x, x, x, x, x} << 0.01 << S::Haelfte;
        QTest::newRow("SSV 50m P") << "SSV 50m Pistolen 2011" << K::Kat50mP
                                   << QList<int>{x, 8, 7, 6, 5, x, x, x, x, x} << 0.01 << S::Haelfte;
        QTest::newRow("Probstei 50m") << "Probsteiverband 50m" << K::Kat50mP
                                      << QList<int>{x, 5, 5, 5, 5, x, x, x, x, x} << 0.01 << S::Haelfte;
        QTest::newRow("Rothenturm") << "Rothenturmschiessen 50m" << K::Kat50mP
                                    << QList<int>{x, 8, 8, 8, 8, x, x, x, x, x} << 0.0 << S::Rothenturm;
        QTest::newRow("SSV 25m P") << "SSV 25m Pistolen 2011" << K::Kat25mP
                                   << QList<int>{x, 8, 5, x, x, x, x, x, x, x} << 0.01 << S::Haelfte;
        QTest::newRow("Probstei 25m") << "Probsteiverband 25m" << K::Kat25mP
                                      << QList<int>{x, 5, 5, 5, 5, x, x, x, x, x} << 0.01 << S::Haelfte;
        // The 50 m and 10 m rifle sets are the only named ones that admit categories 0 and 9, each
        // with a flat minimum of 6, a 3 % share and the 70 % rule.
        QTest::newRow("SSV 50m G") << "SSV 50m Gewehr 2011" << K::Kat50mG
                                   << QList<int>{6, 6, 6, 6, 6, x, x, x, x, 6} << 0.03 << S::SiebzigProzent;
        QTest::newRow("SSV 10m G") << "SSV 10m Gewehr 2011" << K::Kat10mG
                                   << QList<int>{6, 6, 6, 6, 6, x, x, x, x, 6} << 0.03 << S::SiebzigProzent;
        QTest::newRow("SSV 10m P") << "SSV 10m Pistolen 2011" << K::Kat10mP
                                   << QList<int>{x, 8, 5, x, x, x, x, x, x, x} << 0.01 << S::Haelfte;
        // An empty name yields the fallback: minimum 1 for categories 0 to 4 and 9, a 1 % share,
        // and all results mandatory.
        QTest::newRow("leer") << "" << K::Kat300m << QList<int>{1, 1, 1, 1, 1, x, x, x, x, 1} << 0.01 << S::Alle;
    }
    void eingebauteRegelwerke()
    {
        QFETCH(QString, name);
        QFETCH(KategorieSpalte, spalte);
        QFETCH(QList<int>, minima);
        QFETCH(double, anteil);
        QFETCH(StandardRegel, standard);
        // The distance is always 300 m here, yet the pistol and rifle sets keep their own column,
        // so a known name decides the column.
        const Regelwerk r = EingebautesRegelwerk(name, QStringLiteral("300 m"));
        QCOMPARE(r.spalte, spalte);
        for (int k = 0; k < 10; ++k)
            QCOMPARE(r.minimum[k], minima.at(k));
        // Categories from 10 up to anzahlKategorien are never admitted, under any of these sets.
        for (int k = 10; k < anzahlKategorien; ++k)
            QCOMPARE(r.minimum[k], nichtZugelassen);
        QCOMPARE(r.anteil, anteil);
        QCOMPARE(r.standard, standard);
        // The empty fallback isn't listed among the built-in names.
        if (!name.isEmpty())
            QVERIFY(::eingebauteRegelwerke().contains(name));
    }

    // The list holds the 11 named sets from the rows above; the empty fallback is not one of them.
    void eingebauteNamen() { QCOMPARE(::eingebauteRegelwerke().size(), 11); }

    void unbekannterNameNachDistanz_data()
    {
        QTest::addColumn<QString>("distanz");
        QTest::addColumn<QString>("spalte");
        QTest::newRow("300") << "300 m" << "Kat300m";
        QTest::newRow("50") << "50 m" << "Kat50mP";
        QTest::newRow("25") << "25 m" << "Kat25mP";
        QTest::newRow("50 KK") << "50 m KK" << "Kat50mG";
        QTest::newRow("10 G") << "10 m G" << "Kat10mG";
        QTest::newRow("10 P") << "10 m P" << "Kat10mP";
        // A distance that matches none of the patterns falls back to the 300 m column.
        QTest::newRow("andere") << "100 m" << "Kat300m";
    }
    void unbekannterNameNachDistanz()
    {
        QFETCH(QString, distanz);
        QFETCH(QString, spalte);
        // 'Eigenes' is no built-in name, so the distance alone picks the column.
        QCOMPARE(spaltenName(EingebautesRegelwerk(QStringLiteral("Eigenes"), distanz).spalte), spalte);
    }

    // The first worked example: SSV 300m 2011, category 2 (minimum 12).
    void beispielSsv300m()
    {
        const Regelwerk r = EingebautesRegelwerk(QStringLiteral("SSV 300m 2011"), {});
        // 11 participants fall below the minimum of 12 for category 2: the club isn't scored, so
        // the mandatory count and result are 0, while the participant count still shows 11.
        VereinsWertung w = WerteVerein(r, nullptr, 2, resultate(11, 90));
        QCOMPARE(w.teilnehmer, 11);
        QCOMPARE(w.pflichtresultate, 0);
        QCOMPARE(w.resultat, 0.0);
        // 12 mandatory results summing to 1020, 8 others summing to 600.
        const QVector<int> zwanzig = resultate(12, 85) + resultate(8, 75);
        w = WerteVerein(r, nullptr, 2, zwanzig);
        QCOMPARE(w.teilnehmer, 20);
        QCOMPARE(w.pflichtresultate, 12);
        // 20 div 2 = 10 is raised to 12, and (1020 + 1 % of 600) / 12 = 1026 / 12 = 85.5.
        QCOMPARE(w.resultat, 85.5);
    }

    // The second worked example, bands and the rule beyond the last band.
    void beispielDefinierteTabelle_data()
    {
        QTest::addColumn<int>("teilnehmer");
        QTest::addColumn<int>("proWeitere");
        QTest::addColumn<bool>("ausTabelle");
        QTest::addColumn<int>("pflicht");
        // 20 lies in the band 16-30, which gives 8.
        QTest::newRow("T=20") << 20 << 5 << true << 8;
        // Past the last band, one more result is added for each started 5 further participants: 31
        // and 35 give 8 + 1 = 9, and 36 gives 8 + 2 = 10.
        QTest::newRow("T=31") << 31 << 5 << true << 9;
        QTest::newRow("T=36") << 36 << 5 << true << 10;
        QTest::newRow("T=35") << 35 << 5 << true << 9;
        QTest::newRow("T=10") << 10 << 5 << true << 6;
        // Below the table minimum of 6 the function reports false and sets the count to 0.
        QTest::newRow("T=5 nicht gewertet") << 5 << 5 << false << 0;
        QTest::newRow("T=6 auf dem Minimum") << 6 << 5 << true << 6;
        // Without the rule beyond the last band (0 or less per further participant), a
        // count outside the bands takes the largest band's number, 8.
        QTest::newRow("T=15 Ende des ersten Bands") << 15 << 0 << true << 6;
        QTest::newRow("T=16 Anfang des zweiten Bands") << 16 << 5 << true << 8;
        QTest::newRow("T=30 Ende des letzten Bands") << 30 << 1 << true << 8;
        // With 1 per further participant, 31 is one past 30: 8 + 1 = 9.
        QTest::newRow("T=31, 1 pro weiteren") << 31 << 1 << true << 9;
        QTest::newRow("T=31, ohne Regel nach den Bändern") << 31 << 0 << true << 8;
        QTest::newRow("T=31, negative Regel gilt nicht") << 31 << -1 << true << 8;
    }
    void beispielDefinierteTabelle()
    {
        QFETCH(int, teilnehmer);
        QFETCH(int, proWeitere);
        QFETCH(bool, ausTabelle);
        QFETCH(int, pflicht);
        // Start values differ from anything the table sets, so the checks below show they were
        // overwritten.
        std::array<int, anzahlKategorien> minimum{};
        minimum.fill(nichtZugelassen);
        double anteil = 0.5;
        int m = -1;
        // The return value says whether the club is scored from the table; m receives the
        // mandatory count it derived.
        QCOMPARE(BestimmePflichtResultate(beispielTabelle(proWeitere), teilnehmer, anteil, m, minimum, 1),
                 ausTabelle);
        QCOMPARE(m, pflicht);
        // Even when the club isn't scored (T=5), the category's minimum and share are written: the
        // minimum becomes 6, and 1.0 % becomes 0.01.
        QCOMPARE(minimum[1], 6);
        QCOMPARE(anteil, 0.01);

        const Regelwerk r = EingebautesRegelwerk(QStringLiteral("SSV 300m 2011"), {});
        const PflichtTabelle tabelle = beispielTabelle(proWeitere);
        const VereinsWertung w = WerteVerein(r, &tabelle, 1, resultate(teilnehmer, 90));
        QCOMPARE(w.pflichtresultate, pflicht);
        // All results are 90, so the result is 90 plus 1 % of the others' sum spread over the
        // mandatory ones; for T=20 that is 90 + 0.9 * 12 / 8 = 91.35.
        QCOMPARE(w.resultat, pflicht ? 90.0 + 0.01 * 90 * (teilnehmer - pflicht) / pflicht : 0.0);
    }

    void tabelleOhneKategorieLaesstRegelwerk()
    {
        std::array<int, anzahlKategorien> minimum{};
        minimum.fill(nichtZugelassen);
        double anteil = 0.01;
        int m = 0;
        // The table lacks category 2, so the call returns false and leaves minimum[2] untouched,
        // letting the built-in rule stand.
        QVERIFY(!BestimmePflichtResultate(beispielTabelle(), 20, anteil, m, minimum, 2));
        QCOMPARE(minimum[2], nichtZugelassen);
        // Category 2 of SSV 300m stays with its own rule: T div 2 raised to 12.
        const PflichtTabelle tabelle = beispielTabelle();
        const VereinsWertung w =
            WerteVerein(EingebautesRegelwerk(QStringLiteral("SSV 300m 2011"), {}), &tabelle, 2, resultate(30, 80));
        QCOMPARE(w.pflichtresultate, 15);
    }

    void kategorieOhneBaender()
    {
        PflichtKategorie k;
        k.minPflichtRes = 4;
        k.einResProWeitereA = 3;
        const PflichtTabelle tabelle{{1, k}};
        std::array<int, anzahlKategorien> minimum{};
        // The array and the share start at 0 here, not at the markers used above.
        double anteil = 0.0;
        int m = 0;
        QVERIFY(BestimmePflichtResultate(tabelle, 10, anteil, m, minimum, 1));
        // Without bands, the per-further rule counts from zero: (10 + 3 - 1) / 3 = 4 is 10 / 3
        // rounded up, which also meets the minimum of 4.
        QCOMPARE(m, (10 + 3 - 0 - 1) / 3);
    }

    void standardRegeln_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kategorie");
        QTest::addColumn<int>("teilnehmer");
        QTest::addColumn<int>("pflicht");
        // Rothenturm's minimum is 8 in every admitted category; the rows pin down its counts for
        // 10, 11 and 14 participants, and 7 participants aren't scored.
        QTest::newRow("Rothenturm T=14") << "Rothenturmschiessen 50m" << 1 << 14 << 10;
        QTest::newRow("Rothenturm T=10") << "Rothenturmschiessen 50m" << 4 << 10 << 8;
        QTest::newRow("Rothenturm T=11") << "Rothenturmschiessen 50m" << 4 << 11 << 9;
        QTest::newRow("Rothenturm T=8 auf dem Minimum") << "Rothenturmschiessen 50m" << 2 << 8 << 8;
        QTest::newRow("Rothenturm T=7 nicht gewertet") << "Rothenturmschiessen 50m" << 3 << 7 << 0;
        // Here 70 % is rounded up: 10 gives 7, 11 gives 7.7 and so 8, 6 gives 4.2 raised to the
        // minimum of 6, and 5 lies below that minimum.
        QTest::newRow("50m Gewehr T=10") << "SSV 50m Gewehr 2011" << 0 << 10 << 7;
        QTest::newRow("50m Gewehr T=11 aufgerundet") << "SSV 50m Gewehr 2011" << 4 << 11 << 8;
        QTest::newRow("50m Gewehr T=6 auf Minimum") << "SSV 50m Gewehr 2011" << 9 << 6 << 6;
        QTest::newRow("50m Gewehr T=5 nicht gewertet") << "SSV 50m Gewehr 2011" << 2 << 5 << 0;
        // Category 0 isn't admitted under SSV 300m, whatever the participant count.
        QTest::newRow("Kategorie 0 unter SSV 300m") << "SSV 300m 2011" << 0 << 30 << 0;
        QTest::newRow("SSV 300m Kategorie 2, T=12 auf dem Minimum") << "SSV 300m 2011" << 2 << 12 << 12;
        // Half of 26 is 13, which is above the minimum of 12.
        QTest::newRow("SSV 300m Kategorie 2, T=26 über dem Minimum") << "SSV 300m 2011" << 2 << 26 << 13;
        QTest::newRow("SSV 25m Kategorie 2, T=5") << "SSV 25m Pistolen 2011" << 2 << 5 << 5;
        QTest::newRow("SSV 25m Kategorie 3 nicht gewertet") << "SSV 25m Pistolen 2011" << 3 << 20 << 0;
        QTest::newRow("leer, Kategorie 9: alle") << "" << 9 << 3 << 3;
        QTest::newRow("leer, Kategorie 5 nicht gewertet") << "" << 5 << 3 << 0;
        // Categories below 0 or from 20 up are scored as category 0, which the fallback admits,
        // whereas 10 to 19 are in range but not admitted.
        QTest::newRow("Kategorie ausserhalb wird 0") << "" << 25 << 4 << 4;
        QTest::newRow("leer, Kategorie 4: alle") << "" << 4 << 3 << 3;
        QTest::newRow("leer, Kategorie 10 nicht gewertet") << "" << 10 << 3 << 0;
        QTest::newRow("leer, Kategorie 19 nicht gewertet") << "" << 19 << 3 << 0;
        QTest::newRow("Kategorie 20 wird 0") << "" << 20 << 3 << 3;
        QTest::newRow("Kategorie -1 wird 0") << "" << -1 << 3 << 3;
    }
    void standardRegeln()
    {
        QFETCH(QString, name);
        QFETCH(int, kategorie);
        QFETCH(int, teilnehmer);
        QFETCH(int, pflicht);
        const Regelwerk r = EingebautesRegelwerk(name, QStringLiteral("300 m"));
        const VereinsWertung w = WerteVerein(r, nullptr, kategorie, resultate(teilnehmer, 50));
        QCOMPARE(w.teilnehmer, teilnehmer);
        QCOMPARE(w.pflichtresultate, pflicht);
        // The others' count is kept from going negative.
        const int uebrige = std::max(0, teilnehmer - pflicht);
        // Each result is 50, so the expected value is the mandatory sum plus the share of the
        // others' sum, divided by the mandatory count, or 0 when not scored; for SSV 300m,
        // category 2, T=26: (0.01 * 50 * 13 + 650) / 13 = 50.5.
        QCOMPARE(w.resultat, pflicht ? (r.anteil * 50 * uebrige + 50.0 * std::min(pflicht, teilnehmer)) / pflicht : 0.0);
    }

    void rothenturmOhneBonus()
    {
        const VereinsWertung w = WerteVerein(EingebautesRegelwerk(QStringLiteral("Rothenturmschiessen 50m"), {}),
                                             nullptr, 1, resultate(10, 90) + resultate(4, 10));
        QCOMPARE(w.pflichtresultate, 10);
        // Rothenturm's share is 0, so the four results of 10 add nothing, and the result is the
        // mandatory average of 90.
        QCOMPARE(w.resultat, 90.0);
    }

    void ohneTeilnehmer()
    {
        // Without results there is nothing to score, and no division by a zero count takes place.
        const VereinsWertung w = WerteVerein(EingebautesRegelwerk({}, {}), nullptr, 1, {});
        QCOMPARE(w.teilnehmer, 0);
        QCOMPARE(w.pflichtresultate, 0);
        QCOMPARE(w.resultat, 0.0);
    }

    void ganzesResultat()
    {
        QCOMPARE(GanzesResultat(QStringLiteral("95.0")), 95);
        QCOMPARE(GanzesResultat(QStringLiteral("87")), 87);
        // A decimal text is accepted only when it is a whole number; a fraction throws
        // KonvertierungsFehler.
        QVERIFY_THROWS_EXCEPTION(KonvertierungsFehler, GanzesResultat(QStringLiteral("95.5")));
    }

    // The defined tables as the database holds them; 2 % of a category.
    void tabelleAusDatenbank()
    {
        // This test uses a database of its own, since it drops a table at the end.
        TestDatenbank testDb;
        Database& db = testDb.db();
        db.execute(QStringLiteral("INSERT INTO PflichtTabelleNamen (TabelleName) VALUES ('Kantonal')"));
        db.execute(QStringLiteral("INSERT INTO PflichtTabellen (TabelleName, Kategorie, MinPflichtRes, "
                                  "EinResProWeitereA, ProzNichtPflicht) VALUES ('Kantonal', 1, 6, 5, 2.0)"));
        // One insert per band, with the same two bands as in beispielTabelle.
        for (const auto& [von, bis, anzahl] : {std::tuple{6, 15, 6}, {16, 30, 8}})
            db.execute(QStringLiteral("INSERT INTO PflichtTabellenEintraege (TabelleName, Kategorie, "
                                      "TeilnehmerAVon, TeilnehmerABis, AnzahlPflichtRes) VALUES "
                                      "('Kantonal', 1, %1, %2, %3)")
                           .arg(von)
                           .arg(bis)
                           .arg(anzahl));
        const auto tabelle = LesePflichtTabelle(db, QStringLiteral("Kantonal"));
        QVERIFY(tabelle);
        QCOMPARE(tabelle->size(), 1);
        QCOMPARE(tabelle->value(1).baender.size(), 2);
        // 10 participants: 6 mandatory of 100, 4 others of 50 at 2 %.
        const VereinsWertung w = WerteVerein(EingebautesRegelwerk(QStringLiteral("Kantonal"), {}), &*tabelle, 1,
                                             resultate(6, 100) + resultate(4, 50));
        QCOMPARE(w.pflichtresultate, 6);
        // The four others sum to 200, and 2 % of that is 4: (600 + 4) / 6.
        QCOMPARE(w.resultat, (0.02 * 200 + 600) / 6);
        // An unknown table name gives a table that is present but empty, not a missing one.
        QVERIFY(LesePflichtTabelle(db, QStringLiteral("Andere"))->isEmpty());

        db.execute(QStringLiteral("DROP TABLE PflichtTabelleNamen"));
        // Once the names table is gone the read fails, and only then is no table returned at all.
        QVERIFY(!LesePflichtTabelle(db, QStringLiteral("Kantonal")));
    }

    void statistikZellen()
    {
        StatistikRaster s;
        // One entry lands in four cells: its weapon's row 1 and the total row 10, each in its age
        // class column 5 (SV) and the all-classes column 6.
        s.zaehle(QStringLiteral("Kar"), QStringLiteral("SV"), QStringLiteral("KK"), 12.50);
        for (const auto& [z, k] : {std::pair{1, 5}, {1, 6}, {10, 5}, {10, 6}}) {
            const auto& c = s.zelle(z, k);
            QCOMPARE(c.eintraege, 1);
            QCOMPARE(c.kranzkarten, 1);
            QCOMPARE(c.auszeichnungen, 1);
            QCOMPARE(c.auszahlungen, 12.5);
        }
        // Other classes and rows stay empty.
        QCOMPARE(s.zelle(1, 4).eintraege, 0);
        QCOMPARE(s.zelle(10, 3).eintraege, 0);

        StatistikRaster q;
        // Four entries of class 3 (E), three of them with a non-empty code.
        for (const char* code : {"KA", "KK", "Wein", ""})
            q.zaehle(QStringLiteral("90"), QStringLiteral("E"), QString::fromLatin1(code));
        // The quotas are read only after this call computes them from the counts.
        q.berechneQuoten();
        // 3 of 4 entries carry a code, which gives 75 %; of these codes, one counts as a gift and
        // one as a wreath.
        QCOMPARE(q.zelle(1, 3).quote, 75.0);
        QCOMPARE(q.zelle(1, 3).gaben, 1);
        QCOMPARE(q.zelle(1, 3).kraenze, 1);
    }

    void altersklassen_data()
    {
        QTest::addColumn<QString>("kategorie");
        QTest::addColumn<int>("klasse");
        // Youth categories form class 1, J and U20 class 2, V class 4 and SV class 5; E, S and
        // anything else, even empty, fall into class 3.
        for (const char* k : {"JJ", "U16", "U14", "U12", "Sch"})
            QTest::newRow(k) << k << 1;
        QTest::newRow("J") << "J" << 2;
        QTest::newRow("U20") << "U20" << 2;
        QTest::newRow("V") << "V" << 4;
        QTest::newRow("SV") << "SV" << 5;
        QTest::newRow("E") << "E" << 3;
        QTest::newRow("S") << "S" << 3;
        QTest::newRow("leer") << "" << 3;
    }
    void altersklassen()
    {
        QFETCH(QString, kategorie);
        QFETCH(int, klasse);
        QCOMPARE(StatistikRaster::klasse(kategorie), klasse);
    }

    void zwoelfteWaffeInZeileNeun()
    {
        StatistikRaster s;
        for (int i = 1; i <= 12; ++i)
            s.zaehle(QStringLiteral("W%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("E"));
        // The list stops at nine names, ending with W09; row 9 collects weapons 9 to 12 (4
        // entries), while row 10 counts all 12.
        QCOMPARE(s.waffen().size(), 9);
        QCOMPARE(s.waffen().last(), QStringLiteral("W09"));
        QCOMPARE(s.zelle(9, 6).eintraege, 4);
        QCOMPARE(s.zelle(10, 6).eintraege, 12);
    }

    // Fee 30, without ammunition 20, juniors' reduction 5; entries as
    // "weapon/age category".
    void doppelgelder_data()
    {
        QTest::addColumn<QStringList>("eintraege");
        QTest::addColumn<double>("total");
        QStringList beispiel;
        for (int i = 0; i < 10; ++i)
            beispiel << "FP/E";
        beispiel << "FP/J" << "FP/J";
        // 10 × 20 ammunition-free for elite plus 2 × (20 - 5) for juniors: 200 + 30 = 230.
        QTest::newRow("10 FP E/S und 2 FP J") << beispiel << 230.0;
        // U12 is reduced too: 230 + (30 - 5) = 255.
        QTest::newRow("dazu ein Stgw 90 U12") << beispiel + QStringList{"Stgw 90/U12"} << 255.0;
        for (const char* ohneMunition : {"RF", "CF", "FP", "PL", "SPK"})
            QTest::addRow("%s ohne Munition", ohneMunition) << QStringList{QString::fromLatin1(ohneMunition) + "/E"}
                                                            << 20.0;
        QTest::newRow("OP mit Munition") << QStringList{"OP/E"} << 30.0;
        QTest::newRow("JJ reduziert") << QStringList{"Stgw 90/JJ"} << 25.0;
        QTest::newRow("U20 reduziert") << QStringList{"Stgw 90/U20"} << 25.0;
        QTest::newRow("E/S nicht reduziert") << QStringList{"Stgw 90/S"} << 30.0;
        QTest::newRow("V nicht reduziert") << QStringList{"Stgw 90/V"} << 30.0;
        // SV pays the full 30, like V.
        QTest::newRow("SV zählt mit") << QStringList{"Stgw 90/SV"} << 30.0;
        // Both rules apply together: 20 - 5 = 15.
        QTest::newRow("Junior ohne Munition") << QStringList{"SPK/J"} << 15.0;
    }
    void doppelgelder()
    {
        QFETCH(QStringList, eintraege);
        QFETCH(double, total);
        StatistikRaster s;
        for (const QString& eintrag : eintraege)
            s.zaehle(eintrag.section(QLatin1Char('/'), 0, 0), eintrag.section(QLatin1Char('/'), 1));
        QCOMPARE(s.doppelgelder(30, 20, 5), total);
    }

    void presseRangliste()
    {
        const QList<PresseEintrag> zeilen = {
            {95.0, QStringLiteral("Anna"), QStringLiteral("Aebi"), QStringLiteral("Bern"), QStringLiteral("SG")},
            {95.0, QStringLiteral("Beat"), QStringLiteral("Bühler"), QStringLiteral("Thun"), QStringLiteral("FS")},
            {94.6, QStringLiteral("Carl"), QStringLiteral("Cina"), QStringLiteral("Biel"), QStringLiteral("SV")},
            {93.5, QStringLiteral("Dora"), QStringLiteral("Dürr"), QStringLiteral("Biel"), QStringLiteral("Schützen")},
            {92.5, QStringLiteral("Emil"), QStringLiteral("Egli"), QStringLiteral("Thun"), QStringLiteral("FS")},
        };
        // Scores become whole numbers, grouped in descending order, with 94.6 joining 95; the
        // expected text fits rounding halves to the even number, as 93.5 gives 94 and 92.5 gives
        // 92. Names within a score are separated by '; ', score groups by '. ', and lines end in
        // CRLF.
        QCOMPARE(PresseRanglisteText(QStringLiteral("Kunst"), zeilen),
                 QStringLiteral("Einzelrangliste vom Kunst\r\n\r\n"
                                "95: Anna Aebi, Bern SG; Beat Bühler, Thun FS; Carl Cina, Biel SV. "
                                "94: Dora Dürr, Biel Schützen. 92: Emil Egli, Thun FS.\r\n"));
    }

    void opFsZeilen_data()
    {
        QTest::addColumn<OpFsSchuetze>("s");
        QTest::addColumn<QString>("zeile");
        OpFsSchuetze fs;
        fs.lizenzNr = QStringLiteral("L1");
        fs.name = QStringLiteral("Keller");
        fs.vorname = QStringLiteral("Urs");
        fs.ort = QStringLiteral("Bern");
        fs.jahrgang = QStringLiteral("1970");
        fs.resultat2 = 68;
        fs.waffe2 = QStringLiteral("Kar");
        fs.einteilung = QStringLiteral("Füs");
        // Without a matrikel number, the licence number fills the second field; the first field is
        // the number passed to OpFsZeile.
        QTest::newRow("nur Feldschiessen, Karabiner") << fs << "1;L1;Keller;Urs;Bern;1970;;;;;68;;1";
        OpFsSchuetze op = fs;
        op.matrikelNr = QStringLiteral("M7");
        op.resultat1 = 40;
        op.wiederholungen1 = 1;
        op.resultat2 = 0;
        op.waffe1 = QStringLiteral("Stgw 90");
        // With a matrikel number, it replaces the licence number, and a second result of 0 leaves
        // its field empty.
        QTest::newRow("40 Punkte, eine Wiederholung") << op << "1;M7;Keller;Urs;Bern;1970;40;1;;1;;1;";
        OpFsSchuetze nuller = op;
        nuller.resultat1 = 55;
        nuller.wiederholungen1 = 2;
        nuller.nuller1 = 4;
        nuller.waffe1.clear();
        nuller.waffe2.clear();
        QTest::newRow("4 Nuller, keine Waffe") << nuller << "1;M7;Keller;Urs;Bern;1970;55;1;1;1;;1;";
        nuller.nuller1 = 3;
        QTest::newRow("3 Nuller") << nuller << "1;M7;Keller;Urs;Bern;1970;55;1;1;;;1;";
        nuller.nuller1 = 9;
        nuller.einteilung.clear();
        // This row expects the same line as the previous one, so neither 9 zeros instead of 3 nor
        // an empty unit changes the output here.
        QTest::newRow("ohne Einteilung") << nuller << "1;M7;Keller;Urs;Bern;1970;55;1;1;;;1;";
    }
    void opFsZeilen()
    {
        QFETCH(OpFsSchuetze, s);
        QFETCH(QString, zeile);
        QCOMPARE(OpFsZeile(1, s), zeile);
    }
};

// Runs the slots with a non-GUI application object.
QTEST_GUILESS_MAIN(TstVereinsRegeln)
#include "tst_vereinsregeln.moc"
