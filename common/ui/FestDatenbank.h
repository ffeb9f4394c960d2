#pragma once

#include <QString>

class Database;

// The event database of a program at start: the folder rule applied in the
// working folder, the delivered database created when a local file is
// missing (the user is told), then opened. False after the user has been
// shown why it cannot be opened.
bool oeffneFestDatenbank(Database& datenbank, const QString& datenbankOrdner, const QString& arbeitsOrdner);

// The folder rule with local names made absolute in the working folder.
QString festDatenbankName(const QString& datenbankOrdner, const QString& arbeitsOrdner);
// The shot database sdb.fdb by the same rule.
QString schussDatenbankName(const QString& datenbankOrdner, const QString& arbeitsOrdner);
