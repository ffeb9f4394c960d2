#include "db/DatabaseBackup.h"

#include "db/Database.h"
#include "db/FirebirdEnvironment.h"
#include "db/StoppSignale.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

namespace DatabaseBackup {

QString program()
{
#ifdef Q_OS_WIN
    // Firebird's folder is not on the search path there; the installer puts
    // gbak.exe beside the programs.
    const QString daneben =
        QStandardPaths::findExecutable(QStringLiteral("gbak"), {QCoreApplication::applicationDirPath()});
    if (!daneben.isEmpty())
        return daneben;
#endif
    return QStandardPaths::findExecutable(QStringLiteral("gbak"));
}

void prepare(QProcess& process, const QStringList& arguments)
{
    FirebirdEnvironment::prepare();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!FirebirdEnvironment::rootFolder().isEmpty())
        environment.insert(QStringLiteral("FIREBIRD"), FirebirdEnvironment::rootFolder());
    const Zugangsdaten zugang = Zugangsdaten::ausUmgebung();
    environment.insert(QStringLiteral("ISC_USER"), zugang.benutzer);
    environment.insert(QStringLiteral("ISC_PASSWORD"), zugang.passwort);
    process.setProcessEnvironment(environment);
    process.setProgram(program());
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

QString failure(QProcess& process)
{
    if (process.error() == QProcess::FailedToStart)
        return process.program().isEmpty()
                   ? QStringLiteral("Das Firebird-Programm gbak ist nicht installiert.")
                   : QStringLiteral("gbak kann nicht gestartet werden: %1").arg(process.errorString());
    if (process.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("gbak wurde abgebrochen.");
    if (process.exitCode() != 0)
        return QString::fromLocal8Bit(process.readAll()).trimmed();
    return {};
}

} // namespace DatabaseBackup
