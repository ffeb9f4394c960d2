#pragma once

#include "liste/ListenFormat.h"

#include <QString>
#include <QStringList>
#include <QVector>

class Database;

// A plain column name, the only kind of a format's field name that reaches SQL.
bool istSpaltenName(const QString& name);

// The sort elements of one list part: data fields with a priority above 0,
// by priority.
QStringList sortElementeSql(const QString& maske, const QString& format, QStringView listenTeil);

// The closing line of a statement from its sort elements, in the order given,
// then the columns `zuletzt` ascending: anfang + "Feld1, Feld2 DESC, Nr" +
// " ;", or " ;" alone without any. A field name that is no plain column name
// throws DatabaseError, as the database would reject it; nothing else of the
// format reaches the SQL raw.
QString sortierKlausel(const QVector<ListenElement>& sortElemente, const QString& anfang,
                       const QStringList& zuletzt = {});

// Reads the sort elements and builds the clause. Throws DatabaseError.
QString leseSortierKlausel(Database& datenbank, const QString& maske, const QString& format,
                           QStringView listenTeil, const QString& anfang, const QStringList& zuletzt = {});
