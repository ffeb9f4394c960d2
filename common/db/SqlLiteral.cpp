#include "db/SqlLiteral.h"

QString sqlText(const QString& value)
{
    QString quoted = value;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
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
