#pragma once

#include "db/Database.h"

#include <QString>
#include <QStringList>

// The statements that bring the stored single shots of one double in line
// with the cells of a shot grid (cell k is shot k + 1): a new value is
// inserted, a changed one updated, an emptied cell's shot deleted. The cells
// hold numbers checked before (StrengeZahl) or nothing. Throws DatabaseError.
QList<Database::Statement> EinzelschussAnweisungen(Database& datenbank, const QString& schuetzeNr,
                                                   const QString& stichName, int doppelNr, const QStringList& zellen);
