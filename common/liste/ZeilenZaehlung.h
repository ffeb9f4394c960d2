#pragma once

#include <optional>

class Database;
class SqlQuery;

// The number of rows the SELECT of a query (not run yet) gives, with its
// bound values, counted by the database without fetching a row; none where
// the statement cannot stand as a derived table (the caller then counts the
// rows it fetches).
std::optional<int> zaehleZeilen(Database& datenbank, const SqlQuery& abfrage);
