/*
 * Computes club averages. A rule set comes from the built-in table by name or, for an unknown
 * name, from the distance, with categories 0-4 and 9 admitted at a minimum of 1.
 * LesePflichtTabelle loads an organiser's table from two database tables, and
 * BestimmePflichtResultate applies it to one category. WerteVerein combines the two to choose the
 * number of mandatory results and weights the rest by the share. Results must come in best first,
 * because the first entries are taken as the mandatory ones.
 */
#include "regeln/VereinsResultate.h"

#include "db/Database.h"
#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "regeln/Kranz.h"
#include "text/Konverter.h"

#include <cmath>

QString spaltenName(KategorieSpalte spalte)
{
    switch (spalte) {
    case KategorieSpalte::Kat300m: return QStringLiteral("Kat300m");
    case KategorieSpalte::Kat50mP: return QStringLiteral("Kat50mP");
    case KategorieSpalte::Kat25mP: return QStringLiteral("Kat25mP");
    case KategorieSpalte::Kat50mG: return QStringLiteral("Kat50mG");
    case KategorieSpalte::Kat10mG: return QStringLiteral("Kat10mG");
    case KategorieSpalte::Kat10mP: return QStringLiteral("Kat10mP");
    }
    // Reached only for a value outside the enumerators; it falls back to the 300 m column.
    return QStringLiteral("Kat300m");
}

namespace {

struct Eingebaut
{
    const char* name;
    KategorieSpalte spalte;
    // Pairs of category number and minimum participants. Categories not listed stay not admitted.
    std::initializer_list<std::pair<int, int>> minimum;
    double anteil;
    StandardRegel standard;
};

using K = KategorieSpalte;
using S = StandardRegel;

// The order of this table is the order of the names that eingebauteRegelwerke returns.
const Eingebaut eingebaut[] = {
    {"SSV 300m 2011", K::Kat300m, {{1, 14}, {2, 12}, {3, 10}, {4, 8}}, 0.01, S::Haelfte},
    {"SG KSV 300m 2011", K::Kat300m, {{1, 12}, {2, 10}, {3, 8}, {4, 6}}, 0.01, S::Haelfte},
    {"Probsteiverband 300m", K::Kat300m, {{1, 8}, {2, 8}, {3, 8}, {4, 8}}, 0.01, S::Haelfte},
    {"SSV 50m Pistolen 2011", K::Kat50mP, {{1, 8}, {2, 7}, {3, 6}, {4, 5}}, 0.01, S::Haelfte},
    {"Probsteiverband 50m", K::Kat50mP, {{1, 5}, {2, 5}, {3, 5}, {4, 5}}, 0.01, S::Haelfte},
    {"Rothenturmschiessen 50m", K::Kat50mP, {{1, 8}, {2, 8}, {3, 8}, {4, 8}}, 0.0, S::Rothenturm},
    {"SSV 25m Pistolen 2011", K::Kat25mP, {{1, 8}, {2, 5}}, 0.01, S::Haelfte},
    {"Probsteiverband 25m", K::Kat25mP, {{1, 5}, {2, 5}, {3, 5}, {4, 5}}, 0.01, S::Haelfte},
    {"SSV 50m Gewehr 2011", K::Kat50mG, {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {9, 6}}, 0.03, S::SiebzigProzent},
    {"SSV 10m Gewehr 2011", K::Kat10mG, {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {9, 6}}, 0.03, S::SiebzigProzent},
    {"SSV 10m Pistolen 2011", K::Kat10mP, {{1, 8}, {2, 5}}, 0.01, S::Haelfte},
};

KategorieSpalte spalteDerDistanz(const QString& distanz)
{
    const std::pair<const char*, KategorieSpalte> distanzen[] = {
        {"300 m", K::Kat300m}, {"50 m", K::Kat50mP},    {"25 m", K::Kat25mP},
        {"50 m KK", K::Kat50mG}, {"10 m G", K::Kat10mG}, {"10 m P", K::Kat10mP},
    };
    for (const auto& [text, spalte] : distanzen)
        if (distanz == QLatin1String(text))
            return spalte;
    // An unknown distance, including an empty one, gives the 300 m column.
    return K::Kat300m;
}

} // namespace

