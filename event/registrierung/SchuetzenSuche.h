#pragma once

#include <QString>

// The comparisons offered by the search menus of the registration mask.
enum class SuchOperator {
    Gleich,
    Ungleich,
    Groesser,
    GroesserGleich,
    Kleiner,
    KleinerGleich,
    BeginntMit,
    EndetMit,
    Enthaelt,
    EnthaeltNicht,
    Leer,
};

// The SQL operator of a search, ending in a blank; empty for "ends with" and
// "empty", which are no operator of their own.
QString operatorText(SuchOperator suchOperator);
// The six comparisons, which also apply to numbers and result columns.
bool istVergleich(SuchOperator suchOperator);

// The condition of a search on one field of the mask, named by its control:
// "WHERE ..." ending in a blank, or empty for a field that has no condition.
// `wert` is the field's content: for SchuetzeDatum its sortable form, for Dame
// "1" or "0". `name` is the name field, which an equality search on the first
// name takes along. A numeric field whose content is no number is compared
// with it as a text literal, which the database rejects: the mask asks
// zahlErwartet first and says so in its own words.
QString suchBedingung(const QString& feld, SuchOperator suchOperator, const QString& wert,
                      const QString& name = {});

// Whether a search on that field compares with a number that its content is not.
bool zahlErwartet(const QString& feld, SuchOperator suchOperator, const QString& wert);
