#pragma once

class Database;

// The maintenance initialisation of the event database: after one question
// per part it drops and re-creates the views, the shooters with their
// results, the weapons, the mandatory-result tables, the competition
// definitions, the wreath limits and the groups, and adds the column
// ZusatzText to an old result table. The definitions are those of the
// delivered database.
namespace DatenbankInit {

// Asks the questions in their order; a No skips its part, a No to the first
// ends everything. A statement the database rejects ends the sequence with
// its message; what was done before stays, later questions are not asked.
void fuehreAus(Database& datenbank);

} // namespace DatenbankInit
