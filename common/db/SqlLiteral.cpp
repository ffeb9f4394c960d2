/*
 * Turns values into SQL literals as text: inner single quotes doubled, numbers formatted by
 * QString::number, and LIKE patterns escaped with a backslash that ESCAPE declares.
 */
#include "db/SqlLiteral.h"

QString sqlText(const QString& value)
{
    QString quoted = value;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString sqlEndsWith(const QString& value, bool lowered)
{
    QString literal = value;
    // The backslash is escaped first so the escapes added for % and _ are not doubled: a_b becomes
    // '%a\_b'.
    for (const QString& special : {QStringLiteral("\\"), QStringLiteral("%"), QStringLiteral("_")})
        literal.replace(special, QLatin1Char('\\') + special);
    literal = sqlText(QLatin1Char('%') + literal);
    if (lowered)
        literal = QStringLiteral("LOWER(%1)").arg(literal);
    return literal + QStringLiteral(" ESCAPE '\\'");
}

QString sqlNumber(qint64 value)
{
    return QString::number(value);
}

QString sqlNumber(double value, int decimals)
{
    // QString::number never groups digits and always uses ".".
    return QString::number(value, 'f', decimals);
}
