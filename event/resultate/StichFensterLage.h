#pragma once

#include <QColor>
#include <QPoint>

// Where the result windows of the competitions stand: in a row below the
// registration window's mask, narrower steps the more competitions there are,
// each a step less blue than the one before.

// The step reduction: 0 up to three competitions, 60 with four, 80 with more.
int BreitenReduktion(int anzahlStiche);

// Top left corner (of the frame) of the window of competition n, from the top
// left corner of the registration window's mask.
QPoint StichFensterPosition(QPoint maske, int stichNr, int breitenReduktion);

// Background of the window of competition n; from competition 13 on the blue
// stays at 0.
QColor StichFarbe(int stichNr);
