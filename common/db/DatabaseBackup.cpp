#include "db/DatabaseBackup.h"

#include "db/Database.h"
#include "db/FirebirdEnvironment.h"
#include "db/StoppSignale.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

namespace DatabaseBackup {

QString program(const QString& name)
{
#ifdef Q_OS_WIN
    // Firebird's folder is not on the search path there; the installer puts
    // its tools beside the programs.
    const QString daneben = QStandardPaths::findExecutable(name, {QCoreApplication::applicationDirPath()});
    if (!daneben.isEmpty())
        return daneben;
#endif
    return QStandardPaths::findExecutable(name);
}

void prepare(QProcess& process, const QStringList& arguments, const QString& name)
{
    FirebirdEnvironment::prepare();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!FirebirdEnvironment::rootFolder().isEmpty())
        environment.insert(QStringLiteral("FIREBIRD"), FirebirdEnvironment::rootFolder());
    const Zugangsdaten zugang = Zugangsdaten::ausUmgebung();
    environment.insert(QStringLiteral("ISC_USER"), zugang.benutzer);
    environment.insert(QStringLiteral("ISC_PASSWORD"), zugang.passwort);
    process.setProcessEnvironment(environment);
    process.setProgram(program(name));
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::MergedChannels);
    // gbak asks on its input for a next volume when a backup file ends early
    // or a medium is full: with nothing to read it ends with its message
    // instead of waiting for an answer nobody gives.
    process.setStandardInputFile(QProcess::nullDevice());
    // The programs keep the stop signals blocked for a thread of their own;
    // gbak must stay stoppable.
    StoppSignale::gibFreiIn(process);
}

QStringList backupArguments(const Database& database, const QString& backupFile)
{
    // -g: no garbage collection, the backup only reads.
    return {QStringLiteral("-b"), QStringLiteral("-g"), database.connection().databaseName(), backupFile};
}

QStringList restoreArguments(const QString& backupFile, const QString& databaseFile)
{
    return {QStringLiteral("-c"), backupFile, databaseFile};
}

QStringList levelBackupArguments(int level, const QString& databaseFile, const QString& backupFile)
{
    return {QStringLiteral("-B"), QString::number(level), databaseFile, backupFile};
}

QStringList levelRestoreArguments(const QString& databaseFile, const QStringList& levelFiles)
{
    return QStringList{QStringLiteral("-R"), databaseFile} + levelFiles;
}

QString failure(QProcess& process, const QString& name)
{
    if (process.error() == QProcess::FailedToStart)
        return process.program().isEmpty()
                   ? QStringLiteral("Das Firebird-Programm %1 ist nicht installiert.").arg(name)
                   : QStringLiteral("%1 kann nicht gestartet werden: %2").arg(name, process.errorString());
    if (process.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("%1 wurde abgebrochen.").arg(name);
    if (process.exitCode() != 0)
        return QString::fromLocal8Bit(process.readAll()).trimmed();
    return {};
}

QString runToEnd(QProcess& process, const QString& name)
{
    process.start();
    constexpr int grenze = 60 * 60 * 1000;
    if (!process.waitForFinished(grenze) && process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
    return failure(process, name);
}

} // namespace DatabaseBackup
