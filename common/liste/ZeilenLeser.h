#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>

class SqlQuery;

// Reads the columns of a query's current row by name, with the column
// positions looked up once per result instead of once per value.
class ZeilenLeser
{
public:
    ZeilenLeser() = default;
    // Takes the columns of an opened query; without a row every value is NULL.
    explicit ZeilenLeser(SqlQuery& abfrage);

    void setzeAufZeile(bool aufZeile) { m_aufZeile = aufZeile; }
    bool aufZeile() const { return m_aufZeile; }

    // NULL for a column the result does not have; the name is noted.
    QVariant wert(const QString& spalte);
    const QSet<QString>& unbekannteSpalten() const { return m_unbekannt; }

private:
    SqlQuery* m_abfrage = nullptr;
    QHash<QString, int> m_spalten;
    QSet<QString> m_unbekannt;
    bool m_aufZeile = false;
};
