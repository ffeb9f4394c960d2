/*
 * Takes clubs' pending online registrations into the festival inside one transaction. For each
 * club it first takes over shooters, each in its own savepoint so that a refusal undoes only his
 * rows. It then writes the relay bookings of the shooters marked in this run into their results,
 * and finally forms the club's groups from members that received a festival number. Bookings and
 * groups rely on the marks the shooter step writes, so the three steps must run in this order. A
 * timestamp taken once per run tells this run's shooters apart from earlier ones.
 */
#include "anmeldung/AnmeldungsUebernahme.h"

#include "db/Database.h"
#include "db/SqlQuery.h"
#include "kern/GruppenBildung.h"
#include "kern/SchuetzenAnlage.h"
#include "regeln/Altersrang.h"
#include "text/Konverter.h"
#include "text/SprachTabelle.h"

#include <QHash>

// A registered shooter with his entries.
struct AnmeldungsUebernahme::Angemeldet
{
    int anmeldeNr = 0;
    QString name;
    QString vorname;
    int jahrgang = 0;
    QString lizenzNr;
    QDateTime geaendert;
    // Compared with geaendert to spot a registration edited after its takeover.
    QDateTime uebernommen; // null while he is pending
    QList<StichKauf> kaeufe;

    QString wer() const { return name + QLatin1Char(' ') + vorname; }
};

AnmeldungsUebernahme::AnmeldungsUebernahme(Database& datenbank, const AllgEinstellungen& optionen,
                                           const FormatEinstellungen& format, const SprachTabelle& sprache)
    : m_datenbank(datenbank)
    , m_optionen(optionen)
    , m_format(format)
    , m_sprache(sprache)
{
}

UebernahmeErgebnis AnmeldungsUebernahme::uebernimm(const Verein& verein)
{
    return uebernimm(QList<Verein>{verein});
}

UebernahmeErgebnis AnmeldungsUebernahme::uebernimmAlle()
{
    TransactionScope transaktion(m_datenbank);
    SqlQuery query(m_datenbank);
    // The union gives each club once, including clubs that registered only groups, ordered by
    // place and then by name.
    query.add(QStringLiteral("SELECT VereinOrt, VereinName FROM AnmeldeSchuetzen UNION "
                             "SELECT VereinOrt, VereinName FROM AnmeldeGruppen ORDER BY 1, 2"));
    query.open();
    QList<Verein> vereine;
    while (query.next())
        vereine.append({query.value(0).toString(), query.value(1).toString()});
    // The club list is read inside the same transaction, which is committed only after the
    // takeover returns.
    const UebernahmeErgebnis ergebnis = uebernimm(vereine);
    transaktion.commit();
    return ergebnis;
}

UebernahmeErgebnis AnmeldungsUebernahme::uebernimm(const QList<Verein>& vereine)
{
    UebernahmeErgebnis ergebnis;
    TransactionScope transaktion(m_datenbank);
    // One moment for the whole run, stored with each shooter it took over:
    // a registration changed later is told apart by the next run.
    m_zeit = QDateTime::currentDateTime();
    SchuetzenAnlage anlage(m_datenbank, m_optionen, m_format, m_sprache);
    // The club list is read afresh for each run, so a club added before the run is found in
    // uebernimmSchuetze.
    m_vereine.emplace(m_datenbank);
    GruppenBildung gruppen(m_datenbank, m_optionen, m_sprache);
    // Order per club matters: bucheAbloesen finds shooters by the Uebernommen mark, and
    // bildeGruppen by the SchuetzeNr, that uebernimmSchuetze writes.
    for (const Verein& verein : vereine) {
        uebernimmSchuetzen(verein, anlage, ergebnis);
        bucheAbloesen(verein);
        bildeGruppen(verein, gruppen, ergebnis);
    }
    transaktion.commit();
    return ergebnis;
}

