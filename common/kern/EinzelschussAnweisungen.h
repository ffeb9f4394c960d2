#pragma once

#include "db/Database.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

// The statements that bring the stored single shots of one double
// (`gespeichert`) in line with the cells of a shot grid (cell k is shot
// k + 1): a new value is inserted, a changed one updated, an emptied cell's
// shot deleted. The cells hold numbers checked before (StrengeZahl) or nothing.
QList<Database::Statement> EinzelschussAnweisungen(const QMap<int, QVariant>& gespeichert, const QString& schuetzeNr,
                                                   const QString& stichName, int doppelNr, const QStringList& zellen);

// The stored single shots as those statements leave them.
QMap<int, QVariant> EinzelschuesseNachAnweisungen(const QMap<int, QVariant>& gespeichert, const QStringList& zellen);
