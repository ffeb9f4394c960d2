#pragma once

#include <QString>

class Database;

// Takes the addresses of clubs and shooters over from the event database of
// an earlier festival.
namespace SchuetzenKopie {

struct Anzahlen
{
    int vereine = 0;         // clubs here that took over an address
    int schuetzen = 0;       // shooters here that took over an address, or were inserted
    int uebersprungen = 0;   // old shooters with an address that matched no one shooter here
    bool eingefuegt = false; // the current database had no shooters: they were inserted whole
};

// Clubs with an address or short form update the same club of the current
// database. A shooter with a street updates the shooter of the same licence
// number, but only when that number is not empty and belongs to exactly one
// shooter in each database: the shooters that the field-shooting import adds
// have none, and one address must not land on all of them. When the current
// database holds no shooter at all, the old ones are inserted whole under
// their old numbers. All in one transaction: a rejected row leaves the
// current database as it was. Throws DatabaseError.
Anzahlen kopiere(Database& alt, Database& aktuell);

QString meldung(const Anzahlen& anzahlen);

} // namespace SchuetzenKopie
