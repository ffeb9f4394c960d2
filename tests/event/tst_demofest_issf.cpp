// The ISSF demo: a 10 m air rifle and air pistol match in ISSF mode, created
// once in an empty folder by the ISSF window's own rules (passes of ten,
// tenths, inner tens, awards, finals with running totals and shoot-offs,
// teams), each rule checked on a row worked out by hand, and every delivered
// list and print format drawn on it.
#include "AlleNeuVergleich.h"
#include "DemoFestHilfen.h"

class TstDemoFestIssf : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void einmalErstellt();
    void regel_data();
    void regel() { m_demo.pruefeFall(); }
    void finalRangliste();
    void liste_data() { m_demo.formatZeilen(false); }
    void liste() { m_demo.listeGezeichnet(); }
    void druck_data() { m_demo.formatZeilen(true); }
    void druck() { m_demo.druckGezeichnet(); }
    void alleNeuWieEinzeln() { DemoFestTest::alleNeuWieEinzeln(m_demo); }
    void alleNeuOhneAenderungOhneSchreiben() { DemoFestTest::alleNeuOhneAenderungOhneSchreiben(m_demo); }

private:
    DemoFestTest::Demo m_demo{DemoFest::Art::Issf};
};

void TstDemoFestIssf::initTestCase()
{
    const qint64 dauer = m_demo.erstelle();
    QVERIFY2(m_demo.dialoge().fehlerTexte.isEmpty(), qPrintable(m_demo.dialoge().fehlerTexte.join('\n')));
    QVERIFY(dauer >= 0);
    QVERIFY2(dauer < 60000, qPrintable(QStringLiteral("%1 ms").arg(dauer)));
}

void TstDemoFestIssf::einmalErstellt()
{
    QCOMPARE(m_demo.wert("SELECT ParBox1 FROM AllgEinstellungen WHERE ParParameter = 'Stichoptionen ISSF'").toInt(), 1);
    QCOMPARE(m_demo.wert("SELECT COUNT(*) FROM SFSchuetzen").toInt(), 68);
    m_demo.zweiterLaufAendertNichts();
}

