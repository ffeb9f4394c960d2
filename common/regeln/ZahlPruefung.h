#pragma once

#include <QString>

#include <optional>

// Numbers typed into fields that go into a statement as they stand: a decimal
// number with "." (or an integer), blanks around it allowed, nothing else.
// Unlike the lenient converters nothing is dropped, so that a typing error is
// reported instead of stored as another number.
std::optional<double> StrengeZahl(const QString& text);
std::optional<int> StrengeGanzzahl(const QString& text);

// The highest result a competition allows: each of its shots at the highest shot value.
double HoechstesResultat(int anzahlSchuesse, double maxSchussWert);
// A typed value from 0 to `hoechstens`; a difference in the last decimals of
// the sum of shots counts as none.
bool ImRahmen(double wert, double hoechstens);
