#pragma once

#include <QString>

class SprachTabelle;

// The name columns of the festival database (shooters, groups and the clubs
// they copy) hold ISO 8859-1; a text with any other character is refused by
// the database. The masks check a text before it reaches a statement.
bool passtInLatin1(const QString& text);

// The characters of the text that ISO 8859-1 lacks, each once, in order.
QString zeichenAusserhalbLatin1(const QString& text);

// The message of a field whose text does not fit, in the festival's language
// (entry 780), naming the field and the characters.
QString latin1Meldung(const SprachTabelle& sprache, const QString& feld, const QString& text);
