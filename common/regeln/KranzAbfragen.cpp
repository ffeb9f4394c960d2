#include "regeln/KranzAbfragen.h"

#include "db/GleitkommaSpalte.h"
#include "db/SqlQuery.h"

std::optional<KranzLimiten> LeseKranzLimiten(Database& datenbank, const QString& stichName, const QString& distanz,
                                             const QString& waffe, const QString& alterskategorie)
{
    SqlQuery query(datenbank);
    QStringList limiten;
    for (int i = 1; i <= 4; ++i)
        limiten << gleitkommaSpalte(QStringLiteral("Limite%1").arg(i));
    query.add(QStringLiteral("SELECT ") + limiten.join(QStringLiteral(", ")));
    query.add(QStringLiteral("FROM KranzLimiten WHERE StichName = ? AND Distanz = ? AND WaffenName = ? AND AltersKat = ?"));
    query.bind({stichName, distanz, waffe, alterskategorie});
    query.open();
    if (!query.next())
        return std::nullopt;
    KranzLimiten werte{};
    for (int i = 0; i < 4; ++i)
        werte[i] = query.value(QStringLiteral("Limite%1").arg(i + 1)).toDouble();
    return werte;
}

double SucheAuszahlung(Database& datenbank, const QString& stichName, const QString& distanz, const QString& waffe,
                       int gerundetesResultat)
{
    SqlQuery query(datenbank);
    query.add(QStringLiteral("SELECT ") + gleitkommaSpalte(QStringLiteral("Auszahlung")));
    query.add(QStringLiteral("FROM AuszahlungsDefinitionen WHERE StichName = ? AND Distanz = ? AND WaffenName = ?"));
    query.add(QStringLiteral("AND ( ( PunkteVon <= ? AND PunkteBis >= ? ) OR ( PunkteVon >= ? AND PunkteBis <= ? ) )"));
    query.bind({stichName, distanz, waffe, gerundetesResultat, gerundetesResultat, gerundetesResultat,
                gerundetesResultat});
    query.open();
    return query.next() ? query.value(QStringLiteral("Auszahlung")).toDouble() : 0.0;
}
