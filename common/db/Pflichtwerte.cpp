#include "db/Pflichtwerte.h"

#include "db/DatabaseError.h"
#include "db/PlatzhalterSpalten.h"
#include "db/VorbereiteteAnweisungen.h"

#include <algorithm>

void pruefePflichtwerte(const QList<ParameterBeschreibung>& parameter, const QVariantList& werte,
                        const QString& sql)
{
    for (int i = 0; i < std::min(int(parameter.size()), int(werte.size())); ++i) {
        if (parameter.at(i).nullErlaubt || !gebundenerWert(werte.at(i)).isNull())
            continue;
        const QString spalte = PlatzhalterSpalten(sql).value(i);
        throw DatabaseError(QStringLiteral("Ein Pflichtwert fehlt: der Wert %1%2 darf nicht leer sein. Es wurde "
                                           "nichts gespeichert.")
                                .arg(i + 1)
                                .arg(spalte.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(spalte)),
                            sql, QStringLiteral("-625"), spalte);
    }
}
