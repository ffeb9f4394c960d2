#include "db/Pflichtwerte.h"

#include "db/DatabaseError.h"
#include "db/VorbereiteteAnweisungen.h"

#include <QSqlQuery>
#include <QSqlDriver>
#include <QSqlResult>

#include <ibase.h>

#include <algorithm>
#include <vector>

namespace {

// The description of the statement's parameters; empty when the engine gives none.
std::vector<char> beschreibeParameter(isc_stmt_handle anweisung, short anzahl)
{
    std::vector<char> speicher(XSQLDA_LENGTH(anzahl));
    auto* da = reinterpret_cast<XSQLDA*>(speicher.data());
    da->version = SQLDA_VERSION1;
    da->sqln = anzahl;
    ISC_STATUS_ARRAY status;
    if (isc_dsql_describe_bind(status, &anweisung, SQLDA_VERSION1, da) != 0)
        return {};
    if (da->sqld > da->sqln)
        return beschreibeParameter(anweisung, da->sqld);
    return speicher;
}

} // namespace

void pruefePflichtwerte(const QSqlQuery& query, const QVariantList& werte, const QString& sql)
{
    const auto istNull = [](const QVariant& wert) { return gebundenerWert(wert).isNull(); };
    if (std::none_of(werte.cbegin(), werte.cend(), istNull) || !query.result() || !query.driver()
        || query.driver()->dbmsType() != QSqlDriver::Interbase)
        return;
    // The driver's handle of a prepared statement is the client library's.
    const QVariant griff = query.result()->handle();
    if (griff.metaType() != QMetaType::fromType<isc_stmt_handle>())
        return;
    const std::vector<char> speicher =
        beschreibeParameter(*static_cast<const isc_stmt_handle*>(griff.constData()), short(werte.size()));
    if (speicher.empty())
        return;
    const auto* da = reinterpret_cast<const XSQLDA*>(speicher.data());
    for (int i = 0; i < std::min(int(da->sqld), int(werte.size())); ++i) {
        const XSQLVAR& parameter = da->sqlvar[i];
        if ((parameter.sqltype & 1) != 0 || !istNull(werte.at(i)))
            continue;
        const QString spalte = QString::fromLatin1(parameter.sqlname, parameter.sqlname_length);
        throw DatabaseError(QStringLiteral("Ein Pflichtwert fehlt: der Wert %1%2 darf nicht leer sein. Es wurde "
                                           "nichts gespeichert.")
                                .arg(i + 1)
                                .arg(spalte.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(spalte)),
                            sql);
    }
}
