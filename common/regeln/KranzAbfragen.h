#pragma once

#include "regeln/Kranz.h"

#include <QHash>
#include <QString>

#include <optional>

class Database;

// The wreath limits of a competition for weapon and age category (an exact
// match of all four keys); none when the organiser defined no row.
// Throws DatabaseError.
std::optional<KranzLimiten> LeseKranzLimiten(Database& datenbank, const QString& stichName, const QString& distanz,
                                             const QString& waffe, const QString& alterskategorie);

// The wreath limits of every competition, distance and weapon for one age
// category, read at once: one save looks up several competitions.
// Throws DatabaseError.
using KranzLimitenDerKategorie = QHash<QString, KranzLimiten>;
KranzLimitenDerKategorie LeseKranzLimitenDerKategorie(Database& datenbank, const QString& alterskategorie);
// The limits of a competition in such a table, its keys compared as the
// database compares texts; none when the organiser defined no row.
std::optional<KranzLimiten> SucheKranzLimiten(const KranzLimitenDerKategorie& tabelle, const QString& stichName,
                                              const QString& distanz, const QString& waffe);

// The payout of a payout competition for the rounded result: the first row
// whose range holds it (either way round), 0 when none does.
// Throws DatabaseError.
double SucheAuszahlung(Database& datenbank, const QString& stichName, const QString& distanz, const QString& waffe,
                       int gerundetesResultat);
