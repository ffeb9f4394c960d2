/*
 * Books a club's registered shooters onto the targets of a relay at a distance, and cancels or
 * hands over such bookings. Relays come from rows of Schiesszeiten, each covering a range of relay
 * numbers with a fixed number of targets, while AbloeseBuchungen holds who sits on which target.
 * `buche` runs `bucheImVorgang` in its own transaction, or in a savepoint inside the caller's, and
 * retries on duplicate keys or lock conflicts. Whenever a booking carries a SchuetzeNr, its relay
 * and target are mirrored into that shooter's Resultate rows at the distance: `bucheImVorgang` and
 * `uebernimm` write them, `storniere` clears them.
 */
#include "anmeldung/AbloesenBuchung.h"

#include "anmeldung/ScheibenWahl.h"
#include "db/Database.h"
#include "db/DatabaseError.h"
#include "db/SqlQuery.h"


#include <algorithm>
#include <optional>

namespace AbloesenBuchung {

namespace {

// How often a booking whose targets were taken meanwhile looks again.
constexpr int versuche = 3;

// Reads columns by position, so the SELECT lists in `sucheAbloese` and `bereiche` must keep this
// order: Distanz, Tag, Beginn, ErsteAbloese, LetzteAbloese, AbloeseMinuten, Scheiben.
SchiessZeitBereich leseBereich(const SqlQuery& query)
{
    return {query.value(0).toString(), query.value(1).toDate(), query.value(2).toTime(), query.value(3).toInt(),
            query.value(4).toInt(),    query.value(5).toInt(),  query.value(6).toInt()};
}

// Takes the first time range whose relay range includes `abloeseNr`. If ranges overlap, whichever
// row the database returns first decides. Gives nullopt when no range covers the number.
std::optional<Abloese> sucheAbloese(Database& datenbank, const QString& distanz, int abloeseNr)
{
    SqlQuery query(datenbank);
    query.add(QStringLiteral("SELECT Distanz, Tag, Beginn, ErsteAbloese, LetzteAbloese, AbloeseMinuten, Scheiben "
                             "FROM Schiesszeiten WHERE Distanz = ? AND ErsteAbloese <= ? AND LetzteAbloese >= ?"));
    query.bind({distanz, abloeseNr, abloeseNr});
    query.open();
    if (!query.next())
        return std::nullopt;
    return leseBereich(query).abloese(abloeseNr);
}

// Registrations of the list that the club did not make (or nobody made).
std::optional<int> fremdeAnmeldung(Database& datenbank, const Verein& verein, const QList<int>& anmeldeNrn)
{
    // One query is bound again for each number, and the first number without a matching row is
    // returned, so the list's order decides which one is reported. An empty list gives nullopt.
    SqlQuery query(datenbank);
    query.add(QStringLiteral("SELECT COUNT(*) FROM AnmeldeSchuetzen "
                             "WHERE AnmeldeNr = ? AND VereinName = ? AND VereinOrt = ?"));
    for (const int nr : anmeldeNrn) {
        query.bind({nr, verein.name, verein.ort});
        query.open();
        if (!query.next() || query.value(0).toInt() == 0)
            return nr;
    }
    return std::nullopt;
}

// Who holds which target of the relay.
QHash<int, int> anmeldungenDerScheiben(Database& datenbank, const QString& distanz, int abloeseNr)
{
    // Keyed by target, so two bookings on the same target number leave only the later one, in
    // ScheibeNr order.
    QHash<int, int> scheiben;
    for (const Belegung& b : belegung(datenbank, distanz, abloeseNr))
        scheiben.insert(b.scheibeNr, b.anmeldeNr);
    return scheiben;
}

// Relay and target in the results of a taken-over shooter at the distance, or none.
void schreibeInResultate(Database& datenbank, const QString& schuetzeNr, const QString& distanz,
                         const QVariant& abloeseNr, const QVariant& scheibeNr)
{
    // Touches every result row of the shooter at the distance. Null QVariants clear both columns.
    datenbank.execute(QStringLiteral("UPDATE Resultate SET AbloeseNr = ?, ScheibeNr = ? "
                                     "WHERE SchuetzeNr = ? AND Distanz = ?"),
                      {abloeseNr, scheibeNr, schuetzeNr, distanz});
}

// An empty string means no row was found. Callers treat that as not yet taken over.
QString uebernommenAls(Database& datenbank, int anmeldeNr)
{
    SqlQuery query(datenbank);
    query.add(QStringLiteral("SELECT SchuetzeNr FROM AnmeldeSchuetzen WHERE AnmeldeNr = ?"));
    query.bind({anmeldeNr});
    query.open();
    return query.next() ? query.value(0).toString() : QString();
}

// Checks in order, with no writes before the last check: the relay exists, every registration
// belongs to the club, and enough targets are free for those not yet on this relay. Registrations
// already here keep their target and are reported with it. Only new ones are booked, and the
// result is sorted by target.
BuchungsErgebnis bucheImVorgang(Database& datenbank, const Verein& verein, const QString& distanz, int abloeseNr,
                                const QList<int>& anmeldeNrn)
{
    BuchungsErgebnis ergebnis;
    const std::optional<Abloese> abloese = sucheAbloese(datenbank, distanz, abloeseNr);
    if (!abloese) {
        ergebnis.grund = BuchungsErgebnis::Grund::AbloeseUnbekannt;
        ergebnis.abloese.distanz = distanz;
        ergebnis.abloese.nr = abloeseNr;
        return ergebnis;
    }
    ergebnis.abloese = *abloese;
    if (const std::optional<int> fremde = fremdeAnmeldung(datenbank, verein, anmeldeNrn)) {
        ergebnis.grund = BuchungsErgebnis::Grund::FremderSchuetze;
        ergebnis.anmeldeNr = *fremde;
        return ergebnis;
    }

    const QHash<int, int> besetzt = anmeldungenDerScheiben(datenbank, distanz, abloeseNr);
    QList<int> bleibende;
    QList<int> neue;
    for (const int nr : anmeldeNrn) {
        // Duplicates in the list are booked once.
        if (bleibende.contains(nr) || neue.contains(nr))
            continue;
        // A reverse lookup over the hash gives the target this registration already holds, or 0 if
        // it holds none. Targets start at 1, so 0 cannot be a real target.
        const int eigene = besetzt.key(nr, 0);
        if (eigene > 0)
            ergebnis.scheiben.append({nr, eigene});
        (eigene > 0 ? bleibende : neue).append(nr);
    }
    QList<int> freie;
    // Free targets are the numbers 1 to `scheiben` that nobody holds. For example, 10 targets with
    // 3 and 7 taken leave 8 free.
    for (int scheibe = 1; scheibe <= abloese->scheiben; ++scheibe)
        if (!besetzt.contains(scheibe))
            freie.append(scheibe);
    // This fails before anything is written, and the kept targets are dropped from the result. For
    // example, 2 new registrations and 1 free target give AbloeseVoll with freieScheiben 1 and
    // gewuenscht 2.
    if (neue.size() > freie.size()) {
        ergebnis.grund = BuchungsErgebnis::Grund::AbloeseVoll;
        ergebnis.freieScheiben = int(freie.size());
        ergebnis.gewuenscht = int(neue.size());
        ergebnis.scheiben.clear();
        return ergebnis;
    }

    // Targets are taken by position, so this list must hold at least one target per new
    // registration.
    const QList<int> gewaehlt = waehleScheiben(freie, int(neue.size()));
    for (int i = 0; i < neue.size(); ++i) {
        const int nr = neue.at(i);
        const QString schuetzeNr = uebernommenAls(datenbank, nr);
        // His booking elsewhere at the distance ends with this one.
        datenbank.execute(QStringLiteral("DELETE FROM AbloeseBuchungen WHERE AnmeldeNr = ? AND Distanz = ?"),
                          {nr, distanz});
        // A duplicate key or lock conflict raised by another booking that got here first leaves
        // through `buche`, which retries or reports GleichzeitigBelegt.
        datenbank.execute(QStringLiteral("INSERT INTO AbloeseBuchungen (Distanz, AbloeseNr, ScheibeNr, VereinName, "
                                         "VereinOrt, AnmeldeNr, SchuetzeNr) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                          {distanz, abloeseNr, gewaehlt.at(i), verein.name, verein.ort, nr,
                           schuetzeNr.isEmpty() ? QVariant() : QVariant(schuetzeNr)});
        if (!schuetzeNr.isEmpty())
            schreibeInResultate(datenbank, schuetzeNr, distanz, abloeseNr, gewaehlt.at(i));
        ergebnis.scheiben.append({nr, gewaehlt.at(i)});
    }
    std::sort(ergebnis.scheiben.begin(), ergebnis.scheiben.end(),
              [](const GebuchteScheibe& a, const GebuchteScheibe& b) { return a.scheibeNr < b.scheibeNr; });
    return ergebnis;
}

// Counts every booking of the relay against its number of targets.
int freieScheiben(Database& datenbank, const Abloese& abloese)
{
    return abloese.scheiben - int(belegung(datenbank, abloese.distanz, abloese.nr).size());
}

} // namespace

// An empty `distanz` reads the ranges of every distance. The clauses are appended in SQL order, so
// WHERE must come before ORDER BY.
QList<SchiessZeitBereich> bereiche(Database& datenbank, const QString& distanz)
{
    SqlQuery query(datenbank);
    query.add(QStringLiteral("SELECT Distanz, Tag, Beginn, ErsteAbloese, LetzteAbloese, AbloeseMinuten, Scheiben "
                             "FROM Schiesszeiten"));
    if (!distanz.isEmpty()) {
        query.add(QStringLiteral("WHERE Distanz = ?"));
        query.bind({distanz});
    }
    query.add(QStringLiteral("ORDER BY Distanz, Tag"));
    query.open();
    QList<SchiessZeitBereich> ergebnis;
    while (query.next())
        ergebnis.append(leseBereich(query));
    return ergebnis;
}

// Booking counts are grouped per relay number, then each time range is expanded into its relays. A
// relay with no bookings gets 0 from `belegt.value`.
QList<AbloeseBelegung> abloesen(Database& datenbank, const QString& distanz)
{
    QHash<int, int> belegt;
    SqlQuery query(datenbank);
    query.add(QStringLiteral("SELECT AbloeseNr, COUNT(*) FROM AbloeseBuchungen WHERE Distanz = ? GROUP BY AbloeseNr"));
    query.bind({distanz});
    query.open();
    while (query.next())
        belegt.insert(query.value(0).toInt(), query.value(1).toInt());
    QList<AbloeseBelegung> ergebnis;
    for (const SchiessZeitBereich& bereich : bereiche(datenbank, distanz))
        for (const Abloese& abloese : bereich.abloesen())
            ergebnis.append({abloese, belegt.value(abloese.nr)});
    std::sort(ergebnis.begin(), ergebnis.end(),
              [](const AbloeseBelegung& a, const AbloeseBelegung& b) { return a.abloese.nr < b.abloese.nr; });
    return ergebnis;
}

// Rows come back ordered by target. SchuetzeNr reads as empty for a registration not yet taken
// over.
QList<Belegung> belegung(Database& datenbank, const QString& distanz, int abloeseNr)
{
    SqlQuery query(datenbank);
    query.add(QStringLiteral("SELECT ScheibeNr, VereinName, VereinOrt, AnmeldeNr, SchuetzeNr FROM AbloeseBuchungen "
                             "WHERE Distanz = ? AND AbloeseNr = ? ORDER BY ScheibeNr"));
    query.bind({distanz, abloeseNr});
    query.open();
    QList<Belegung> ergebnis;
    while (query.next())
        ergebnis.append({query.value(0).toInt(), query.value(1).toString(), query.value(2).toString(),
                         query.value(3).toInt(), query.value(4).toString()});
    return ergebnis;
}

BuchungsErgebnis buche(Database& datenbank, const Verein& verein, const QString& distanz, int abloeseNr,
                       const QList<int>& anmeldeNrn)
{
    // This is decided once, before the loop, so a retry never mistakes its own earlier scope for a
    // caller's transaction.
    const bool eigenerVorgang = !datenbank.inTransactionScope();
    for (int versuch = 1;; ++versuch) {
        try {
            TransactionScope vorgang(datenbank);
            // Inside a caller's transaction only this booking is undone.
            std::optional<SavepointScope> teil;
            if (!eigenerVorgang)
                teil.emplace(datenbank);
            BuchungsErgebnis ergebnis = bucheImVorgang(datenbank, verein, distanz, abloeseNr, anmeldeNrn);
            // The savepoint scope ends before the commit, on success only.
            teil.reset();
            vorgang.commit();
            return ergebnis;
        } catch (const DatabaseError& fehler) {
            // Another booking took a target (or the shooter) first.
            if (!fehler.istDoppelterSchluessel() && !fehler.istSperrKonflikt())
                throw;
            // Only in its own transaction does it try again, three attempts in all. Inside a
            // caller's transaction, or on the third failure, it reports GleichzeitigBelegt
            // instead.
            if (eigenerVorgang && versuch < versuche)
                continue;
            BuchungsErgebnis ergebnis;
            ergebnis.grund = BuchungsErgebnis::Grund::GleichzeitigBelegt;
            // The scopes of the failed attempt have unwound by now, so relay and free targets are
            // read afresh. An unknown relay falls back to just distance and number.
            ergebnis.abloese = sucheAbloese(datenbank, distanz, abloeseNr).value_or(Abloese{distanz, abloeseNr});
            ergebnis.freieScheiben = freieScheiben(datenbank, ergebnis.abloese);
            return ergebnis;
        }
    }
}

// Only a booking of this club at the distance counts. Without one it returns false before any
// write or commit. The DELETE then removes every booking of the registration at the distance and
// clears the taken-over shooter's relay and target in Resultate.
bool storniere(Database& datenbank, const Verein& verein, const QString& distanz, int anmeldeNr)
{
    TransactionScope vorgang(datenbank);
    SqlQuery query(datenbank);
    query.add(QStringLiteral("SELECT SchuetzeNr FROM AbloeseBuchungen "
                             "WHERE AnmeldeNr = ? AND Distanz = ? AND VereinName = ? AND VereinOrt = ?"));
    query.bind({anmeldeNr, distanz, verein.name, verein.ort});
    query.open();
    if (!query.next())
        return false;
    const QString schuetzeNr = query.value(0).toString();
    datenbank.execute(QStringLiteral("DELETE FROM AbloeseBuchungen WHERE AnmeldeNr = ? AND Distanz = ?"),
                      {anmeldeNr, distanz});
    if (!schuetzeNr.isEmpty())
        schreibeInResultate(datenbank, schuetzeNr, distanz, QVariant(), QVariant());
    vorgang.commit();
    return true;
}

// Sets the shooter on the registration's bookings at every distance, then copies each booking's
// relay and target into his results at that distance.
void uebernimm(Database& datenbank, int anmeldeNr, const QString& schuetzeNr)
{
    TransactionScope vorgang(datenbank);
    datenbank.execute(QStringLiteral("UPDATE AbloeseBuchungen SET SchuetzeNr = ? WHERE AnmeldeNr = ?"),
                      {schuetzeNr, anmeldeNr});
    SqlQuery query(datenbank);
    query.add(QStringLiteral("SELECT Distanz, AbloeseNr, ScheibeNr FROM AbloeseBuchungen WHERE AnmeldeNr = ?"));
    query.bind({anmeldeNr});
    query.open();
    QList<QVariantList> buchungen;
    // The bookings are read fully into a list before any results are written.
    while (query.next())
        buchungen.append({query.value(0), query.value(1), query.value(2)});
    for (const QVariantList& b : buchungen)
        schreibeInResultate(datenbank, schuetzeNr, b.at(0).toString(), b.at(1), b.at(2));
    vorgang.commit();
}

} // namespace AbloesenBuchung
