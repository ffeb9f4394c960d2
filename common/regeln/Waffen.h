#pragma once

#include <QChar>
#include <QString>

// The weapon a distance presets when none is chosen: "Gewehr" at "50 m KK"
// and "10 m G", "Pistole" at "10 m P", none elsewhere.
QString VorgabeWaffe(const QString& distanz);

// The weapon of a shortcut key at a distance (letters in either case), or
// empty when the key means nothing there.
QString WaffeFuerTaste(const QString& distanz, QChar taste);
