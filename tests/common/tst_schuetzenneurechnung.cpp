// The recompute without windows: a shooter's doubles renumbered best first
// and completed (award, stage value), his age category, totals and prices;
// a refused double named with its competition; a club missing from the club
// list; a second run that finds everything as it computed it writes nothing.
#include "kern/SchuetzenNeuRechnung.h"

#include "TestDatenbank.h"
#include "db/SqlQuery.h"
#include "kern/SchuetzenResultate.h"
#include "kern/SchuetzenSchuesse.h"
#include "kern/VorgangsRegeln.h"
#include "settings/AllgEinstellungen.h"
#include "text/FormatEinstellungen.h"
#include "text/SprachTabelle.h"

#include <QtTest>

class TstSchuetzenNeuRechnung : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void rechnetSchuetzenNeu();
    void ablehnungUndUnbekannterVerein();

private:
    QStringList zeilen(const QString& sql);
    // Every shooter recomputed in one transaction, as one batch of the desk's.
    QList<SchuetzenNeuRechnungsErgebnis> rechneAlle();

    std::unique_ptr<TestDatenbank> m_test;
    AllgEinstellungen m_optionen;
    FormatEinstellungen m_format;
    SprachTabelle m_sprache{QStringLiteral("/nirgends")};
};

void TstSchuetzenNeuRechnung::init()
{
    m_test = std::make_unique<TestDatenbank>();
    Database& db = m_test->db();
    for (const char* tabelle : {"StichDefinitionen", "Resultate", "SFSchuetzen", "SFVereine", "Alterskategorien",
                                "KranzLimiten", "GruppenArten"})
        db.execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabelle)));
    // Kunst: up to three doubles at 15.00 (12.00 without cartridges), 5.00
    // less for juniors, a card at stage 1 (20.00).
    db.execute(QStringLiteral(
        "INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild, MaxAnzahlDoppel, AnzahlSchuesse, "
        "AnzahlProbe, SchuesseEingeben, SchuesseObligatorisch, TiefschussObligatorisch, AuszahlungNachRes, "
        "KarteVorhanden, KranzVorhanden, GabeVorhanden, NaturalGabeName, Stufe1, Stufe2, Stufe3, Stufe4, "
        "MaxSchussWert, SKoenigFaktor, DoppelGeld, DoppelGeldOhneMun, ReduktionJunioren, DefaultGeloest) VALUES "
        "('Kunst', 1, '300 m', 'A', 3, 10, 2, 0, 0, 0, 0, 1, 1, 0, '', 20, 15, 10, 0, 10, 1, 15, 12, 5, 0)"));
    db.execute(QStringLiteral("INSERT INTO KranzLimiten (StichName, Distanz, WaffenName, Alterskat, Limite1, Limite2, "
                              "Limite3, Limite4) VALUES ('Kunst', '300 m', 'Stgw-90', 'E', 85, 0, 0, 0)"));
    db.execute(QStringLiteral("INSERT INTO SFVereine (VereinOrt, VereinName) VALUES ('Bern', 'Feldschützen')"));
    for (const auto& [nr, name, ort] : {std::tuple{"11", "Aebi", "Bern"}, {"12", "Brand", "Olten"}})
        db.execute(QStringLiteral("INSERT INTO SFSchuetzen (Nr, Name, Vorname, Jahrgang, VereinOrt, VereinName, "
                                  "LizenzNr, SDatum) VALUES (?, ?, 'Urs', 1980, ?, 'Feldschützen', '', "
                                  "'2026.05.24')"),
                   {QLatin1String(nr), QLatin1String(name), QLatin1String(ort)});
    // Shooter 11's doubles as typed at the scoring side, his best one second.
    for (const auto& [doppelNr, resultat] : {std::pair{1, "70"}, {2, "88"}, {3, "80"}})
        db.execute(QStringLiteral("INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, "
                                  "WaffenName, Distanz, Resultat, DoppelGeld, Munition, AuszeichnungArt) VALUES "
                                  "('11', 'Kunst', 1, 0, ?, 'Stgw-90', '300 m', ?, 15, 12, 'KK')"),
                   {doppelNr, QLatin1String(resultat)});
}

