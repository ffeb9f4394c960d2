// A shooter's doubles on a real event database: renumbering best first, where
// each double keeps its shots and all its columns, and deleting one double;
// other doubles, shooters and competitions stay as they were.
#include "TestDatenbank.h"

#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "regeln/DoppelVerwaltung.h"

#include <QtTest>

namespace {

// One double: its number, result (empty: none), deep shot and a marker in a
// column that only its own row holds.
struct Doppel
{
    // Written as DoppelNr and also as the value of the double's single shot and tie-break shot, so
    // after renumbering each row still shows its old number.
    int nr;
    // An empty text is written as SQL NULL, otherwise inserted unquoted, so it must be a number.
    QString resultat;
    QString tiefschuss;
    // Written to SchuesseSortiert; stand reports it after the colon as the row's marker.
    QString sortiert;
};

} // namespace

// Needed so both list types can serve as QTest data columns.
Q_DECLARE_METATYPE(QList<Doppel>)
Q_DECLARE_METATYPE(QList<DoppelRang>)

class TstDoppelVerwaltung : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and data row and empties all four tables, so each case
    // starts with no doubles.
    void init();
    void sortiere_data();
    void sortiere();
    void andereBleiben();
    void loescheDoppel();
    void besteZuerst_data();
    void besteZuerst();

private:
    void fuegeEin(const QString& nr, const QString& stich, const Doppel& d);
    // "old number:result" of every double, by new number.
    QStringList stand(const QString& nr, const QString& stich);
    TestDatenbank m_db;
};

void TstDoppelVerwaltung::init()
{
    for (const char* tabelle : {"Resultate", "EinzelSchuesse", "StechSchuesse", "Passen"})
        m_db.db().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabelle)));
}

// Inserts one Resultate row with AK 1, plus one single shot and one tie-break shot, each with shot
// number 1 and the double's number as value.
void TstDoppelVerwaltung::fuegeEin(const QString& nr, const QString& stich, const Doppel& d)
{
    Database& db = m_db.db();
    const QString resultat = d.resultat.isEmpty() ? QStringLiteral("NULL") : d.resultat;
    const QString tief = d.tiefschuss.isEmpty() ? QStringLiteral("NULL") : d.tiefschuss;
    // The chained arg calls fill %1 and %2 with the quoted shooter and competition, %3 with the
    // number, then %4 to %6; resultat and tief are inserted raw.
    db.execute(QStringLiteral("INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, "
                              "WaffenName, Distanz, Resultat, Tiefschuss, SchuesseSortiert, AK) "
                              "VALUES (%1, %2, 1, 0, %3, 'Stgw-90', '300 m', %4, %5, %6, 1)")
                   .arg(sqlText(nr), sqlText(stich))
                   .arg(d.nr)
                   .arg(resultat, tief, sqlText(d.sortiert)));
    // %3 appears twice, so SchussWert equals DoppelNr.
    db.execute(QStringLiteral("INSERT INTO EinzelSchuesse (SchuetzeNr, StichName, DoppelNr, SchussNr, SchussWert) "
                              "VALUES (%1, %2, %3, 1, %3)")
                   .arg(sqlText(nr), sqlText(stich))
                   .arg(d.nr));
    db.execute(QStringLiteral("INSERT INTO StechSchuesse (SchuetzeNr, StichName, DoppelNr, SchussNr, StechSchussNr, "
                              "SchussWert) VALUES (%1, %2, %3, 1, 1, %3)")
                   .arg(sqlText(nr), sqlText(stich))
                   .arg(d.nr));
}

