/*
 * Wraps a QSqlQuery built from text lines and bound values. open executes the text directly,
 * prepares it once, or borrows a prepared statement from the connection's pool, held only through
 * a weak pointer. gibZurueck hands it back with any column record read meanwhile. Values are
 * checked against the parameter descriptions before binding, engine refusals become DatabaseError
 * through abgelehnteWerte, and column lookups by name are cached.
 */
#include "db/SqlQuery.h"

#include "db/Database.h"
#include "db/DatabaseError.h"
#include "db/TransaktionsStart.h"
#include "db/WertGrenzen.h"

#include <QSqlError>
#include <QSqlRecord>

SqlQuery::SqlQuery(Database& database)
    : m_database(database)
    , m_vorbereitete(database.vorbereitete())
{
}

SqlQuery::~SqlQuery()
{
    gibZurueck();
}

void SqlQuery::gibZurueck()
{
    if (!m_vorbereitet)
        return;
    // The live query moves back into the borrowed statement so its next user finds it prepared;
    // m_query is left empty.
    m_vorbereitet->query = std::exchange(m_query, QSqlQuery());
    // The record is stored only if this query read it and the pool lacked it.
    if (m_spaltenGelesen && !m_vorbereitet->spaltenGelesen) {
        m_vorbereitet->spalten = m_spalten;
        m_vorbereitet->spaltenGelesen = true;
    }
    // A connection that is gone takes its statements along.
    if (const auto vorbereitete = m_vorbereitete.lock())
        vorbereitete->gibZurueck(std::move(*m_vorbereitet));
    m_vorbereitet.reset();
}

void SqlQuery::clear()
{
    gibZurueck();
    m_query.finish();
    m_spaltenGelesen = false;
    m_spaltenIndex.clear();
    m_lines.clear();
    m_values.clear();
}

QString SqlQuery::sql() const
{
    return m_lines.join(QLatin1Char('\n'));
}

void SqlQuery::open()
{
    // A read outside an operation's transaction is a read of its own.
    const TransaktionsStart::Lesend lesend;
    // A statement still borrowed from an earlier open goes back before another is taken.
    gibZurueck();
    const QString statement = sql();
    m_database.record(statement, m_values);
    m_spaltenGelesen = false;
    m_spaltenIndex.clear();
    bool ok = false;
    QList<ParameterBeschreibung> parameter;
    const auto vorbereitete = m_vorbereitete.lock();
    // Without values the text runs directly; with values but no pool, its connection gone, it is
    // prepared anew and bound by position.
    if (m_values.isEmpty() || !vorbereitete) {
        m_query = QSqlQuery(m_database.connection());
        if (m_values.isEmpty()) {
            ok = m_query.exec(statement);
        } else if ((ok = m_query.prepare(statement))) {
            parameter = beschreibeParameter(m_query);
            pruefeWertGrenzen(parameter, m_values, statement);
            for (const QVariant& value : std::as_const(m_values))
                m_query.addBindValue(gebundenerWert(value));
            ok = m_query.exec();
        }
    } else {
        VorbereiteteAnweisungen::Anweisung anweisung;
        QSqlError fehler;
        if (!vorbereitete->nimm(m_database.connection(), statement, anweisung, fehler))
            throw DatabaseError(fehler.text(), statement, fehler.nativeErrorCode());
        m_query = std::exchange(anweisung.query, QSqlQuery());
        if (anweisung.spaltenGelesen) {
            m_spalten = anweisung.spalten;
            m_spaltenGelesen = true;
        }
        parameter = anweisung.parameter();
        m_vorbereitet = std::move(anweisung);
        pruefeWertGrenzen(parameter, m_values, statement);
        for (qsizetype i = 0; i < m_values.size(); ++i)
            m_query.bindValue(int(i), gebundenerWert(m_values.at(i)));
        ok = m_query.exec();
    }
    if (!ok)
        throw abgelehnteWerte(m_query.lastError(), statement, parameter, m_values);
}

const QSqlRecord& SqlQuery::spalten() const
{
    // Read once per open, unless the borrowed statement supplied it.
    if (!m_spaltenGelesen) {
        m_spalten = m_query.record();
        m_spaltenGelesen = true;
    }
    return m_spalten;
}

void SqlQuery::execute()
{
    gibZurueck();
    m_query.finish();
    // Runs the text through the Database rather than m_query, after returning any borrowed
    // statement.
    m_database.execute(sql(), m_values);
}

bool SqlQuery::next()
{
    if (m_query.next())
        return true;
    // The engine evaluates a condition row by row as it fetches: a value it
    // cannot compare fails there, which must not read as the end of the rows.
    if (m_query.lastError().isValid())
        throw abgelehnteWerte(m_query.lastError(), sql(), {}, m_values);
    return false;
}

bool SqlQuery::first()
{
    return m_query.first();
}

bool SqlQuery::seek(int row)
{
    if (m_query.seek(row))
        return true;
    if (m_query.lastError().isValid())
        throw abgelehnteWerte(m_query.lastError(), sql(), {}, m_values);
    return false;
}

int SqlQuery::recordCount()
{
    if (!m_query.isActive())
        return 0;
    const int position = m_query.at();
    int count = 0;
    // Counts by moving to the last row and back: at row 4 of 10 it returns 10 and seeks 4; from
    // before the first row it steps to the first and one back.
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
    // Rows are read column by column by name; the record's own search
    // compares every name case-insensitively.
    auto index = m_spaltenIndex.constFind(column);
    if (index == m_spaltenIndex.cend())
        index = m_spaltenIndex.insert(column, spalten().indexOf(column));
    if (*index < 0)
        throw DatabaseError(QStringLiteral("Unbekanntes Feld: %1").arg(column), sql());
    return m_query.value(*index);
}

bool SqlQuery::hasColumn(const QString& column) const
{
    return spalten().indexOf(column) >= 0;
}

QStringList SqlQuery::columnNames() const
{
    QStringList names;
    const QSqlRecord& record = spalten();
    for (int i = 0; i < record.count(); ++i)
        names.append(record.fieldName(i));
    return names;
}
