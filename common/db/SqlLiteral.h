#pragma once

#include <QString>

// The only ways a value reaches SQL text: a string literal with inner single
// quotes doubled, or a number with "." as decimal separator and no grouping.
QString sqlText(const QString& value);
QString sqlNumber(qint64 value);
QString sqlNumber(double value, int decimals);

// What follows LIKE for the texts that end with `value`: its "%" and "_"
// match only themselves. `lowered` compares it lowered by the database, as
// LOWER() of the column is.
QString sqlEndsWith(const QString& value, bool lowered = false);
