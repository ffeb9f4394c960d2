#pragma once

#include <QHostAddress>
#include <QString>

#include <chrono>

// How Anzeigetafel --anmeldung serves the clubs' registration portal.
struct PortalStart
{
    QString ordner;
    QHostAddress hoeren;
    int port = 8080;
    int jeAdresse = 64;
    std::chrono::seconds leerlauf{30};
    // Both given: the program serves TLS itself with this certificate and key (PEM).
    QString zertifikat;
    QString schluessel;
    // A reverse proxy in front, whose X-Forwarded-For names the visitor.
    QHostAddress proxy;

    // Serves until stopped; the exit code, 1 with the reason on the error
    // output when the database, the certificate or the port fails.
    int fuehreAus() const;
};
