#pragma once

#include <QString>

class Festival;

// Publishing without the desk, from cron or by hand.
namespace Veroeffentlichung {

// Writes every page (index, rankings, shooters) as a static HTML file with
// relative links, and its JSON under api/, into the folder. The reason on
// the error output and false when a file cannot be written.
bool exportiere(Festival& festival, const QString& ordner);

// Prints a list format with the rows of its table (or view) into a PDF file.
// False, with the reason on the error output, for an unknown format.
bool druckePdf(Festival& festival, const QString& format, const QString& datei);

} // namespace Veroeffentlichung
