#pragma once

#include <QString>

class Database;

// Brings a whole festival back from the autosave's backup of the whole event
// database (Firebird's own backup): every table as it was, definitions
// included, also when the database file itself was lost.
namespace WiederherstellungDatenbank {

// The file looked for in the working folder: one of the numbered backups
// "sf.FBK1" to "sf.FBK9", renamed like the table scripts to the plain ending.
QString dateiName();

// The database the replaced one is kept as, beside the new one.
QString alteDatei(const QString& datenbankDatei);

// Makes a new database from the backup beside the event database and puts it
// in its place. This program's connections to it are closed for the exchange
// and opened again. Refused, with nothing changed, for a database on a
// server, while another program has the database open, or when the backup
// cannot be read. Throws DatabaseError.
void stelleWiederHer(Database& datenbank, const QString& sicherung);

} // namespace WiederherstellungDatenbank
