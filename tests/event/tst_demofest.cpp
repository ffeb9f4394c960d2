// The demo festival of a new installation: created once in an empty working
// folder, computed by the event program's own rules (each checked on a row
// worked out by hand), its rankings in the order their sort elements give,
// and every delivered list and print format drawn on it.
#include "AlleNeuVergleich.h"
#include "DemoFestHilfen.h"
#include "TabellenAbzug.h"

#include "liste/Einzelrangliste.h"
#include "registrierung/TSFSchuetzen.h"
#include "resultate/TSFStich.h"
#include "start/VovaziduraradStart.h"

#include <QLineEdit>
#include <QTableWidget>

namespace {

// The numbers drawn in one column of a ranking by row: a row is what is
// drawn at one height of one page, the column is found by the left edge of
// its boxes.
using Spalte = QMap<QPair<int, int>, double>;

Spalte spalte(const ZeichenRekorder& rekorder, int links)
{
    Spalte zeilen;
    for (const ZeichenRekorder::Eintrag& e : rekorder.alle(ZeichenRekorder::Art::Text)) {
        bool zahl = false;
        const double wert = e.text.trimmed().toDouble(&zahl);
        if (zahl && e.kasten.left() == links)
            zeilen.insert({e.seite, e.kasten.top()}, wert);
    }
    return zeilen;
}

} // namespace

class TstDemoFest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void einmalErstellt();
    void regel_data();
    void regel() { m_demo.pruefeFall(); }
    void regelnAufAllenZeilen();
    void pflichtfelderVerlangt_data();
    void pflichtfelderVerlangt();
    void unbekannterVereinGemeldet();
    void sektionenGetrennt_data();
    void sektionenGetrennt();
    void ranglisteGeordnet_data();
    void ranglisteGeordnet();
    void liste_data() { m_demo.formatZeilen(false); }
    void liste() { m_demo.listeGezeichnet(); }
    void druck_data() { m_demo.formatZeilen(true); }
    void druck() { m_demo.druckGezeichnet(); }
    void alleNeuWieEinzeln();
    void alleNeuOhneAenderungOhneSchreiben() { DemoFestTest::alleNeuOhneAenderungOhneSchreiben(m_demo); }

private:
    QVariant wert(const QString& sql) { return m_demo.wert(sql); }

    DemoFestTest::Demo m_demo{DemoFest::Art::Fest};
    QStringList m_informationen;
};

void TstDemoFest::initTestCase()
{
    const qint64 dauer = m_demo.erstelle();
    QVERIFY2(m_demo.dialoge().fehlerTexte.isEmpty(), qPrintable(m_demo.dialoge().fehlerTexte.join('\n')));
    QVERIFY(dauer >= 0);
    QVERIFY2(dauer < 60000, qPrintable(QStringLiteral("%1 ms").arg(dauer)));
    m_informationen = m_demo.dialoge().informationsTexte;
}

void TstDemoFest::einmalErstellt()
{
    QCOMPARE(wert("SELECT COUNT(*) FROM SFSchuetzen").toInt(), 160);
    QCOMPARE(wert("SELECT COUNT(*) FROM SFVereine").toInt(), 13);
    m_demo.zweiterLaufAendertNichts();
}

