#pragma once

#include "zeichnen/ZeichenFlaeche.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>

#include <array>
#include <optional>

// The geometry of shot lists and target pictures on shooting cards, in
// tenths of a millimetre with y downwards. Hit positions X and Y come from the
// electronic scoring with Y upwards; the scale factors below are the only
// relation between their units and the page.
namespace Schussbild {

// The target of a competition by its distance: "10 m G" 0, "10 m P" 1,
// "25 m" 3, "50 m" 4, "50 m KK" 5, "300 m" 6; anything else 1.
int scheibenTyp(const QString& distanz);
// Decimals of shot values: 1 for tenth scoring (a highest shot between 10 and 11), else 0.
int dezimalen(double maxSchussWert);

// The clock position of a hit: 12 above the centre, 3 to the right, hours 1
// to 9 after two blanks; the centre itself is "Zentrum" at 300 m and "  +" at 10 m.
QString uhrzeit(double x, double y, bool dreihundertMeter);

struct Kreis
{
    QPoint mitte;
    int radius = 0;
    int dicke = 2;
    bool gestrichelt = false;

    QRect kasten() const { return QRect(mitte.x() - radius, mitte.y() - radius, 2 * radius, 2 * radius); }
    bool operator==(const Kreis&) const = default;
};

// The rings of a target centred at mitte, outermost first, with the dashed
// inner circle last; size factor f (below 0.1 counts as 1).
QVector<Kreis> ringe(int scheibenTyp, bool vergroessert, double f, const QPoint& mitte);

// One hit drawn on a target: its circle and the box of its number.
struct Treffer
{
    Kreis kreis;
    QRect nummer;

    bool operator==(const Treffer&) const = default;
};

// A hit of the 10 m picture; only air rifle (0) and air pistol (1) targets show hits.
std::optional<Treffer> treffer10m(int scheibenTyp, bool vergroessert, double f, const QPoint& mitte, double x,
                                  double y);
// A hit of the 300 m picture; at normal scale a hit off the centre is moved
// outwards so that it stays clear of the inner rings.
Treffer treffer300m(bool vergroessert, double f, const QPoint& mitte, double x, double y);

// The shot table next to a picture: three heading boxes per column and,
// per shot, the boxes of its number, value and clock position.
struct SchussTabelle
{
    QVector<QRect> kopf;
    QVector<std::array<QRect, 3>> zeilen;
};

// Beside the 10 m picture, from the corner given.
SchussTabelle tabelle10m(const QPoint& ecke, int anzahlSchuesse);
// At the fixed place of the 300 m table, in columns of twenty shots.
SchussTabelle tabelle300m(int anzahlSchuesse);

inline constexpr int schussNummerHoehe = 20;
inline constexpr int tabellenSchriftHoehe = 28;
// A font of a fixed character height in tenths of a millimetre.
Schrift schriftMitHoehe(int zehntel, bool fett = false);

} // namespace Schussbild
