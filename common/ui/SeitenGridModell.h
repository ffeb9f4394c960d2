#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QSqlRecord>
#include <QVector>

class Database;
class QSqlQuery;

// Read-only grid contents of one SELECT, read a page at a time where the grid
// or the caller looks: a list of thousands of shooters opens, counts and
// finds a row without reading the rows before it. Pages come from the
// statement's own order ("ROWS a TO b"); a statement without ORDER BY has no
// stable pages and is read whole. Rows are read once per load.
class SeitenGridModell : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Throws DatabaseError. The first load of a statement reads its first
    // page here, so that a statement the database rejects only at its first
    // row is reported at once; a statement loaded before reads its rows where
    // the view shows them.
    void lade(Database& database, const QString& sql);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    // Reads the pages again in the order of a column (the statement's own order breaks ties).
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The columns of the statement (names and types, no values).
    QSqlRecord record() const { return m_spalten; }
    int anzahlZeilen() const { return m_anzahl; }
    // Forgets the pages read so far; they are read again where looked at, in
    // the transaction of that moment. A pass through every row in batches
    // keeps one page and never works from rows of an earlier snapshot.
    void vergissSeiten();
    QVariant wert(int zeile, const QString& spalte) const;
    // The first row whose columns begin with the texts, case-insensitively
    // (an empty text matches anything); -1 when there is none. Throws DatabaseError.
    int findeZeile(const QList<QPair<QString, QString>>& anfaenge) const;

    static constexpr int seitenGroesse = 128;

private:
    const QVector<QVariant>& zeile(int nr) const;
    void leseSeite(int seite) const;
    QSqlRecord merkeSpalten(const QSqlQuery& query) const;
    // Row by row through the pages: for statements whose order is no plain column list.
    int findeDurchLesen(const QList<QPair<QString, QString>>& anfaenge) const;

    Database* m_datenbank = nullptr;
    QString m_auswahl;     // the statement without its order and ";"
    QString m_sortierung;  // what follows ORDER BY; empty: read whole
    QString m_grundSortierung; // the statement's own order, before the operator sorted
    int m_anzahl = 0;
    mutable QSqlRecord m_spalten;  // known with the first page read, or from a load before
    // The columns of each statement read before: Qt's Firebird driver looks
    // up every decimal column in the system tables each time it describes a
    // statement, and the desk switches between a few lists all day.
    mutable QHash<QString, QSqlRecord> m_bekannteSpalten;
    QHash<int, QVariant> m_titel;
    mutable QHash<int, QVector<QVector<QVariant>>> m_seiten;
};
