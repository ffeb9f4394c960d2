#pragma once

#include <QString>

class StatistikRaster;
class ZeichenFlaeche;

// Draws one statistic on the current page: the entries table and, when
// `doppelgelder` is given, the fee total below it; then the sections of
// wreaths, wreath cards, gifts, all awards, payouts and award rates.
void ZeichneStatistikSeite(ZeichenFlaeche& flaeche, const StatistikRaster& raster, const QString& titel,
                           const QString& untertitel, const double* doppelgelder);
