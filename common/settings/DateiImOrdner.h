#pragma once

#include <QString>

// A file's name in a folder the office chose (the festival's, the backup's),
// joined with the platform's separator, "\" on Windows, so that names handed
// to gbak and the engine, or shown, look as the office knows them. The one
// place that joins such names.
QString dateiImOrdner(const QString& ordner, const QString& datei);
