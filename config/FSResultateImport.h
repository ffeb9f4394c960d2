#pragma once

#include "FSServerEinstellungen.h"

#include "regeln/NeueNummer.h"

#include <QString>

#include <stdexcept>

class Database;

// The 300 m field-shooting results of the event's own club, fetched from the
// canton's ranking database on a MySQL server and written as the competition
// "Feldschiessen"; shooters the event does not know yet are added.
namespace FSResultateImport {

// The two forms a local shooter's year of birth may be stored in.
struct Jahrgaenge
{
    int zweistellig; // 2000 for a year ending in 00
    int vierstellig;
};
Jahrgaenge jahrgaenge(int jahrgang, int jahr);

// A text for a MySQL statement: quotes doubled, and backslashes, which MySQL
// reads as escapes, doubled as well.
QString mysqlText(const QString& wert);

// The event's club: town, name and canton of the only row of SFVereine;
// all empty unless there is exactly one.
struct Verein
{
    QString ort;
    QString name;
    QString kanton;
};
Verein HoleOPVerein(Database& db);

// A stop with a message for the user; nothing more is written.
class Abbruch : public std::runtime_error
{
public:
    explicit Abbruch(const QString& meldung);
    QString meldung() const { return QString::fromUtf8(what()); }
};

// Runs the import for the year given; returns the number of remote rows
// written, each result rounded to a whole number, a value exactly halfway to
// the even one. Throws Abbruch (no club, no server set, server unreachable,
// no rows) or
// DatabaseError (a rejected statement; rows written before stay).
int importiere(Database& db, const FernVerbindung& fern, NummernSchema schema, int jahr);

} // namespace FSResultateImport
