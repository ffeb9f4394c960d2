/*
 * Stores a club's registered shooters with their competitions, and reads back the shooters and
 * their relay bookings. schuetzen folds a LEFT JOIN of shooters and competitions into one entry
 * per shooter, while schuetze reads one shooter with two queries. speichere and loesche each run
 * in a transaction of their own, change only rows of the club, and write the journal row before
 * committing. Each save stamps Geaendert with the database time, which AnmeldeStaende reads as the
 * club's last change.
 */
#include "anmeldung/AnmeldeSpeicher.h"

#include "anmeldung/AnmeldeJournal.h"
#include "db/Database.h"
#include "db/SqlQuery.h"

AnmeldeSpeicher::AnmeldeSpeicher(Database& datenbank)
    : m_datenbank(datenbank)
{
}

QList<AnmeldeSchuetze> AnmeldeSpeicher::schuetzen(const AnmeldeVerein& verein)
{
    SqlQuery query(m_datenbank);
    // Yields one row per competition, plus a row with NULL competition columns for a shooter
    // without any. Ordering by AnmeldeNr after the names keeps a shooter's rows adjacent. Example:
    // shooter 12 with two competitions gives two rows, folded into one entry with two stiche.
    query.add(QStringLiteral("SELECT s.AnmeldeNr, s.Name, s.Vorname, s.Jahrgang, s.LizenzNr, s.Alterskat, "
                             "t.StichName, t.WaffenName, t.AnzahlDoppel "
                             "FROM AnmeldeSchuetzen s LEFT JOIN AnmeldeStiche t ON t.AnmeldeNr = s.AnmeldeNr "
                             "WHERE s.VereinName = ? AND s.VereinOrt = ? "
                             "ORDER BY s.Name, s.Vorname, s.AnmeldeNr, t.StichName"));
    query.bind({verein.name, verein.ort});
    query.open();
    QList<AnmeldeSchuetze> liste;
    while (query.next()) {
        const int nr = query.value(0).toInt();
        if (liste.isEmpty() || liste.last().anmeldeNr != nr)
            liste.append({nr, query.value(1).toString(), query.value(2).toString(), query.value(3).toInt(),
                          query.value(4).toString(), query.value(5).toString(), {}});
        if (!query.value(6).isNull())
            liste.last().stiche.append(
                {query.value(6).toString(), query.value(7).toString(), query.value(8).toInt()});
    }
    return liste;
}

std::optional<AnmeldeSchuetze> AnmeldeSpeicher::schuetze(const AnmeldeVerein& verein, int anmeldeNr)
{
    SqlQuery query(m_datenbank);
    query.add(QStringLiteral("SELECT Name, Vorname, Jahrgang, LizenzNr, Alterskat FROM AnmeldeSchuetzen "
                             "WHERE AnmeldeNr = ? AND VereinName = ? AND VereinOrt = ?"));
    query.bind({anmeldeNr, verein.name, verein.ort});
    query.open();
    if (!query.next())
        return std::nullopt;
    AnmeldeSchuetze s{anmeldeNr,
                      query.value(0).toString(),
                      query.value(1).toString(),
                      query.value(2).toInt(),
                      query.value(3).toString(),
                      query.value(4).toString(),
                      {}};
    SqlQuery stiche(m_datenbank);
    // The club was checked by the first query, so the competitions can be selected by number
    // alone.
    stiche.add(QStringLiteral("SELECT StichName, WaffenName, AnzahlDoppel FROM AnmeldeStiche WHERE AnmeldeNr = ? "
                              "ORDER BY StichName"));
    stiche.bind({anmeldeNr});
    stiche.open();
    while (stiche.next())
        s.stiche.append({stiche.value(0).toString(), stiche.value(1).toString(), stiche.value(2).toInt()});
    return s;
}

