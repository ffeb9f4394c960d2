/*
 * Rounds values and converts tenths of a millimetre into screen pixels.
 */
#include "zeichnen/Masseinheiten.h"

#include <cmath>

namespace Masseinheiten {

int naechste(double x)
{
    // Halfway cases go to the even neighbour, independent of the rounding mode.
    const double unten = std::floor(x);
    const double rest = x - unten;
    if (rest > 0.5)
        return static_cast<int>(unten) + 1;
    if (rest < 0.5)
        return static_cast<int>(unten);
    const int ganz = static_cast<int>(unten);
    // For example, 2.5 gives 2 and 3.5 gives 4. For -2.5, the floor is -3, which is odd, so the
    // result is -2.
    return ganz % 2 == 0 ? ganz : ganz + 1;
}

int schriftHoehe(int grund, double faktor)
{
    // Grund 12 with factor 1.0 gives -12.
    return naechste(-grund * faktor);
}

int inPixel(int zehntel)
{
    return naechste(zehntel / zehntelProPixel);
}

QRect MachePixelKoordinaten(int links, int oben, int rechts, int unten)
{
    // Each edge is pulled one pixel inward after rounding.
    const int l = naechste(links / zehntelProPixel) + 1;
    const int o = naechste(-oben / zehntelProPixel) - 1;
    const int r = naechste(rechts / zehntelProPixel) - 1;
    const int u = naechste(-unten / zehntelProPixel) + 1;
    return QRect(l, o, r - l, u - o);
}

QRect pixelKasten(const QRect& zehntel)
{
    return MachePixelKoordinaten(zehntel.x(), -zehntel.y(), zehntel.x() + zehntel.width(),
                                 -(zehntel.y() + zehntel.height()));
}

} // namespace Masseinheiten
