#pragma once

#include <QString>
#include <QStringList>

class Database;

// The statements that bring the stored single shots of one double in line
// with the cells of a shot grid (cell k is shot k + 1): a new value is
// inserted, a changed one updated, an emptied cell's shot deleted. The cells
// hold numbers checked before (StrengeZahl) or nothing. Throws DatabaseError.
QStringList EinzelschussAnweisungen(Database& datenbank, const QString& schuetzeNr, const QString& stichName,
                                    int doppelNr, const QStringList& zellen);