QStringList eingebauteRegelwerke()
{
    QStringList namen;
    for (const Eingebaut& e : eingebaut)
        namen << QString::fromUtf8(e.name);
    return namen;
}

Regelwerk EingebautesRegelwerk(const QString& name, const QString& distanz)
{
    Regelwerk r;
    // Every category starts as not admitted (999 participants needed), so only the categories
    // listed below can be rated.
    r.minimum.fill(nichtZugelassen);
    for (const Eingebaut& e : eingebaut) {
        if (name != QString::fromUtf8(e.name))
            continue;
        r.spalte = e.spalte;
        for (const auto& [k, min] : e.minimum)
            r.minimum[k] = min;
        r.anteil = e.anteil;
        r.standard = e.standard;
        return r;
    }
    r.spalte = spalteDerDistanz(distanz);
    for (int k : {0, 1, 2, 3, 4, 9})
        r.minimum[k] = 1;
    r.standard = S::Alle;
    return r;
}

int StandardPflichtResultate(StandardRegel regel, int teilnehmer)
{
    switch (regel) {
    case S::Haelfte: return teilnehmer / 2;
    // Integer division truncates toward zero. 20 participants give (20-8)/3+8 = 12, and 5
    // participants give (-3)/3+8 = 7.
    case S::Rothenturm: return (teilnehmer - 8) / 3 + 8;
    // For example, 10 participants pass 0.7*10 + 0.06 = 7.06 to GerundetesResultat.
    case S::SiebzigProzent: return GerundetesResultat(0.7 * teilnehmer + 0.06);
    case S::Alle: return teilnehmer;
    }
    return teilnehmer;
}

std::optional<PflichtTabelle> LesePflichtTabelle(Database& datenbank, const QString& name)
{
    SqlQuery vorhanden(datenbank);
    // Firebird's system table lists the relations. Without a relation PFLICHTTABELLENAMEN the
    // database has no defined tables, and the function returns none.
    vorhanden.add(QStringLiteral(
        "SELECT * FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'PFLICHTTABELLENAMEN' ;"));
    vorhanden.open();
    if (!vorhanden.next())
        return std::nullopt;

    PflichtTabelle tabelle;
    SqlQuery kategorien(datenbank);
    kategorien.add(QStringLiteral("SELECT * FROM PflichtTabellen WHERE TabelleName = ") + sqlText(name)
                   + QStringLiteral(" ;"));
    kategorien.open();
    while (kategorien.next()) {
        PflichtKategorie kat;
        kat.minPflichtRes = kategorien.value(QStringLiteral("MinPflichtRes")).toInt();
        kat.prozNichtPflicht = kategorien.value(QStringLiteral("ProzNichtPflicht")).toDouble();
        kat.einResProWeitereA = kategorien.value(QStringLiteral("EinResProWeitereA")).toInt();
        tabelle.insert(kategorien.value(QStringLiteral("Kategorie")).toInt(), kat);
    }
    SqlQuery baender(datenbank);
    // Sorted by lower bound, so the first band that matches in BestimmePflichtResultate is the one
    // with the lowest start.
    baender.add(QStringLiteral("SELECT * FROM PflichtTabellenEintraege WHERE TabelleName = ") + sqlText(name)
                + QStringLiteral(" ORDER BY Kategorie, TeilnehmerAVon ;"));
    baender.open();
    while (baender.next()) {
        const int k = baender.value(QStringLiteral("Kategorie")).toInt();
        auto kat = tabelle.find(k);
        // Bands of a category that has no row in PflichtTabellen are dropped.
        if (kat == tabelle.end())
            continue;
        kat->baender.append({baender.value(QStringLiteral("TeilnehmerAVon")).toInt(),
                             baender.value(QStringLiteral("TeilnehmerABis")).toInt(),
                             baender.value(QStringLiteral("AnzahlPflichtRes")).toInt()});
    }
    return tabelle;
}

