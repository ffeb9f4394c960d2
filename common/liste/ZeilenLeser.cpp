#include "liste/ZeilenLeser.h"

#include "db/SqlQuery.h"

ZeilenLeser::ZeilenLeser(SqlQuery& abfrage)
    : m_abfrage(&abfrage)
{
    const QStringList namen = abfrage.columnNames();
    for (int i = 0; i < namen.size(); ++i)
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
