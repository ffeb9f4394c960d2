#pragma once

#include <QString>

// The link of the code on a shooting card to the shooter's page on the
// results server: the server's public address, "/s/", the shooter number and
// two check digits, "https://resultate.festname.ch/s/1012345641-68". It
// carries nothing but the number, and the check digits refuse a mistyped or
// guessed one.

// An address the link can start with: http or https, a server name, no query.
bool GueltigeAnzeigetafelAdresse(const QString& adresse);

// The check digits of a shooter number in a link: those of the numbering
// (modulo 97), taken over the digits read from the right. They refuse every
// changed digit and every swap of neighbouring digits, and a guess with a
// chance of 1 in 97. Read from the left, every automatic number would give
// 97, as its own check digits make it a multiple of 97.
QString LinkPruefZiffern(const QString& nr);

// The link of a number of 1 to 20 digits; empty for another number or an
// address that is not valid (empty: the festival has no results server).
QString SchuetzenLink(const QString& adresse, const QString& nr);

// The shooter number of a link's last part "NR-CC"; empty unless it is a
// number of 1 to 20 digits with its check digits.
QString NummerAusLink(const QString& teil);
