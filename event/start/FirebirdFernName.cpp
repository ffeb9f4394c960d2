#include "start/FirebirdFernName.h"

QString FirebirdFernName(const QString& pfad)
{
    QString name = pfad;
    // The folder dialog may give a network path with either kind of slash.
    if (name.startsWith(QLatin1String("//")))
        name.replace(QLatin1Char('/'), QLatin1Char('\\'));
    if (!name.startsWith(QLatin1String("\\\\")))
        return pfad;
    name.remove(0, 2);
    name.replace(QLatin1Char('\\'), QLatin1Char(':'));
    const qsizetype installation = name.indexOf(QLatin1String(":ZK"));
    if (installation >= 0)
        name.insert(installation + 1, QLatin1Char('\\'));
    return name;
}
