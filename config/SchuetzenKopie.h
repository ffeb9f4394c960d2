#pragma once

#include <QString>

class Database;

// Takes the addresses of clubs and shooters over from the event database of
// an earlier festival.
namespace SchuetzenKopie {

struct Anzahlen
{
    int vereine = 0;   // club rows read from the old database
    int schuetzen = 0; // shooter rows read from the old database
    bool eingefuegt = false; // the current database had no shooters: they were inserted whole
};

// Clubs with an address or short form update the same club of the current
// database. Shooters with a street update the shooter of the same licence
// number; when the current database holds no shooter at all, they are
// inserted whole under their old numbers. All in one transaction: a rejected
// row leaves the current database as it was. Throws DatabaseError.
Anzahlen kopiere(Database& alt, Database& aktuell);

QString meldung(const Anzahlen& anzahlen);

} // namespace SchuetzenKopie
