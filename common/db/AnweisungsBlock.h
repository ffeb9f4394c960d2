#pragma once

#include "db/Database.h"

#include <QList>

// Several writes as one statement: an EXECUTE BLOCK whose parameters carry
// the statements' values. Each statement costs the desk a round trip to the
// engine (over the network through a server), and a save writes a double
// with its shots as a handful of them. The block runs as one statement, so
// it is all or nothing; a null for a NOT NULL column is refused by the
// engine itself, as the block's parameters accept nulls.
// One statement comes back as it is; an empty list as none.
QList<Database::Statement> AlsEinBlock(const QList<Database::Statement>& anweisungen);
