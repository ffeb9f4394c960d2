#pragma once

#include "anmeldung/AnmeldeSchuetze.h"
#include "kern/StichDefinition.h"
#include "regeln/Altersrang.h"
#include "regeln/GruppenRechnung.h"

#include <QHash>
#include <QStringList>

class Database;
class SprachTabelle;

// The desk's rules for a registered shooter, read once from the festival:
// names that fit the name columns (Latin-1), a year of birth, competitions
// that exist, weapons of the competition's distance, at most its doubles;
// his age category as the desk derives it; his fees as the desk charges them;
// and the groups of the festival's group types.
class AnmeldungsRegeln
{
public:
    // Throws DatabaseError.
    explicit AnmeldungsRegeln(Database& datenbank);

    const QList<StichDefinition>& stiche() const { return m_stiche; }
    // The weapons of a distance, by name; none where it has none.
    QStringList waffen(const QString& distanz) const { return m_waffen.value(distanz); }
    int hoechsteDoppel(const StichDefinition& stich) const;

    // The year as four digits: two digits are taken within the last 105
    // years, as the desk does; none for a text that is no year of a living
    // shooter.
    static std::optional<int> jahrgang(const QString& text, int aktuellesJahr);

    // Every rule the shooter breaks, each as a message in the language of
    // `sprache`; empty when he may be saved.
    QStringList pruefe(const AnmeldeSchuetze& schuetze, const SprachTabelle& sprache, int aktuellesJahr) const;
    Altersrang altersRang(int jahrgang, int aktuellesJahr) const;
    // What the desk charges for his competitions and doubles.
    double gebuehr(const AnmeldeSchuetze& schuetze, int aktuellesJahr) const;

    const QList<GruppenArt>& gruppenArten() const { return m_gruppenArten; }
    // Every rule the group breaks among the club's groups and shooters: a
    // name that fits, a group type of the festival and one of its
    // categories, at most its number of shooters, members who bought its
    // competition and are in no other group of the type, no second group of
    // that name and type.
    QStringList pruefe(const AnmeldeGruppe& gruppe, const QList<AnmeldeGruppe>& vereinsGruppen,
                       const QList<AnmeldeSchuetze>& vereinsSchuetzen, const SprachTabelle& sprache) const;

private:
    QList<StichDefinition> m_stiche;
    QHash<QString, QStringList> m_waffen;
    QList<AltersKategorie> m_altersKategorien;
    QList<GruppenArt> m_gruppenArten;
};
