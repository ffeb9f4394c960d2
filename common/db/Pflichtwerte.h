#pragma once

#include "db/ParameterBeschreibung.h"

#include <QString>
#include <QVariantList>

// Qt's Firebird driver cannot pass a null to a parameter that the engine
// describes as NOT NULL: it stores 0 or '' instead, so a missing value would
// be saved as a real one. Before a prepared statement runs, the nulls among
// its values are checked against the description of its parameters; a null
// for a NOT NULL column throws DatabaseError naming the parameter and, where
// the statement names it, its column.
void pruefePflichtwerte(const QList<ParameterBeschreibung>& parameter, const QVariantList& werte,
                        const QString& sql);