void AnmeldungsUebernahme::uebernimmSchuetzen(const Verein& verein, SchuetzenAnlage& anlage,
                                              UebernahmeErgebnis& ergebnis)
{
    QList<Angemeldet> schuetzen;
    // Maps AnmeldeNr to the shooter's position in schuetzen, so the purchase rows of the second
    // query attach in one pass.
    QHash<int, qsizetype> stelle;
    SqlQuery query(m_datenbank);
    query.add(QStringLiteral("SELECT AnmeldeNr, Name, Vorname, Jahrgang, LizenzNr, Geaendert, Uebernommen "
                             "FROM AnmeldeSchuetzen WHERE VereinOrt = ? AND VereinName = ? ORDER BY AnmeldeNr"));
    query.bind({verein.ort, verein.name});
    query.open();
    while (query.next()) {
        Angemeldet s;
        s.anmeldeNr = query.value(0).toInt();
        s.name = query.value(1).toString();
        s.vorname = query.value(2).toString();
        s.jahrgang = query.value(3).toInt();
        s.lizenzNr = query.value(4).toString().trimmed();
        s.geaendert = query.value(5).toDateTime();
        s.uebernommen = query.value(6).toDateTime();
        stelle.insert(s.anmeldeNr, schuetzen.size());
        schuetzen.append(s);
    }
    SqlQuery stiche(m_datenbank);
    // The join restricts purchases to the club's registrations. Rows for an AnmeldeNr not read
    // above are dropped by the lookup.
    stiche.add(QStringLiteral("SELECT a.AnmeldeNr, a.StichName, a.WaffenName, a.AnzahlDoppel FROM AnmeldeStiche a "
                              "JOIN AnmeldeSchuetzen s ON s.AnmeldeNr = a.AnmeldeNr "
                              "WHERE s.VereinOrt = ? AND s.VereinName = ? ORDER BY a.AnmeldeNr, a.StichName"));
    stiche.bind({verein.ort, verein.name});
    stiche.open();
    while (stiche.next())
        if (const auto s = stelle.constFind(stiche.value(0).toInt()); s != stelle.cend())
            schuetzen[*s].kaeufe.append(
                {stiche.value(1).toString(), stiche.value(2).toString(), stiche.value(3).toInt()});
    for (const Angemeldet& schuetze : std::as_const(schuetzen)) {
        if (schuetze.uebernommen.isValid()) {
            // Taken over before: nothing again, but a change since is not lost unseen.
            if (schuetze.geaendert > schuetze.uebernommen)
                ergebnis.abgelehnt.append(
                    {verein, schuetze.wer(),
                     m_sprache.text(1144, QStringLiteral("Nach der Übernahme geändert; nicht nochmals übernommen"))});
            continue;
        }
        std::optional<QString> grund;
        {
            // One savepoint per shooter: only his writes are undone on refusal, and earlier
            // shooters of the club stay.
            SavepointScope teil(m_datenbank);
            try {
                grund = uebernimmSchuetze(schuetze, verein, anlage);
            } catch (const KonvertierungsFehler& fehler) {
                grund = fehler.meldung();
            }
            // Only a refusal rolls back his writes.
            if (grund)
                teil.rollback();
        }
        if (grund) {
            // What the core kept of his rows was undone with them.
            anlage.vergiss();
            ergebnis.abgelehnt.append({verein, schuetze.wer(), *grund});
        } else {
            ++ergebnis.uebernommen;
        }
    }
}

QString AnmeldungsUebernahme::mitLizenz(const QString& lizenzNr)
{
    // No licence means no match, which sends him to be stored as a new shooter.
    if (lizenzNr.isEmpty())
        return {};
    SqlQuery query(m_datenbank);
    // With several festival shooters of the same licence, the lowest Nr is taken.
    query.add(QStringLiteral("SELECT FIRST 1 Nr FROM SFSchuetzen WHERE LizenzNr = ? ORDER BY Nr"));
    query.bind({lizenzNr});
    query.open();
    return query.next() ? query.value(0).toString() : QString();
}

