/*
 * Reads and writes one club's groups with their members. gruppen loads all groups in one LEFT JOIN
 * query and folds the rows, and gruppe picks one group from that list. speichere and loesche each
 * run in a transaction of their own, replace or remove the member rows, and write the journal row
 * before committing. Every statement that reads or changes a group filters by club name and town.
 */
#include "anmeldung/AnmeldeGruppenSpeicher.h"

#include "anmeldung/AnmeldeJournal.h"
#include "db/Database.h"
#include "db/SqlQuery.h"

AnmeldeGruppenSpeicher::AnmeldeGruppenSpeicher(Database& datenbank)
    : m_datenbank(datenbank)
{
}

// Yields one row per member, plus one row with a NULL member for a group without members. Ordering
// by GruppenNr after type and name keeps a group's rows adjacent. Example: group 5 with members 3
// and 7 gives two rows, folded into one group with {3, 7}.
QList<AnmeldeGruppe> AnmeldeGruppenSpeicher::gruppen(const AnmeldeVerein& verein)
{
    SqlQuery query(m_datenbank);
    query.add(QStringLiteral("SELECT g.GruppenNr, g.GruppenName, g.GruppenArt, g.Kategorie, m.AnmeldeNr "
                             "FROM AnmeldeGruppen g LEFT JOIN AnmeldeGruppenSchuetzen m ON m.GruppenNr = g.GruppenNr "
                             "WHERE g.VereinName = ? AND g.VereinOrt = ? "
                             "ORDER BY g.GruppenArt, g.GruppenName, g.GruppenNr, m.AnmeldeNr"));
    query.bind({verein.name, verein.ort});
    query.open();
    QList<AnmeldeGruppe> liste;
    while (query.next()) {
        const int nr = query.value(0).toInt();
        if (liste.isEmpty() || liste.last().gruppenNr != nr)
            liste.append({nr, query.value(1).toString(), query.value(2).toString(), query.value(3).toString(), {}});
        if (!query.value(4).isNull())
            liste.last().mitglieder.append(query.value(4).toInt());
    }
    return liste;
}

std::optional<AnmeldeGruppe> AnmeldeGruppenSpeicher::gruppe(const AnmeldeVerein& verein, int gruppenNr)
{
    // Loads all of the club's groups and picks the one asked for. A number belonging to another
    // club is not in the list, so the result is nullopt.
    for (const AnmeldeGruppe& g : gruppen(verein))
        if (g.gruppenNr == gruppenNr)
            return g;
    return std::nullopt;
}

int AnmeldeGruppenSpeicher::speichere(const AnmeldeVerein& verein, const AnmeldeGruppe& gruppe,
                                      const QString& journal)
{
    TransactionScope vorgang(m_datenbank, TransactionScope::Fehlerfall::GanzerVorgang);
    int nr = gruppe.gruppenNr;
    // The name is stored trimmed, while type and category are stored as given.
    const QVariantList werte{gruppe.name.trimmed(), gruppe.art, gruppe.kategorie};
    SqlQuery schreiben(m_datenbank);
    // Number 0 inserts a new group; any other number updates the group only if it belongs to this
    // club.
    if (nr == 0)
        schreiben.add(QStringLiteral("INSERT INTO AnmeldeGruppen (GruppenName, GruppenArt, Kategorie, VereinName, "
                                     "VereinOrt) VALUES (?, ?, ?, ?, ?) RETURNING GruppenNr"));
    else
        schreiben.add(QStringLiteral("UPDATE AnmeldeGruppen SET GruppenName = ?, GruppenArt = ?, Kategorie = ? "
                                     "WHERE VereinName = ? AND VereinOrt = ? AND GruppenNr = ? RETURNING GruppenNr"));
    // The bound values follow the placeholder order. An insert takes five values: the three group
    // fields, then the club. An update takes six: the same five, then the number.
    schreiben.bind(werte + QVariantList{verein.name, verein.ort} + (nr ? QVariantList{nr} : QVariantList{}));
    schreiben.open();
    // No row back means the update found no group of this club. The method leaves without commit,
    // and the members are untouched.
    if (!schreiben.next())
        return 0;
    nr = schreiben.value(0).toInt();
    // Members are replaced as a whole: all old rows are deleted and the given list inserted, so an
    // empty list leaves the group with no members.
    m_datenbank.execute(QStringLiteral("DELETE FROM AnmeldeGruppenSchuetzen WHERE GruppenNr = ?"), {nr});
    for (const int mitglied : gruppe.mitglieder)
        m_datenbank.execute(QStringLiteral("INSERT INTO AnmeldeGruppenSchuetzen (GruppenNr, AnmeldeNr) VALUES (?, ?)"),
                            {nr, mitglied});
    // Written in the same transaction, so the journal row is committed together with the change.
    AnmeldeJournal::schreibe(m_datenbank, verein, journal);
    vorgang.commit();
    return nr;
}

bool AnmeldeGruppenSpeicher::loesche(const AnmeldeVerein& verein, int gruppenNr, const QString& journal)
{
    TransactionScope vorgang(m_datenbank, TransactionScope::Fehlerfall::GanzerVorgang);
    SqlQuery weg(m_datenbank);
    weg.add(QStringLiteral("DELETE FROM AnmeldeGruppen WHERE GruppenNr = ? AND VereinName = ? AND VereinOrt = ? "
                           "RETURNING GruppenNr"));
    weg.bind({gruppenNr, verein.name, verein.ort});
    weg.open();
    // No group of this club with this number, so false is returned and nothing else is deleted.
    if (!weg.next())
        return false;
    // Keyed by number alone, because the first delete already proved the group belonged to the
    // club.
    m_datenbank.execute(QStringLiteral("DELETE FROM AnmeldeGruppenSchuetzen WHERE GruppenNr = ?"), {gruppenNr});
    AnmeldeJournal::schreibe(m_datenbank, verein, journal);
    vorgang.commit();
    return true;
}
