#pragma once

#include <QString>
#include <Qt>

class SprachTabelle;

// The titles in words that the grids show above the columns of the festival's
// tables: the language table's entry, or the built-in German title where the
// entry is empty or the column has none. A column without a title shows its name.
// The grids read the program's language table (text/ProgrammSprache.h).
QString SpaltenTitel(const QString& spalte);
// In the language of `sprache`; null gives the built-in titles.
QString SpaltenTitel(const QString& spalte, const SprachTabelle* sprache);

// The role under which the grid models give a column's own name.
constexpr int SpaltenNameRolle = Qt::UserRole;
