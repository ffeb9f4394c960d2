#pragma once

#include <QString>

#include <functional>

class Database;

// Brings a whole festival back from the autosave's backup of the whole event
// database (Firebird's own backups: gbak's, or the chain of level backups):
// every table as it was, definitions included, also when the database file
// itself was lost.
namespace WiederherstellungDatenbank {

// The file looked for in the working folder: one of the numbered backups
// "sf.FBK1" to "sf.FBK9", renamed like the table scripts to the plain ending.
QString dateiName();

// The database the replaced one is kept as, beside the new one.
QString alteDatei(const QString& datenbankDatei);

// Makes a new database beside the event database with stelleHer (given the
// new file's name; it throws DatabaseError when it cannot) and puts it in
// the event database's place. This program's connections to it are closed
// for the exchange and opened again. Refused, with nothing changed, for a
// database on a server, while another program has the database open, or
// when stelleHer fails. Throws DatabaseError.
void ersetzeDurch(Database& datenbank, const std::function<void(const QString& neueDatei)>& stelleHer);

// ersetzeDurch with the database made by gbak from the backup.
void stelleWiederHer(Database& datenbank, const QString& sicherung);

// ersetzeDurch with the database made from the chain of level backups: the
// state of its last level.
void stelleKetteWiederHer(Database& datenbank, const QString& kettenDatei);

} // namespace WiederherstellungDatenbank
