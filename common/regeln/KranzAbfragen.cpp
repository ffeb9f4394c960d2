#include "regeln/KranzAbfragen.h"

#include "db/GleitkommaSpalte.h"
#include "db/SqlQuery.h"

namespace {

QString kranzSchluessel(const QString& stichName, const QString& distanz, const QString& waffe)
{
    // The database compares texts without their trailing blanks; so does the key.
    QStringList teile{stichName, distanz, waffe};
    for (QString& teil : teile)
        while (teil.endsWith(QLatin1Char(' ')))
            teil.chop(1);
    return teile.join(QChar(0));
}

} // namespace

KranzLimitenDerKategorie LeseKranzLimitenDerKategorie(Database& datenbank, const QString& alterskategorie)
{
    SqlQuery query(datenbank);
    QStringList limiten;
    for (int i = 1; i <= 4; ++i)
        limiten << gleitkommaSpalte(QStringLiteral("Limite%1").arg(i));
    query.add(QStringLiteral("SELECT StichName, Distanz, WaffenName, ") + limiten.join(QStringLiteral(", ")));
    query.add(QStringLiteral("FROM KranzLimiten WHERE AltersKat = ?"));
    query.bind({alterskategorie});
    query.open();
    KranzLimitenDerKategorie tabelle;
    while (query.next()) {
        KranzLimiten werte{};
        for (int i = 0; i < 4; ++i)
            werte[i] = query.value(QStringLiteral("Limite%1").arg(i + 1)).toDouble();
        tabelle.insert(kranzSchluessel(query.value(0).toString(), query.value(1).toString(), query.value(2).toString()),
                       werte);
    }
    return tabelle;
}

std::optional<KranzLimiten> LeseKranzLimiten(Database& datenbank, const QString& stichName, const QString& distanz,
                                             const QString& waffe, const QString& alterskategorie)
{
    return SucheKranzLimiten(LeseKranzLimitenDerKategorie(datenbank, alterskategorie), stichName, distanz, waffe);
}

std::optional<KranzLimiten> SucheKranzLimiten(const KranzLimitenDerKategorie& tabelle, const QString& stichName,
                                              const QString& distanz, const QString& waffe)
{
    if (const auto limiten = tabelle.constFind(kranzSchluessel(stichName, distanz, waffe)); limiten != tabelle.cend())
        return *limiten;
    return std::nullopt;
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
