/*
 * Splits a statement at its last ORDER BY and builds the order for sorting by a clicked column.
 */
#include "ui/GridSortierung.h"

GridSortierung TeileSortierung(const QString& sql)
{
    QString text = sql.trimmed();
    if (text.endsWith(QLatin1Char(';')))
        text = text.chopped(1).trimmed();
    const qsizetype ordnung = text.lastIndexOf(QLatin1String("ORDER BY"), -1, Qt::CaseInsensitive);
    if (ordnung < 0)
        return {text, {}};
    // 8 is the length of "ORDER BY"; the search ignores case, so "order by" splits the same way.
    return {text.left(ordnung).trimmed(), text.mid(ordnung + 8).trimmed()};
}

QString SpaltenSortierung(int spalte, Qt::SortOrder richtung, const QString& ordnung)
{
    // Column 0 ascending gives "1 ASC", and column 2 descending gives "3 DESC"; with the order
    // "name" the result is "3 DESC, name".
    const QString nach = QStringLiteral("%1 %2").arg(QString::number(spalte + 1),
                                                     richtung == Qt::DescendingOrder ? QStringLiteral("DESC")
                                                                                     : QStringLiteral("ASC"));
    return ordnung.isEmpty() ? nach : nach + QStringLiteral(", ") + ordnung;
}
