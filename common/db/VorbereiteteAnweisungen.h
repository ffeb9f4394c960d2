#pragma once

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>

#include "db/ParameterBeschreibung.h"

#include <optional>

// Statements with bound values prepared once per transaction scope of a
// connection: the engine spends more on preparing a statement than on running
// it, and an operation runs the same few statements for every row it writes.
// A prepared statement serves one use at a time: it is taken, run, and given
// back. When the scope ends all are dropped, so that no statement holds the
// tables it uses between operations.
// The value bound for a placeholder: text is text, also when empty (the
// driver would bind a null QString as NULL, where a literal '' is empty);
// an invalid QVariant binds NULL.
QVariant gebundenerWert(const QVariant& wert);

class VorbereiteteAnweisungen
{
public:
    struct Anweisung
    {
        QString sql;
        QSqlQuery query;
        // The result's columns, read once: the driver asks the system tables
        // for every decimal column each time they are read.
        QSqlRecord spalten;
        bool spaltenGelesen = false;
        quint64 bereich = 0;
        // The placeholders as the engine describes them, asked once per prepare.
        const QList<ParameterBeschreibung>& parameter()
        {
            if (!beschrieben)
                beschrieben = beschreibeParameter(query);
            return *beschrieben;
        }
        std::optional<QList<ParameterBeschreibung>> beschrieben;
    };

    // A statement prepared on the connection; kept ones serve while a scope is open.
    // False, with the database's error, when it cannot be prepared.
    bool nimm(const QSqlDatabase& verbindung, const QString& sql, Anweisung& anweisung, QSqlError& fehler);
    void gibZurueck(Anweisung&& anweisung);

    void beginneBereich();
    void beendeBereich();

private:
    QHash<QString, Anweisung> m_behalten;
    quint64 m_bereich = 0;
    bool m_offen = false;
};
