#pragma once

#include <QString>

// Year, date and time as the elements "Aktuelles Jahr", "Aktuelles Datum" and
// "Aktuelle Zeit" show them: four digits, and the system's short formats.
namespace AktuelleAngaben {

QString jahr();
QString datum();
QString zeit();

} // namespace AktuelleAngaben