int AnmeldeSpeicher::speichere(const AnmeldeVerein& verein, const AnmeldeSchuetze& schuetze, const QString& journal)
{
    TransactionScope vorgang(m_datenbank, TransactionScope::Fehlerfall::GanzerVorgang);
    int nr = schuetze.anmeldeNr;
    // Name, first name and licence are trimmed; Alterskat is stored as passed in.
    const QVariantList werte{schuetze.name.trimmed(), schuetze.vorname.trimmed(), schuetze.jahrgang,
                             schuetze.lizenzNr.trimmed(), schuetze.alterskat};
    // Number 0 inserts a new shooter and takes his number from RETURNING. Otherwise the shooter is
    // updated only if he belongs to this club.
    if (nr == 0) {
        SqlQuery neu(m_datenbank);
        neu.add(QStringLiteral("INSERT INTO AnmeldeSchuetzen (Name, Vorname, Jahrgang, LizenzNr, Alterskat, "
                               "VereinName, VereinOrt, Geaendert) VALUES (?, ?, ?, ?, ?, ?, ?, CURRENT_TIMESTAMP) "
                               "RETURNING AnmeldeNr"));
        neu.bind(werte + QVariantList{verein.name, verein.ort});
        neu.open();
        neu.next();
        nr = neu.value(0).toInt();
    } else {
        SqlQuery aendern(m_datenbank);
        aendern.add(QStringLiteral("UPDATE AnmeldeSchuetzen SET Name = ?, Vorname = ?, Jahrgang = ?, LizenzNr = ?, "
                                   "Alterskat = ?, Geaendert = CURRENT_TIMESTAMP "
                                   "WHERE AnmeldeNr = ? AND VereinName = ? AND VereinOrt = ? RETURNING AnmeldeNr"));
        aendern.bind(werte + QVariantList{nr, verein.name, verein.ort});
        aendern.open();
        // No row back means the club has no such shooter. The method returns 0 without commit, and
        // his competitions stay as they were.
        if (!aendern.next())
            return 0;
        // Old competitions are deleted first, so the list written next replaces them entirely.
        m_datenbank.execute(QStringLiteral("DELETE FROM AnmeldeStiche WHERE AnmeldeNr = ?"), {nr});
    }
    schreibeStiche(nr, schuetze.stiche);
    AnmeldeJournal::schreibe(m_datenbank, verein, journal);
    vorgang.commit();
    return nr;
}

bool AnmeldeSpeicher::loesche(const AnmeldeVerein& verein, int anmeldeNr, const QString& journal)
{
    TransactionScope vorgang(m_datenbank, TransactionScope::Fehlerfall::GanzerVorgang);
    SqlQuery weg(m_datenbank);
    weg.add(QStringLiteral("DELETE FROM AnmeldeSchuetzen WHERE AnmeldeNr = ? AND VereinName = ? AND VereinOrt = ? "
                           "RETURNING AnmeldeNr"));
    weg.bind({anmeldeNr, verein.name, verein.ort});
    weg.open();
    // No shooter of this club with this number, so false is returned and no other table is
    // touched.
    if (!weg.next())
        return false;
    // His entries, group places and relay go with him.
    for (const char* tabelle : {"AnmeldeStiche", "AnmeldeGruppenSchuetzen", "AbloeseBuchungen"})
        m_datenbank.execute(QStringLiteral("DELETE FROM %1 WHERE AnmeldeNr = ?").arg(QLatin1String(tabelle)),
                            {anmeldeNr});
    // Committed together with the deletions above.
    AnmeldeJournal::schreibe(m_datenbank, verein, journal);
    vorgang.commit();
    return true;
}

QList<AnmeldeBuchung> AnmeldeSpeicher::buchungen(const AnmeldeVerein& verein)
{
    SqlQuery query(m_datenbank);
    // Bookings without a registration (AnmeldeNr NULL) are skipped. The rows are ordered by
    // distance, relay and target.
    query.add(QStringLiteral("SELECT AnmeldeNr, Distanz, AbloeseNr, ScheibeNr FROM AbloeseBuchungen "
                             "WHERE VereinName = ? AND VereinOrt = ? AND AnmeldeNr IS NOT NULL "
                             "ORDER BY Distanz, AbloeseNr, ScheibeNr"));
    query.bind({verein.name, verein.ort});
    query.open();
    QList<AnmeldeBuchung> liste;
    while (query.next())
        liste.append({query.value(0).toInt(), query.value(1).toString(), query.value(2).toInt(), query.value(3).toInt()});
    return liste;
}

// Only inserts, in list order. Old rows must already be gone, which speichere ensures by deleting
// them for a changed shooter.
void AnmeldeSpeicher::schreibeStiche(int anmeldeNr, const QList<AnmeldeStich>& stiche)
{
    for (const AnmeldeStich& s : stiche)
        m_datenbank.execute(QStringLiteral("INSERT INTO AnmeldeStiche (AnmeldeNr, StichName, WaffenName, AnzahlDoppel) "
                                           "VALUES (?, ?, ?, ?)"),
                            {anmeldeNr, s.stichName, s.waffe, s.anzahlDoppel});
}
