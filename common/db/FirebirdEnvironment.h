#pragma once

#include <QString>

// Account for the Firebird connections. Firebird's own convention: ISC_USER and
// ISC_PASSWORD from the environment; the embedded engine checks no password.
struct Zugangsdaten
{
    QString benutzer;
    QString passwort;

    static Zugangsdaten ausUmgebung();
};

// Sets up the embedded engine before the first connection: a configuration
// folder whose firebird.conf runs the engine in Classic mode, so that both
// programs (and tests) can open the same database file at once.
namespace FirebirdEnvironment {

// Idempotent. Respects a FIREBIRD variable the user set himself.
void prepare();

// The folder prepare() made, or the user's; empty before prepare().
QString rootFolder();

// The file name of Firebird's client library on this platform.
QString clientLibraryName();

} // namespace FirebirdEnvironment
