#include "resultate/StichFensterLage.h"

#include <algorithm>

int BreitenReduktion(int anzahlStiche)
{
    if (anzahlStiche == 4)
        return 60;
    return anzahlStiche > 4 ? 80 : 0;
}

QPoint StichFensterPosition(QPoint maske, int stichNr, int breitenReduktion)
{
    return maske + QPoint((stichNr - 1) * (220 - breitenReduktion) + 6, 190);
}

QColor StichFarbe(int stichNr)
{
    return QColor(137, 199, std::max(0, 181 - 16 * (stichNr - 1)));
}
