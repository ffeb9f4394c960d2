#pragma once

#include "registrierung/SchuetzenSuche.h"

#include <QString>

// The fields of a result window that a search can compare.
enum class StichSuchFeld { Resultat, Tiefschuss, Auszahlung, Waffe, Auszeichnung };

// The condition on the shooting card view for a field of the window of
// competition n: "WHERE <column n> op value ", for the comparisons "=" to
// "<=". `wert` is the field's text: for the three number fields a number
// (empty compares with NULL), for the weapon and the award a text (the award
// code). Empty when competition n has no columns in the view (above 5) or the
// operator is no comparison. Throws KonvertierungsFehler when a number field
// holds no number.
QString stichSuchBedingung(StichSuchFeld feld, int stichNr, SuchOperator suchOperator, const QString& wert);
