#pragma once

#include "ui/ListenSchluessel.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QSqlRecord>
#include <QVector>

#include <functional>

class Database;

// Read-only grid contents of one SELECT, held as a stretch of the list that
// grows page by page where the grid scrolls, down and up. A page is read from
// the key of the row next to it in the statement's own order (the columns
// that tell equal rows apart complete the order), so a list of a hundred
// thousand shooters opens, scrolls and finds a row at any place without
// reading or counting the rows before it. A statement without an order whose
// columns make such a key is read whole.
class SeitenGridModell : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The columns that tell rows of the same order apart, first the ones an
    // index of the list continues with; those a statement does not select are passed over.
    void setzeEindeutig(const QStringList& spalten) { m_eindeutig = spalten; }

    // Reads the list's first page; the same list again (after a save) is read
    // again where it stands, and its rows change in place. Throws
    // DatabaseError, leaving the grid as it was.
    void lade(Database& database, const QString& sql);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    // Reads the list again from its start in the order of a column (the
    // statement's own order breaks ties).
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    // Reads the page before the first row held; how many rows came.
    int holeDavor();
    // Whether the first row held is the list's first.
    bool amAnfang() const { return m_anfang; }
    // The list's first or last page in place of the rows held. Throw DatabaseError.
    void zeigeAnfang();
    void zeigeEnde();

    // The columns of the statement (names and types, no values).
    QSqlRecord record() const { return m_spalten; }
    // The list's length as last known: exact while both its ends are held,
    // else as counted once for its statement and kept through its loads
    // (after a save, after a lookup), with what zaehleDazu adds for this
    // desk's own registrations.
    int anzahlZeilen();
    // The operator asks for a list afresh: its count includes the other desks' work.
    void vergissAnzahlen() { m_anzahlen.clear(); }
    // Counts the list now, for a pass that must reach its last row.
    int zaehleZeilen();
    // A row the desk added to the list since its count was kept; a count
    // made since includes it already.
    void zaehleDazu(int anzahl);
    // Forgets the rows' values; each is read again where looked at, in the
    // transaction of that moment. A pass through every row in batches never
    // works from rows of an earlier snapshot.
    void vergissSeiten();
    // A row beyond those held is read on to: a pass goes through the whole list.
    QVariant wert(int zeile, const QString& spalte);
    // The first row whose columns begin with the texts, case-insensitively
    // (an empty text matches anything), or whose column holds the value; the
    // list is read around it where it lies outside the rows held. -1 when
    // there is none. Throws DatabaseError.
    int findeZeile(const QList<QPair<QString, QString>>& anfaenge);
    int findeZeile(const QString& spalte, const QVariant& wert);

    static constexpr int seitenGroesse = 128;

private:
    using Werte = QVector<QVariant>;
    struct Zeile
    {
        Werte werte;
        bool veraltet = false;
    };

    const Werte& zeile(int nr) const;
    // Up to `anzahl` rows in the list's order from the start (no key) or from
    // a key on, forwards or backwards; always in the list's order.
    QVector<Werte> leseAb(const QVariantList* schluessel, bool rueckwaerts, bool einschliesslich, int anzahl) const;
    // The statement whole, for an order that makes no key.
    QVector<Werte> leseGanz() const;
    void frische(int nr) const;
    void ersetzeZeilen(const QVector<Werte>& zeilen);
    // The list around a row's key; its place.
    int stelleAuf(const QVariantList& schluessel);
    int findeSchluessel(const QString& bedingung, const QVariantList& werte);
    int findeGehalten(const std::function<bool(int)>& passt) const;
    void merkeAnzahl(int anzahl);
    void merkeGanzeListe();
    void holeDanach();
    QString seitenSql(const QString& bedingung, bool rueckwaerts, int anzahl) const;
    QSqlRecord spaltenVon(const QString& auswahl);

    Database* m_datenbank = nullptr;
    QString m_auswahl;     // the statement without its order and ";"
    QString m_sortierung;  // what follows ORDER BY; empty: read whole
    QString m_grundSortierung; // the statement's own order, before the operator sorted
    QStringList m_eindeutig;
    ListenSchluessel m_schluessel; // empty: the whole statement is held
    mutable QVector<Zeile> m_zeilen;
    bool m_anfang = true;  // the first row held is the list's first
    bool m_ende = true;    // the last row held is the list's last
    // The count of each statement as last made (the order changes none).
    QHash<QString, int> m_anzahlen;
    bool m_anzahlBehalten = false; // counted before the last load
    QSqlRecord m_spalten;
    // The columns of each statement read before: Qt's Firebird driver looks
    // up every decimal column in the system tables each time it describes a
    // statement, and the desk switches between a few lists all day.
    QHash<QString, QSqlRecord> m_bekannteSpalten;
    QHash<int, QVariant> m_titel;
};