bool AnmeldungsUebernahme::andersAngemeldet(const QString& schuetzeNr, int anmeldeNr)
{
    SqlQuery query(m_datenbank);
    // True when another registration row already carries this festival number.
    query.add(QStringLiteral("SELECT FIRST 1 AnmeldeNr FROM AnmeldeSchuetzen WHERE SchuetzeNr = ? AND AnmeldeNr <> ?"));
    query.bind({schuetzeNr, anmeldeNr});
    query.open();
    return query.next();
}

std::optional<QString> AnmeldungsUebernahme::uebernimmSchuetze(const Angemeldet& schuetze, const Verein& verein,
                                                               SchuetzenAnlage& anlage)
{
    // The purchases are checked before anything is written, so a refusal here needs no undo.
    if (std::optional<QString> abgelehnt = anlage.pruefe(schuetze.kaeufe))
        return abgelehnt;
    QString nr = mitLizenz(schuetze.lizenzNr);
    if (!nr.isEmpty()) {
        // One festival shooter stands for one registered shooter.
        if (andersAngemeldet(nr, schuetze.anmeldeNr))
            return m_sprache.text(1143, QStringLiteral("Lizenz-Nr. %1 ist schon einem anderen angemeldeten Schützen "
                                                       "zugeordnet"))
                .arg(schuetze.lizenzNr);
        // His stored record stays; only what it lacks is added.
        m_datenbank.execute(QStringLiteral("UPDATE SFSchuetzen SET Name = COALESCE(NULLIF(Name, ''), ?), "
                                           "Vorname = COALESCE(NULLIF(Vorname, ''), ?), "
                                           "Jahrgang = COALESCE(Jahrgang, ?) WHERE Nr = ? AND (COALESCE(Name, '') = '' "
                                           "OR COALESCE(Vorname, '') = '' OR Jahrgang IS NULL)"),
                            {schuetze.name, schuetze.vorname, schuetze.jahrgang, nr});
    } else {
        // The club is looked up by place and name joined by a space, the same text the refusal
        // names.
        const std::optional<Verein> gefunden = m_vereine->verein(verein.ort + QLatin1Char(' ') + verein.name);
        if (!gefunden)
            return m_sprache.text(1145, QStringLiteral("Verein \"%1\" fehlt in der Vereinsliste des Festes"))
                .arg(verein.ort + QLatin1Char(' ') + verein.name);
        SchuetzenEingabe eingabe;
        eingabe.name = schuetze.name;
        eingabe.vorname = schuetze.vorname;
        eingabe.lizenzNr = schuetze.lizenzNr;
        // The stored year is turned into text and parsed by JahrgangAusText before the new shooter
        // is stored.
        nr = anlage.legeAn(eingabe, JahrgangAusText(QString::number(schuetze.jahrgang)), *gefunden);
    }
    anlage.kaufe(nr, schuetze.kaeufe);
    // A refusal from the recalculation is returned, and the caller then rolls back his purchases
    // and any new record.
    if (const SchuetzenNeuRechnungsErgebnis gerechnet = anlage.rechne(nr); gerechnet.ablehnung)
        return gerechnet.ablehnung;
    // Marking him with the festival number and this run's time is the last write. Only a fully
    // taken-over shooter therefore carries the mark that bucheAbloesen and bildeGruppen look for.
    m_datenbank.execute(
        QStringLiteral("UPDATE AnmeldeSchuetzen SET SchuetzeNr = ?, Uebernommen = ? WHERE AnmeldeNr = ?"),
        {nr, m_zeit, schuetze.anmeldeNr});
    return std::nullopt;
}

