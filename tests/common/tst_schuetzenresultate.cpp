// A shooter's stored doubles read once for a save: by competition and double
// number, kept as the save writes them, read again for another shooter,
// another select list, or after they were forgotten.
#include "kern/SchuetzenResultate.h"

#include "TestDatenbank.h"

#include <QtTest>

class TstSchuetzenResultate : public QObject
{
    Q_OBJECT

private slots:
    void jeStich();

private:
    TestDatenbank m_db;
};

void TstSchuetzenResultate::jeStich()
{
    Database& db = m_db.db();
    const auto doppel = [&db](const char* nr, const QString& stich, int doppelNr, int resultat) {
        db.execute(QStringLiteral("INSERT INTO Resultate (SchuetzeNr, StichName, DoppelNr, StichNr, StichNrProgramm, "
                                  "Distanz, WaffenName, Resultat) VALUES (?, ?, ?, 1, 0, '300 m', 'Stgw-90', ?)"),
                   {QLatin1String(nr), stich, doppelNr, resultat});
    };
    doppel("7", QStringLiteral("Kunst"), 2, 88);
    doppel("7", QStringLiteral("Kunst"), 1, 91);
    doppel("7", QStringLiteral("Glück"), 1, 50);
    doppel("8", QStringLiteral("Kunst"), 1, 70);
    const QString spalten = QStringLiteral("DoppelNr, WaffenName, Resultat");
    const auto nummern = [](const QList<ResultatZeile>& zeilen) {
        QStringList n;
        for (const ResultatZeile& z : zeilen)
            n << z.value(QStringLiteral("DoppelNr")).toString() + QLatin1Char(':')
                    + z.value(QStringLiteral("Resultat")).toString();
        return n.join(QLatin1Char(' '));
    };

    SchuetzenResultate resultate(db);
    QCOMPARE(nummern(resultate.doppel(QStringLiteral("7"), QStringLiteral("Kunst"), spalten)),
             QStringLiteral("1:91 2:88"));
    QCOMPARE(nummern(resultate.doppel(QStringLiteral("7"), QStringLiteral("Glück "), spalten)), QStringLiteral("1:50"));

    // A double written and one bought anew are kept in their place; the
    // database is not read again for the same shooter and list.
    db.execute(QStringLiteral("DELETE FROM Resultate WHERE SchuetzeNr = '7'"));
    ResultatZeile zwei;
    zwei.spalten = {{QStringLiteral("DOPPELNR"), 2}, {QStringLiteral("WAFFENNAME"), QStringLiteral("Stgw-57")},
                    {QStringLiteral("RESULTAT"), QStringLiteral("95")}};
    resultate.geschrieben(QStringLiteral("7"), QStringLiteral("Kunst"), zwei);
    ResultatZeile drei = zwei;
    drei.spalten.insert(QStringLiteral("DOPPELNR"), 3);
    resultate.geschrieben(QStringLiteral("7"), QStringLiteral("Kunst"), drei);
    resultate.waffeFuerAlle(QStringLiteral("7"), QStringLiteral("Kunst"), QStringLiteral("300 m"),
                            QStringLiteral("Karabiner"));
    const QList<ResultatZeile> kunst = resultate.doppel(QStringLiteral("7"), QStringLiteral("Kunst"), spalten);
    QCOMPARE(nummern(kunst), QStringLiteral("1:91 2:95 3:95"));
    QCOMPARE(kunst.at(0).value(QStringLiteral("WaffenName")).toString(), QStringLiteral("Karabiner"));

    // Another select list, and after forgetting, the database's rows.
    QCOMPARE(resultate.doppel(QStringLiteral("7"), QStringLiteral("Kunst"), QStringLiteral("DoppelNr, Resultat")).size(), 0);
    QCOMPARE(nummern(resultate.doppel(QStringLiteral("8"), QStringLiteral("Kunst"), spalten)), QStringLiteral("1:70"));
    resultate.vergiss();
    QVERIFY(resultate.doppel(QStringLiteral("7"), QStringLiteral("Kunst"), spalten).isEmpty());
}

QTEST_GUILESS_MAIN(TstSchuetzenResultate)
#include "tst_schuetzenresultate.moc"
