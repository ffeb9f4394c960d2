#pragma once

#include <QString>

class Database;

// The year of birth as typed: an integer, or KonvertierungsFehler. The value 0
// and values below 0 or above 2100 are taken as 2000.
int JahrgangAusText(const QString& text);

// Age in the given year. Two-digit and four-digit years mean the same: the
// birth year is taken within the last 105 years (88 and 1988 alike).
int AlterImJahr(int jahrgang, int aktuellesJahr);

struct Altersrang
{
    QString kategorie; // code of Alterskategorien, "E" when no row covers the age
    int rang = 0;      // sort key of the age category lists
    int alter = 0;
};

// Age category and rank of a year of birth from the organiser's table
// Alterskategorien. Throws DatabaseError.
Altersrang BestimmeAltersRang(Database& datenbank, int jahrgang, int aktuellesJahr);
