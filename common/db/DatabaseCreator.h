#pragma once

#include <QString>
#include <QStringList>

// Creates the delivered empty databases from the scripts kept in data/.
namespace DatabaseCreator {

// The statements that build a database: its tables, indexes and views, and
// the rows it is delivered with.
struct Scripts
{
    QStringList schema;
    QStringList deliveredRows;
};
Scripts eventDatabaseScripts();
Scripts shotDatabaseScripts();

// The rows of a demo festival (a script of the delivered data, e.g.
// "demo_fest.sql"), for a newly created event database.
QStringList demoFestivalRows(const QString& script);

// Create the file and run the statements. A failure throws DatabaseError and
// removes a half-built local file, so a later start tries again from scratch.
void createEventDatabase(const QString& databaseName);
void createShotDatabase(const QString& databaseName);

} // namespace DatabaseCreator