// Inner joins on shooter, competition and number drop any double missing its single or tie-break
// shot row; ordering by DoppelNr makes list position equal the new number.
QStringList TstDoppelVerwaltung::stand(const QString& nr, const QString& stich)
{
    SqlQuery query(m_db.db());
    query.add(QStringLiteral("SELECT r.DoppelNr, r.SchuesseSortiert, r.AK, e.SchussWert, s.SchussWert AS Stech "
                             "FROM Resultate r "
                             "JOIN EinzelSchuesse e ON e.SchuetzeNr = r.SchuetzeNr AND e.StichName = r.StichName "
                             "AND e.DoppelNr = r.DoppelNr "
                             "JOIN StechSchuesse s ON s.SchuetzeNr = r.SchuetzeNr AND s.StichName = r.StichName "
                             "AND s.DoppelNr = r.DoppelNr "
                             "WHERE r.SchuetzeNr = %1 AND r.StichName = %2 ORDER BY r.DoppelNr")
                  .arg(sqlText(nr), sqlText(stich)));
    query.open();
    QStringList ergebnis;
    while (query.next()) {
        // The shots carry the old number as their value, so they show where
        // they came from; a tie-break shot or a column left behind marks the row.
        const int alt = query.value(QStringLiteral("SchussWert")).toInt();
        // Complete only if the tie-break shot still carries the same old number and AK is still 1;
        // if renumbering moved Resultate and EinzelSchuesse but left StechSchuesse behind, Stech
        // differs and the entry gets " unvollständig".
        const bool vollstaendig = query.value(QStringLiteral("Stech")).toInt() == alt
            && query.value(QStringLiteral("AK")).toInt() == 1;
        // For example "3:c": the double now at this position was number 3 with marker c.
        ergebnis << QStringLiteral("%1:%2%3")
                        .arg(alt)
                        .arg(query.value(QStringLiteral("SchuesseSortiert")).toString(),
                             vollstaendig ? QString() : QStringLiteral(" unvollständig"));
    }
    return ergebnis;
}

void TstDoppelVerwaltung::sortiere_data()
{
    QTest::addColumn<QList<Doppel>>("doppel");
    QTest::addColumn<bool>("umnummeriert");
    QTest::addColumn<QStringList>("danach");
    // Equal results 92 are ordered by the higher deep shot, 75 before 60, so old 3 becomes 1, old
    // 2 stays 2 and old 1 becomes 3.
    QTest::newRow("85, 92/60, 92/75")
        << QList<Doppel>{{1, "85", "50", "a"}, {2, "92", "60", "b"}, {3, "92", "75", "c"}} << true
        << QStringList{"3:c", "2:b", "1:a"};
    // A single double keeps its number 2 and SortiereDoppel reports no renumbering.
    QTest::newRow("einziges Doppel Nr. 2 bleibt") << QList<Doppel>{{2, "80", "40", "x"}} << false
                                                  << QStringList{"2:x"};
    QTest::newRow("schon sortiert") << QList<Doppel>{{1, "95", "80", "a"}, {2, "90", "80", "b"}} << false
                                    << QStringList{"1:a", "2:b"};
    // The double without a result goes last although it was number 1.
    QTest::newRow("ohne Resultat zuletzt")
        << QList<Doppel>{{1, "", "", "leer"}, {2, "88", "70", "b"}, {3, "91", "20", "c"}} << true
        << QStringList{"3:c", "2:b", "1:leer"};
    // Numbers 2 and 5 become 1 and 2, closing the gap.
    QTest::newRow("Lücke") << QList<Doppel>{{2, "70", "1", "a"}, {5, "80", "1", "b"}} << true
                           << QStringList{"5:b", "2:a"};
}

void TstDoppelVerwaltung::sortiere()
{
    QFETCH(QList<Doppel>, doppel);
    QFETCH(bool, umnummeriert);
    QFETCH(QStringList, danach);
    for (const Doppel& d : doppel)
        fuegeEin(QStringLiteral("O'Brien"), QStringLiteral("Kunst"), d);
    QCOMPARE(SortiereDoppel(m_db.db(), QStringLiteral("O'Brien"), QStringLiteral("Kunst")), umnummeriert);
    QCOMPARE(stand(QStringLiteral("O'Brien"), QStringLiteral("Kunst")), danach);
    // With two or more doubles, the count of numbers and their maximum must both equal the number
    // of doubles, so they run 1 to n without gaps; Resultate holds only this shooter's rows after
    // init.
    if (danach.size() > 1) {
        const QVariant nummern = m_db.wert(QStringLiteral("SELECT LIST(DoppelNr) FROM Resultate"));
        QCOMPARE(nummern.toString().split(QLatin1Char(',')).size(), danach.size());
        QCOMPARE(m_db.wert(QStringLiteral("SELECT MAX(DoppelNr) FROM Resultate")).toInt(), int(danach.size()));
    }
}

