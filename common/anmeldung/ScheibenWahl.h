#pragma once

#include <QList>

// The targets for `anzahl` shooters of one club among the free targets of a
// relay (ascending): the lowest run of adjacent free targets that holds them
// all; where none does, the longest runs first (the lower of equal ones), so
// that the club is split into as few parts as the relay allows. Empty when
// fewer targets are free than asked for. The result is ascending.
QList<int> waehleScheiben(const QList<int>& freie, int anzahl);
