// Planwerk and Vovazidurarad open one sf.fdb at the same time: a second
// process works on the file while this one keeps its connection open.
#include "TestDatenbank.h"

#include "db/SqlLiteral.h"

#include <QProcess>
#include <QtTest>

class TstZweiProzesse : public QObject
{
    Q_OBJECT

private slots:
    void zweiProzesseAufEinerDatei();

private:
    QString partner(const QString& distanz);
    TestDatenbank m_test;
};

QString TstZweiProzesse::partner(const QString& distanz)
{
    QProcess prozess;
    prozess.start(QStringLiteral(PARTNER_PROGRAMM), {m_test.datenbankName(), distanz});
    if (!prozess.waitForFinished(60000))
        return QStringLiteral("timeout");
    return QString::fromUtf8(prozess.readAllStandardOutput()).trimmed();
}

void TstZweiProzesse::zweiProzesseAufEinerDatei()
{
    // The delivered distances are not part of this test's counting.
    m_test.db().execute(QStringLiteral("DELETE FROM Distanzen"));
    m_test.db().execute(QStringLiteral("INSERT INTO Distanzen (Distanz) VALUES ('300 m')"));
    // This connection stays open while the partner writes.
    QCOMPARE(partner(QStringLiteral("50 m")), QStringLiteral("2"));
    QCOMPARE(m_test.wert(QStringLiteral("SELECT COUNT(*) FROM Distanzen")).toInt(), 2);
    m_test.db().execute(QStringLiteral("INSERT INTO Distanzen (Distanz) VALUES ('10 m')"));
    QCOMPARE(partner(QStringLiteral("25 m")), QStringLiteral("4"));
    QCOMPARE(m_test.wert(QStringLiteral("SELECT Distanz FROM Distanzen WHERE Distanz = '25 m'")).toString(),
             QStringLiteral("25 m"));
}

QTEST_GUILESS_MAIN(TstZweiProzesse)
#include "tst_zweiprozesse.moc"
