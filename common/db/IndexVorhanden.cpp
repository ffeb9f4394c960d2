/*
 * Looks the name up in the system index table; any returned row means the index exists.
 */
#include "db/IndexVorhanden.h"

#include "db/SqlQuery.h"

bool indexVorhanden(Database& datenbank, const QString& name)
{
    SqlQuery index(datenbank);
    index.add(QStringLiteral("SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = ?"));
    index.bind({name});
    index.open();
    return index.next();
}
