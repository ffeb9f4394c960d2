#pragma once

#include <QList>
#include <QString>

#include <optional>

// A single-shot cell: its value, or nothing when the cell is empty.
using SchussZelle = std::optional<double>;

// Results and shots carry one decimal only where the highest shot value is
// exactly 10.9 (tenths scoring); otherwise none.
int SchussDezimalen(double maxSchussWert);

// One shot of the sorted-shots text: the value with the competition's
// decimals, right-aligned (a blank before values below 100 where the highest
// shot value is above 99, another before values below 10), then a blank.
QString SchussEintrag(double wert, double maxSchussWert);

// The sorted-shots text, best shot first, so that a better series compares
// greater as text. Empty cells, negative values and values of 110 or more
// do not appear.
QString SchuesseAbsteigend(const QList<SchussZelle>& zellen, double maxSchussWert);

// The same items in the order of the grid; an empty cell counts as 0.
QString SchuesseInEingabefolge(const QList<SchussZelle>& zellen, double maxSchussWert);
