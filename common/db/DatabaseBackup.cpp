#include "db/DatabaseBackup.h"

#include "db/Database.h"
#include "db/FirebirdEnvironment.h"

#include <QProcess>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

namespace DatabaseBackup {

QString program()
{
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
#ifdef Q_OS_UNIX
    // The programs keep the stop signals blocked for a thread of their own;
    // gbak must stay stoppable.
    process.setChildProcessModifier([] {
        sigset_t signale;
        sigemptyset(&signale);
        sigaddset(&signale, SIGTERM);
        sigaddset(&signale, SIGINT);
        sigprocmask(SIG_UNBLOCK, &signale, nullptr);
    });
#endif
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
