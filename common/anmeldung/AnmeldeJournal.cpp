/*
 * Appends a club's change texts to AnmeldeJournal and reads them back. Writing runs inside the
 * caller's transaction, and the time is stamped by the database.
 */
#include "anmeldung/AnmeldeJournal.h"

#include "db/Database.h"
#include "db/SqlQuery.h"

namespace {

// The column holds 400 characters; a long change keeps its beginning.
constexpr int journalLaenge = 400;

} // namespace

namespace AnmeldeJournal {

void schreibe(Database& datenbank, const AnmeldeVerein& verein, const QString& aenderung)
{
    // Only the first 400 characters of the text are kept, and the row's time comes from the
    // database clock.
    datenbank.execute(QStringLiteral("INSERT INTO AnmeldeJournal (VereinName, VereinOrt, Zeit, Aenderung) "
                                     "VALUES (?, ?, CURRENT_TIMESTAMP, ?)"),
                      {verein.name, verein.ort, aenderung.left(journalLaenge)});
}

QList<Zeile> lies(Database& datenbank, const AnmeldeVerein& verein)
{
    SqlQuery query(datenbank);
    // Ordered by JournalNr, meaning insertion order rather than the stored time.
    query.add(QStringLiteral("SELECT Zeit, Aenderung FROM AnmeldeJournal WHERE VereinName = ? AND VereinOrt = ? "
                             "ORDER BY JournalNr"));
    query.bind({verein.name, verein.ort});
    query.open();
    QList<Zeile> zeilen;
    while (query.next())
        zeilen.append({query.value(0).toDateTime(), query.value(1).toString()});
    return zeilen;
}

} // namespace AnmeldeJournal
