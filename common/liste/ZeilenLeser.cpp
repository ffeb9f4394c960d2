#include "liste/ZeilenLeser.h"

#include "db/SqlQuery.h"

ZeilenLeser::ZeilenLeser(SqlQuery& abfrage)
    : m_abfrage(&abfrage)
{
    const QStringList namen = abfrage.columnNames();
    // A name that a join brings twice means its first column, as by name in the query itself.
    for (int i = 0; i < namen.size(); ++i)
        if (!m_spalten.contains(namen.at(i).toUpper()))
            m_spalten.insert(namen.at(i).toUpper(), i);
}

QVariant ZeilenLeser::wert(const QString& spalte)
{
    if (!m_abfrage)
        return QVariant();
    const auto gefunden = m_spalten.constFind(spalte.toUpper());
    if (gefunden == m_spalten.constEnd()) {
        m_unbekannt.insert(spalte);
        return QVariant();
    }
    return m_aufZeile ? m_abfrage->value(*gefunden) : QVariant();
}
