// Stopping either program with SIGTERM at any moment, from start-up to idle:
// each stop closes the windows as the user would (the event program writes
// FCONFIG.DAT back), and the program ends on its own with exit code 0 within
// two seconds: no crash, no hang. Fifty stops per program. And the backup
// program a desk starts stays stoppable although the desk blocks the signals.
#include "db/DatabaseBackup.h"
#include "db/DatabaseCreator.h"
#include "ui/SignalBeenden.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {

// The process has taken the stop signal into its own hands: blocked for a
// thread that waits for it, or caught.
bool nimmtSignalAn(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& zeile : status.readAll().split('\n'))
        if (zeile.startsWith("SigBlk:") || zeile.startsWith("SigCgt:"))
            if (zeile.mid(7).trimmed().toULongLong(nullptr, 16) & (1ULL << (SIGTERM - 1)))
                return true;
    return false;
}

} // namespace

class TstSignalStopp : public QObject
{
    Q_OBJECT

private slots:
    void stoppMitSignal_data();
    void stoppMitSignal();
    void kindProzessBleibtStoppbar();
};

void TstSignalStopp::stoppMitSignal_data()
{
    QTest::addColumn<QString>("programm");
    QTest::addColumn<int>("stopps");
    QTest::addColumn<QString>("schreibtBeimSchliessen");
    QTest::newRow("Vovazidurarad") << QStringLiteral(VOVAZIDURARAD_PROGRAMM) << 50 << "FCONFIG.DAT";
    QTest::newRow("Planwerk") << QStringLiteral(PLANWERK_PROGRAMM) << 50 << "";
}

void TstSignalStopp::stoppMitSignal()
{
    QFETCH(QString, programm);
    QFETCH(int, stopps);
    QFETCH(QString, schreibtBeimSchliessen);
    QTemporaryDir ordner;
    const QDir fest(ordner.path());
    DatabaseCreator::createEventDatabase(fest.filePath("sf.fdb"));
    DatabaseCreator::createShotDatabase(fest.filePath("sdb.fdb"));
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert("QT_QPA_PLATFORM", "offscreen");
    // The same moments on every run.
    QRandomGenerator zufall(26);
    int ueberlebt = 0;
    QStringList verloren;
    for (int stopp = 1; stopp <= stopps; ++stopp) {
        if (!schreibtBeimSchliessen.isEmpty())
            QFile::remove(fest.filePath(schreibtBeimSchliessen));
        QProcess prozess;
        prozess.setProcessEnvironment(umgebung);
        prozess.setWorkingDirectory(fest.path());
        prozess.setProcessChannelMode(QProcess::MergedChannels);
        prozess.start(programm, {});
        QVERIFY(prozess.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(nimmtSignalAn(prozess.processId()), 10000);
        // From the middle of start-up to a desk waiting for input.
        QTest::qWait(zufall.bounded(900));
        QElapsedTimer uhr;
        uhr.start();
        prozess.terminate();
        const bool beendet = prozess.waitForFinished(2000);
        QString fehler;
        if (!beendet)
            fehler = QStringLiteral("hängt");
        else if (prozess.exitStatus() != QProcess::NormalExit)
            fehler = QStringLiteral("abgestürzt");
        else if (prozess.exitCode() != 0)
            fehler = QStringLiteral("Exit-Code %1").arg(prozess.exitCode());
        else if (!schreibtBeimSchliessen.isEmpty()
                 && !QFile::exists(fest.filePath(schreibtBeimSchliessen)))
            fehler = schreibtBeimSchliessen + QStringLiteral(" nicht geschrieben");
        if (!beendet) {
            prozess.kill();
            prozess.waitForFinished();
        }
        if (fehler.isEmpty())
            ++ueberlebt;
        else
            verloren.append(QStringLiteral("Stopp %1 nach %2 ms: %3 %4")
                                .arg(QString::number(stopp), QString::number(uhr.elapsed()), fehler,
                                     QString::fromLocal8Bit(prozess.readAll().right(300))));
    }
    qInfo("%s: %d Stopps versucht, %d sauber beendet, %d verloren", QTest::currentDataTag(), stopps, ueberlebt,
          int(verloren.size()));
    QVERIFY2(verloren.isEmpty(), qPrintable(verloren.join('\n')));
}

void TstSignalStopp::kindProzessBleibtStoppbar()
{
    fangeStoppSignaleAb();
    QProcess kind;
    DatabaseBackup::prepare(kind, {"30"});
    kind.setProgram("sleep");
    kind.start();
    QVERIFY(kind.waitForStarted());
    kind.terminate();
    QVERIFY(kind.waitForFinished(2000));
    QCOMPARE(kind.exitStatus(), QProcess::CrashExit);
}

QTEST_MAIN(TstSignalStopp)
#include "tst_signalstopp.moc"
