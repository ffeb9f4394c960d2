#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <optional>

class Database;

// Club averages under mandatory-result rules: a rule set built in under a
// fixed name gives the club category column, the minimum number of
// participants per category, the bonus share of the non-mandatory results
// and the standard number of mandatory results; a table defined by the
// organiser may refine it category by category.

enum class KategorieSpalte { Kat300m, Kat50mP, Kat25mP, Kat50mG, Kat10mG, Kat10mP };
QString spaltenName(KategorieSpalte spalte);

enum class StandardRegel {
    Haelfte,        // T div 2
    Rothenturm,     // (T - 8) div 3 + 8
    SiebzigProzent, // 0.7 * T + 0.06, rounded
    Alle,           // every result is mandatory
};

constexpr int anzahlKategorien = 20;
constexpr int nichtZugelassen = 999;

struct Regelwerk
{
    KategorieSpalte spalte = KategorieSpalte::Kat300m;
    std::array<int, anzahlKategorien> minimum{};
    double anteil = 0.01;
    StandardRegel standard = StandardRegel::Haelfte;
};

// The names of the eleven rule sets built in.
QStringList eingebauteRegelwerke();
// The rule set of the name; any other name (also empty) takes the category
// column from the competition's distance and admits categories 0-4 and 9.
Regelwerk EingebautesRegelwerk(const QString& name, const QString& distanz);
// The standard rule alone, without minimum.
int StandardPflichtResultate(StandardRegel regel, int teilnehmer);

// One category of a defined mandatory-result table.
struct PflichtBand
{
    int von = 0;
    int bis = 0;
    int anzahl = 0;
};
struct PflichtKategorie
{
    int minPflichtRes = 1;
    double prozNichtPflicht = 1.0;
    int einResProWeitereA = 1;
    QVector<PflichtBand> baender;
};
// The categories of a defined table, by category number.
using PflichtTabelle = QMap<int, PflichtKategorie>;

// The table of that name as the database holds it; none when the database
// has no defined tables at all. Throws DatabaseError.
std::optional<PflichtTabelle> LesePflichtTabelle(Database& datenbank, const QString& name);

// Applies the defined table for category k and T participants: may set
// minimum[k] and the share; true when M was taken from a band or from the
// rule for participants beyond the last band.
bool BestimmePflichtResultate(const PflichtTabelle& tabelle, int teilnehmer, double& anteil, int& pflicht,
                              std::array<int, anzahlKategorien>& minimum, int k);

struct VereinsWertung
{
    int teilnehmer = 0;
    int pflichtresultate = 0;
    double resultat = 0.0;
};

// The club average of category k from its results, best first.
VereinsWertung WerteVerein(const Regelwerk& regelwerk, const PflichtTabelle* tabelle, int k,
                           const QVector<int>& resultateAbsteigend);

// A result as a whole number; a fractional part throws KonvertierungsFehler.
int GanzesResultat(const QString& text);
