#pragma once

#include <QString>
#include <QStringList>

class Database;
class QProcess;

// Whole-database backups with Firebird's own tools, run as processes of
// their own: gbak (the logical backup of every row) and nbackup (the physical
// one of the pages, by levels). They get the suite's engine configuration
// (Classic mode), so that they read and write database files that the
// programs have open themselves.
namespace DatabaseBackup {

// The Firebird program of that name (gbak, nbackup) found on the search
// path (on Windows first beside the programs); empty when it is not installed.
QString program(const QString& name = QStringLiteral("gbak"));

// Sets up a process of the named program with the given arguments: program,
// engine folder and account. The password goes through the environment, not
// the command line. Nothing waits on its input.
void prepare(QProcess& process, const QStringList& arguments, const QString& name = QStringLiteral("gbak"));

// Arguments that back up an open connection's database into a file.
QStringList backupArguments(const Database& database, const QString& backupFile);
// Arguments that create a new database file from a backup file.
QStringList restoreArguments(const QString& backupFile, const QString& databaseFile);

// Arguments that back up the pages of a local database file changed since
// its last backup of the level below (level 0: every page) into a file.
QStringList levelBackupArguments(int level, const QString& databaseFile, const QString& backupFile);
// Arguments that create a new database file from a level 0 backup and the
// levels after it, in order.
QStringList levelRestoreArguments(const QString& databaseFile, const QStringList& levelFiles);

// What a finished process of the named program says about its failure;
// empty after success.
QString failure(QProcess& process, const QString& name = QStringLiteral("gbak"));

// Starts a prepared process and waits for its end; a process that still runs
// after an hour, far more than the largest festival needs, is stuck and
// stopped. Answers its failure as failure() does.
QString runToEnd(QProcess& process, const QString& name = QStringLiteral("gbak"));

} // namespace DatabaseBackup
