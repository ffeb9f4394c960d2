#pragma once

#include <QSet>
#include <QStringList>

class Database;

// The names (in capitals) of the columns of a table or view.
QSet<QString> spaltenDerTabelle(Database& datenbank, const QString& tabelle);

// A competition's ranking reads "SELECT * FROM Standblatt3 WHERE ...": every
// shooter joined with all five competitions, one row per purchase of the
// third. Where the statement and the columns `spalten` name only columns of
// the shooter and of that competition, the same rows come from the two
// alone, and the other four joins, two thirds of the cost of a pass over all
// rows, are left out. Any other statement is given back as it is.
QStringList ohneFremdeStiche(Database& datenbank, const QStringList& abfrage, const QStringList& spalten);
