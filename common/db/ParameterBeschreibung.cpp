/*
 * Asks the Firebird client library about the bind parameters of a query prepared by Qt's Interbase
 * driver. It takes the driver's raw statement handle and has the library fill an XSQLDA, then
 * reduces each parameter to its kind, its character count, its largest value and whether it allows
 * null. Another driver, an unexpected handle type or a failed describe gives an empty list.
 */
#include "db/ParameterBeschreibung.h"

#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlResult>

#include <ibase.h>

#include <cmath>
#include <vector>

namespace {

std::vector<char> beschreibung(isc_stmt_handle anweisung, short anzahl)
{
    // XSQLDA_LENGTH gives the buffer size for the header plus room for `anzahl` parameter entries.
    std::vector<char> speicher(XSQLDA_LENGTH(anzahl));
    auto* da = reinterpret_cast<XSQLDA*>(speicher.data());
    da->version = SQLDA_VERSION1;
    da->sqln = anzahl;
    ISC_STATUS_ARRAY status;
    if (isc_dsql_describe_bind(status, &anweisung, SQLDA_VERSION1, da) != 0)
        return {};
    // sqld is the real parameter count. When it exceeds the room given, the describe is repeated
    // with exactly that room: 11 parameters with room for 8 lead to a second call with 11.
    if (da->sqld > da->sqln)
        return beschreibung(anweisung, da->sqld);
    return speicher;
}

// The bytes one character takes at most in Firebird's character set `id`.
int bytesJeZeichen(int id)
{
    switch (id) {
    case 3: // UNICODE_FSS
        return 3;
    case 4: // UTF8
    case 69: // GB18030
        return 4;
    case 5: case 6: case 44: case 56: case 57: case 67: case 68: // the double-byte sets of East Asia
        return 2;
    default:
        return 1;
    }
}

ParameterBeschreibung::Art art(const XSQLVAR& parameter)
{
    using Art = ParameterBeschreibung::Art;
    // The lowest bit of sqltype is the null flag, so it is masked off before comparing types.
    switch (parameter.sqltype & ~1) {
    case SQL_TEXT:
    case SQL_VARYING:
        return Art::Text;
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        // A negative scale marks a scaled exact number such as NUMERIC(9,2), which is reported as
        // decimal.
        return parameter.sqlscale < 0 ? Art::Dezimal : Art::Ganzzahl;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return Art::Dezimal;
    case SQL_TYPE_DATE:
    case SQL_TIMESTAMP:
        return Art::Datum;
    default:
        return Art::Anderes;
    }
}

// The bytes of an exact number's storage; 0 for other kinds.
int ganzzahlBytes(const XSQLVAR& parameter)
{
    switch (parameter.sqltype & ~1) {
    case SQL_SHORT:
        return 2;
    case SQL_LONG:
        return 4;
    case SQL_INT64:
        return 8;
    default:
        return 0;
    }
}

} // namespace

QList<ParameterBeschreibung> beschreibeParameter(const QSqlQuery& query)
{
    if (!query.result() || !query.driver() || query.driver()->dbmsType() != QSqlDriver::Interbase)
        return {};
    // The driver's handle of a prepared statement is the client library's.
    const QVariant griff = query.result()->handle();
    if (griff.metaType() != QMetaType::fromType<isc_stmt_handle>())
        return {};
    const std::vector<char> speicher = beschreibung(*static_cast<const isc_stmt_handle*>(griff.constData()), 8);
    if (speicher.empty())
        return {};
    const auto* da = reinterpret_cast<const XSQLDA*>(speicher.data());
    QList<ParameterBeschreibung> parameter;
    parameter.reserve(da->sqld);
    for (int i = 0; i < da->sqld; ++i) {
        const XSQLVAR& p = da->sqlvar[i];
        ParameterBeschreibung b;
        b.art = art(p);
        if (b.art == ParameterBeschreibung::Art::Text)
            b.zeichen = p.sqllen / bytesJeZeichen(p.sqlsubtype & 0xFF);
        if (const int bytes = ganzzahlBytes(p); bytes > 0)
            b.groesste = (bytes == 2 ? 32767.0 : bytes == 4 ? 2147483647.0 : 9223372036854775807.0)
                * std::pow(10.0, p.sqlscale);
        // A set low bit in sqltype means the parameter accepts null.
        b.nullErlaubt = (p.sqltype & 1) != 0;
        parameter.append(b);
    }
    return parameter;
}
