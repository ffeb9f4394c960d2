#pragma once

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

// The columns a list is ordered by, made total by columns that tell equal
// rows apart: a page of the list is read from the key of a row on, which the
// engine finds in an index, instead of counting the rows before it. Nulls sort
// as the database sorts them: first going up, last going down.
class ListenSchluessel
{
public:
    // From what follows ORDER BY (columns by name or by place, ASC or DESC)
    // and the statement's columns; the `eindeutig` columns the statement
    // selects complete it. Empty when the order names anything else.
    static ListenSchluessel ausOrdnung(const QString& ordnung, const QSqlRecord& spalten,
                                       const QStringList& eindeutig);

    bool istLeer() const { return m_spalten.isEmpty(); }
    QStringList namen() const;
    // The key of a row of the statement.
    QVariantList von(const QVector<QVariant>& zeile) const;

    struct Bedingung
    {
        QString sql;
        QVariantList werte;
    };
    // The conditions, to be read one after the other, that give the rows after
    // `schluessel` (with `einschliesslich` the row itself too) or, backwards,
    // before it. The first bounds its first column by a plain comparison, which
    // the engine turns into the start of an index walk; the rows whose first
    // column is empty lie outside that bound and come with a second condition
    // where the walk goes towards them.
    QList<Bedingung> folgende(const QVariantList& schluessel, bool rueckwaerts, bool einschliesslich) const;
    // ORDER BY text in the list's order or against it. `ohneIndex` sorts the
    // rows a condition selects instead of walking the list's index to them.
    QString ordnung(bool rueckwaerts, bool ohneIndex = false) const;

private:
    struct Spalte
    {
        QString name;
        int index = 0;
        bool aufsteigend = true;
    };
    // Rows whose column comes after `wert` going the column's way (`aufsteigend`
    // flips it); empty when none can.
    static Bedingung danach(const Spalte& spalte, const QVariant& wert, bool aufsteigend);
    static Bedingung gleich(const Spalte& spalte, const QVariant& wert);
    Bedingung kette(const QVariantList& schluessel, bool rueckwaerts, bool einschliesslich) const;

    QList<Spalte> m_spalten;
};
