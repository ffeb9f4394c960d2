#pragma once

#include <QString>
#include <QVariant>

class QTime;

// The time of day in the program's fixed form "hh:mm", whatever the regional
// settings say (dates: DatumText, "dd.mm.yyyy").
QString ZeitText(const QTime& zeit);

// A value read from the database as lists, prints and grids show it: a date
// "dd.mm.yyyy", a time "hh:mm:ss", a timestamp both, a floating-point number
// to fifteen significant digits; any other value as its text (AnzeigeText)
// or as it is (AnzeigeWert, so that numbers stay numbers).
QString AnzeigeText(const QVariant& wert);
QVariant AnzeigeWert(const QVariant& wert);
