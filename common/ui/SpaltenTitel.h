#pragma once

#include <QString>
#include <Qt>

class SprachTabelle;

// The titles in words that the grids show above the columns of the festival's
// tables: the language table's entry, or the built-in German title where the
// entry is empty or the column has none. A column without a title shows its name.
// Each program names its language table once; a switch reaches every grid.
void setzeSpaltenSprache(const SprachTabelle* sprache);
// A table that ends is no longer read.
void vergissSpaltenSprache(const SprachTabelle* sprache);
QString SpaltenTitel(const QString& spalte);

// The role under which the grid models give a column's own name.
constexpr int SpaltenNameRolle = Qt::UserRole;
