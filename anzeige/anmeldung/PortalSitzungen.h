#pragma once

#include "anmeldung/AnmeldeSchuetze.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>

#include <chrono>

// The logged-in clubs of the portal, kept by the server alone: the browser
// holds only a random session id (256 bits) in its cookie. A session ends at
// logout or after `leerlauf` without a request; each has its own random
// token that every form carries back, so that a page of another site cannot
// post in the club's name.
class PortalSitzungen
{
public:
    struct Sitzung
    {
        int zugangNr = 0;
        AnmeldeVerein verein;
        // When the code the club logged in with was issued: a code issued
        // anew or revoked since ends the session.
        QDateTime ausgestellt;
        QByteArray token;
        qint64 letzteAnfrage = 0;
    };

    explicit PortalSitzungen(std::chrono::milliseconds leerlauf = std::chrono::hours(2));

    // A new session for the club; its id.
    QByteArray eroeffne(int zugangNr, const AnmeldeVerein& verein, const QDateTime& ausgestellt);
    // The session of this id, kept alive; null when unknown or expired.
    const Sitzung* finde(const QByteArray& id);
    void beende(const QByteArray& id);
    // Whether the form's token is the session's, compared in constant time.
    static bool tokenPasst(const Sitzung& sitzung, const QByteArray& token);

    static QByteArray zufall();

private:
    void raeumeAuf();

    std::chrono::milliseconds m_leerlauf;
    QElapsedTimer m_uhr;
    QHash<QByteArray, Sitzung> m_sitzungen;
};
