#pragma once

#include <QString>
#include <stdexcept>

// The one exception of the database layer: a statement the database rejected,
// or a connection it refused. Handlers show message() to the user.
class DatabaseError : public std::runtime_error
{
public:
    DatabaseError(const QString& message, const QString& statement = {});

    QString message() const { return m_message; }
    QString statement() const { return m_statement; }

private:
    QString m_message;
    QString m_statement;
};
