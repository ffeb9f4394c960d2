#pragma once

#include <QSqlQueryModel>

class Database;

// Read-only grid contents from one SELECT, fetched lazily as the grid scrolls,
// so long lists open at once. A rejected statement throws DatabaseError.
class SqlGridModell : public QSqlQueryModel
{
    Q_OBJECT
public:
    using QSqlQueryModel::QSqlQueryModel;

    void lade(Database& database, const QString& sql);
    // All rows, fetched to the end (the record counter needs the number).
    int anzahlZeilen();
    QVariant wert(int zeile, const QString& spalte) const;
};
