/*
 * Keeps the ranking server's connection settings: host, port, database and user go through CConfig
 * into the given file, the password into a file of its own in the user's application configuration
 * folder. gespeichert reads both, wirksam lays the set environment variables over them, and
 * speichere writes both back.
 */
#include "FSServerEinstellungen.h"

#include "CConfig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace FSServerEinstellungen {

namespace {

const char* const hostVariable = "SF_FS_HOST";
const char* const portVariable = "SF_FS_PORT";
const char* const datenbankVariable = "SF_FS_DATENBANK";
const char* const benutzerVariable = "SF_FS_BENUTZER";
const char* const passwortVariable = "SF_FS_PASSWORT";

void ueberschreibe(const char* variable, QString& wert)
{
    // A variable that is set overrides even when empty, so setting SF_FS_HOST to nothing clears
    // the host.
    if (qEnvironmentVariableIsSet(variable))
        wert = qEnvironmentVariable(variable);
}

QString lesePasswort()
{
    QFile datei(passwortDatei());
    // A missing or unreadable file gives an empty password.
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(datei.readAll());
}

bool schreibePasswort(const QString& passwort)
{
    const QString pfad = passwortDatei();
    // Also true when there was no file to remove.
    if (passwort.isEmpty())
        return !QFile::exists(pfad) || QFile::remove(pfad);
    const QFileDevice::Permissions nurBenutzer = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QFile datei(pfad);
    // Created with the user's rights alone, and set so again for a file that was there before.
    if (!QDir().mkpath(QFileInfo(pfad).absolutePath())
        || !datei.open(QIODevice::WriteOnly | QIODevice::Truncate, nurBenutzer) || !datei.setPermissions(nurBenutzer))
        return false;
    const QByteArray inhalt = passwort.toUtf8();
    // True only when every byte was written and flushed.
    return datei.write(inhalt) == inhalt.size() && datei.flush();
}

} // namespace

FernVerbindung gespeichert(const QString& cconfigPfad)
{
    const CConfig::FSServer server = CConfig::leseFSServer(cconfigPfad);
    return {server.host, server.port, server.datenbank, server.benutzer, lesePasswort()};
}

FernVerbindung wirksam(const QString& cconfigPfad)
{
    FernVerbindung verbindung = gespeichert(cconfigPfad);
    ueberschreibe(hostVariable, verbindung.host);
    ueberschreibe(datenbankVariable, verbindung.datenbank);
    ueberschreibe(benutzerVariable, verbindung.benutzer);
    ueberschreibe(passwortVariable, verbindung.passwort);
    // qEnvironmentVariableIntValue gives 0 for an unset or non-numeric variable, so only a
    // positive number replaces the port.
    if (const int port = qEnvironmentVariableIntValue(portVariable); port > 0)
        verbindung.port = port;
    return verbindung;
}

bool speichere(const QString& cconfigPfad, const FernVerbindung& verbindung)
{
    // The server settings are written first and kept in a variable, so the password file is
    // written even when CConfig fails.
    const bool server = CConfig::schreibeFSServer(
        cconfigPfad, {verbindung.host, verbindung.port, verbindung.datenbank, verbindung.benutzer});
    return schreibePasswort(verbindung.passwort) && server;
}

QStringList gesetzteUmgebungsvariablen()
{
    QStringList gesetzt;
    for (const char* variable : {hostVariable, portVariable, datenbankVariable, benutzerVariable, passwortVariable})
        if (qEnvironmentVariableIsSet(variable))
            gesetzt.append(QLatin1String(variable));
    return gesetzt;
}

QString passwortDatei()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("fs-ranglistenserver.passwort"));
}

} // namespace FSServerEinstellungen
