/*
 * Adds shooters to a club's group of a given type and recomputes that group. bilde reads the type
 * and its competition, then each shooter's present group of that type, his club and whether he has
 * a first double. From this it sorts every entrant into a refusal or a new member and checks the
 * group's size. Finally it inserts the new members and writes the group row through
 * GruppeSchreiben. The competition definitions are read once in the constructor and reused by
 * every call.
 */
#include "kern/GruppenBildung.h"

#include "db/Database.h"
#include "db/SqlQuery.h"
#include "regeln/SchuesseSortiert.h"
#include "settings/AllgEinstellungen.h"
#include "text/SprachTabelle.h"

#include <algorithm>
#include <functional>

// Competition definitions are read here once; a later call to bilde sees them as they were at
// construction.
GruppenBildung::GruppenBildung(Database& datenbank, const AllgEinstellungen& optionen, const SprachTabelle& sprache)
    : m_datenbank(datenbank)
    , m_optionen(optionen)
    , m_sprache(sprache)
    , m_stiche(LeseStichDefinitionen(datenbank))
{
}

QHash<QString, QString> GruppenBildung::gruppenDerArt(const GruppenSchluessel& gruppe)
{
    SqlQuery query(m_datenbank);
    query.add(QStringLiteral("SELECT SchuetzeNrGS, GruppenNameGS FROM GruppenSchuetzen WHERE VereinOrtGS = ? AND "
                             "VereinNameGS = ? AND GruppenArtGS = ?"));
    query.bind({gruppe.vereinOrt, gruppe.vereinName, gruppe.art});
    query.open();
    QHash<QString, QString> gruppen;
    // Keyed by shooter number; if a shooter had two rows, the later one would overwrite the
    // earlier.
    while (query.next())
        gruppen.insert(query.value(0).toString(), query.value(1).toString());
    return gruppen;
}