// Shooters 1 to 7 are the worked examples of the demo's generator; the
// other values are read off the demo's rows and worked out by the rule.
void TstDemoFest::regel_data()
{
    using DemoFestTest::Fall;
    DemoFestTest::fallZeilen({
        // Gift beside card and wreath. Shooter 1 (born 2012, JJ, Stgw-90:
        // limits 84/79) asked for the Zinnbecher; 9+9+10+8+9+10+9+9+8+10 = 91
        // reaches stage 1: the gift stays, worth Stufe1 12.00, limit shown 79.
        Fall{"Naturalgabe Stufe 1", "SELECT AuszeichnungArt || ' ' || AuszeichnungStufe || ' ' || Limite1 "
                                    "FROM Resultate WHERE SchuetzeNr = '1' AND StichName = 'Gruppenstich'",
             "Zinnbecher 12.00 79.0"},
        // Shooter 2 (carbine, limits 85/80): 82 reaches stage 2, the gift he
        // asked for stays at Stufe2 8.00.
        Fall{"Naturalgabe Stufe 2", "SELECT AuszeichnungArt || ' ' || AuszeichnungStufe FROM Resultate "
                                    "WHERE SchuetzeNr = '2' AND StichName = 'Gruppenstich'",
             "Zinnbecher 8.00"},
        // Shooter 3 asked for the wreath; 78 is below 80: no award, value 0.
        Fall{"Kranz ohne Stufe", "SELECT '[' || AuszeichnungArt || '] ' || AuszeichnungStufe FROM Resultate "
                                 "WHERE SchuetzeNr = '3' AND StichName = 'Gruppenstich'",
             "[] 0.00"},
        // Tenths with required single shots: shooter 1's Saustich doubles
        // 59.3, 56.8 and 61.5 are renumbered best first; double 1 is the sum
        // of its shots 10.6+10.3+9.5+10.8+9.9+10.4 = 61.5, sorted with one decimal.
        Fall{"Zehntel: Summe der Einzelschüsse", "SELECT Resultat FROM Resultate WHERE SchuetzeNr = '1' AND "
                                                 "StichName = 'Saustich' AND DoppelNr = 1",
             61.5},
        Fall{"Zehntel: Schüsse sortiert", "SELECT SchuesseSortiert FROM Resultate WHERE SchuetzeNr = '1' AND "
                                          "StichName = 'Saustich' AND DoppelNr = 1",
             "10.8 10.6 10.4 10.3  9.9  9.5 "},
        Fall{"Zehntel: Doppel geordnet", "SELECT LIST(Resultat, ' ') FROM (SELECT Resultat FROM Resultate WHERE "
                                         "SchuetzeNr = '1' AND StichName = 'Saustich' ORDER BY DoppelNr)",
             "61.5 59.3 56.8"},
        // Payout by the rounded result: 61.5 counts 62 (60-65: 15.00), 59.3
        // counts 59 and 56.8 counts 57 (57-59: 8.00 each).
        Fall{"Auszahlung aller Doppel", "SELECT SUM(Auszahlung) FROM Resultate WHERE SchuetzeNr = '1' AND "
                                        "StichName = 'Saustich'",
             31.0},
        // A result exactly halfway counts to the even neighbour: shooter 27's
        // 56.5 counts 56 (54-56: 4.00), not 57.
        Fall{"Auszahlung: halb auf gerade", "SELECT Auszahlung FROM Resultate WHERE SchuetzeNr = '27' AND "
                                            "StichName = 'Saustich' AND Resultat = 56.5",
             4.0},
        // Every shot Saustich double has its deep shot (it is required).
        Fall{"Tiefschuss obligatorisch", "SELECT COUNT(*) FROM Resultate WHERE StichName = 'Saustich' AND "
                                         "Resultat > 0 AND Tiefschuss IS NULL",
             "0"},
        // Case c: the Saustich Total is the sum of the two best doubles,
        // 61.5 + 59.3 = 120.8, text " 62  59 "; its deep-shot field holds the
        // third double, 56.8 rounded, and its limit the fourth, none: 0.
        // 120.8 reaches the card limit 111 of a JJ: card worth 10.00.
        Fall{"Fall c: Summe der besten Doppel", "SELECT Resultat || '|' || SchuesseSortiert || '|' || Tiefschuss "
                                                "|| '|' || Limite1 || '|' || AuszeichnungArt FROM Resultate WHERE "
                                                "SchuetzeNr = '1' AND StichName = 'Saustich Total'",
             "120.8| 62  59 |57|0.0|KK"},
        // Case a: the king's total is the running total of competitions 1 to
        // 3 with their factors: 91 x 1 + 61.5 x 0 + 120.8 x 1 = 211.8, stored
        // without decimals; its own result adds nothing to the shooter's total.
        Fall{"Fall a: Gesamtresultat als Stich", "SELECT Resultat FROM Resultate WHERE SchuetzeNr = '1' AND "
                                                 "StichName = 'Schützenkönig'",
             212.0},
        Fall{"Gesamtresultat mit Faktoren", "SELECT GesamtResultat FROM SFSchuetzen WHERE Nr = '1'", 211.8},
        // Its deep shot is the running deep-shot total: the Gruppenstich's
        // deep shot 72 and that of the Saustich's first double, 58 (the accumulation adds none).
        Fall{"Fall a: Tiefschuss-Total", "SELECT Tiefschuss FROM Resultate WHERE SchuetzeNr = '1' AND "
                                         "StichName = 'Schützenkönig'",
             "130"},
        // Repeat purchases with the junior reduction: shooter 1 (age rank 14)
        // pays 20 - 5 for the Gruppenstich, 3 x (10 - 3) for the Saustich,
        // nothing for the accumulation and 5 - 5 for the king: 36.00; cartridges 12 + 3 x 6.
        Fall{"Junioren-Reduktion pro Doppel", "SELECT TotalDoppel || ' ' || TotalMunition FROM SFSchuetzen "
                                              "WHERE Nr = '1'",
             "36.00 30"},
        // Shooter 4 (junior, SPK at 25 m, own cartridges): 3 x (10 - 4) = 18.00, no cartridges.
        Fall{"Pistole ohne Munition", "SELECT TotalDoppel || ' ' || TotalMunition FROM SFSchuetzen WHERE Nr = '4'",
             "18.00 0"},
        // Shooter 5 (adult, OP 9.00): 2 x 16.00 and 2 x 15 cartridges, the
        // second double bought but not yet shot.
        Fall{"Pistole mit Munition", "SELECT TotalDoppel || ' ' || TotalMunition FROM SFSchuetzen WHERE Nr = '5'",
             "32.00 30"},
        Fall{"Gelöst, nicht geschossen (Doppel)", "SELECT COALESCE(CAST(Resultat AS VARCHAR(10)), 'leer') || ' [' || "
                                                  "AuszeichnungArt || ']' FROM Resultate WHERE SchuetzeNr = '5' "
                                                  "AND DoppelNr = 2",
             "leer []"},
        // Shooter 6 bought the Gruppenstich and has not shot: charged, no
        // result, no award, no total.
        Fall{"Gelöst, nicht geschossen", "SELECT TotalDoppel || ' ' || TotalMunition || ' ' || "
                                         "COALESCE(CAST(GesamtResultat AS VARCHAR(10)), 'leer') FROM SFSchuetzen "
                                         "WHERE Nr = '6'",
             "20.00 12 leer"},
        // A group type with three categories; a group starts in E and moves
        // towards A member by member. SG Musterdorf "Adler": Stgw-90 and
        // Stgw-57/02 only, all listed for E: 93+91+88+86+82 = 440, first of
        // E: ranks 1-3 win the cup.
        Fall{"Gruppe Kategorie E", "SELECT KategorieG || ' ' || ResultatG || ' ' || PreisG FROM Gruppen WHERE "
                                   "VereinOrtG = 'Musterdorf' AND VereinNameG = 'Schützengesellschaft' AND "
                                   "GruppenNameG = 'Adler'",
             "Kategorie E 440.0 Gruppenbecher"},
        // SG Murten "Falken": a Stgw-57/03 is not listed for E, carbines and
        // the 57/03 are for D: 97+94+91+87+73 = 442, first of D.
        Fall{"Gruppe Kategorie D", "SELECT KategorieG || ' ' || ResultatG || ' ' || PreisG FROM Gruppen WHERE "
                                   "VereinOrtG = 'Murten' AND GruppenNameG = 'Falken'",
             "Kategorie D 442.0 Gruppenbecher"},
        // SV Oberwil "Falken": a free rifle is listed for neither E nor D:
        // 96+84+82+78+72 = 412, fourth of A behind 430, 430 and 425: ranks 4-10 win the card.
        Fall{"Gruppe Kategorie A", "SELECT KategorieG || ' ' || ResultatG || ' ' || PreisG FROM Gruppen WHERE "
                                   "VereinOrtG = 'Oberwil' AND GruppenNameG = 'Falken'",
             "Kategorie A 412.0 Gruppenkarte"},
        // SG Musterdorf "Wölfe", 401, is the twelfth of E: no price range covers it.
        Fall{"Gruppe ohne Preis", "SELECT '[' || PreisG || '] ' || ResultatG FROM Gruppen WHERE VereinOrtG = "
                                  "'Musterdorf' AND VereinNameG = 'Schützengesellschaft' AND GruppenNameG = 'Wölfe'",
             "[] 401.0"},
        // Club results of the Gruppenstich under the table "Musterdorf 300m
        // 2026". Category 1 (minimum 6, bands 6-10: 6 and 11-16: 8, one more
        // per 4 beyond, 1 %): SZ Langnau, 4 participants, below the minimum:
        // not scored.
        Fall{"Pflichttabelle Kat. 1 unter den Bändern", "SELECT Teilnehmer || ' ' || Pflichtresultate || ' ' || "
                                                        "Resultat FROM SFVereinsWettkampf WHERE VereinOrt = 'Langnau' "
                                                        "AND StichName = 'Gruppenstich'",
             "4 0 0.000"},
        // SV Sursee, 8 participants, band 6-10: 6 mandatory; 93+86+84+84+84+83
        // = 514, the others 81+80 = 161: (0.01 x 161 + 514) / 6 = 85.935.
        Fall{"Pflichttabelle Kat. 1 im Band", "SELECT Teilnehmer || ' ' || Pflichtresultate || ' ' || Resultat FROM "
                                              "SFVereinsWettkampf WHERE VereinOrt = 'Sursee' AND "
                                              "StichName = 'Gruppenstich'",
             "8 6 85.935"},
        // StS Brugg, 19 participants, beyond the last band (16, 8):
        // (19 + 4 - 16 - 1) div 4 + 8 = 9 mandatory; 93+93+92+89+87+87+85+84+84
        // = 794, the other ten 772: (7.72 + 794) / 9 = 89.080.
        Fall{"Pflichttabelle Kat. 1 über den Bändern", "SELECT Teilnehmer || ' ' || Pflichtresultate || ' ' || "
                                                       "Resultat FROM SFVereinsWettkampf WHERE VereinOrt = 'Brugg' "
                                                       "AND StichName = 'Gruppenstich'",
             "19 9 89.080"},
        // Category 2 (minimum 4, bands 4-7: 4 and 8-12: 6, one more per 3
        // beyond, 2 %): SpS Thun, 3 participants: not scored; FS Willisau, 5:
        // 4 mandatory, 88+87+87+83 = 345 and 80: (0.02 x 80 + 345) / 4 = 86.650;
        // FS Musterdorf, 16: (16 + 3 - 12 - 1) div 3 + 6 = 8 mandatory.
        Fall{"Pflichttabelle Kat. 2 unter den Bändern", "SELECT Teilnehmer || ' ' || Pflichtresultate FROM "
                                                        "SFVereinsWettkampf WHERE VereinOrt = 'Thun' AND "
                                                        "StichName = 'Gruppenstich'",
             "3 0"},
        Fall{"Pflichttabelle Kat. 2 im Band", "SELECT Teilnehmer || ' ' || Pflichtresultate || ' ' || Resultat FROM "
                                              "SFVereinsWettkampf WHERE VereinOrt = 'Willisau' AND "
                                              "StichName = 'Gruppenstich'",
             "5 4 86.650"},
        Fall{"Pflichttabelle Kat. 2 über den Bändern", "SELECT Teilnehmer || ' ' || Pflichtresultate FROM "
                                                       "SFVereinsWettkampf WHERE VereinOrt = 'Musterdorf' AND "
                                                       "VereinName = 'Feldschützen' AND StichName = 'Gruppenstich'",
             "16 8"},
        // Shooter 7 came with last year's address; his club is not on the
        // list and stays his: 84 points, king's total 84.
        Fall{"Unbekannter Verein bleibt", "SELECT VereinOrt || ' ' || VereinName || ' ' || GesamtResultat FROM "
                                          "SFSchuetzen WHERE Nr = '7'",
             "Altdorf Schützenverein 84.0"},
    });
}

