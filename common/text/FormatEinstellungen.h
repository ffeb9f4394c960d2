#pragma once

#include <QChar>

// A window's private number format: decimals with "." whatever the system says.
struct FormatEinstellungen
{
    QChar dezimalTrenner = QLatin1Char('.');
};
