#include "ui/SqlGridModell.h"

#include "db/Database.h"
#include "db/DatabaseError.h"
#include "db/TransaktionsStart.h"
#include "text/AnzeigeText.h"
#include "ui/GridSortierung.h"
#include "text/SpaltenTitel.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

void SqlGridModell::lade(Database& database, const QString& sql)
{
    lies(database, sql);
    m_datenbank = &database;
    m_sql = sql;
}

void SqlGridModell::lies(Database& database, const QString& sql)
{
    database.record(sql);
    const TransaktionsStart::Lesend lesend;
    QSqlQuery query(database.connection());
    if (!query.exec(sql))
        throw DatabaseError(query.lastError().text(), sql);
    // When the database reads along an index, a condition it cannot evaluate
    // fails only at the first row: fetch it here, where the error can be shown.
    if (!query.first() && query.lastError().isValid())
        throw DatabaseError(query.lastError().text(), sql);
    setQuery(std::move(query));
    // A cursor of a gathered transaction ends with its commit: read it all now.
    if (database.inTransactionScope())
        anzahlZeilen();
}

int SqlGridModell::anzahlZeilen()
{
    while (canFetchMore())
        fetchMore();
    return rowCount();
}

QVariant SqlGridModell::wert(int zeile, const QString& spalte) const
{
    return record(zeile).value(spalte);
}

QVariant SqlGridModell::data(const QModelIndex& index, int role) const
{
    const QVariant wert = QSqlQueryModel::data(index, role);
    return role == Qt::DisplayRole ? AnzeigeWert(wert) : wert;
}

QVariant SqlGridModell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != SpaltenNameRolle))
        return QSqlQueryModel::headerData(section, orientation, role);
    const QString name = record().fieldName(section);
    if (role == SpaltenNameRolle)
        return name;
    const QVariant titel = QSqlQueryModel::headerData(section, orientation, role);
    return titel.toString() == name ? QVariant(SpaltenTitel(name)) : titel;
}

void SqlGridModell::sort(int column, Qt::SortOrder order)
{
    if (!m_datenbank || column < 0 || column >= columnCount())
        return;
    const GridSortierung sortierung = TeileSortierung(m_sql);
    try {
        lies(*m_datenbank, sortierung.auswahl + QStringLiteral(" ORDER BY ")
                               + SpaltenSortierung(column, order, sortierung.ordnung) + QStringLiteral(" ;"));
    } catch (const DatabaseError&) {
        // A column the database cannot order by leaves the rows as they were.
    }
}
