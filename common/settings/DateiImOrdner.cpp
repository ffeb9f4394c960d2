/*
 * Joins a folder and a file name with the platform's native separator between them.
 */
#include "settings/DateiImOrdner.h"

#include <QDir>

QString dateiImOrdner(const QString& ordner, const QString& datei)
{
    return ordner + QDir::separator() + datei;
}