void AnmeldungsUebernahme::bucheAbloesen(const Verein& verein)
{
    // The club's shooters of this run at once: each one's entries at a
    // distance share the relay and target booked there, and the booking names him.
    const QVariantList diesesLaufs{verein.ort, verein.name, m_zeit};
    // Only rows of shooters whose mark equals this run's time are touched. Result rows with no
    // booking for their distance keep their relay and target, and bookings with no result row at
    // that distance add nothing.
    m_datenbank.execute(QStringLiteral("MERGE INTO Resultate r USING (SELECT s.SchuetzeNr, b.Distanz, b.AbloeseNr, "
                                       "b.ScheibeNr FROM AbloeseBuchungen b JOIN AnmeldeSchuetzen s ON s.AnmeldeNr = "
                                       "b.AnmeldeNr WHERE s.VereinOrt = ? AND s.VereinName = ? "
                                       "AND s.Uebernommen = ?) q "
                                       "ON r.SchuetzeNr = q.SchuetzeNr AND r.Distanz = q.Distanz "
                                       "WHEN MATCHED THEN UPDATE SET AbloeseNr = q.AbloeseNr, ScheibeNr = q.ScheibeNr"),
                        diesesLaufs);
    // Each booking of this run's shooters then records the festival number of its registration.
    m_datenbank.execute(QStringLiteral("UPDATE AbloeseBuchungen b SET SchuetzeNr = (SELECT s.SchuetzeNr FROM "
                                       "AnmeldeSchuetzen s WHERE s.AnmeldeNr = b.AnmeldeNr) WHERE b.AnmeldeNr IN "
                                       "(SELECT AnmeldeNr FROM AnmeldeSchuetzen WHERE VereinOrt = ? AND VereinName = ? "
                                       "AND Uebernommen = ?)"),
                        diesesLaufs);
}

void AnmeldungsUebernahme::bildeGruppen(const Verein& verein, GruppenBildung& bildung, UebernahmeErgebnis& ergebnis)
{
    struct Gruppe
    {
        GruppenSchluessel schluessel;
        QString kategorie;
        QList<GruppenEintritt> eintritte;
    };
    QList<Gruppe> gruppen;
    // Maps GruppenNr to the group's position in gruppen, filled as the groups are read.
    QHash<int, qsizetype> stelle;
    SqlQuery query(m_datenbank);
    query.add(QStringLiteral("SELECT GruppenNr, GruppenName, GruppenArt, Kategorie FROM AnmeldeGruppen "
                             "WHERE VereinOrt = ? AND VereinName = ? ORDER BY GruppenNr"));
    query.bind({verein.ort, verein.name});
    query.open();
    while (query.next()) {
        stelle.insert(query.value(0).toInt(), gruppen.size());
        gruppen.append({{query.value(1).toString(), query.value(2).toString(), verein.ort, verein.name},
                        query.value(3).toString(),
                        {}});
    }
    // Only members taken over: a refused one is named with his own reason.
    SqlQuery mitglieder(m_datenbank);
    mitglieder.add(QStringLiteral("SELECT m.GruppenNr, s.SchuetzeNr, s.Name, s.Vorname FROM AnmeldeGruppenSchuetzen m "
                                  "JOIN AnmeldeSchuetzen s ON s.AnmeldeNr = m.AnmeldeNr "
                                  "JOIN AnmeldeGruppen g ON g.GruppenNr = m.GruppenNr "
                                  "WHERE g.VereinOrt = ? AND g.VereinName = ? AND s.SchuetzeNr IS NOT NULL "
                                  "ORDER BY m.GruppenNr, s.AnmeldeNr"));
    mitglieder.bind({verein.ort, verein.name});
    mitglieder.open();
    // Each member becomes an entry of his festival number and "Name Vorname". A group with no
    // taken-over member still goes to bilde, with an empty list.
    while (mitglieder.next())
        if (const auto g = stelle.constFind(mitglieder.value(0).toInt()); g != stelle.cend())
            gruppen[*g].eintritte.append(
                {mitglieder.value(1).toString(),
                 mitglieder.value(2).toString() + QLatin1Char(' ') + mitglieder.value(3).toString()});
    for (const Gruppe& gruppe : std::as_const(gruppen))
        for (const QString& grund : bildung.bilde(gruppe.schluessel, gruppe.kategorie, gruppe.eintritte))
            ergebnis.abgelehnt.append({verein, gruppe.schluessel.name, grund});
}