QHash<QString, GruppenBildung::Anwaerter> GruppenBildung::anwaerter(const QList<GruppenEintritt>& eintritte,
                                                                      const StichDefinition& stich)
{
    // No entrants means no query, since an empty IN list is not valid SQL.
    if (eintritte.isEmpty())
        return {};
    // Bind order follows the placeholders: the subquery's two come first, then one per entrant.
    QVariantList werte{stich.stichNr, stich.name};
    for (const GruppenEintritt& eintritt : eintritte)
        werte << eintritt.nr;
    SqlQuery query(m_datenbank);
    query.add(QStringLiteral("SELECT s.Nr, s.VereinOrt, s.VereinName, (SELECT COUNT(*) FROM Resultate r WHERE "
                             "r.SchuetzeNr = s.Nr AND r.StichNr = ? AND r.StichName = ? AND r.DoppelNr = 1) "
                             "FROM SFSchuetzen s WHERE s.Nr IN (")
              + QStringList(eintritte.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + QStringLiteral(")"));
    query.bind(werte);
    query.open();
    QHash<QString, Anwaerter> gelesen;
    // A number missing from SFSchuetzen is simply absent from the result.
    while (query.next())
        gelesen.insert(query.value(0).toString(),
                       {query.value(1).toString(), query.value(2).toString(), query.value(3).toInt() > 0});
    return gelesen;
}

QStringList GruppenBildung::bilde(const GruppenSchluessel& gruppe, const QString& kategorie,
                                  const QList<GruppenEintritt>& eintritte)
{
    const std::optional<GruppenArt> art = LeseGruppenArt(m_datenbank, gruppe.art);
    const std::optional<StichDefinition> stich =
        art ? SucheStichDefinition(m_stiche, art->stichName) : std::optional<StichDefinition>();
    // An unknown type, or one whose competition is not defined, gives one refusal and nothing is
    // written.
    if (!stich)
        return {m_sprache.text(1147, QStringLiteral("Gruppe \"%1\": Gruppenart \"%2\" gibt es an diesem Fest nicht"))
                    .arg(gruppe.name, gruppe.art)};

    QStringList ablehnungen;
    const QHash<QString, QString> gruppen = gruppenDerArt(gruppe);
    // The group's present members, counted by group name among the club's shooters of this type.
    const qsizetype dabei = std::count(gruppen.cbegin(), gruppen.cend(), gruppe.name);
    const QHash<QString, Anwaerter> gelesen = anwaerter(eintritte, *stich);
    QList<GruppenEintritt> neu;
    for (const GruppenEintritt& eintritt : eintritte) {
        const QString andere = gruppen.value(eintritt.nr);
        // A shooter not read gets an empty club, so he is refused as a member of another club
        // unless the group's club is empty too.
        const Anwaerter anwaerter = gelesen.value(eintritt.nr);
        // Already in this group: neither refused nor counted again.
        if (andere == gruppe.name)
            continue;
        // Checked in order (club, other group, first double); only the first rule broken is
        // reported.
        if (anwaerter.vereinOrt != gruppe.vereinOrt || anwaerter.vereinName != gruppe.vereinName)
            ablehnungen << m_sprache.text(1133, QStringLiteral("Gruppe \"%1\": %2 ist Schütze eines anderen Vereins"))
                               .arg(gruppe.name, eintritt.name);
        else if (!andere.isEmpty())
            ablehnungen << m_sprache.text(1149, QStringLiteral("Gruppe \"%1\": %2 ist schon in der Gruppe \"%3\""))
                               .arg(gruppe.name, eintritt.name, andere);
        else if (!anwaerter.erstesDoppel)
            ablehnungen << m_sprache.text(1148, QStringLiteral("Gruppe \"%1\": %2 hat den Stich \"%3\" nicht gelöst"))
                               .arg(gruppe.name, eintritt.name, stich->name);
        else
            neu << eintritt;
    }
    // Present and new members count together, e.g. 4 stored and 2 new against a maximum of 5 gives
    // 6; then only this refusal is returned and the members' refusals are dropped.
    if (dabei + neu.size() > art->maxSchuetzen)
        return {m_sprache.text(1146, QStringLiteral("Gruppe \"%1\": %2 Schützen, erlaubt sind höchstens %3"))
                    .arg(gruppe.name, QString::number(dabei + neu.size()), QString::number(art->maxSchuetzen))};
    // With no new member there is no insert and no recompute.
    if (neu.isEmpty())
        return ablehnungen;

    GruppenZeile zeile;
    zeile.schluessel = gruppe;
    zeile.maxSchuetzen = art->maxSchuetzen;
    // The asked category if the type has it, else the type's start category; a stored group's row
    // overrides both just below.
    zeile.kategorie = art->kategorien().contains(kategorie) ? kategorie : art->startKategorie();
    // A stored group keeps what the desk typed for it.
    SqlQuery gespeichert(m_datenbank);
    gespeichert.add(QStringLiteral("SELECT KategorieG, RangfolgeNrG, PreisG, BemerkungenG, GruppenChefNr FROM Gruppen "
                                   "WHERE GruppenNameG = ? AND GruppenArtG = ? AND VereinOrtG = ? "
                                   "AND VereinNameG = ?"));
    gespeichert.bind({gruppe.name, gruppe.art, gruppe.vereinOrt, gruppe.vereinName});
    gespeichert.open();
    if (gespeichert.next()) {
        zeile.kategorie = gespeichert.value(0).toString();
        zeile.rangfolge = gespeichert.value(1).toInt();
        zeile.preis = gespeichert.value(2).toString();
        zeile.bemerkungen = gespeichert.value(3).toString();
        zeile.chefNr = gespeichert.value(4).toString();
    }
    // The members are inserted before the group is computed, so LeseGruppenMitglieder runs after
    // them.
    for (const GruppenEintritt& eintritt : std::as_const(neu))
        m_datenbank.execute(QStringLiteral("INSERT INTO GruppenSchuetzen (VereinOrtGS, VereinNameGS, GruppenNameGS, "
                                           "GruppenArtGS, SchuetzeNrGS) VALUES (?, ?, ?, ?, ?)"),
                            {gruppe.vereinOrt, gruppe.vereinName, gruppe.name, gruppe.art, eintritt.nr});

    // Computed as the group window saves it.
    const bool mitPassen = m_optionen.issfModus && stich->stichNr == 1;
    const int dezimalen = SchussDezimalen(stich->hoechsterSchussWert());
    WaffenKategorienSuche suche(m_datenbank);
    const GruppenErgebnis ergebnis =
        BerechneGruppe(*art, LeseGruppenMitglieder(m_datenbank, gruppe, stich->stichNr, art->stichName, mitPassen),
                       stich->distanz, dezimalen, std::ref(suche));
    // The computed category replaces the one set above only if the type allows it.
    if (art->kategorien().contains(ergebnis.kategorie))
        zeile.kategorie = ergebnis.kategorie;
    zeile.tiefschuesse = TiefschussText(ergebnis.tiefschuesse);
    const Database::Statement schreiben = GruppeSchreiben(zeile, ergebnis, dezimalen, mitPassen);
    m_datenbank.execute(schreiben.sql, schreiben.values);
    return ablehnungen;
}