void TstDemoFest::regelnAufAllenZeilen()
{
    // Every wreath reached carries an award, every other none.
    QCOMPARE(wert("SELECT COUNT(*) FROM Resultate r JOIN SFSchuetzen s ON s.Nr = r.SchuetzeNr "
                  "JOIN KranzLimiten k ON k.StichName = r.StichName AND k.WaffenName = r.WaffenName "
                  "AND k.AltersKat = s.Alterskat AND k.Distanz = r.Distanz "
                  "WHERE (r.Resultat >= k.Limite1 AND r.AuszeichnungArt = '') "
                  "OR ((r.Resultat < k.Limite1 OR r.Resultat IS NULL) AND (k.Limite2 = 0 OR r.Resultat < k.Limite2 "
                  "OR r.Resultat IS NULL) AND r.AuszeichnungArt <> '')")
                 .toInt(),
             0);
    // Every double of the payout competition is paid by the table for its
    // result rounded to the nearest whole number, halves to the even one.
    QCOMPARE(wert("SELECT COUNT(*) FROM Resultate r WHERE r.StichName = 'Saustich' AND r.Auszahlung <> "
                  "COALESCE((SELECT a.Auszahlung FROM AuszahlungsDefinitionen a WHERE a.StichName = r.StichName "
                  "AND a.WaffenName = r.WaffenName AND (CASE WHEN r.Resultat - FLOOR(r.Resultat) = 0.5 AND "
                  "MOD(FLOOR(r.Resultat), 2) = 0 THEN FLOOR(r.Resultat) ELSE ROUND(r.Resultat, 0) END) "
                  "BETWEEN a.PunkteVon AND a.PunkteBis), 0)")
                 .toInt(),
             0);
    // The accumulation of every shooter is his two best doubles.
    QCOMPARE(wert("SELECT COUNT(*) FROM Resultate t WHERE t.StichName = 'Saustich Total' AND t.Resultat <> "
                  "(SELECT SUM(Resultat) FROM Resultate r WHERE r.SchuetzeNr = t.SchuetzeNr AND "
                  "r.StichName = 'Saustich' AND r.DoppelNr <= 2)")
                 .toInt(),
             0);
    // The shooter's total is the Gruppenstich, the accumulation and the pistol competition.
    QCOMPARE(wert("SELECT COUNT(*) FROM SFSchuetzen s WHERE COALESCE(s.GesamtResultat, 0) <> (SELECT "
                  "COALESCE(SUM(Resultat), 0) FROM Resultate r WHERE r.SchuetzeNr = s.Nr AND r.DoppelNr = 1 AND "
                  "r.StichName IN ('Gruppenstich', 'Saustich Total', 'Pistolenstich'))")
                 .toInt(),
             0);
    // Every shooter owes every double he bought: its price, or the price
    // without cartridges for a pistol that brings its own, less the junior
    // reduction for an age rank up to 20; the accumulation charges nothing,
    // and neither the accumulation nor the king's total sells cartridges.
    QCOMPARE(wert("SELECT COUNT(*) FROM SFSchuetzen s WHERE s.TotalDoppel <> (SELECT COALESCE(SUM(CASE WHEN "
                  "r.Distanz IN ('50 m', '25 m') AND r.WaffenName IN ('RF', 'CF', 'FP', 'SPK') THEN "
                  "d.DoppelGeldOhneMun ELSE r.DoppelGeld END) - CASE WHEN s.Altersrang <= 20 THEN "
                  "SUM(d.ReduktionJunioren) ELSE 0 END, 0) FROM Resultate r JOIN StichDefinitionen d ON d.StichName = r.StichName WHERE "
                  "r.SchuetzeNr = s.Nr AND r.StichName <> 'Saustich Total') OR s.TotalMunition <> (SELECT "
                  "COALESCE(SUM(CASE WHEN r.WaffenName IN ('RF', 'CF', 'FP', 'SPK') THEN 0 ELSE r.Munition END), 0) "
                  "FROM Resultate r WHERE r.SchuetzeNr = s.Nr AND r.StichName NOT IN ('Saustich Total', "
                  "'Schützenkönig'))")
                 .toInt(),
             0);
    QVERIFY(wert("SELECT COUNT(*) FROM SFSchuetzen WHERE Altersrang <= 20 AND TotalDoppel > 0").toInt() > 5);
    // Groups: computed by their window, in all three categories, with prices.
    QCOMPARE(wert("SELECT COUNT(*) FROM Gruppen WHERE EinzelresultateG IS NULL").toInt(), 0);
    QCOMPARE(wert("SELECT COUNT(DISTINCT KategorieG) FROM Gruppen").toInt(), 3);
    QCOMPARE(wert("SELECT COUNT(*) FROM Gruppen WHERE PreisG = 'Gruppenbecher'").toInt(),
             wert("SELECT SUM(MINVALUE(n, 3)) FROM (SELECT COUNT(*) AS n FROM Gruppen WHERE ResultatG > 0 "
                  "GROUP BY KategorieG)")
                 .toInt());
    // Home sections carry their mark into the club results.
    QCOMPARE(wert("SELECT COUNT(*) FROM SFVereinsWettkampf w JOIN SFVereine v ON v.VereinOrt = w.VereinOrt AND "
                  "v.VereinName = w.VereinName WHERE w.Stammsektion <> v.Stammsektion")
                 .toInt(),
             0);
    QCOMPARE(wert("SELECT COUNT(*) FROM SFVereinsWettkampf WHERE Stammsektion = 1 AND StichName = 'Gruppenstich'")
                 .toInt(),
             3);
}