void TstDemoFestIssf::regel_data()
{
    using DemoFestTest::Fall;
    DemoFestTest::fallZeilen({
        // Passes of ten in tenths: shooter 1's sixty shots give the passes
        // 99.7, 100.3, 100.4, 100.3, 97.7 and 97.3, and the sum 595.7.
        Fall{"Passen à 10 Schuss", "SELECT PassenTotal01 || ' ' || PassenTotal02 || ' ' || PassenTotal03 || ' ' || "
                                   "PassenTotal04 || ' ' || PassenTotal05 || ' ' || PassenTotal06 || ' ' || "
                                   "Resultat FROM Resultate WHERE SchuetzeNr = '1' AND "
                                   "StichName = 'Luftgewehr 60 Schuss'",
             "99.7 100.3 100.4 100.3 97.7 97.3 595.7"},
        // The inner tens of the scoring side stay: 19 shots of 10.4 or more.
        Fall{"Innenzehner", "SELECT AnzahlInnenzehner FROM Resultate WHERE SchuetzeNr = '1' AND "
                            "StichName = 'Luftgewehr 60 Schuss'",
             "19"},
        // Card limit 600.0 for the elite: shooter 1's 595.7 reaches no
        // stage, no award; shooter 3, a junior (born 2008, limit 590.0),
        // gets the card with its value 15.00 for 611.6.
        Fall{"Keine Karte unter der Limite", "SELECT '[' || AuszeichnungArt || '] ' || AuszeichnungStufe FROM "
                                             "Resultate WHERE SchuetzeNr = '1' AND StichName = 'Luftgewehr 60 Schuss'",
             "[] 0.00"},
        Fall{"Karte ab der Limite", "SELECT AuszeichnungArt || ' ' || AuszeichnungStufe || ' ' || Limite1 FROM "
                                    "Resultate WHERE SchuetzeNr = '3' AND StichName = 'Luftgewehr 60 Schuss'",
             "KK 15.00 590.0"},
        // A final: shooter 7's 20 shots sum to 201.9 in two passes, 102.4 and
        // 99.5; the running totals of the scoring side stay (after shot 3:
        // 10.9 + 10.9 + 10.4 = 32.2, after shot 20: 201.9).
        Fall{"Final: Resultat und Passen", "SELECT Resultat || ' ' || PassenTotal01 || ' ' || PassenTotal02 || ' ' || "
                                           "COALESCE(CAST(PassenTotal03 AS VARCHAR(10)), 'leer') FROM Resultate "
                                           "WHERE SchuetzeNr = '7' AND StichName = 'Final Luftgewehr'",
             "201.9 102.4 99.5 leer"},
        Fall{"Final: laufendes Total", "SELECT LIST(AktTotal, ' ') FROM (SELECT AktTotal FROM EinzelSchuesse "
                                       "WHERE SchuetzeNr = '7' AND StichName = 'Final Luftgewehr' AND SchussNr IN "
                                       "(3, 20) ORDER BY SchussNr)",
             "32.2 201.9"},
        // Shooters 7 and 24 stand equal after 20 shots; the second shoot-off
        // shot, 10.7 against 9.9, decides for shooter 7.
        Fall{"Final: Stechschüsse", "SELECT LIST(SchuetzeNr || '=' || SchussWert, ' ') FROM (SELECT SchuetzeNr, "
                                    "SchussWert FROM StechSchuesse WHERE StichName = 'Final Luftgewehr' AND "
                                    "StechSchussNr = 2 ORDER BY SchussWert DESC)",
             "7=10.7 24=9.9"},
        // The shooter's total is his qualification, 621.8 (finals are saved first).
        Fall{"Gesamtresultat", "SELECT GesamtResultat FROM SFSchuetzen WHERE Nr = '7'", 621.8},
        // Team of shooters 1 to 3 (three members, the best two count):
        // 611.6 + 595.7 = 1207.3, 591.6 dropped (its column holds whole
        // numbers: 592); inner tens 19 + 16 + 28 = 63; average over all three
        // 1207.3 / 3 = 402.43, kept with one decimal.
        Fall{"Mannschaft: Resultat", "SELECT ResultatG || ' ' || StreichresultateG || ' ' || AnzahlInnenzehnerG || ' ' "
                                     "|| DurchschnittG || ' ' || EinzelresultateG FROM Gruppen WHERE "
                                     "GruppenNameG = 'LGS Musterdorf 1'",
             "1207.3 592 63 402.4  611.6 595.7 591.6"},
        // The club result of the air pistol, whole points: without a table
        // every result of "10 m P" counts; Bulle's three, (580 + 558 + 526) / 3.
        Fall{"Vereinsresultat Luftpistole", "SELECT Teilnehmer || ' ' || Pflichtresultate || ' ' || Resultat FROM "
                                            "SFVereinsWettkampf WHERE VereinOrt = 'Bulle'",
             "3 3 554.667"},
    });
}

void TstDemoFestIssf::finalRangliste()
{
    // The final's ranking shows every shot with its running total.
    m_demo.dialoge().leeren();
    const AllgEinstellungen optionen = AllgEinstellungen::InitAllgEinstellungen(m_demo.db());
    TSFList liste(m_demo.db(), optionen, m_demo.ordner());
    liste.ListenFormatNr = 1;
    liste.EinzelschussAbfrage = {"SELECT * FROM EinzelSchuesse ", "WHERE StichName  = 'Final Luftgewehr' ",
                                 "AND   DoppelNr   = 1 "};
    liste.StechschussAbfrage = {"SELECT * FROM StechSchuesse ", "WHERE StichName  = 'Final Luftgewehr' ",
                                "AND   DoppelNr   = 1 "};
    liste.UniQuerySF2().lines() = {"SELECT * FROM Standblatt1 WHERE Resultat1 > 0 AND StichName1 = "
                                   "'Final Luftgewehr' AND DoppelNr1 = 1"};
    liste.ListeAnzeigen("Schuetzen", QString(), "Final Luftgewehr", 1, false, 0, "Rangliste ISSF Final");
    ZeichenRekorder rekorder(2970);
    liste.zeichnePapier(rekorder, 999);
    QVERIFY2(m_demo.dialoge().fehlerTexte.isEmpty(), qPrintable(m_demo.dialoge().fehlerTexte.join('\n')));
    const QStringList texte = rekorder.texte();
    QVERIFY(texte.contains(QStringLiteral("32.2")));
    QVERIFY(texte.contains(QStringLiteral("201.9")));
    QVERIFY(texte.contains(QStringLiteral("10.7")));
}

QTEST_MAIN(TstDemoFestIssf)
#include "tst_demofest_issf.moc"