bool BestimmePflichtResultate(const PflichtTabelle& tabelle, int teilnehmer, double& anteil, int& pflicht,
                              std::array<int, anzahlKategorien>& minimum, int k)
{
    const auto kat = tabelle.constFind(k);
    if (kat == tabelle.constEnd())
        return false;
    minimum[k] = kat->minPflichtRes;
    anteil = kat->prozNichtPflicht / 100.0;
    const int a = kat->einResProWeitereA;
    // The minimum and the share are already set at this point, so the caller uses them even when
    // false is returned.
    if (teilnehmer < minimum[k]) {
        pflicht = 0;
        return false;
    }
    for (const PflichtBand& band : kat->baender)
        if (band.von <= teilnehmer && band.bis >= teilnehmer) {
            pflicht = band.anzahl;
            return true;
        }
    // Beyond (or, with gaps, between) the bands: a category without bands
    // counts as maximum 0, so only the per-participant rule gives results.
    int e = 0;
    int d = 0;
    for (const PflichtBand& band : kat->baender) {
        e = std::max(e, band.anzahl);
        d = std::max(d, band.bis);
    }
    pflicht = e;
    if (a > 0)
        pflicht = (teilnehmer + a - d - 1) / a + e; // truncates toward zero, as the rule says
    return true;
}

VereinsWertung WerteVerein(const Regelwerk& regelwerk, const PflichtTabelle* tabelle, int k,
                           const QVector<int>& resultateAbsteigend)
{
    VereinsWertung w;
    // A category outside 0 to 19 is rated as category 0, so the array is never indexed out of
    // range.
    if (k < 0 || k >= anzahlKategorien)
        k = 0;
    w.teilnehmer = static_cast<int>(resultateAbsteigend.size());
    if (w.teilnehmer == 0)
        return w;
    // A defined table changes the share and minimum of its own category only.
    std::array<int, anzahlKategorien> minimum = regelwerk.minimum;
    double anteil = regelwerk.anteil;
    int pflicht = 0;
    const bool ausTabelle =
        tabelle && BestimmePflichtResultate(*tabelle, w.teilnehmer, anteil, pflicht, minimum, k);
    // With too few participants the rating returns with pflichtresultate and resultat still 0.
    if (w.teilnehmer < minimum[k])
        return w;
    if (!ausTabelle)
        pflicht = minimum[k] < 2 ? w.teilnehmer : StandardPflichtResultate(regelwerk.standard, w.teilnehmer);
    if (pflicht < minimum[k])
        pflicht = minimum[k];
    w.pflichtresultate = pflicht;
    // Guards the division below: with no mandatory results, no average is given.
    if (pflicht < 1)
        return w;
    qint64 summePflicht = 0;
    qint64 summeUebrige = 0;
    // The sums are 64-bit, so many large results cannot overflow an int.
    for (int i = 0; i < w.teilnehmer; ++i)
        (i < pflicht ? summePflicht : summeUebrige) += resultateAbsteigend.at(i);
    // Example: results 95, 90 and 80 with 2 mandatory results and share 0.01 give (0.01*80 +
    // 185)/2 = 92.9.
    w.resultat = (anteil * static_cast<double>(summeUebrige) + static_cast<double>(summePflicht)) / pflicht;
    return w;
}

int GanzesResultat(const QString& text)
{
    bool ok = false;
    const double wert = text.trimmed().toDouble(&ok);
    // Refuses text that is no number, that has a fraction such as "8.5", or that lies beyond ±1e9,
    // which keeps the cast below within int range. "12.0" is accepted as 12.
    if (!ok || wert != std::trunc(wert) || std::abs(wert) > 1e9)
        throw KonvertierungsFehler(QStringLiteral("'%1' ist keine gültige ganze Zahl.").arg(text));
    return static_cast<int>(wert);
}
