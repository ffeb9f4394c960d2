#pragma once

#include "db/ParameterBeschreibung.h"

#include <QString>
#include <QVariantList>

class DatabaseError;
class QSqlError;

// A value its column cannot hold is refused before the statement runs, with
// the column the engine names for it: a text longer than the column, and a
// text bound where the column holds a number or a date that is neither (the
// driver would store 0 or no date instead). Throws DatabaseError in the words
// the engine uses for the same refusal, so that it is explained alike. A
// number beyond what the column stores is refused too: the driver would
// store another.
void pruefeWertGrenzen(const QList<ParameterBeschreibung>& parameter, const QVariantList& werte,
                       const QString& sql);

// The refusal of a statement that ran with bound values, with the column of
// the value it names (a conversion) or the one value it can be (characters
// the 8-bit columns cannot hold), where the engine names that column.
DatabaseError abgelehnteWerte(const QSqlError& fehler, const QString& sql,
                              const QList<ParameterBeschreibung>& parameter, const QVariantList& werte);