void TstDemoFest::pflichtfelderVerlangt_data()
{
    QTest::addColumn<QString>("feld");
    QTest::addColumn<int>("schuss");
    QTest::addColumn<QString>("meldung");
    // The deep shot of a result above 0, and all six single shots of a typed result.
    QTest::newRow("Tiefschuss") << "Tiefschuss" << -1 << "Tiefschuss";
    QTest::newRow("Einzelschuss") << "" << 3 << "Einzelsch";
}

void TstDemoFest::pflichtfelderVerlangt()
{
    QFETCH(QString, feld);
    QFETCH(int, schuss);
    QFETCH(QString, meldung);
    // Shooter 1's first Saustich double at the desk, with a required field emptied.
    const std::unique_ptr<TSFSchuetzen> fenster = starteVovazidurarad(m_demo.ordner());
    QVERIFY(fenster);
    fenster->findChild<QLineEdit*>(QStringLiteral("SchuetzeNr"))->setText(QStringLiteral("1"));
    fenster->SucheSchuetzeMitNr();
    TSFStich* saustich = fenster->stichFenster(2);
    QVERIFY(saustich);
    if (!feld.isEmpty())
        saustich->findChild<QLineEdit*>(feld)->clear();
    if (schuss > 0)
        saustich->findChild<QTableWidget*>(QStringLiteral("Einzelschuesse"))->item(schuss - 1, 1)->setText(QString());
    m_demo.dialoge().leeren();
    bool gespeichert = true;
    QVERIFY(fenster->fuehreAus([&] { gespeichert = saustich->Speichern(); }));
    QVERIFY(!gespeichert);
    QCOMPARE(m_demo.dialoge().fehlerTexte.size(), 1);
    QVERIFY2(m_demo.dialoge().fehlerTexte.first().contains(meldung),
             qPrintable(m_demo.dialoge().fehlerTexte.first()));
    // Nothing was written.
    QCOMPARE(wert("SELECT Tiefschuss || ' ' || (SELECT COUNT(*) FROM EinzelSchuesse e WHERE e.SchuetzeNr = '1' AND "
                  "e.StichName = 'Saustich' AND e.DoppelNr = 1) FROM Resultate WHERE SchuetzeNr = '1' AND "
                  "StichName = 'Saustich' AND DoppelNr = 1")
                 .toString(),
             QStringLiteral("58 6"));
    fenster->Leeren();
    fenster->close();
}

