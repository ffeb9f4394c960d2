// The demo festival of a new installation: created once in an empty working
// folder, computed by the event program's own rules, and its rankings come
// out in the order their sort elements give.
#include "SkriptDialoge.h"

#include "start/DemoFest.h"
#include "db/Database.h"
#include "db/SqlQuery.h"
#include "liste/TSFList.h"
#include "settings/AllgEinstellungen.h"
#include "zeichnen/ZeichenRekorder.h"

#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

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
    void regelnAngewandt();
    void ranglisteGeordnet_data();
    void ranglisteGeordnet();

private:
    QVariant wert(const QString& sql);

    QTemporaryDir m_ordner;
    SkriptDialoge m_dialoge;
    std::unique_ptr<Database> m_db;
};

QVariant TstDemoFest::wert(const QString& sql)
{
    SqlQuery abfrage(*m_db);
    abfrage.add(sql);
    abfrage.open();
    return abfrage.next() ? abfrage.value(0) : QVariant();
}

void TstDemoFest::initTestCase()
{
    QVERIFY(DemoFest::erstelle(m_ordner.path()));
    QVERIFY2(m_dialoge.fehlerTexte.isEmpty(), qPrintable(m_dialoge.fehlerTexte.join('\n')));
    m_db = std::make_unique<Database>(QDir(m_ordner.path()).filePath(QStringLiteral("sf.fdb")));
    m_db->open();
}

void TstDemoFest::einmalErstellt()
{
    QCOMPARE(wert("SELECT COUNT(*) FROM SFSchuetzen").toInt(), 200);
    QCOMPARE(wert("SELECT COUNT(*) FROM SFVereine").toInt(), 12);
    QVERIFY(wert("SELECT COUNT(*) FROM Gruppen").toInt() >= 20);
    QVERIFY(wert("SELECT COUNT(*) FROM Resultate WHERE DoppelNr > 1").toInt() > 0);
    // A second run leaves the festival as it is.
    m_db->execute(QStringLiteral("UPDATE SFSchuetzen SET Bemerkungen = 'geprüft' WHERE Nr = '1'"));
    QVERIFY(!DemoFest::erstelle(m_ordner.path()));
    QCOMPARE(wert("SELECT Bemerkungen FROM SFSchuetzen WHERE Nr = '1'").toString(), QStringLiteral("geprüft"));
}

