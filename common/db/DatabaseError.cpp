#include "db/DatabaseError.h"

DatabaseError::DatabaseError(const QString& message, const QString& statement, const QString& code,
                             const QString& spalte)
    : std::runtime_error(message.toStdString())
    , m_message(message)
    , m_statement(statement)
    , m_code(code)
    , m_spalte(spalte)
{
}

bool DatabaseError::istSperrKonflikt() const
{
    // -913: deadlock or update conflict; -901 also covers other failures, so
    // there the engine's words decide: a lock conflict, or a lock waited for
    // as long as a desk waits.
    return m_code == QLatin1String("-913")
        || (m_code == QLatin1String("-901")
            && (m_message.contains(QLatin1String("lock conflict"), Qt::CaseInsensitive)
                || m_message.contains(QLatin1String("lock time-out"), Qt::CaseInsensitive)));
}

bool DatabaseError::istDoppelterSchluessel() const
{
    return m_code == QLatin1String("-803");
}