void TstDemoFest::unbekannterVereinGemeldet()
{
    // The recompute named the shooters whose club the list lacks.
    QCOMPARE(m_informationen.size(), 1);
    QVERIFY(m_informationen.first().contains(QStringLiteral("7 Arnold Beat – Altdorf Schützenverein")));
}

void TstDemoFest::sektionenGetrennt_data()
{
    QTest::addColumn<bool>("stammsektionen");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<int>("anzahl");
    // The Gruppenstich ranking split by "Ranglistenoptionen 1": the two home
    // sections of Musterdorf shot it 24 + 16 = 40 times; the ten guest clubs
    // 12 + 9 + 4 + 3 + 10 + 6 + 8 + 5 + 7 + 19 = 83 times; the club missing
    // from the list is in neither.
    QTest::newRow("Stammsektionen") << true << "  Stammsektionen" << 40;
    QTest::newRow("Gastsektionen") << false << "  Gastsektionen" << 83;
}

void TstDemoFest::sektionenGetrennt()
{
    QFETCH(bool, stammsektionen);
    QFETCH(QString, titel);
    QFETCH(int, anzahl);
    StichRanglistenWahl wahl;
    wahl.stichNr = 1;
    wahl.sektionenTrennen = true;
    wahl.stammsektionen = stammsektionen;
    const std::optional<RanglistenAuftrag> auftrag = StichRangliste(wahl);
    QVERIFY(auftrag);
    QCOMPARE(auftrag->zusatzText, titel);
    SqlQuery zeilen(m_demo.db());
    for (const QString& zeile : auftrag->datenAbfrage)
        zeilen.add(zeile);
    zeilen.open();
    int gezaehlt = 0;
    while (zeilen.next())
        ++gezaehlt;
    QCOMPARE(gezaehlt, anzahl);
}

