/*
 * Removes only trailing U+0020 blanks; tabs and leading blanks stay.
 */
#include "text/DatenbankVergleich.h"

QString OhneEndBlanks(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}
