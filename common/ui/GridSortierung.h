#pragma once

#include <QString>
#include <Qt>

// A grid's statement split at its last ORDER BY: what is selected, and the
// order (empty when the statement has none); a final ";" is dropped.
struct GridSortierung
{
    QString auswahl;
    QString ordnung;
};
GridSortierung TeileSortierung(const QString& sql);

// The order when the operator sorts by a column: by its place in the select
// list, the statement's own order after it so that equal values keep it.
QString SpaltenSortierung(int spalte, Qt::SortOrder richtung, const QString& ordnung);
