#pragma once

// A fingerprint of every row of every table of a database, so that a test can
// show that an operation changed no row but the ones it was meant to.
#include "db/Database.h"
#include "db/SqlQuery.h"

#include <QMap>
#include <QStringList>

// One column of the rows a bound query selects; bound values never need quoting.
inline QStringList gebunden(Database& db, const QString& sql, const QVariantList& werte)
{
    SqlQuery abfrage(db);
    abfrage.add(sql);
    abfrage.bind(werte);
    abfrage.open();
    QStringList ergebnis;
    while (abfrage.next())
        ergebnis.append(abfrage.value(0).toString());
    return ergebnis;
}

// Table name (upper case) -> row count and a sum of row hashes, computed by
// the database in one statement. The rows for which the SQL condition given
// for a table holds are left out of that table's figures.
inline QMap<QString, QByteArray> tabellenAbzug(Database& db, const QMap<QString, QString>& ohne = {})
{
    SqlQuery spalten(db);
    spalten.add(QStringLiteral("SELECT TRIM(f.RDB$RELATION_NAME), TRIM(f.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS f "
                               "JOIN RDB$RELATIONS r ON r.RDB$RELATION_NAME = f.RDB$RELATION_NAME "
                               "WHERE r.RDB$SYSTEM_FLAG = 0 AND r.RDB$VIEW_BLR IS NULL "
                               "ORDER BY f.RDB$RELATION_NAME, f.RDB$FIELD_POSITION"));
    spalten.open();
    QMap<QString, QStringList> tabellen;
    while (spalten.next())
        tabellen[spalten.value(0).toString()].append(spalten.value(1).toString());
    QStringList teile;
    for (auto it = tabellen.cbegin(); it != tabellen.cend(); ++it) {
        // Each column weighed by its position, so that values trading places count.
        QStringList zeile;
        for (int i = 0; i < it.value().size(); ++i)
            zeile.append(QStringLiteral("MOD(COALESCE(HASH(\"") + it.value().at(i)
                         + QStringLiteral("\"), 7), 1000000007) * ") + QString::number(i + 1));
        QString teil = QStringLiteral("SELECT CAST('") + it.key() + QStringLiteral("' AS VARCHAR(63)), COUNT(*), SUM(")
            + zeile.join(QStringLiteral(" + ")) + QStringLiteral(") FROM \"") + it.key() + QStringLiteral("\"");
        if (ohne.contains(it.key()))
            teil += QStringLiteral(" WHERE NOT (") + ohne.value(it.key()) + QStringLiteral(")");
        teile.append(teil);
    }
    SqlQuery zeilen(db);
    zeilen.add(teile.join(QStringLiteral(" UNION ALL ")));
    zeilen.open();
    QMap<QString, QByteArray> abzug;
    while (zeilen.next())
        abzug.insert(zeilen.value(0).toString(),
                     zeilen.value(1).toByteArray() + ' ' + zeilen.value(2).toByteArray());
    return abzug;
}

// The tables whose rows differ between two fingerprints.
inline QStringList geaenderteTabellen(const QMap<QString, QByteArray>& vorher, const QMap<QString, QByteArray>& nachher)
{
    QStringList anders;
    for (auto it = nachher.cbegin(); it != nachher.cend(); ++it)
        if (vorher.value(it.key()) != it.value())
            anders.append(it.key());
    return anders;
}
