#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

// A group type: its competition, how many members count and which
// categories a group of it can fall into (a missing category is none).
struct GruppenArt
{
    QString name;
    QString stichName;
    int maxSchuetzen = 0;
    int streichResultate = 0;
    std::optional<QString> kategorie1;
    std::optional<QString> kategorie2;
    std::optional<QString> kategorie3;

    // The last category that exists: a group starts there and can only move
    // towards the first. An empty text exists.
    QString startKategorie() const;
    // The categories offered for choice: those with a text.
    QStringList kategorien() const;
    // How many results count, whatever the size of the group.
    int zaehlend() const { return maxSchuetzen - streichResultate; }
};

// Whether a weapon at a distance is listed for a category.
using WaffeGelistet = std::function<bool(const QString& waffe, const QString& distanz, const QString& kategorie)>;

// Moves the category towards the first one while the weapon is not listed
// for it: from the third to the second, from the second to the first (which
// is not looked up). Categories are compared as exact texts.
void BestimmeWaffenKategorie(const QString& waffe, const QString& distanz, QString& kategorie,
                             const std::optional<QString>& kategorie3, const std::optional<QString>& kategorie2,
                             const std::optional<QString>& kategorie1, const WaffeGelistet& gelistet);

// One member's first double in the group's competition.
struct GruppenMitglied
{
    std::optional<double> resultat;
    std::optional<QString> waffe;
    std::optional<int> tiefschuss;
    int innenzehner = 0;
    std::array<std::optional<double>, 12> passen{};
};

struct GruppenErgebnis
{
    double summe = 0.0;
    int anzahl = 0;
    double streichresultat = 0.0; // the lowest dropped result, 0 without one
    QString einzelresultate;
    int tiefschuesse = 0;
    QString kategorie;
    int innenzehner = 0;
    std::array<double, 12> passen{};
    double durchschnitt = 0.0; // the counting sum over all members
};

// The group's result from its members, best first: the first zaehlend()
// count, the rest are dropped; the category follows the members' weapons.
GruppenErgebnis BerechneGruppe(const GruppenArt& art, const QList<GruppenMitglied>& mitgliederBestZuerst,
                               const QString& distanz, int dezimalen, const WaffeGelistet& gelistet);

// A result with exactly `dezimalen` decimals and "." (a halfway value to the
// even neighbour).
QString GruppenZahl(double wert, int dezimalen);
// One result of the individual-results text: right-aligned, one leading
// space, so that results below 1000 take four characters with 0 decimals.
QString EinzelresultatText(double resultat, int dezimalen);
// The deep-shot total right-aligned to three characters.
QString TiefschussText(int tiefschuesse);
