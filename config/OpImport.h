#pragma once

#include "ImportDatei.h"

#include "db/Database.h"

#include <QSet>
#include <QStringList>

struct StichDefinition;

// The export file "op.txt" of the earlier mandatory-programme / field-shooting
// version: one shooter a line, TAB-separated, with his mandatory-programme and
// field-shooting results.
namespace OpImport {

inline const QString dateiName = QStringLiteral("op.txt");

// The statements for the lines of the file (header first), their values
// bound: the shooter, then his mandatory-programme and field-shooting results
// when above 0. Every line is checked before any statement is made: 28
// fields, each text within its column and readable (names in Latin-1), a
// number that neither an earlier line nor a shooter of the festival has, a
// year, results no higher than the competition allows where the festival
// defines it. Throws ImportDateiFehler naming the line and the field.
QList<Database::Statement> anweisungen(const QStringList& zeilen, const QList<StichDefinition>& definitionen,
                                       const QSet<QString>& vorhandeneNummern);

// Reads op.txt from the folder and writes it in one transaction, so that a
// bad line or a rejected row (a number already present) leaves the event
// database as it was. Returns the number of shooters.
// Throws ImportDateiFehler or DatabaseError.
int importiere(Database& db, const QString& ordner);

} // namespace OpImport
