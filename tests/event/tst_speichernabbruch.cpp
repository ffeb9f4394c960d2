// A desk killed in the middle of its saves: the shooter is found as one F5
// left him, never half-saved, and every save the desk saw return is kept.
#include "EndetMitTest.h"
#include "StichTestHilfen.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>


class TstSpeichernAbbruch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void abbruchMittenImSpeichern();

private:
    TestDatenbank m_db;
};

void TstSpeichernAbbruch::initTestCase()
{
    Database& db = m_db.db();
    leereStichFest(db);
    fuegeStichEin(db, {QStringLiteral("Stich 1"), 1});
    fuegeStichEin(db, {QStringLiteral("Stich 2"), 2});
    fuegeSchuetzeEin(db, {QStringLiteral("11"), QStringLiteral("Meier"), QStringLiteral("Hans")});
    db.execute(QStringLiteral("UPDATE SFSchuetzen SET Strasse = '0', GesamtResultat = 2 WHERE Nr = '11'"));
    for (int nr = 1; nr <= 2; ++nr)
        db.execute(QStringLiteral("INSERT INTO Resultate (SchuetzeNr, StichName, StichNr, StichNrProgramm, DoppelNr, "
                                  "WaffenName, Distanz, Resultat, DoppelGeld, Munition) VALUES ('11', ?, ?, 0, 1, "
                                  "'Stgw-90', '300 m', 1, 15, 12)"),
                   {QStringLiteral("Stich %1").arg(nr), nr});
}

void TstSpeichernAbbruch::abbruchMittenImSpeichern()
{
    const quint32 saat = QRandomGenerator::global()->generate();
    QRandomGenerator zufall(saat);
    int gespeichert = 0;
    constexpr int abbrueche = 6;
    for (int abbruch = 0; abbruch < abbrueche; ++abbruch) {
        QProcess desk;
        desk.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        endetMitTest(desk);
        desk.start(QStringLiteral(PARTNER_PROGRAMM), {m_db.ordner(), QString::number(abbruch * 100000 + 1)});
        QVERIFY(desk.waitForStarted());
        // The first save returned: the desk is in its loop.
        QByteArray ausgabe;
        while (!ausgabe.contains('\n') && desk.state() == QProcess::Running)
            if (desk.waitForReadyRead(30000))
                ausgabe += desk.readAllStandardOutput();
        QVERIFY2(!ausgabe.startsWith("FEHLER") && ausgabe.contains('\n'), ausgabe.constData());
        QTest::qWait(int(zufall.bounded(400)));
        // Only a running desk is killed: the pid of one that ended is 0, and kill(0) hits the test itself.
        QVERIFY2(desk.state() == QProcess::Running,
                 QByteArray("the desk ended before it was killed: " + ausgabe).constData());
        desk.kill();
        QVERIFY(desk.waitForFinished());
        ausgabe += desk.readAllStandardOutput();
        QVERIFY2(!ausgabe.contains("FEHLER"), ausgabe.constData());
        const QList<QByteArray> runden = ausgabe.trimmed().split('\n');
        const qint64 letzte = runden.constLast().trimmed().toLongLong();
        gespeichert += int(runden.size());

        const QStringList zeile = zeilenText(m_db.db(), QStringLiteral("SELECT Strasse, GesamtResultat FROM SFSchuetzen "
                                                                       "WHERE Nr = '11'"));
        const QStringList resultate = zeilenText(m_db.db(), QStringLiteral("SELECT Resultat FROM Resultate WHERE "
                                                                           "SchuetzeNr = '11' ORDER BY StichNr"));
        QCOMPARE(zeile.size(), 1);
        const qint64 runde = zeile.first().section(QLatin1Char('|'), 0, 0).toLongLong();
        const QString erwartet = QString::number(runde % 50 + 1);
        const QString info = QStringLiteral("Saat %1, Abbruch %2: %3 / %4 nach Runde %5")
                                 .arg(QString::number(saat), QString::number(abbruch), zeile.first(),
                                      resultate.join(QLatin1Char(',')), QString::number(letzte));
        // What the desk saw saved is there; at most the save under way when it died came after.
        QVERIFY2(runde == letzte || runde == letzte + 1, qPrintable(info));
        QVERIFY2(resultate == (QStringList{erwartet, erwartet}), qPrintable(info));
        QVERIFY2(zeile.first().section(QLatin1Char('|'), 1).toDouble() == 2.0 * erwartet.toDouble(), qPrintable(info));
    }
    qInfo("%d saves in %d killed desks, none half-saved", gespeichert, abbrueche);
}

QTEST_GUILESS_MAIN(TstSpeichernAbbruch)
#include "tst_speichernabbruch.moc"
