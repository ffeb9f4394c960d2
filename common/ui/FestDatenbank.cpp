/*
 * Derives the event and shot database names from the folder rule and opens the event database,
 * creating a missing local file first. Remote names are used as given, local ones are resolved
 * against the working folder.
 */
#include "ui/FestDatenbank.h"

#include "db/Database.h"
#include "db/DatabaseCreator.h"
#include "db/DatabaseError.h"
#include "ui/Dialoge.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString imArbeitsOrdner(const QString& name, const QString& arbeitsOrdner)
{
    // QDir::absoluteFilePath leaves an absolute local name unchanged and joins a relative one to
    // the working folder.
    return Database::isRemote(name) ? name : QDir(arbeitsOrdner).absoluteFilePath(name);
}

} // namespace

QString festDatenbankName(const QString& datenbankOrdner, const QString& arbeitsOrdner)
{
    return imArbeitsOrdner(Database::eventDatabaseName(datenbankOrdner), arbeitsOrdner);
}

QString schussDatenbankName(const QString& datenbankOrdner, const QString& arbeitsOrdner)
{
    return imArbeitsOrdner(Database::shotDatabaseName(datenbankOrdner), arbeitsOrdner);
}

bool oeffneFestDatenbank(Database& datenbank, const QString& datenbankOrdner, const QString& arbeitsOrdner)
{
    const QString name = festDatenbankName(datenbankOrdner, arbeitsOrdner);
    datenbank.setDatabaseName(name);
    try {
        // Creation comes before opening so that the open finds a file; a remote database is never
        // created here.
        if (!Database::isRemote(name) && !QFileInfo::exists(name)) {
            DatabaseCreator::createEventDatabase(name);
            Dialoge::aktuell().information(
                QStringLiteral("Die Datenbank %1 war nicht vorhanden und wurde leer neu erstellt.").arg(name));
        }
        datenbank.open();
    } catch (const DatabaseError& fehler) {
        Dialoge::aktuell().datenbankFehler(fehler);
        return false;
    }
    return true;
}
