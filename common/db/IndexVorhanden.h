#pragma once

#include <QString>

class Database;

// Whether the database has an index of that name (as the engine stores it,
// upper case for a name created unquoted). Throws DatabaseError.
bool indexVorhanden(Database& datenbank, const QString& name);
