/*
 * Walks each placeholder beside its value and throws at the first null bound to a parameter the
 * engine describes as NOT NULL, with the engine's own code -625 and the column PlatzhalterSpalten
 * finds at that position.
 */
#include "db/Pflichtwerte.h"

#include "db/DatabaseError.h"
#include "db/PlatzhalterSpalten.h"
#include "db/VorbereiteteAnweisungen.h"

#include <algorithm>

void pruefePflichtwerte(const QList<ParameterBeschreibung>& parameter, const QVariantList& werte,
                        const QString& sql)
{
    // Only positions that both lists have are checked; surplus values or placeholders are not
    // looked at.
    for (int i = 0; i < std::min(int(parameter.size()), int(werte.size())); ++i) {
        if (parameter.at(i).nullErlaubt || !gebundenerWert(werte.at(i)).isNull())
            continue;
        // The statement is parsed for column names only once a refused null is found, and the
        // message counts parameters from 1.
        const QString spalte = PlatzhalterSpalten(sql).value(i);
        // In the engine's words for the same refusal, so that it is explained alike.
        throw DatabaseError(QStringLiteral("validation error for parameter %1%2, value \"*** null ***\"")
                                .arg(QString::number(i + 1),
                                     spalte.isEmpty() ? QString() : QStringLiteral(" (column %1)").arg(spalte)),
                            sql, QStringLiteral("-625"), spalte);
    }
}
