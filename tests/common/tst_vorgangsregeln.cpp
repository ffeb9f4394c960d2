// The rules one save or one recompute batch reads once: clubs by the text of
// the club box, age categories, wreath limits and payouts.
#include "kern/VorgangsRegeln.h"

#include "TestDatenbank.h"

#include <QtTest>

class TstVorgangsRegeln : public QObject
{
    Q_OBJECT

private slots:
    void vereinUndAlter();
};

void TstVorgangsRegeln::vereinUndAlter()
{
    TestDatenbank test;
    Database& db = test.db();
    db.execute(QStringLiteral("DELETE FROM SFVereine"));
    db.execute(QStringLiteral("INSERT INTO SFVereine (VereinOrt, VereinName) VALUES ('Bern', 'Feldschützen ')"));
    db.execute(QStringLiteral("INSERT INTO SFVereine (VereinOrt, VereinName) VALUES ('Thun', 'SG')"));
    db.execute(QStringLiteral("DELETE FROM Alterskategorien"));
    db.execute(QStringLiteral("INSERT INTO Alterskategorien (Alterskat, AlterVon, AlterBis, SortierenAufwaerts) "
                              "VALUES ('J', 10, 20, 1)"));
    db.execute(QStringLiteral("INSERT INTO Alterskategorien (Alterskat, AlterVon, AlterBis) VALUES ('X', NULL, 99)"));

    VorgangsRegeln regeln(db);
    // As the database compares the text of the club box: trailing blanks aside.
    const std::optional<Verein> bern = regeln.verein(QStringLiteral("Bern Feldschützen"));
    QVERIFY(bern);
    QCOMPARE(bern->ort, QStringLiteral("Bern"));
    QCOMPARE(bern->name, QStringLiteral("Feldschützen "));
    QVERIFY(regeln.verein(QStringLiteral("Thun SG  ")));
    QVERIFY(!regeln.verein(QStringLiteral("Thun  SG")));
    QVERIFY(!regeln.verein(QString()));

    const Altersrang junior = regeln.altersRang(2010, 2026);
    QCOMPARE(junior.kategorie, QStringLiteral("J"));
    QCOMPARE(junior.rang, 16);
    // A category without a lower limit covers no age: the default "E".
    const Altersrang elite = regeln.altersRang(1990, 2026);
    QCOMPARE(elite.kategorie, QStringLiteral("E"));
    QCOMPARE(elite.rang, 140 - 36);

    // Read once: the batch's transaction shows no other state.
    db.execute(QStringLiteral("DELETE FROM Alterskategorien"));
    QCOMPARE(regeln.altersRang(2010, 2026).kategorie, QStringLiteral("J"));
    QCOMPARE(VorgangsRegeln(db).altersRang(2010, 2026).kategorie, QStringLiteral("E"));
}

QTEST_GUILESS_MAIN(TstVorgangsRegeln)
#include "tst_vorgangsregeln.moc"
