#include "ui/SqlGridModell.h"

#include "db/Database.h"
#include "db/DatabaseError.h"
#include "text/AnzeigeText.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

void SqlGridModell::lade(Database& database, const QString& sql)
{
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
    const QVariant wert = QSqlQueryModel::data(index, role);
    return role == Qt::DisplayRole ? AnzeigeWert(wert) : wert;
