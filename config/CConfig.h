#pragma once

#include <QString>
#include <QStringList>

// CCONFIG.DAT: the configuration program's own file in the working folder.
// Line 1 records its language code as a decimal integer (nothing reads it
// back); lines 2 to 5, when set, hold the field-shooting ranking server: host,
// port, database and user. The password is never kept here, as the file
// travels with the festival's folder.
namespace CConfig {

// Replaces line 1; the server lines stay. False when it cannot be written.
bool schreibe(const QString& pfad, int sprachCode);

// The lines of an existing file that do not fit what the program writes
// (language 0 to 3, the four server lines together, a port from 1 to 65535),
// each named; a damaged file must not be rewritten, which would lose them.
QStringList pruefe(const QString& pfad);

struct FSServer
{
    QString host;
    int port = 3306;
    QString datenbank;
    QString benutzer;
};

// The server lines; the defaults for a file without them.
FSServer leseFSServer(const QString& pfad);
// Replaces the server lines (removes them when host, database and user are
// empty); line 1 stays, "1" when the file has none yet.
bool schreibeFSServer(const QString& pfad, const FSServer& server);

} // namespace CConfig
