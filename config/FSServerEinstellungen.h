#pragma once

#include <QString>
#include <QStringList>

// Where the field-shooting import finds the canton's ranking server: host,
// port, database and user in CCONFIG.DAT, the password in a file of the user's
// own configuration folder, readable by him alone, so that neither a backup
// nor a copy of the festival's folder carries it. Environment variables
// override each setting: SF_FS_HOST, SF_FS_PORT, SF_FS_DATENBANK,
// SF_FS_BENUTZER, SF_FS_PASSWORT.
struct FernVerbindung
{
    QString host;
    int port = 3306;
    QString datenbank;
    QString benutzer;
    QString passwort;
};

namespace FSServerEinstellungen {

// As the organiser stored it.
FernVerbindung gespeichert(const QString& cconfigPfad);
// As the import uses it: the stored settings, overridden by the environment.
FernVerbindung wirksam(const QString& cconfigPfad);
// False when a file cannot be written. An empty password removes its file.
bool speichere(const QString& cconfigPfad, const FernVerbindung& verbindung);

// The variables that are set at the moment, which override what is stored.
QStringList gesetzteUmgebungsvariablen();
QString passwortDatei();

} // namespace FSServerEinstellungen
