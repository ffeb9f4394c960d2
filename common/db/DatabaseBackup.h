#pragma once

#include <QString>
#include <QStringList>

class Database;
class QProcess;

// Whole-database backups with Firebird's own gbak, run as a process of its
// own. It gets the suite's engine configuration (Classic mode), so that it
// reads and writes database files that the programs have open themselves.
namespace DatabaseBackup {

// The gbak program found on the search path (on Windows first beside the
// programs); empty when it is not installed.
QString program();

// Sets up a gbak process with the given arguments: program, engine folder
// and account. The password goes through the environment, not the command line.
void prepare(QProcess& process, const QStringList& arguments);

// Arguments that back up an open connection's database into a file.
QStringList backupArguments(const Database& database, const QString& backupFile);
// Arguments that create a new database file from a backup file.
QStringList restoreArguments(const QString& backupFile, const QString& databaseFile);

// What a finished gbak process says about its failure; empty after success.
QString failure(QProcess& process);

} // namespace DatabaseBackup
