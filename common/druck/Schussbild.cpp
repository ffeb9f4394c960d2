/*
 * Works out the geometry of target pictures and shot tables as plain values (circles, boxes,
 * fonts) that SchussbildZeichner then draws. Nothing here touches the drawing surface. A distance
 * maps to a target type, and the type and the scale pick the ring sizes. Hit coordinates are
 * scaled by a factor per target and flipped in y, because the page runs downwards.
 */
#include "druck/Schussbild.h"

#include "zeichnen/FormatElement.h"
#include "zeichnen/Masseinheiten.h"
#include "zeichnen/PapierFlaeche.h"

#include <cmath>
#include <numbers>

using Masseinheiten::naechste;

namespace Schussbild {

int scheibenTyp(const QString& distanz)
{
    if (distanz == u"10 m G")
        return 0;
    if (distanz == u"10 m P")
        return 1;
    if (distanz == u"25 m")
        return 3;
    if (distanz == u"50 m")
        return 4;
    if (distanz == u"50 m KK")
        return 5;
    if (distanz == u"300 m")
        return 6;
    return 1;
}

int dezimalen(double maxSchussWert)
{
    return maxSchussWert > 10 && maxSchussWert < 11 ? 1 : 0;
}

// The angle is measured from the positive x axis by acos and mirrored for negative y into 0 to 360
// degrees. Hours are then counted back from 3, 30 degrees each. For example, (0, 1) gives 90
// degrees and 3-3 = 0, which becomes 12; (0, -1) gives 270 and 3-9 = -6, which becomes 6.
QString uhrzeit(double x, double y, bool dreihundertMeter)
{
    const double r = std::sqrt(x * x + y * y);
    if (r == 0)
        return dreihundertMeter ? QStringLiteral("Zentrum") : QStringLiteral("  +");
    // qBound keeps x/r inside [-1, 1] when rounding pushes it slightly past, where acos would give
    // NaN.
    double winkel = std::acos(qBound(-1.0, x / r, 1.0)) * 180 / std::numbers::pi;
    if (y < 0)
        winkel = 360 - winkel;
    // stunde can fall as low as 3-12 = -9, so a single +12 brings every case into 1 to 12.
    int stunde = 3 - naechste(winkel / 30);
    if (stunde < 1)
        stunde += 12;
    return stunde <= 9 ? QStringLiteral("  %1").arg(stunde) : QString::number(stunde);
}

namespace {

struct RingMass
{
    int anzahl = 0;
    double s = 0;       // ring pitch at f = 1
    double o = 0;       // taken off every radius
    double p = 0;       // dashed circle, 0 for none
    bool halbS = false; // dashed circle at half the pitch
};

// Gives, per target type and scale, the number of rings, the pitch s, the offset o and the dashed
// radius p, all at f = 1. Types 3 and 4 get the empty default, so ringe returns no circles for
// them.
RingMass ringMass(int typ, bool gross)
{
    switch (typ) {
    case 0:
        return gross ? RingMass{4, 240, 216} : RingMass{10, 80, 72};
    case 1:
        return gross ? RingMass{3, 240, 67.5, 75} : RingMass{10, 80, 22.5, 25};
    case 5:
        return gross ? RingMass{3, 320, 112, 100} : RingMass{10, 80, 28, 25};
    case 6:
        return gross ? RingMass{3, 240, 0, 0, true} : RingMass{10, 80, 0, 0, true};
    default:
        return {};
    }
}

Kreis kreis(const QPoint& mitte, int radius, int dicke, bool gestrichelt = false)
{
    return Kreis{mitte, radius, dicke, gestrichelt};
}

constexpr int ringDicke = 2;

} // namespace

QVector<Kreis> ringe(int typ, bool vergroessert, double f, const QPoint& mitte)
{
    f = gueltigerFaktor(f);
    const RingMass m = ringMass(typ, vergroessert);
    QVector<Kreis> liste;
    if (m.anzahl == 0)
        return liste;
    // Each radius is the rounded pitch times the ring number, less the rounded offset. For the air
    // rifle at normal scale and f = 1, the outer ring is 10*80-72 = 728 and the inner ring 80-72 =
    // 8.
    const int s = naechste(m.s * f);
    const int o = naechste(m.o * f);
    // Counting down from the largest ring number puts the outermost ring first in the list.
    for (int b = m.anzahl; b >= 1; --b)
        liste.append(kreis(mitte, b * s - o, ringDicke));
    // The 300 m target puts its dashed circle at half the rounded pitch, 40 at normal scale with f
    // = 1. The other targets use p scaled by f, or draw no dashed circle when p is 0.
    if (m.halbS)
        liste.append(kreis(mitte, naechste(s / 2.0), 1, true));
    else if (m.p > 0)
        liste.append(kreis(mitte, naechste(m.p * f), 1, true));
    return liste;
}

namespace {

// The 20 by 20 box is centred on the point; the 18 by 18 box sits up and to the left of it.
QRect nummernKasten(const QPoint& mitte, bool zwanzigerKasten)
{
    if (zwanzigerKasten)
        return QRect(mitte.x() - 10, mitte.y() - 10, 20, 20);
    return QRect(mitte.x() - 12, mitte.y() - 11, 18, 18);
}

} // namespace

// Air pistol coordinates are multiplied by 10 or 30 times f, air rifle ones by 80 or 240 times f
// divided by 25000. y is subtracted because the page runs downwards. Every other target type gives
// no hit.
std::optional<Treffer> treffer10m(int typ, bool vergroessert, double f, const QPoint& mitte, double x, double y)
{
    f = gueltigerFaktor(f);
    int dicke = 0;
    int radius = 0;
    double s = 0;
    if (typ == 1) {
        dicke = vergroessert ? 10 : 8;
        radius = naechste((vergroessert ? 68 : 21) * f);
        s = (vergroessert ? 30 : 10) * f;
    } else if (typ == 0) {
        dicke = vergroessert ? 10 : 8;
        radius = naechste((vergroessert ? 216 : 69) * f);
        s = (vergroessert ? 240 : 80) * f / 25000;
    } else {
        return std::nullopt;
    }
    const QPoint punkt(mitte.x() + naechste(x * s), mitte.y() - naechste(y * s));
    // The air pistol's small normal-scale hit takes a slightly larger number box.
    return Treffer{kreis(punkt, radius, dicke), nummernKasten(punkt, typ == 1 && !vergroessert)};
}

Treffer treffer300m(bool vergroessert, double f, const QPoint& mitte, double x, double y)
{
    f = gueltigerFaktor(f);
    const double s = (vergroessert ? 4800 : 1600) * f;
    int dx = naechste(x * s);
    int dy = naechste(y * s);
    // At normal scale, a hit more than 10 from the centre is pushed 9 outward along its direction.
    // For example, (30, 40) has d = 50 and moves by (5, 7) to (35, 47).
    if (!vergroessert) {
        const double d = std::sqrt(double(dx) * dx + double(dy) * dy);
        if (d > 10) {
            const int ax = naechste(dx / d * 9);
            const int ay = naechste(dy / d * 9);
            dx += ax;
            dy += ay;
        }
    }
    const QPoint punkt(mitte.x() + dx, mitte.y() - dy);
    return Treffer{kreis(punkt, vergroessert ? 20 : 14, vergroessert ? 10 : 8), nummernKasten(punkt, false)};
}

// The headings sit at x offsets 90, 170 and 230 from the corner. Shot k's row sits 30k+10 below
// it, so the rows are 30 apart while the boxes are 40 high.
SchussTabelle tabelle10m(const QPoint& ecke, int anzahl)
{
    const int e = ecke.x();
    const int a = ecke.y();
    SchussTabelle t;
    for (int x : {e + 90, e + 170, e + 230})
        t.kopf.append(QRect(x, a, 100, 40));
    for (int k = 1; k <= anzahl; ++k) {
        const int y = a + 30 * k + 10;
        t.zeilen.append({QRect(e + 130, y, 50, 40), QRect(e + 160, y, 100, 40), QRect(e + 220, y, 100, 40)});
    }
    return t;
}

namespace {

constexpr int tabelle300mX = 100;
constexpr int tabelle300mY = 2000;
constexpr int schuesseProKolonne = 20;
constexpr int kolonnenAbstand = 400;

} // namespace

SchussTabelle tabelle300m(int anzahl)
{
    SchussTabelle t;
    // The number of columns is anzahl/20 rounded up, and at least 1, so the headings print even
    // without shots. With 25 shots there are 2 columns, and shot 21 opens the second column at
    // (500, 2050).
    const int kolonnen = qMax(1, (anzahl + schuesseProKolonne - 1) / schuesseProKolonne);
    for (int c = 0; c < kolonnen; ++c) {
        const int x = tabelle300mX + kolonnenAbstand * c;
        for (int dx : {0, 80, 160})
            t.kopf.append(QRect(x + dx, tabelle300mY, 100, 40));
    }
    for (int k = 1; k <= anzahl; ++k) {
        const int x = tabelle300mX + kolonnenAbstand * ((k - 1) / schuesseProKolonne);
        const int y = tabelle300mY + 30 * ((k - 1) % schuesseProKolonne + 1) + 20;
        t.zeilen.append({QRect(x, y, 60, 40), QRect(x + 70, y, 60, 40), QRect(x + 150, y, 100, 40)});
    }
    return t;
}

// The factor is measured against PapierFlaeche::grundSchrift, so the font comes out at the height
// given rather than scaling with the element.
Schrift schriftMitHoehe(int zehntel, bool fett)
{
    Schrift s;
    s.faktor = double(zehntel) / PapierFlaeche::grundSchrift;
    s.fett = fett;
    return s;
}

} // namespace Schussbild
