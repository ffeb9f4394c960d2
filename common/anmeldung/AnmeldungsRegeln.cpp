/*
 * Checks and prices one registered shooter, and checks one group, against the festival's
 * definitions. The constructor reads competitions, age categories, group types and the weapons per
 * distance once. Every later call works on these copies, so database changes made afterwards are
 * not seen. The checks gather every broken rule as a message in the given language rather than
 * stopping at the first. The fee sums each competition's doubles through KostenAllerDoppel with
 * the shooter's age rank.
 */
#include "anmeldung/AnmeldungsRegeln.h"

#include "db/SqlQuery.h"
#include "regeln/GruppenAbfragen.h"
#include "regeln/StichBeitrag.h"
#include "text/Latin1.h"
#include "text/SprachTabelle.h"

#include <QSet>

#include <algorithm>

AnmeldungsRegeln::AnmeldungsRegeln(Database& datenbank)
    : m_stiche(LeseStichDefinitionen(datenbank))
    , m_altersKategorien(LeseAltersKategorien(datenbank))
    , m_gruppenArten(LeseGruppenArten(datenbank))
{
    SqlQuery query(datenbank);
    // Sorted, so each distance's list holds its weapon names in the order the database sorts them,
    // as waffen() hands them out.
    query.add(QStringLiteral("SELECT Distanz, WaffenName FROM WaffenArten ORDER BY Distanz, WaffenName"));
    query.open();
    while (query.next())
        m_waffen[query.value(0).toString()].append(query.value(1).toString());
}

// An unset maximum and any maximum below one both give 1; e.g. 0 gives 1 and 3 gives 3.
int AnmeldungsRegeln::hoechsteDoppel(const StichDefinition& stich) const
{
    // The desk opens at least one double of a bought competition.
    return std::max(1, stich.maxAnzahlDoppel.value_or(1));
}

std::optional<int> AnmeldungsRegeln::jahrgang(const QString& text, int aktuellesJahr)
{
    // Only two or four digits after trimming go on to the age rule. For example "87" and " 1987 "
    // pass, while "987", "-87" and "+87" are refused.
    const QString ziffern = text.trimmed();
    bool zahl = false;
    const int wert = ziffern.toInt(&zahl);
    if (!zahl || wert < 0 || (ziffern.size() != 2 && ziffern.size() != 4))
        return std::nullopt;
    // The year is the current year less the age AlterImJahr gives for the value.
    const int geburtsjahr = aktuellesJahr - AlterImJahr(wert, aktuellesJahr);
    // A four-digit year stands as typed and must lie in the same 105 years.
    if (ziffern.size() == 4 && geburtsjahr != wert)
        return std::nullopt;
    return geburtsjahr;
}

QStringList AnmeldungsRegeln::pruefe(const AnmeldeSchuetze& schuetze, const SprachTabelle& sprache,
                                      int aktuellesJahr) const
{
    QStringList meldungen;
    if (schuetze.name.trimmed().isEmpty() || schuetze.vorname.trimmed().isEmpty())
        meldungen << sprache.text(365, QStringLiteral("Name und Vorname dürfen nicht leer sein"));
    // Each field is paired with its text number in the language table and a German fallback label,
    // so the Latin-1 message names the field in the user's language.
    const QList<std::pair<int, const QString*>> felder = {{897, &schuetze.name},
                                                          {898, &schuetze.vorname},
                                                          {900, &schuetze.lizenzNr}};
    static const QHash<int, QString> feldNamen = {
        {897, QStringLiteral("Name")}, {898, QStringLiteral("Vorname")}, {900, QStringLiteral("Lizenz-Nr.")}};
    for (const auto& [eintrag, text] : felder)
        if (!passtInLatin1(*text))
            meldungen << latin1Meldung(sprache, sprache.text(eintrag, feldNamen.value(eintrag)), *text);
    // The stored year is checked as its decimal text, so 0 or a three-digit value fails the digit
    // count and yields message 913.
    if (!jahrgang(QString::number(schuetze.jahrgang), aktuellesJahr))
        meldungen << sprache.text(913, QStringLiteral("Der Jahrgang ist ungültig (zwei oder vier Ziffern, z. B. 1987)."));
    QSet<QString> gesehen;
    for (const AnmeldeStich& gewaehlt : schuetze.stiche) {
        const std::optional<StichDefinition> stich = SucheStichDefinition(m_stiche, gewaehlt.stichName);
        // A name not among the competitions, and a second entry of one already seen, both give
        // message 916. The weapon and double checks are then skipped for that entry.
        if (!stich || gesehen.contains(gewaehlt.stichName)) {
            meldungen << sprache.text(916, QStringLiteral("Den Stich %1 gibt es nicht.")).arg(gewaehlt.stichName);
            continue;
        }
        gesehen.insert(gewaehlt.stichName);
        const QStringList erlaubt = waffen(stich->distanz);
        // A weapon is required only when the distance has weapons. With none listed, an empty
        // weapon passes and any named weapon is refused.
        if (gewaehlt.waffe.isEmpty() && !erlaubt.isEmpty())
            meldungen << stich->name + QStringLiteral(": ")
                    + sprache.text(334, QStringLiteral("Bitte eine Waffe auswählen"));
        else if (!gewaehlt.waffe.isEmpty() && !erlaubt.contains(gewaehlt.waffe))
            meldungen << sprache.text(914, QStringLiteral("Die Waffe %1 ist im Stich %2 nicht erlaubt."))
                             .arg(gewaehlt.waffe, stich->name);
        const int hoechstens = hoechsteDoppel(*stich);
        // The allowed range is 1 to hoechsteDoppel; e.g. with no maximum set, 0 and 2 doubles are
        // both refused.
        if (gewaehlt.anzahlDoppel < 1 || gewaehlt.anzahlDoppel > hoechstens)
            meldungen << sprache.text(915, QStringLiteral("Im Stich %1 sind 1 bis %2 Doppel erlaubt."))
                             .arg(stich->name)
                             .arg(hoechstens);
    }
    return meldungen;
}

