#pragma once

#include <QString>

// A text as the database compares it: trailing blanks do not count, so a
// key made of it finds what the database's `=` finds.
QString OhneEndBlanks(QString text);
