#pragma once

#include <QHostAddress>
#include <QStringList>

// The command line of Anzeigetafel:
//   Anzeigetafel [--port N] [--adresse ADDRESS] [--je-adresse N] [--leerlauf S] [--ordner FOLDER]
//   Anzeigetafel [--ordner FOLDER] --export TARGET
//   Anzeigetafel [--ordner FOLDER] --pdf FORMAT FILE
//   Anzeigetafel --anmeldung [--port N] [--adresse ADDRESS] [--zertifikat FILE --schluessel FILE]
//                [--proxy ADDRESS] [--ordner FOLDER]
// Serves the festival of the folder (default: the working folder) on every
// network interface or the one address given until
// stopped (or the clubs' registration portal), or publishes its pages as files, or prints one list format to
// PDF. Returns the exit code: 1 when the database cannot be opened, the port
// cannot be bound or the output fails, with the reason on the error output.
namespace AnzeigeStart {

int fuehreAus(const QStringList& argumente);

// The host of the address the program names at its start: "localhost" for
// every interface, an IPv6 address in brackets.
QString hostText(const QHostAddress& hoeren);

} // namespace AnzeigeStart
