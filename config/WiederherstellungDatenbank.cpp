/*
 * Replaces the event database file with one rebuilt from a backup of the whole database.
 * ersetzeDurch does the work: it refuses a database on a server, lets the given function build the
 * new file under the target's name plus ".neu", refuses if other processes are attached, closes
 * this program's connections to the file, renames the old file to ".alt" and the new one into its
 * place, then reopens those connections. stelleWiederHer and stelleKetteWiederHer only supply the
 * builder: either gbak after a checksum check, or the chain of level backups.
 */
#include "WiederherstellungDatenbank.h"

#include "db/Database.h"
#include "db/DatabaseBackup.h"
#include "db/DatabaseError.h"
#include "db/Pruefsumme.h"
#include "db/SicherungsKette.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>

namespace WiederherstellungDatenbank {

QString dateiName()
{
    return QStringLiteral("sf.FBK");
}

QString alteDatei(const QString& datenbankDatei)
{
    return datenbankDatei + QStringLiteral(".alt");
}

namespace {

void stelleMitGbakHer(const QString& sicherung, const QString& neu)
{
    // The checksum is checked before gbak runs, so a damaged backup is refused before anything is
    // written under the new name.
    if (const QString fehler = Pruefsumme::pruefe(sicherung); !fehler.isEmpty())
        throw DatabaseError(
            QStringLiteral("Die Sicherung %1 kann nicht zurückgeladen werden:\n%2").arg(sicherung, fehler));
    // Any file left under the new name is removed, so gbak writes into an empty place.
    QFile::remove(neu);
    QProcess gbak;
    DatabaseBackup::prepare(gbak, DatabaseBackup::restoreArguments(sicherung, neu));
    if (const QString fehler = DatabaseBackup::runToEnd(gbak); !fehler.isEmpty()) {
        // A failed restore leaves no partial file under the new name.
        QFile::remove(neu);
        throw DatabaseError(
            QStringLiteral("Die Sicherung %1 kann nicht zurückgeladen werden:\n%2").arg(sicherung, fehler));
    }
}

// Attachments of other processes: the engine's monitoring sees those of every
// process that shares the file.
int andereVerbindungen(Database& datenbank)
{
    QSqlQuery abfrage(datenbank.connection());
    // MON$SYSTEM_FLAG = 0 leaves out the engine's own attachments, and the pid filter leaves out
    // those served by this program's process.
    abfrage.prepare(QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS "
                                   "WHERE MON$SYSTEM_FLAG = 0 AND MON$SERVER_PID <> ?"));
    abfrage.addBindValue(QCoreApplication::applicationPid());
    // A failed query and a query with no row both throw, so a count is never guessed.
    if (!abfrage.exec() || !abfrage.next())
        throw DatabaseError(abfrage.lastError().text(), abfrage.lastQuery());
    return abfrage.value(0).toInt();
}

// This program's open connections to the file, closed; their names for reopening.
QStringList schliesseVerbindungen(const QString& datei)
{
    QStringList namen;
    for (const QString& name : QSqlDatabase::connectionNames()) {
        // Passing false fetches the connection without opening it, so connections that were closed
        // stay closed and are not remembered.
        QSqlDatabase verbindung = QSqlDatabase::database(name, false);
        // Only open connections to this exact file name are closed; the names are compared as
        // plain strings.
        if (verbindung.isOpen() && verbindung.databaseName() == datei) {
            verbindung.close();
            namen.append(name);
        }
    }
    return namen;
}

void oeffneVerbindungen(const QStringList& namen)
{
    for (const QString& name : namen) {
        QSqlDatabase verbindung = QSqlDatabase::database(name, false);
        if (!verbindung.open())
            throw DatabaseError(QStringLiteral("Die Datenbank %1 kann nicht geöffnet werden: %2")
                                    .arg(verbindung.databaseName(), verbindung.lastError().text()));
    }
}

} // namespace

void ersetzeDurch(Database& datenbank, const std::function<void(const QString& neueDatei)>& stelleHer)
{
    if (Database::isRemote(datenbank.databaseName()))
        throw DatabaseError(QStringLiteral("Die Datenbank %1 liegt auf einem Server; das ganze Fest kann nur dort "
                                           "aus der Sicherung zurückgeladen werden.")
                                .arg(datenbank.databaseName()));
    const QString ziel = datenbank.connection().databaseName();
    const QString neu = ziel + QStringLiteral(".neu");
    // The new file is built before anything else changes, so a throw from stelleHer leaves the
    // target untouched.
    stelleHer(neu);
    if (const int andere = andereVerbindungen(datenbank); andere > 0) {
        QFile::remove(neu);
        throw DatabaseError(QStringLiteral("Die Datenbank %1 ist noch in einem anderen Programm geöffnet (%2 "
                                           "Verbindungen), zum Beispiel im Vovazidurarad. Bitte dieses zuerst "
                                           "schliessen; es wurde nichts verändert.")
                                .arg(ziel, QString::number(andere)));
    }
    // The program's own connections are closed only after the check for other processes, so a
    // refusal leaves them open.
    const QStringList verbindungen = schliesseVerbindungen(ziel);
    const QString alt = alteDatei(ziel);
    // An earlier ".alt" is removed first because QFile::rename does not overwrite an existing
    // file.
    QFile::remove(alt);
    // The second rename runs only when the first succeeded.
    const bool ersetzt = QFile::rename(ziel, alt) && QFile::rename(neu, ziel);
    if (!ersetzt) {
        // If the first rename failed, the target still exists and nothing is moved back; if only
        // the second failed, the old file is moved back into place.
        if (!QFileInfo::exists(ziel))
            QFile::rename(alt, ziel);
        QFile::remove(neu);
    }
    // The connections are reopened before the failure is thrown, so a failed exchange still leaves
    // them usable.
    oeffneVerbindungen(verbindungen);
    if (!ersetzt)
        throw DatabaseError(QStringLiteral("Die Datenbank %1 kann nicht ersetzt werden; es wurde nichts verändert.")
                                .arg(ziel));
}

void stelleWiederHer(Database& datenbank, const QString& sicherung)
{
    ersetzeDurch(datenbank, [&sicherung](const QString& neu) { stelleMitGbakHer(sicherung, neu); });
}

void stelleKetteWiederHer(Database& datenbank, const QString& kettenDatei)
{
    ersetzeDurch(datenbank, [&kettenDatei](const QString& neu) { SicherungsKette::stelleHer(kettenDatei, neu); });
}

} // namespace WiederherstellungDatenbank
