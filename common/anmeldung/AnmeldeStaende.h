#pragma once

#include "kern/VorgangsRegeln.h"

#include <QDateTime>
#include <QList>

class Database;

// How far a club's online registration is taken over.
struct AnmeldeStand
{
    Verein verein;
    int angemeldet = 0;  // registered shooters
    int uebernommen = 0; // of them taken over
    QDateTime geaendert; // the club's last change
};

// Every club with registered shooters, by town and name. Throws DatabaseError.
QList<AnmeldeStand> LeseAnmeldeStaende(Database& datenbank);
