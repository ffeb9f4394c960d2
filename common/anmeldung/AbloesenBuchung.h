#pragma once

#include "anmeldung/BuchungsErgebnis.h"
#include "anmeldung/SchiessZeitBereich.h"
#include "kern/VorgangsRegeln.h"

#include <QList>
#include <QString>

#include <optional>

class Database;

// The shooting times of the festival and the relay targets booked in them.
// A registered shooter holds at most one target per distance; the key of
// AbloeseBuchungen (distance, relay, target) lets no target be booked twice,
// whoever books at the same moment. Every function throws DatabaseError for
// a failure of the database other than a target taken meanwhile.
namespace AbloesenBuchung {

// The ranges of a distance (all distances for an empty one), by distance and day.
QList<SchiessZeitBereich> bereiche(Database& datenbank, const QString& distanz = {});

// A relay with the number of its booked targets.
struct AbloeseBelegung
{
    Abloese abloese;
    int belegt = 0;
    int frei() const { return abloese.scheiben - belegt; }
};
// Every relay of a distance in the order of their numbers, with their occupation.
QList<AbloeseBelegung> abloesen(Database& datenbank, const QString& distanz);

// A booked target of a relay.
struct Belegung
{
    int scheibeNr = 0;
    QString vereinName;
    QString vereinOrt;
    int anmeldeNr = 0; // 0 for a booking without registration
    QString schuetzeNr;
};
QList<Belegung> belegung(Database& datenbank, const QString& distanz, int abloeseNr);

// Books the registered shooters of one club into a relay of a distance: each
// gets a target of his own, the club's shooters side by side where the free
// targets allow (see waehleScheiben). A shooter already in this relay keeps
// his target; one booked in another relay of the distance is moved. All or
// nothing: a relay that does not exist or lacks targets, or a shooter the
// club did not register, is refused with nothing written. Targets taken by
// another club meanwhile are looked for again (only in a transaction of its
// own: inside a caller's transaction the refusal GleichzeitigBelegt comes at
// once and the caller's earlier work stays). A shooter the desk took over
// gets relay and target in his results of the distance as well.
BuchungsErgebnis buche(Database& datenbank, const Verein& verein, const QString& distanz, int abloeseNr,
                       const QList<int>& anmeldeNrn);

// Gives back the target of a registered shooter of the club at a distance
// (and takes relay and target out of his results once taken over). False
// when he had none there.
bool storniere(Database& datenbank, const Verein& verein, const QString& distanz, int anmeldeNr);

// The desk took the registration over as the festival shooter `schuetzeNr`:
// his bookings name him, and his results at each booked distance get their
// relay and target. Call it after his competitions are bought.
void uebernimm(Database& datenbank, int anmeldeNr, const QString& schuetzeNr);

} // namespace AbloesenBuchung