void TstDemoFest::regelnAngewandt()
{
    // The program, not the demo data, computed categories, awards, payouts and totals.
    QCOMPARE(wert("SELECT COUNT(*) FROM SFSchuetzen WHERE Alterskat IS NULL OR Alterskat = ''").toInt(), 0);
    QCOMPARE(wert("SELECT COUNT(*) FROM SFSchuetzen s WHERE GesamtResultat IS NULL AND EXISTS "
                  "(SELECT 1 FROM Resultate r WHERE r.SchuetzeNr = s.Nr)")
                 .toInt(),
             0);
    // Every wreath reached carries its award, every other none.
    QCOMPARE(wert("SELECT COUNT(*) FROM Resultate r JOIN SFSchuetzen s ON s.Nr = r.SchuetzeNr "
                  "JOIN KranzLimiten k ON k.StichName = r.StichName AND k.WaffenName = r.WaffenName "
                  "AND k.AltersKat = s.Alterskat AND k.Distanz = r.Distanz "
                  "WHERE (r.Resultat >= k.Limite1 AND r.AuszeichnungArt <> 'KK') "
                  "OR (r.Resultat < k.Limite1 AND (k.Limite2 = 0 OR r.Resultat < k.Limite2) "
                  "AND r.AuszeichnungArt <> '')")
                 .toInt(),
             0);
    QVERIFY(wert("SELECT COUNT(*) FROM Resultate WHERE AuszeichnungArt = 'KK'").toInt() > 50);
    // Every double of the payout competition is paid by the table, further doubles included.
    QCOMPARE(wert("SELECT COUNT(*) FROM Resultate r WHERE r.StichName = 'Glückstich' AND r.Auszahlung <> "
                  "COALESCE((SELECT a.Auszahlung FROM AuszahlungsDefinitionen a WHERE a.StichName = r.StichName "
                  "AND a.WaffenName = r.WaffenName AND r.Resultat BETWEEN a.PunkteVon AND a.PunkteBis), 0)")
                 .toInt(),
             0);
    QVERIFY(wert("SELECT COUNT(*) FROM Resultate WHERE Auszahlung > 0 AND DoppelNr > 1").toInt() > 0);
    // Every double is charged: shooter 2 bought the Sektionsstich (22 francs,
    // 10 cartridges) and three doubles of the Glückstich (8 francs, 5 cartridges each).
    QCOMPARE(wert("SELECT TotalDoppel FROM SFSchuetzen WHERE Nr = '2'").toDouble(), 22.0 + 3 * 8.0);
    QCOMPARE(wert("SELECT TotalMunition FROM SFSchuetzen WHERE Nr = '2'").toInt(), 10 + 3 * 5);
    // The demo has neither a junior reduction nor a competition without
    // cartridges, so each shooter owes the prices and cartridges of his doubles.
    QCOMPARE(wert("SELECT COUNT(*) FROM SFSchuetzen s WHERE TotalDoppel <> (SELECT COALESCE(SUM(r.DoppelGeld), 0) "
                  "FROM Resultate r WHERE r.SchuetzeNr = s.Nr) OR TotalMunition <> (SELECT COALESCE(SUM(r.Munition), "
                  "0) FROM Resultate r WHERE r.SchuetzeNr = s.Nr)")
                 .toInt(),
             0);
    // In all, with the 96 further doubles of 68 shooters (768 francs, 480 cartridges).
    QCOMPARE(wert("SELECT SUM(TotalDoppel) FROM SFSchuetzen").toDouble(), 9712.0);
    QCOMPARE(wert("SELECT SUM(TotalMunition) FROM SFSchuetzen").toInt(), 4865);
    // Groups and clubs were computed by their windows.
    QCOMPARE(wert("SELECT COUNT(*) FROM Gruppen WHERE ResultatG <= 0 OR EinzelresultateG IS NULL").toInt(), 0);
    // Ranks 1 to 3 of every category win the cup.
    QCOMPARE(wert("SELECT COUNT(*) FROM Gruppen WHERE PreisG = 'Gruppenbecher'").toInt(),
             wert("SELECT SUM(MINVALUE(n, 3)) FROM (SELECT COUNT(*) AS n FROM Gruppen GROUP BY KategorieG)").toInt());
    QVERIFY(wert("SELECT COUNT(DISTINCT StichName) FROM SFVereinsWettkampf WHERE Resultat > 0").toInt() >= 3);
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
    for (int n = 1; n <= 4; ++n)
        QTest::addRow("Rangliste Stich %d", n)
            << "Schuetzen" << QStringLiteral("Rangliste Stich %1").arg(n)
            << QStringLiteral("SELECT * FROM Standblatt%1 WHERE Resultat%1 > 0").arg(n) << n << 1290 << 1440;
    for (const char* kategorie : {"Kategorie A", "Kategorie D"})
        QTest::addRow("Gruppenrangliste %s", kategorie)
            << "Gruppen" << "Gruppenrangliste1 kurz"
            << QStringLiteral("SELECT * FROM Gruppen WHERE GruppenArtG = 'Gruppen 300 m' AND KategorieG = '%1'")
                   .arg(QLatin1String(kategorie))
            << 1 << 1280 << -1;
    QTest::newRow("Vereinsrangliste") << "Vereine" << "Vereinsrangliste"
                                      << "SELECT * FROM SFVereinsWettkampf WHERE Teilnehmer > 0 AND "
                                         "StichName = 'Sektionsstich'"
                                      << 2 << 1420 << 1020;
}

void TstDemoFest::ranglisteGeordnet()
{
    QFETCH(QString, maske);
    QFETCH(QString, format);
    QFETCH(QString, abfrage);
    QFETCH(int, stichNr);
    QFETCH(int, erste);
    QFETCH(int, zweite);
    m_dialoge.leeren();
    const AllgEinstellungen optionen = AllgEinstellungen::InitAllgEinstellungen(*m_db);
    TSFList liste(*m_db, optionen, m_ordner.path());
    liste.ListenFormatNr = stichNr;
    liste.UniQuerySF2().lines() = {abfrage};
    const QString stichName = wert(QStringLiteral("SELECT StichName FROM StichDefinitionen WHERE StichNr = %1")
                                       .arg(stichNr))
                                  .toString();
    liste.ListeAnzeigen(maske, QString(), stichName, stichNr, false, 0, format);
    ZeichenRekorder rekorder(2970);
    liste.zeichnePapier(rekorder, 999);
    QVERIFY2(m_dialoge.fehlerTexte.isEmpty(), qPrintable(m_dialoge.fehlerTexte.join('\n')));
    QVERIFY(rekorder.texte().contains(QStringLiteral("Schützenfest Musterdorf 2026")));

    const int links = wert(QStringLiteral("SELECT LinkerRand FROM ListDefinitionen WHERE FormatName = '%1'")
                               .arg(format))
                          .toInt();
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

QTEST_MAIN(TstDemoFest)
#include "tst_demofest.moc"
