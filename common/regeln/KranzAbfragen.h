#pragma once

#include "regeln/Kranz.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

class Database;

// The key of a competition, distance and weapon in the tables below: the
// texts as the database compares them, trailing blanks aside.
QString KranzSchluessel(const QString& stichName, const QString& distanz, const QString& waffe);

// The wreath limits of every competition, distance and weapon for one age
// category, read at once: one save looks up several competitions.
// Throws DatabaseError.
using KranzLimitenDerKategorie = QHash<QString, KranzLimiten>;
KranzLimitenDerKategorie LeseKranzLimitenDerKategorie(Database& datenbank, const QString& alterskategorie);
// The limits of a competition in such a table, its keys compared as the
// database compares texts; none when the organiser defined no row.
std::optional<KranzLimiten> SucheKranzLimiten(const KranzLimitenDerKategorie& tabelle, const QString& stichName,
                                              const QString& distanz, const QString& waffe);

// The payout rows of every competition, read at once: a save looks up
// several competitions and a recompute every shooter.
struct AuszahlungsStufe
{
    double punkteVon = 0.0;
    std::optional<double> punkteBis; // a row without an end pays nothing
    double auszahlung = 0.0;
};
using Auszahlungen = QHash<QString, QList<AuszahlungsStufe>>;
// Throws DatabaseError.
Auszahlungen LeseAuszahlungen(Database& datenbank);
// The payout of a payout competition for the rounded result: the row with
// the lowest points whose range holds it (either way round), 0 when none does.
double SucheAuszahlung(const Auszahlungen& tabelle, const QString& stichName, const QString& distanz,
                       const QString& waffe, int gerundetesResultat);
