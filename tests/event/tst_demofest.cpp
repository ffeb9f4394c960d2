// The demo festival of a new installation: created once in an empty working
// folder, computed by the event program's own rules, and its rankings come
// out in the order their sort elements give.
#include "SkriptDialoge.h"

#include "DemoFest.h"
#include "db/Database.h"
#include "db/SqlQuery.h"
#include "liste/TSFList.h"
#include "settings/AllgEinstellungen.h"
#include "zeichnen/ZeichenRekorder.h"

#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The numbers drawn in one column of a ranking, row by row: a row is what is
// drawn at one height of one page; the column is found by the left edge of
// its boxes.
QVector<double> spalte(const ZeichenRekorder& rekorder, int links)
{
    QMap<QPair<int, int>, double> zeilen;
    for (const ZeichenRekorder::Eintrag& e : rekorder.alle(ZeichenRekorder::Art::Text)) {
        bool zahl = false;
        const double wert = e.text.trimmed().toDouble(&zahl);
        if (zahl && e.kasten.left() == links)
            zeilen.insert({e.seite, e.kasten.top()}, wert);
    }
    return QVector<double>(zeilen.begin(), zeilen.end());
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
}

void TstDemoFest::ranglisteGeordnet_data()
{
    QTest::addColumn<int>("stichNr");
    for (int n = 1; n <= 4; ++n)
        QTest::addRow("Rangliste Stich %d", n) << n;
}

void TstDemoFest::ranglisteGeordnet()
{
    QFETCH(int, stichNr);
    m_dialoge.leeren();
    const AllgEinstellungen optionen = AllgEinstellungen::InitAllgEinstellungen(*m_db);
    TSFList liste(*m_db, optionen, m_ordner.path());
    liste.ListenFormatNr = stichNr;
    liste.UniQuerySF2().lines() = {QStringLiteral("SELECT * FROM Standblatt%1 WHERE Resultat%1 > 0").arg(stichNr)};
    const QString stichName = wert(QStringLiteral("SELECT StichName FROM StichDefinitionen WHERE StichNr = %1")
                                       .arg(stichNr))
                                  .toString();
    const QString format = QStringLiteral("Rangliste Stich %1").arg(stichNr);
    liste.ListeAnzeigen(QStringLiteral("Schuetzen"), QString(), stichName, stichNr, false, 0, format);
    ZeichenRekorder rekorder(2970);
    liste.zeichnePapier(rekorder, 999);
    QVERIFY2(m_dialoge.fehlerTexte.isEmpty(), qPrintable(m_dialoge.fehlerTexte.join('\n')));
    QVERIFY(rekorder.texte().contains(QStringLiteral("Schützenfest Musterdorf 2026")));

    // Result, then deep shot, both descending: the columns of the starter format.
    const int links = wert(QStringLiteral("SELECT LinkerRand FROM ListDefinitionen WHERE FormatName = '%1'")
                               .arg(format))
                          .toInt();
    const QVector<double> resultate = spalte(rekorder, links + 1290);
    const QVector<double> tiefschuesse = spalte(rekorder, links + 1440);
    QCOMPARE(resultate.size(), wert(QStringLiteral("SELECT COUNT(*) FROM Resultate WHERE StichNr = %1 AND Resultat > 0")
                                        .arg(stichNr))
                                   .toInt());
    QCOMPARE(tiefschuesse.size(), resultate.size());
    for (int i = 1; i < resultate.size(); ++i) {
        const bool geordnet = resultate[i] < resultate[i - 1]
                              || (resultate[i] == resultate[i - 1] && tiefschuesse[i] <= tiefschuesse[i - 1]);
        QVERIFY2(geordnet, qPrintable(QStringLiteral("Zeile %1: %2/%3 nach %4/%5")
                                          .arg(i + 1)
                                          .arg(resultate[i])
                                          .arg(tiefschuesse[i])
                                          .arg(resultate[i - 1])
                                          .arg(tiefschuesse[i - 1])));
    }
}

QTEST_MAIN(TstDemoFest)
#include "tst_demofest.moc"
