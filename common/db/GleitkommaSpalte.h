#pragma once

#include <QString>

// A DECIMAL column read as DOUBLE PRECISION under its own name. For every
// DECIMAL column of a result the Firebird driver of Qt looks the column's
// precision up in the system tables, one query per column each time a
// statement is opened; statements run many times per save read their
// decimals this way instead. The values are the same: DECIMAL(7,x) fits a
// double exactly enough for every use of the programs.
inline QString gleitkommaSpalte(const QString& spalte)
{
    return QStringLiteral("CAST(%1 AS DOUBLE PRECISION) AS %1").arg(spalte);
}
