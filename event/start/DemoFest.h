#pragma once

#include <QString>

// The demo festival of a new installation.
namespace DemoFest {

// Creates the festival database of the working folder (folder rule of its
// FCONFIG.DAT) with the demo rows when it does not exist yet, then lets the
// event program recompute every shooter and group, so that awards, payouts,
// totals and group results come from the program's own rules. False when the
// database was already there (nothing is touched). Throws DatabaseError; a
// half-made local file is removed so that the next run starts afresh.
bool erstelle(const QString& arbeitsOrdner);

} // namespace DemoFest
