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
    // Dates and times shown in the program's fixed formats.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // A column without a title of its own shows its title in words; the
    // role SpaltenNameRolle gives the column's name.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Reads the rows again in the order of a column (the statement's own order breaks ties).
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    void lies(Database& database, const QString& sql);

    Database* m_datenbank = nullptr;
    QString m_sql; // as the caller gave it: sorting starts from its order
};
