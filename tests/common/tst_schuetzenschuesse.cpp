// A shooter's stored shots read once for a save: by double, kept as the
// save's statements leave them, read again for another shooter or after a
// renumbering.
#include "kern/SchuetzenSchuesse.h"

#include "TestDatenbank.h"

#include <QtTest>

class TstSchuetzenSchuesse : public QObject
{
    Q_OBJECT

private slots:
    void jeDoppel();

private:
    TestDatenbank m_db;
};

void TstSchuetzenSchuesse::jeDoppel()
{
    Database& db = m_db.db();
    const auto schuss = [&db](const char* nr, const char* stich, int doppel, int schussNr, const char* wert) {
        db.execute(QStringLiteral("INSERT INTO EinzelSchuesse (SchuetzeNr, StichName, DoppelNr, SchussNr, SchussWert) "
                                  "VALUES (?, ?, ?, ?, CAST(? AS VARCHAR(32)))"),
                   {QLatin1String(nr), QLatin1String(stich), doppel, schussNr, QLatin1String(wert)});
    };
    schuss("7", "Kunst", 1, 1, "10");
    schuss("7", "Kunst", 1, 2, "9.5");
    schuss("7", "Kunst", 2, 1, "8");
    schuss("8", "Kunst", 1, 1, "4");

    SchuetzenSchuesse schuesse(db);
    QCOMPARE(schuesse.doppel(QStringLiteral("7"), QStringLiteral("Kunst"), 1),
             (QMap<int, QVariant>{{1, 10.0}, {2, 9.5}}));
    // The name as the database compares it.
    QCOMPARE(schuesse.doppel(QStringLiteral("7"), QStringLiteral("Kunst "), 2), (QMap<int, QVariant>{{1, 8.0}}));
    QVERIFY(schuesse.doppel(QStringLiteral("7"), QStringLiteral("Kunst"), 3).isEmpty());

    // Kept as written; the database is not read again for the same shooter.
    schuesse.geschrieben(QStringLiteral("7"), QStringLiteral("Kunst"), 2, {{1, 7.0}});
    db.execute(QStringLiteral("DELETE FROM EinzelSchuesse WHERE SchuetzeNr = ?"), {QStringLiteral("7")});
    QCOMPARE(schuesse.doppel(QStringLiteral("7"), QStringLiteral("Kunst"), 2), (QMap<int, QVariant>{{1, 7.0}}));

    QCOMPARE(schuesse.doppel(QStringLiteral("8"), QStringLiteral("Kunst"), 1), (QMap<int, QVariant>{{1, 4.0}}));
    schuesse.vergiss();
    QVERIFY(schuesse.doppel(QStringLiteral("7"), QStringLiteral("Kunst"), 2).isEmpty());
}

QTEST_GUILESS_MAIN(TstSchuetzenSchuesse)
#include "tst_schuetzenschuesse.moc"
