#pragma once

#include <QString>

#include <optional>

// Numbers typed into fields that go into a statement as they stand: a decimal
// number with "." (or an integer), blanks around it allowed, nothing else;
// a whole number may be written with zero decimals ("12.0").
// Unlike the lenient converters nothing is dropped, so that a typing error is
// reported instead of stored as another number.
std::optional<double> StrengeZahl(const QString& text);
std::optional<int> StrengeGanzzahl(const QString& text);

// Whether a typed text is a number that a field of `dezimalen` decimals (0: a
// whole number, as StrengeGanzzahl reads it) holds as it stands: "8o" is no
// number, "8.5" no whole number, "80.0" a whole one, "9.50" one of one decimal.
enum class GetippteZahl { Passt, KeineZahl, KeineGanzeZahl, ZuVieleDezimalen };
GetippteZahl PruefeGetippteZahl(const QString& text, int dezimalen);

// The highest result a competition allows: each of its shots at the highest shot value.
double HoechstesResultat(int anzahlSchuesse, double maxSchussWert);
// A typed value from 0 to `hoechstens`; a difference in the last decimals of
// the sum of shots counts as none.
bool ImRahmen(double wert, double hoechstens);
