#pragma once

#include <QHash>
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

// A field of a data source in words, for the people who pick fields by name:
// a column's title as above; a column of one competition of the shooters'
// views (Resultat3, Limite_3) the title of its kind and the competition,
// by the name `stichNamen` gives for its number, else as "Wettkampf 3"; a
// pass total (PassenTot04, PassenTotal04G) as "Passe 04". Others keep their name.
QString FeldTitel(const QString& feld, const SprachTabelle* sprache, const QHash<int, QString>& stichNamen = {});

// The role under which the grid models give a column's own name.
constexpr int SpaltenNameRolle = Qt::UserRole;
