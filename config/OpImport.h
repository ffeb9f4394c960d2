#pragma once

#include "ImportDatei.h"

#include <QStringList>

class Database;

// The export file "op.txt" of the earlier mandatory-programme / field-shooting
// version: one shooter a line, TAB-separated, with his mandatory-programme and
// field-shooting results.
namespace OpImport {

inline const QString dateiName = QStringLiteral("op.txt");

// The statements for the lines of the file (header first): the shooter, then
// his mandatory-programme and field-shooting results when above 0.
// Throws ImportDateiFehler for a line without the 28 fields.
QStringList anweisungen(const QStringList& zeilen);

// Reads op.txt from the folder and writes it in one transaction, so that a
// bad line or a rejected row (a number already present) leaves the event
// database as it was. Returns the number of shooters.
// Throws ImportDateiFehler or DatabaseError.
int importiere(Database& db, const QString& ordner);

} // namespace OpImport
