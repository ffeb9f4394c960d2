#include "db/SqlQuery.h"

#include "db/Database.h"
#include "db/DatabaseError.h"

#include <QSqlError>
#include <QSqlRecord>

SqlQuery::SqlQuery(Database& database)
    : m_database(database)
{
}

void SqlQuery::clear()
{
    m_query.finish();
    m_spalten = QSqlRecord();
    m_lines.clear();
}

QString SqlQuery::sql() const
{
    return m_lines.join(QLatin1Char('\n'));
}

void SqlQuery::open()
{
    m_query = QSqlQuery(m_database.connection());
    const QString statement = sql();
    m_spalten = QSqlRecord();
    if (!m_query.exec(statement))
        throw DatabaseError(m_query.lastError().text(), statement);
    m_spalten = m_query.record();
}

void SqlQuery::execute()
{
    m_query.finish();
    m_database.execute(sql());
}

bool SqlQuery::next()
{
    return m_query.next();
}

bool SqlQuery::first()
{
    return m_query.first();
}

int SqlQuery::recordCount()
{
    if (!m_query.isActive())
        return 0;
    const int position = m_query.at();
    int count = 0;
    if (m_query.last())
        count = m_query.at() + 1;
    if (position >= 0) {
        m_query.seek(position);
    } else if (m_query.first()) {
        m_query.previous(); // back before the first row
    }
    return count;
}

QVariant SqlQuery::value(const QString& column) const
{
    const int index = m_spalten.indexOf(column);
    if (index < 0)
        throw DatabaseError(QStringLiteral("Unbekanntes Feld: %1").arg(column), sql());
    return m_query.value(index);
}

bool SqlQuery::hasColumn(const QString& column) const
{
    return m_spalten.indexOf(column) >= 0;
}

QStringList SqlQuery::columnNames() const
{
    QStringList names;
    for (int i = 0; i < m_spalten.count(); ++i)
        names.append(m_spalten.fieldName(i));
    return names;
}
