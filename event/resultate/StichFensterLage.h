#pragma once

#include <QColor>
#include <QList>
#include <QPoint>

// Where the result windows of the competitions stand: in a row below the
// registration window's mask, side by side by their own widths, so that none
// covers another's controls; each a step less blue than the one before.

// Top left corner (of the frame) of the first window, from the top left
// corner of the registration window's mask.
inline constexpr QPoint stichReihenAnfang{6, 190};

// Left edges, from the mask's left edge, of windows whose frames are as wide
// as given (0 where a competition has no window). Only a row that would end
// beyond `rechts` is pushed together, evenly, so that its last window ends there.
QList<int> StichReihenLinks(const QList<int>& rahmenBreiten, int rechts);

// Background of the window of competition n; from competition 13 on the blue
// stays at 0.
QColor StichFarbe(int stichNr);