Altersrang AnmeldungsRegeln::altersRang(int jahrgang, int aktuellesJahr) const
{
    return BestimmeAltersRang(m_altersKategorien, jahrgang, aktuellesJahr);
}

double AnmeldungsRegeln::gebuehr(const AnmeldeSchuetze& schuetze, int aktuellesJahr) const
{
    // The rank number is passed as text to KostenAllerDoppel together with the competition's
    // reduction.
    const QString rang = QString::number(altersRang(schuetze.jahrgang, aktuellesJahr).rang);
    double summe = 0.0;
    for (const AnmeldeStich& gewaehlt : schuetze.stiche) {
        const std::optional<StichDefinition> stich = SucheStichDefinition(m_stiche, gewaehlt.stichName);
        // Unknown competitions add nothing to the fee; pruefe reports them.
        if (!stich)
            continue;
        // Each double is charged as the desk sells it, with its weapon's price.
        const QList<DoppelKauf> doppel(std::max(0, gewaehlt.anzahlDoppel),
                                       DoppelKauf{0, stich->doppelGeld, 0, stich->distanz, gewaehlt.waffe});
        summe += KostenAllerDoppel(doppel, stich->doppelGeldOhneMun.value_or(stich->doppelGeld),
                                   stich->reduktionJunioren, rang, false)
                     .doppelGeld;
    }
    return summe;
}

QStringList AnmeldungsRegeln::pruefe(const AnmeldeGruppe& gruppe, const QList<AnmeldeGruppe>& vereinsGruppen,
                                      const QList<AnmeldeSchuetze>& vereinsSchuetzen,
                                      const SprachTabelle& sprache) const
{
    QStringList meldungen;
    if (gruppe.name.trimmed().isEmpty())
        meldungen << sprache.text(938, QStringLiteral("Der Gruppenname darf nicht leer sein."));
    else if (!passtInLatin1(gruppe.name))
        meldungen << latin1Meldung(sprache, sprache.text(845, QStringLiteral("Gruppen-Name")), gruppe.name);
    const auto art = std::find_if(m_gruppenArten.cbegin(), m_gruppenArten.cend(),
                                  [&](const GruppenArt& a) { return a.name == gruppe.art; });
    // Without a known group type the remaining checks have nothing to compare against. The
    // messages so far are therefore returned with 939 added.
    if (art == m_gruppenArten.cend())
        return meldungen << sprache.text(939, QStringLiteral("Die Gruppenart %1 gibt es nicht.")).arg(gruppe.art);
    // A type with no categories accepts any category.
    if (!art->kategorien().isEmpty() && !art->kategorien().contains(gruppe.kategorie))
        meldungen << sprache.text(940, QStringLiteral("Die Kategorie %1 gibt es in der Gruppenart %2 nicht."))
                         .arg(gruppe.kategorie, art->name);
    if (gruppe.mitglieder.size() > art->maxSchuetzen)
        meldungen << sprache.text(924, QStringLiteral("Die Gruppe %1 hat %2 Schützen; erlaubt sind höchstens %3."))
                         .arg(gruppe.name)
                         .arg(gruppe.mitglieder.size())
                         .arg(art->maxSchuetzen);
    for (const AnmeldeGruppe& andere : vereinsGruppen) {
        // Only other groups of the same type count, and the group itself is recognised by its
        // number. Names are compared trimmed, so "A " and "A" clash.
        if (andere.gruppenNr == gruppe.gruppenNr || andere.art != gruppe.art)
            continue;
        if (andere.name.trimmed() == gruppe.name.trimmed())
            meldungen << sprache.text(942, QStringLiteral("Die Gruppe %1 gibt es in der Gruppenart %2 schon."))
                             .arg(gruppe.name, art->name);
        // A shared member is found only through the club's shooter list. Each shooter in both
        // groups gives one message per such other group.
        for (const AnmeldeSchuetze& s : vereinsSchuetzen)
            if (gruppe.mitglieder.contains(s.anmeldeNr) && andere.mitglieder.contains(s.anmeldeNr))
                meldungen << sprache.text(943, QStringLiteral("%1 ist schon in der Gruppe %2."))
                                 .arg(s.name + QLatin1Char(' ') + s.vorname, andere.name);
    }
    for (const AnmeldeSchuetze& s : vereinsSchuetzen) {
        if (!gruppe.mitglieder.contains(s.anmeldeNr))
            continue;
        // A member counts as having bought the type's competition when one of his entries carries
        // exactly its name.
        const bool geloest = std::any_of(s.stiche.cbegin(), s.stiche.cend(),
                                         [&](const AnmeldeStich& stich) { return stich.stichName == art->stichName; });
        if (!geloest)
            meldungen << sprache.text(941, QStringLiteral("%1 hat den Stich %2 nicht gelöst."))
                             .arg(s.name + QLatin1Char(' ') + s.vorname, art->stichName);
    }
    return meldungen;
}
