#pragma once

#include <QString>

// The demo festivals of a new installation.
namespace DemoFest {

enum class Art {
    Fest,          // 300 m and 25 m: groups, clubs, totals, payouts
    Issf,          // 10 m air rifle and air pistol in ISSF mode, with finals
    Feldschiessen, // one club's mandatory programme and field shooting
};

// Creates the festival database of the working folder (folder rule of its
// FCONFIG.DAT) with the demo rows when it does not exist yet, then lets the
// event program compute every entry, shooter, group and club, so that awards,
// payouts, totals and group and club results come from the program's own
// rules. False when the database was already there (nothing is touched).
// Throws DatabaseError; a half-made local file is removed so that the next
// run starts afresh.
bool erstelle(const QString& arbeitsOrdner, Art art = Art::Fest);

} // namespace DemoFest
