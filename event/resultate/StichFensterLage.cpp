/*
 * Computes where the row of competition windows starts and each window's left edge, pushed
 * together evenly when the row is too wide, and each window's background colour.
 */
#include "resultate/StichFensterLage.h"

#include <algorithm>
#include <numeric>

QList<int> StichReihenLinks(const QList<int>& rahmenBreiten, int rechts)
{
    const auto letztes = std::find_if(rahmenBreiten.crbegin(), rahmenBreiten.crend(), [](int b) { return b > 0; });
    const int letzteBreite = letztes == rahmenBreiten.crend() ? 0 : *letztes;
    const int davor = std::accumulate(rahmenBreiten.cbegin(), rahmenBreiten.cend(), 0) - letzteBreite;
    const int platz = rechts - stichReihenAnfang.x() - letzteBreite;
    // Widths 100, 0, 120, 80 and rechts 250 give davor 220, platz 164 and anteil about 0.745. The
    // lefts are then 6, 80, 80 and 169, so the last window ends at 249.
    const double anteil = davor > platz && davor > 0 ? std::max(0, platz) / double(davor) : 1.0;
    QList<int> links;
    double x = stichReihenAnfang.x();
    for (int breite : rahmenBreiten) {
        links.append(int(x));
        x += breite * anteil;
    }
    return links;
}

QColor StichFarbe(int stichNr)
{
    return QColor(137, 199, std::max(0, 181 - 16 * (stichNr - 1)));
}
