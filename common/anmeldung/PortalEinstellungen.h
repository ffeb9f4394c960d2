#pragma once

#include <QDateTime>
#include <QString>

class Database;

// The portal's settings of a festival, set in Planwerk.
struct PortalEinstellungen
{
    // Until when clubs may change their registration; none means open.
    QDateTime anmeldeschluss;
    // The address the access letters' QR codes lead to, e.g.
    // "https://anmeldung.schuetzenfest.ch".
    QString portalAdresse;

    // Throws DatabaseError.
    static PortalEinstellungen lese(Database& datenbank);
    void schreibe(Database& datenbank) const;

    bool offen(const QDateTime& jetzt) const { return !anmeldeschluss.isValid() || jetzt <= anmeldeschluss; }
    // The link of an access letter: the portal's login with the code.
    QString anmeldeLink(const QString& code) const;
};
