#pragma once

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

#include "db/VorbereiteteAnweisungen.h"

class Database;

// A query object that keeps its SQL as a list of lines, so that callers (the
// list and print engines among them) can append to a statement before running it.
class SqlQuery
{
public:
    explicit SqlQuery(Database& database);
    ~SqlQuery();
    SqlQuery(const SqlQuery&) = delete;
    SqlQuery& operator=(const SqlQuery&) = delete;

    QStringList& lines() { return m_lines; }
    const QStringList& lines() const { return m_lines; }
    void add(const QString& line) { m_lines.append(line); }
    void clear();
    QString sql() const;

    // Values for the statement's "?" placeholders, in order; they replace
    // those of an earlier run, so one query object serves a loop. Within a
    // transaction scope the statement is prepared once for all query objects
    // of the connection that run its text. The driver
    // turns a null bound to a NOT NULL column into 0 instead of refusing it.
    void bind(const QVariantList& values) { m_values = values; }
    const QVariantList& values() const { return m_values; }

    // Runs a SELECT; the cursor stands before the first row.
    void open();
    // Runs a statement that returns no rows, committed at once.
    void execute();

    // Throws DatabaseError when the engine fails to give the next row.
    bool next();
    bool first();
    // To row `row` (from 0): rows before it that were not fetched yet are
    // fetched now, those fetched stay, so a list moves back and forth cheaply.
    bool seek(int row);
    bool isActive() const { return m_query.isActive(); }
    int recordCount();

    // Throws DatabaseError for a column the result does not have.
    QVariant value(const QString& column) const;
    QVariant value(int index) const { return m_query.value(index); }
    bool hasColumn(const QString& column) const;
    QStringList columnNames() const;

private:
    // Gives a statement prepared for the scope back for the next run of its text.
    void gibZurueck();

    Database& m_database;
    std::weak_ptr<VorbereiteteAnweisungen> m_vorbereitete;
    std::optional<VorbereiteteAnweisungen::Anweisung> m_vorbereitet;
    QStringList m_lines;
    QVariantList m_values;
    QSqlQuery m_query;
    // The driver looks the result's columns up in the system tables (one query
    // per decimal column) on every record() call, so they are read once, and
    // only when a column is asked for by name.
    const QSqlRecord& spalten() const;
    mutable QSqlRecord m_spalten;
    mutable bool m_spaltenGelesen = false;
    mutable QHash<QString, int> m_spaltenIndex;
};
