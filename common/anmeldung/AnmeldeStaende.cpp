/*
 * Summarises the registered shooters per club in one grouped query over AnmeldeSchuetzen.
 */
#include "anmeldung/AnmeldeStaende.h"

#include "db/SqlQuery.h"

QList<AnmeldeStand> LeseAnmeldeStaende(Database& datenbank)
{
    SqlQuery query(datenbank);
    // COUNT(Uebernommen) counts only rows where that column is set. Example: three shooters of
    // which one was taken over give 3 and 1.
    query.add(QStringLiteral("SELECT VereinOrt, VereinName, COUNT(*), COUNT(Uebernommen), MAX(Geaendert) "
                             "FROM AnmeldeSchuetzen GROUP BY VereinOrt, VereinName ORDER BY VereinOrt, VereinName"));
    query.open();
    QList<AnmeldeStand> staende;
    while (query.next())
        staende.append({{query.value(0).toString(), query.value(1).toString()},
                        query.value(2).toInt(),
                        query.value(3).toInt(),
                        query.value(4).toDateTime()});
    return staende;
}
