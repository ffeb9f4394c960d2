#pragma once

#include <QString>
#include <stdexcept>

// The one exception of the database layer: a statement the database rejected,
// or a connection it refused. Handlers show message() to the user.
class DatabaseError : public std::runtime_error
{
public:
    // code: the database's own error number (Firebird's SQLCODE), when it gave one.
    // spalte: the column of the refused value, where the engine names it.
    DatabaseError(const QString& message, const QString& statement = {}, const QString& code = {},
                  const QString& spalte = {});

    QString message() const { return m_message; }
    QString statement() const { return m_statement; }
    QString code() const { return m_code; }
    QString spalte() const { return m_spalte; }

    // Another connection holds the row: a lock conflict, a deadlock or an
    // update that conflicts with a concurrent one. Trying again can succeed.
    bool istSperrKonflikt() const;
    // The key already exists, perhaps just written by another desk.
    bool istDoppelterSchluessel() const;

private:
    QString m_message;
    QString m_statement;
    QString m_code;
    QString m_spalte;
};
