#pragma once

// The delivered language tables put into a festival's folder, as an
// installation leaves them there. The test names the data folder as DATEN_ORDNER.
#include <QDir>
#include <QFile>
#include <QtTest>

inline void kopiereSprachTabellen(const QString& ordner)
{
    for (const char* datei : {"SPRACH_TABELLE.DEU", "SPRACH_TABELLE.FRA", "SPRACH_TABELLE.ITA"}) {
        const QString ziel = QDir(ordner).filePath(QLatin1String(datei));
        QFile::remove(ziel);
        QVERIFY(QFile::copy(QStringLiteral(DATEN_ORDNER "/") + QLatin1String(datei), ziel));
    }
}
