#pragma once

#include "regeln/StichBeitrag.h"

#include <QList>
#include <QString>

#include <optional>

class Database;

// A shooter's doubles of a competition. Each double is its result row with
// its single shots, tie-break shots and pass totals; they stay together.

// The shooter's stored doubles of a competition, by number. Throws DatabaseError.
QList<DoppelKauf> GekaufteDoppel(Database& datenbank, const QString& schuetzeNr, const QString& stichName);

// Renumbers a shooter's doubles of a competition best first (by result, then
// deep shot; doubles without result last), so that double 1 is always the
// best one, which the shooting cards and rankings join on. Each double keeps
// all it holds; it moves in one transaction. A single double keeps its
// number. True when a number changed.
// Throws DatabaseError; nothing has changed then.
bool SortiereDoppel(Database& datenbank, const QString& schuetzeNr, const QString& stichName);

// What places a double among the others.
struct DoppelRang
{
    int nr = 0;
    std::optional<double> resultat;
    std::optional<int> tiefschuss;
};

// The doubles' numbers best first: by result, then deep shot, both
// descending, a missing value after every present one; equal doubles keep
// their order.
QList<int> BesteZuerst(QList<DoppelRang> doppel);

// As above, for doubles already read in the order of their numbers.
bool SortiereDoppel(Database& datenbank, const QString& schuetzeNr, const QString& stichName,
                    const QList<DoppelRang>& doppel);

// Deletes one double with all it holds, in one transaction. Throws DatabaseError.
void LoescheDoppel(Database& datenbank, const QString& schuetzeNr, const QString& stichName, int doppelNr);