void TstDemoFest::ranglisteGeordnet_data()
{
    QTest::addColumn<QString>("maske");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("abfrage");
    QTest::addColumn<int>("stichNr");
    // Left edges of the first and second sort key's columns in the format; -1: not shown.
    QTest::addColumn<int>("erste");
    QTest::addColumn<int>("zweite");
    for (int n = 1; n <= 5; ++n)
        QTest::addRow("Rangliste Stich %d", n)
            << "Schuetzen" << QStringLiteral("Rangliste Stich %1").arg(n)
            << QStringLiteral("SELECT * FROM Standblatt%1 WHERE Resultat%1 > 0").arg(n) << n << 1300 << 1440;
    for (const char* kategorie : {"Kategorie A", "Kategorie D", "Kategorie E"})
        QTest::addRow("Gruppenrangliste %s", kategorie)
            << "Gruppen" << "Gruppenrangliste1 kurz"
            << QStringLiteral("SELECT * FROM Gruppen WHERE GruppenArtG = 'Gruppen 300 m' AND KategorieG = '%1'")
                   .arg(QLatin1String(kategorie))
            << 1 << 1280 << -1;
    QTest::newRow("Vereinsrangliste") << "Vereine" << "Vereinsrangliste"
                                      << "SELECT * FROM SFVereinsWettkampf WHERE Teilnehmer > 0 AND "
                                         "StichName = 'Gruppenstich'"
                                      << 1 << 1420 << 1020;
}

