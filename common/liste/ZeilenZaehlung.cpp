#include "liste/ZeilenZaehlung.h"

#include "db/DatabaseError.h"
#include "db/SqlQuery.h"

#include <QRegularExpression>

std::optional<int> zaehleZeilen(Database& datenbank, const SqlQuery& abfrage)
{
    QStringList zeilen = abfrage.lines();
    if (zeilen.isEmpty())
        return std::nullopt;
    // The columns play no part in the count; a join's columns of equal name
    // could not stand in a derived table.
    static const QRegularExpression alleSpalten(QStringLiteral("^\\s*SELECT\\s+\\*"),
                                                QRegularExpression::CaseInsensitiveOption);
    zeilen.first().replace(alleSpalten, QStringLiteral("SELECT 1 AS Zeile"));
    static const QRegularExpression schluss(QStringLiteral("\\s*;\\s*$"));
    QString innen = zeilen.join(QLatin1Char('\n'));
    innen.remove(schluss);
    SqlQuery zaehlung(datenbank);
    zaehlung.add(QStringLiteral("SELECT COUNT(*) FROM ("));
    zaehlung.add(innen);
    zaehlung.add(QStringLiteral(")"));
    zaehlung.bind(abfrage.values());
    try {
        zaehlung.open();
        if (zaehlung.next())
            return zaehlung.value(0).toInt();
    } catch (const DatabaseError&) {
        // Refused as a derived table: the rows themselves tell their number.
    }
    return std::nullopt;
}
