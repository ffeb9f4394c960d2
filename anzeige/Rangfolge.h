#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

class Database;
struct ListenAuftrag;

// The order of a ranking's rows at one state of the festival: how many there
// are, the footer's totals over all of them and each row's key (the values of
// the ranking's row key columns) in the format's order. It is read once per
// change, in one pass over the rows without an order clause, and sorted here:
// the database would sort every column of the order at its full declared
// width for each page asked for, and the text of the sorted shots alone
// fills its sort memory at a few thousand rows. A page then reads only its
// own rows, by their keys.
class Rangfolge
{
public:
    // Throws DatabaseError. The ranking needs row key columns.
    static Rangfolge lese(Database& datenbank, const ListenAuftrag& auftrag);

    int zeilen() const { return int(m_schluessel.size()); }
    const QHash<QString, double>& totale() const { return m_totale; }
    // The footer's totalled columns that no row fills with more than 0 (a
    // competition without payouts) and that do not order the rows.
    const QStringList& leereSummen() const { return m_leereSummen; }
    // The keys of `anzahl` rows from position `von` (from 0).
    QVector<QVariantList> schluessel(int von, int anzahl) const;
    // The position (from 0) of the row with this key, -1 for none.
    int position(const QVariantList& schluessel) const;

    // The lines to add to the ranking's statement so that it reads the rows
    // of these keys only, and the values to bind after the statement's own.
    static QString schluesselBedingung(const QStringList& spalten, qsizetype zeilen);
    static QVariantList schluesselWerte(const QVector<QVariantList>& schluessel);

private:
    QVector<QVariantList> m_schluessel;
    QHash<QString, double> m_totale;
    QStringList m_leereSummen;
    mutable QHash<QString, int> m_positionen;
};
