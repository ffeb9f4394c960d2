#pragma once

// The results server never writes the festival: once switched on, every
// transaction of this process starts read-only (read committed, record
// versions, no wait), so a write is refused by the database itself, whatever
// statement reaches it. Qt's Firebird driver offers no transaction options,
// so the start of a transaction is taken over where the driver calls the
// client library (the program exports that entry point, see CMakeLists.txt).
namespace NurLesen {

void einschalten();
bool eingeschaltet();

} // namespace NurLesen
