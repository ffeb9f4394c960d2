/*
 * Checks a folder's FCONFIG.DAT, rejecting it with every problem found, reads its database name
 * and language code, and resolves a local database name against the folder. It also maps language
 * codes to page language attributes.
 */
#include "FestOrdner.h"

#include "db/Database.h"
#include "db/DatabaseError.h"
#include "settings/FConfig.h"

#include <QDir>

FestOrdner leseFestOrdner(const QString& arbeitsOrdner)
{
    const QString datei = QDir(arbeitsOrdner).filePath(QStringLiteral("FCONFIG.DAT"));
    if (const QStringList fehler = FConfig::pruefe(datei); !fehler.isEmpty())
        throw DatabaseError(fehler.join(QLatin1Char('\n')));
    const FConfig konfiguration = FConfig::lese(datei);
    QString name = Database::eventDatabaseName(konfiguration.datenbankOrdner);
    // A relative name counts from the working folder, as in the event program.
    if (!Database::isRemote(name))
        name = QDir(arbeitsOrdner).absoluteFilePath(name);
    return {name, konfiguration.sprachCode};
}

QString sprachKuerzel(int sprachCode)
{
    switch (sprachCode) {
    case 2:
        return QStringLiteral("fr");
    case 3:
        return QStringLiteral("it");
    default:
        return QStringLiteral("de");
    }
}