void TstDemoFest::ranglisteGeordnet()
{
    QFETCH(QString, maske);
    QFETCH(QString, format);
    QFETCH(QString, abfrage);
    QFETCH(int, stichNr);
    QFETCH(int, erste);
    QFETCH(int, zweite);
    m_demo.dialoge().leeren();
    const AllgEinstellungen optionen = AllgEinstellungen::InitAllgEinstellungen(m_demo.db());
    TSFList liste(m_demo.db(), optionen, m_demo.ordner());
    liste.ListenFormatNr = stichNr;
    liste.UniQuerySF2().lines() = {abfrage};
    const QString stichName =
        wert(QStringLiteral("SELECT StichName FROM StichDefinitionen WHERE StichNr = %1").arg(stichNr)).toString();
    liste.ListeAnzeigen(maske, QString(), stichName, stichNr, false, 0, format);
    ZeichenRekorder rekorder(2970);
    liste.zeichnePapier(rekorder, 999);
    QVERIFY2(m_demo.dialoge().fehlerTexte.isEmpty(), qPrintable(m_demo.dialoge().fehlerTexte.join('\n')));
    QVERIFY(rekorder.texte().contains(QStringLiteral("Schützenfest Musterdorf 2026")));

    const int links =
        wert(QStringLiteral("SELECT LinkerRand FROM ListDefinitionen WHERE FormatName = '%1'").arg(format)).toInt();
    // The rows are those of the first key; a total in the footer is none.
    const Spalte ersteWerte = spalte(rekorder, links + erste);
    const Spalte zweiteWerte = zweite < 0 ? Spalte() : spalte(rekorder, links + zweite);
    QCOMPARE(ersteWerte.size(), wert(QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(abfrage)).toInt());
    QVERIFY(ersteWerte.size() > 1);
    auto vorher = ersteWerte.constBegin();
    for (auto it = std::next(vorher); it != ersteWerte.constEnd(); vorher = it++) {
        const double zweitesJetzt = zweiteWerte.value(it.key());
        const double zweitesVorher = zweiteWerte.value(vorher.key());
        const bool geordnet = it.value() < vorher.value()
                              || (it.value() == vorher.value() && zweitesJetzt <= zweitesVorher);
        QVERIFY2(geordnet, qPrintable(QStringLiteral("Seite %1 Höhe %2: %3/%4 nach %5/%6")
                                          .arg(it.key().first)
                                          .arg(it.key().second)
                                          .arg(it.value())
                                          .arg(zweitesJetzt)
                                          .arg(vorher.value())
                                          .arg(zweitesVorher)));
    }
}

void TstDemoFest::alleNeuWieEinzeln()
{
    DemoFestTest::alleNeuWieEinzeln(m_demo);
}

QTEST_MAIN(TstDemoFest)
#include "tst_demofest.moc"
