#pragma once

#include <QStringList>

class Database;

// The tables of the clubs' online registration, their indexes, the view of
// the relays' occupation and its list format, as the delivered scripts make
// them: a festival made before them gets what it lacks, one that has them
// keeps them as they are. The programs call it at their start; Planwerk's
// database initialisation too.
namespace AnmeldeTabellen {

// The tables, in the order they are created.
const QStringList& tabellen();

// Creates what is missing and names it (tables, indexes, the view, and the
// delivered list format and field dictionary rows of the view, by the name
// of their table). Throws DatabaseError.
QStringList ergaenze(Database& datenbank);

} // namespace AnmeldeTabellen
