#pragma once

#include <QString>

// Year, date and time as the elements "Aktuelles Jahr", "Aktuelles Datum" and
// "Aktuelle Zeit" show them: four digits, and the program's fixed formats
// "dd.mm.yyyy" and "hh:mm" whatever the machine's regional settings.
namespace AktuelleAngaben {

QString jahr();
QString datum();
QString zeit();

} // namespace AktuelleAngaben
