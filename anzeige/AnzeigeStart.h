#pragma once

#include <QStringList>

// The command line of Anzeigetafel:
//   Anzeigetafel [--port N] [--ordner FOLDER]
// Serves the festival of the folder (default: the working folder) until
// stopped. Returns the exit code: 1 when the database cannot be opened or
// the port cannot be bound, with the reason on the error output.
namespace AnzeigeStart {

int fuehreAus(const QStringList& argumente);

} // namespace AnzeigeStart
