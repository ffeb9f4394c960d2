#pragma once

#include "VVADatenDateien.h"

class Database;

// The federation copy in the event database: VVAVereine and VVASchuetzen.
namespace VVADaten {

// Clubs added, counted by the club's language.
struct Anzahlen
{
    int deutsch = 0;
    int franzoesisch = 0;
    int italienisch = 0;
};

// Adds the clubs and shooters not yet in the copy, their values bound, all in
// one transaction, so that a rejected row leaves the copy as it was. Throws
// DatabaseError.
Anzahlen schreibe(Database& db, const QList<VVAVerein>& vereine, const QList<VVASchuetze>& schuetzen);

// Reads the club file and the discipline's shooter file from the folder and
// writes them. Throws ImportDateiFehler (nothing written) or DatabaseError.
Anzahlen lade(Database& db, const QString& ordner, const QString& distanz);

// The message that closes a load.
QString meldung(const Anzahlen& anzahlen);

// Empties both tables in one transaction. Throws DatabaseError.
void loesche(Database& db);

} // namespace VVADaten
