#pragma once

#include <QList>
#include <QString>

class QSqlQuery;

// What the engine says of one "?" placeholder of a prepared statement: its
// kind and size (its column it does not say; see PlatzhalterSpalten).
struct ParameterBeschreibung
{
    enum class Art { Text, Ganzzahl, Dezimal, Datum, Anderes };
    Art art = Art::Anderes;
    // The characters a text may hold; 0 for other kinds.
    int zeichen = 0;
    // The largest magnitude a number may have; 0 for other kinds and floating point.
    double groesste = 0;
    bool nullErlaubt = true;
};

// The placeholders of a statement prepared through Qt's Firebird driver, as its
// statement handle describes them; empty when there is none to ask. The client
// library keeps what the prepare told it, so this costs no trip to the server.
QList<ParameterBeschreibung> beschreibeParameter(const QSqlQuery& query);
