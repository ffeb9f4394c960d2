#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Database;

// Brings the rows of one autosave backup back into the event database. The
// user renames the seven files of the backup he wants to the plain ending
// ".BK" and copies them into the working folder; each is a script of INSERT
// statements, one per row of its table.
namespace Wiederherstellung {

// The files in the order they are restored: clubs before shooters, shooters
// before their results and single shots, groups before their members.
const QStringList& dateien();

// The table a backup file restores: its name without ".BK".
QString tabelle(const QString& datei);

// Restores the files of the folder in order and answers the rows restored
// per file. Each file is restored whole or not at all, so a table is never
// left with part of its backup; the rows go in beside those the table holds.
// Every file is read and checked first: a damaged or shortened file, or a
// statement that is not an INSERT into its table, ends the recovery before
// any row goes in. A missing file ends it after the files before it; a row
// the database rejects ends it with that file left out. The DatabaseError
// names the file, the line or statement, and the files restored before it.
QList<int> stelleWiederHer(Database& datenbank, const QString& ordner);

// The hub's button: the instruction, the offer of a whole festival when a
// backup of the whole database lies in the folder, else the question, the
// recovery and its outcome shown to the user.
void fuehreAus(Database& datenbank, const QString& ordner);

} // namespace Wiederherstellung