QStringList TstSchuetzenNeuRechnung::zeilen(const QString& sql)
{
    SqlQuery query(m_test->db());
    query.add(sql);
    query.open();
    QStringList ergebnis;
    while (query.next()) {
        QStringList werte;
        for (int i = 0; i < query.columnNames().size(); ++i)
            werte << query.value(i).toString();
        ergebnis << werte.join(QLatin1Char('|'));
    }
    return ergebnis;
}

QList<SchuetzenNeuRechnungsErgebnis> TstSchuetzenNeuRechnung::rechneAlle()
{
    Database& db = m_test->db();
    TransactionScope transaktion(db);
    SchuetzenNeuRechnung neu(db, m_optionen, m_format, m_sprache);
    VorgangsRegeln regeln(db);
    SchuetzenResultate resultate(db);
    SchuetzenSchuesse schuesse(db);
    QList<SchuetzenNeuRechnungsErgebnis> ergebnisse;
    for (const GespeicherterSchuetze& schuetze : neu.lese(neu.nummern()))
        ergebnisse << neu.rechne(schuetze, regeln, resultate, schuesse);
    transaktion.commit();
    return ergebnisse;
}

void TstSchuetzenNeuRechnung::rechnetSchuetzenNeu()
{
    const QList<SchuetzenNeuRechnungsErgebnis> ergebnisse = rechneAlle();
    QCOMPARE(ergebnisse.size(), 2);
    QVERIFY(!ergebnisse.first().ablehnung && !ergebnisse.first().vereinFehlt);
    // Best first; the card of 88 (limit 85) is worth stage 1, those below the limit are taken back.
    QCOMPARE(zeilen(QStringLiteral("SELECT DoppelNr, Resultat, AuszeichnungArt, AuszeichnungStufe, Limite1 "
                                   "FROM Resultate WHERE SchuetzeNr = '11' ORDER BY DoppelNr")),
             (QStringList{"1|88|KK|20|85", "2|80||0|85", "3|70||0|85"}));
    // Without age categories he is "E"; his first double counts; three
    // doubles at 15.00 and 12 cartridges each.
    QCOMPARE(zeilen(QStringLiteral("SELECT Alterskat, GesamtResultat, TotalDoppel, TotalMunition, SDatum "
                                   "FROM SFSchuetzen WHERE Nr = '11'")),
             QStringList{"E|88|45|36|2026.05.24"});

    // A second run finds every row as it would write it.
    QList<Database::Statement> anweisungen;
    m_test->db().setRecording(&anweisungen);
    rechneAlle();
    m_test->db().setRecording(nullptr);
    QStringList schreibend;
    for (const Database::Statement& anweisung : std::as_const(anweisungen))
        if (!anweisung.sql.startsWith(QLatin1String("SELECT")) && !anweisung.sql.startsWith(QLatin1String("UPDATE SFSchuetzen")))
            schreibend << anweisung.sql.left(60);
    QVERIFY2(schreibend.isEmpty(), qPrintable(schreibend.join(QLatin1Char('\n'))));
}

void TstSchuetzenNeuRechnung::ablehnungUndUnbekannterVerein()
{
    // Shooter 12's club is missing from the club list, and his double holds
    // more than ten shots of 10 can.
    m_test->db().execute(QStringLiteral(
        "INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, WaffenName, Distanz, "
        "Resultat) VALUES ('12', 'Kunst', 1, 0, 1, 'Stgw-90', '300 m', 101)"));
    const QList<SchuetzenNeuRechnungsErgebnis> ergebnisse = rechneAlle();
    QCOMPARE(ergebnisse.size(), 2);
    const SchuetzenNeuRechnungsErgebnis& brand = ergebnisse.last();
    QVERIFY(brand.vereinFehlt);
    QVERIFY(brand.ablehnung);
    QVERIFY2(brand.ablehnung->startsWith(QStringLiteral("Kunst: Resultat 101 ist höher")), qPrintable(*brand.ablehnung));
    // Refused: his row is not written; the next shooter is.
    QCOMPARE(zeilen(QStringLiteral("SELECT Nr, Alterskat, VereinOrt FROM SFSchuetzen ORDER BY Nr")),
             (QStringList{"11|E|Bern", "12||Olten"}));
}

QTEST_GUILESS_MAIN(TstSchuetzenNeuRechnung)
#include "tst_schuetzenneurechnung.moc"
