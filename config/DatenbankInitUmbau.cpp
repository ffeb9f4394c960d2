/*
 * Rebuilds database objects on a Firebird database through one Database connection and the lines
 * of its delivery script. Drops check first that the object exists, using either Database::exists
 * or a lookup in the system tables. Creation takes its statement from the script via
 * SqlScript::createStatement. pruefeUnbenutzt must run before the drops of a rebuild so that it
 * can stop them while nothing is gone. Each system-table query is written with upper-case names,
 * and hatZeile is the shared test for whether such a query returns a row.
 */
#include "DatenbankInitUmbau.h"

#include "db/Database.h"
#include "db/DatabaseError.h"
#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "db/SqlScript.h"

namespace {

// Firebird keeps unquoted names in capitals.
QString namenListe(const QStringList& namen)
{
    // {"Passen", "Resultate"} becomes the two upper-cased names as SQL literals from sqlText,
    // joined with ", ", for use inside IN (...).
    QStringList literale;
    for (const QString& name : namen)
        literale.append(sqlText(name.toUpper()));
    return literale.join(QStringLiteral(", "));
}

} // namespace

DatenbankUmbau::DatenbankUmbau(Database& datenbank, QStringList skript)
    : m_datenbank(datenbank)
    , m_skript(std::move(skript))
{
}

void DatenbankUmbau::entferneTabelle(const QString& name)
{
    if (!m_datenbank.exists(name))
        return;
    // A trigger that reads this table from another one (the results server's
    // change signal of the shooters) would keep it; the initialisation makes
    // the triggers again once the tables stand.
    SqlQuery abfrage(m_datenbank);
    // In RDB$DEPENDENCIES a dependent type of 2 is a trigger. TRIM is needed because the system
    // tables pad names with blanks, and the name is used again in DROP TRIGGER.
    abfrage.add(QStringLiteral("SELECT DISTINCT TRIM(RDB$DEPENDENT_NAME) FROM RDB$DEPENDENCIES "));
    abfrage.add(QStringLiteral("WHERE RDB$DEPENDENT_TYPE = 2 AND RDB$DEPENDED_ON_NAME = ") + sqlText(name.toUpper()));
    abfrage.open();
    // The trigger names are read to the end before the first DROP runs, so the open query is
    // finished when the statements start.
    QStringList trigger;
    while (abfrage.next())
        trigger.append(abfrage.value(0).toString());
    for (const QString& t : trigger)
        m_datenbank.execute(QStringLiteral("DROP TRIGGER %1 ;").arg(t));
    // The name is unquoted, so Firebird folds it to capitals, which matches the upper-cased
    // lookups above.
    m_datenbank.execute(QStringLiteral("DROP TABLE %1 ;").arg(name));
}

void DatenbankUmbau::entferneView(const QString& name)
{
    if (m_datenbank.exists(name))
        m_datenbank.execute(QStringLiteral("DROP VIEW %1 ;").arg(name));
}

void DatenbankUmbau::entferneIndex(const QString& name)
{
    // Index names are looked up in RDB$INDICES in capitals; an index that is missing is skipped.
    if (hatZeile(QStringLiteral("SELECT * FROM RDB$INDICES WHERE RDB$INDEX_NAME = ") + sqlText(name.toUpper())
                 + QStringLiteral(" ;")))
        m_datenbank.execute(QStringLiteral("DROP INDEX %1 ;").arg(name));
}

void DatenbankUmbau::leereTabelle(const QString& name)
{
    if (m_datenbank.exists(name))
        m_datenbank.execute(QStringLiteral("DELETE FROM %1 ;").arg(name));
}

void DatenbankUmbau::erzeuge(const QString& name)
{
    const QString anweisung = SqlScript::createStatement(m_skript, name);
    // A name the script does not define throws before anything is run, and the message names the
    // object.
    if (anweisung.isEmpty())
        throw DatabaseError(QStringLiteral("Die Definition von %1 fehlt im Datenbankskript.").arg(name));
    m_datenbank.execute(anweisung);
}

void DatenbankUmbau::pruefeUnbenutzt(const QStringList& tabellen, const QStringList& mitEntfernt)
{
    SqlQuery abfrage(m_datenbank);
    abfrage.add(QStringLiteral("SELECT DISTINCT TRIM(RDB$DEPENDENT_NAME) AS VIEWNAME, "
                               "TRIM(RDB$DEPENDED_ON_NAME) AS TABELLE "));
    abfrage.add(QStringLiteral("FROM RDB$DEPENDENCIES "));
    // A dependent type of 1 is a view. Dependencies among the named tables themselves, and views
    // in mitEntfernt, are excluded because they go along with the drop.
    abfrage.add(QStringLiteral("WHERE RDB$DEPENDENT_TYPE = 1 "));
    abfrage.add(QStringLiteral("AND   RDB$DEPENDED_ON_NAME IN (") + namenListe(tabellen) + QStringLiteral(") "));
    abfrage.add(QStringLiteral("AND   RDB$DEPENDENT_NAME NOT IN (") + namenListe(tabellen + mitEntfernt)
                + QStringLiteral(") "));
    // Sorted by table, then by view, so the message lists each table's readers together.
    abfrage.add(QStringLiteral("ORDER BY 2, 1 ;"));
    abfrage.open();
    QStringList benutzt;
    while (abfrage.next())
        benutzt.append(QStringLiteral("%1 (View %2)").arg(abfrage.value(QStringLiteral("TABELLE")).toString(),
                                                          abfrage.value(QStringLiteral("VIEWNAME")).toString()));
    // Throwing here, before any drop, leaves all the tables in place.
    if (!benutzt.isEmpty())
        throw DatabaseError(QStringLiteral("Die Tabellen werden noch von Views verwendet und können nicht neu "
                                           "erstellt werden: %1. Bitte die Views ebenfalls neu kreieren. "
                                           "Diese Tabellen wurden nicht gelöscht.")
                                .arg(benutzt.join(QStringLiteral(", "))));
}

bool DatenbankUmbau::spalteVorhanden(const QString& tabelle, const QString& spalte)
{
    // A column counts as present when RDB$RELATION_FIELDS holds a row for the upper-cased table
    // and column names.
    return hatZeile(QStringLiteral("SELECT * FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = ")
                    + sqlText(tabelle.toUpper()) + QStringLiteral(" AND RDB$FIELD_NAME = ")
                    + sqlText(spalte.toUpper()) + QStringLiteral(" ;"));
}

bool DatenbankUmbau::hatZeile(const QString& sql)
{
    SqlQuery abfrage(m_datenbank);
    abfrage.add(sql);
    abfrage.open();
    // True as soon as the query returns a first row; further rows are not read.
    return abfrage.next();
}