// Shooter 7's Serie and shooter 8's Kunst also have the better result second, yet only shooter 7's
// Kunst doubles are reordered.
void TstDoppelVerwaltung::andereBleiben()
{
    fuegeEin(QStringLiteral("7"), QStringLiteral("Kunst"), {1, "70", "1", "a"});
    fuegeEin(QStringLiteral("7"), QStringLiteral("Kunst"), {2, "80", "1", "b"});
    fuegeEin(QStringLiteral("7"), QStringLiteral("Serie"), {1, "10", "1", "s1"});
    fuegeEin(QStringLiteral("7"), QStringLiteral("Serie"), {2, "20", "1", "s2"});
    fuegeEin(QStringLiteral("8"), QStringLiteral("Kunst"), {1, "10", "1", "o1"});
    fuegeEin(QStringLiteral("8"), QStringLiteral("Kunst"), {2, "20", "1", "o2"});
    QVERIFY(SortiereDoppel(m_db.db(), QStringLiteral("7"), QStringLiteral("Kunst")));
    QCOMPARE(stand(QStringLiteral("7"), QStringLiteral("Kunst")), (QStringList{"2:b", "1:a"}));
    QCOMPARE(stand(QStringLiteral("7"), QStringLiteral("Serie")), (QStringList{"1:s1", "2:s2"}));
    QCOMPARE(stand(QStringLiteral("8"), QStringLiteral("Kunst")), (QStringList{"1:o1", "2:o2"}));
}

// Deleting double 2 of shooter 7 must leave shooter 8's double 2 in place.
void TstDoppelVerwaltung::loescheDoppel()
{
    fuegeEin(QStringLiteral("7"), QStringLiteral("Kunst"), {1, "90", "1", "a"});
    fuegeEin(QStringLiteral("7"), QStringLiteral("Kunst"), {2, "80", "1", "b"});
    fuegeEin(QStringLiteral("8"), QStringLiteral("Kunst"), {2, "70", "1", "o"});
    LoescheDoppel(m_db.db(), QStringLiteral("7"), QStringLiteral("Kunst"), 2);
    QCOMPARE(stand(QStringLiteral("7"), QStringLiteral("Kunst")), (QStringList{"1:a"}));
    QCOMPARE(stand(QStringLiteral("8"), QStringLiteral("Kunst")), (QStringList{"2:o"}));
    // Shooter 7 keeps exactly one single and one tie-break shot, those of double 1.
    for (const char* tabelle : {"EinzelSchuesse", "StechSchuesse"})
        QCOMPARE(m_db.wert(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SchuetzeNr = '7'").arg(QLatin1String(tabelle)))
                     .toInt(),
                 1);
}

// BesteZuerst ranks in memory and returns the old numbers in their new order.
void TstDoppelVerwaltung::besteZuerst_data()
{
    QTest::addColumn<QList<DoppelRang>>("doppel");
    QTest::addColumn<QList<int>>("nummern");
    const auto rang = [](int nr, std::optional<double> resultat, std::optional<int> tiefschuss) {
        return DoppelRang{nr, resultat, tiefschuss};
    };
    QTest::newRow("85, 92/60, 92/75") << QList<DoppelRang>{rang(1, 85, 50), rang(2, 92, 60), rang(3, 92, 75)}
                                      << QList<int>{3, 2, 1};
    // Equal result and deep shot keep their input order, 1 before 2, behind the better 95.
    QTest::newRow("gleich bleibt in Folge") << QList<DoppelRang>{rang(1, 90, 5), rang(2, 90, 5), rang(3, 95, 1)}
                                            << QList<int>{3, 1, 2};
    // A result of 0 still ranks ahead of no result.
    QTest::newRow("ohne Resultat zuletzt")
        << QList<DoppelRang>{rang(1, std::nullopt, std::nullopt), rang(2, 0, 0), rang(3, 70, std::nullopt)}
        << QList<int>{3, 2, 1};
    // At equal result, no deep shot ranks behind a deep shot of 0.
    QTest::newRow("ohne Tiefschuss nach Tiefschuss") << QList<DoppelRang>{rang(1, 80, std::nullopt), rang(2, 80, 0)}
                                                     << QList<int>{2, 1};
}

void TstDoppelVerwaltung::besteZuerst()
{
    QFETCH(QList<DoppelRang>, doppel);
    QFETCH(QList<int>, nummern);
    QCOMPARE(BesteZuerst(doppel), nummern);
}

QTEST_MAIN(TstDoppelVerwaltung)
#include "tst_doppelverwaltung.moc"
