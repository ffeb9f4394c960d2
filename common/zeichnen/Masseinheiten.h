#pragma once

#include <QRect>

// Formats place everything in tenths of a millimetre; the screen shows one
// pixel for 3.25 of them.
namespace Masseinheiten {

constexpr double zehntelProPixel = 3.25;

// The integer nearest to x, a value exactly halfway going to the even one.
int naechste(double x);

// Font height of a text: nearest(-grund x faktor), negative as a character
// height (33 on paper, 12 on screen for the factor 1).
int schriftHoehe(int grund, double faktor);

// One coordinate of a line, rectangle or ellipse on screen.
int inPixel(int zehntel);

// A text, barcode or picture box on screen: the rectangle in tenths of a
// millimetre with y negated (left, top, right, bottom), as pixels:
// left + 1, top - 1, right - 1, bottom + 1 after rounding.
QRect MachePixelKoordinaten(int links, int oben, int rechts, int unten);

// The same for a box given with y downwards.
QRect pixelKasten(const QRect& zehntel);

} // namespace Masseinheiten
