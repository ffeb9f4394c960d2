#pragma once

#include <QList>
#include <QString>

#include <optional>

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

// One row of the organiser's table Alterskategorien; an age limit left empty
// covers no age.
struct AltersKategorie
{
    QString kategorie;
    std::optional<int> von;
    std::optional<int> bis;
    bool aufwaerts = false; // ranked by age ascending
};

// Every age category, in the order the database keeps them. Throws DatabaseError.
QList<AltersKategorie> LeseAltersKategorien(Database& datenbank);

// Age category and rank of a year of birth: the first category covering the age.
Altersrang BestimmeAltersRang(const QList<AltersKategorie>& kategorien, int jahrgang, int aktuellesJahr);
