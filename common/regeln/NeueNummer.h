#pragma once

#include <QChar>
#include <QString>

class Database;
struct AllgEinstellungen;

// How new shooters get their numbers, by the general parameter "Schützen Nummer".
enum class NummernSchema {
    Automatisch,    // ten digits: 1, age digit, six base digits, two check digits
    Neunerschritte, // multiples of nine above the count of shooters, none ending in 9
    Fortlaufend,    // the count of shooters plus one
};

NummernSchema nummernSchema(const AllgEinstellungen& optionen);

// The second digit of automatic numbers: 2 up to 20 years, 1 from 60 years, else 0.
QChar AltersZiffer(int alter);

// The two check digits of a row of digits (eight in a new number): 97 minus
// the remainder of the digits followed by 00 divided by 97, from 01 to 97.
QString PruefZiffern(const QString& ziffern);

// The next candidate number. `bisher` is the candidate just found taken, or
// empty for the first candidate. The licence number gives the base of automatic
// numbers (900001 unless it is an integer of at least six characters), the
// count of shooters the start of the other two schemes.
QString NeueNummer(NummernSchema schema, const QString& bisher, const QString& lizenzNr, int anzahlSchuetzen,
                   int alter);

// Rows of SFSchuetzen. Throws DatabaseError.
int AnzahlSchuetzen(Database& datenbank);

// The first candidate from `bisher` on that no shooter has yet: NeueNummer is
// asked again with every taken candidate. Throws DatabaseError.
QString FreieSchuetzenNummer(Database& datenbank, NummernSchema schema, const QString& bisher,
                             const QString& lizenzNr, int anzahlSchuetzen, int alter);
