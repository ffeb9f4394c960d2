#pragma once

#include "AnmeldeSperre.h"
#include "PortalSitzungen.h"

#include "anmeldung/AnmeldeGruppenSpeicher.h"
#include "anmeldung/AnmeldeSpeicher.h"
#include "anmeldung/PortalEinstellungen.h"

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

class AnmeldeFest;
class PortalSeiten;
struct Seite;

// The clubs' registration portal over HTTP:
//   GET  /anmeldung[?code=…]  the login (the access letter's link fills in the code)
//   POST /anmeldung            log in: a session cookie, then the club's page
//   GET  /verein               the club's shooters, competitions and fees
//   GET  /schuetze/neu, /schuetze/N          a shooter's form
//   POST /schuetze/neu, /schuetze/N, /schuetze/N/loeschen
//   GET  /gruppen              the club's groups; /gruppe/neu, /gruppe/N as the shooters
//   GET  /schiesszeiten        the relays; POST books one for chosen shooters of a distance
//   GET  /journal              what the club changed
//   POST /abmelden
// A club reaches only its own shooters: another club's number answers 404 as
// one that does not exist. A POST without the session's token changes nothing
// (403); after the deadline nothing changes (403). Failed logins are slowed
// down per address and per club. A code revoked or issued anew ends the
// sessions opened with it.
class AnmeldePortal : public QAbstractHttpServer
{
    Q_OBJECT
public:
    explicit AnmeldePortal(AnmeldeFest& fest, QObject* parent = nullptr);

    // Requests from this address (a reverse proxy in front) name the
    // visitor's address in X-Forwarded-For.
    void vertraueProxy(const QHostAddress& proxy) { m_proxy = proxy; }

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    struct Antwort
    {
        int status = 200;
        QByteArray inhalt;
        QList<QPair<QByteArray, QByteArray>> kopf;
        void setze(const QByteArray& name, const QByteArray& wert) { kopf.append(qMakePair(name, wert)); }
    };
    struct Anfrage
    {
        bool post = false;
        QString pfad;
        QUrlQuery abfrage;
        QUrlQuery formular;
        QByteArray sitzungsId;
        QString adresse;
        int sprachCode = 0;
        bool verschluesselt = false;
        bool gepackt = false;

        QString feld(const QString& name) const { return formular.queryItemValue(name, QUrl::FullyDecoded); }
    };
    struct Wartend
    {
        QPointer<QTcpSocket> socket;
        Anfrage anfrage;
    };

    void beantworteWartende();
    // The deadline and address, read once for the requests answered together.
    const PortalEinstellungen& einstellungen();
    // Whether clubs may still change their registration.
    bool offen();
    // When the club's valid code was issued; invalid when it is revoked.
    QDateTime ausgestellt(int zugangNr);

    Antwort beantworte(const Anfrage& anfrage);
    Antwort anmelden(const Anfrage& anfrage);
    Antwort vereinsSeite(const Anfrage& anfrage, const PortalSitzungen::Sitzung& sitzung);
    Antwort schuetzenEintrag(const Anfrage& anfrage, const PortalSitzungen::Sitzung& sitzung, int nr, bool loeschen,
                             bool offen);
    Antwort gruppenEintrag(const Anfrage& anfrage, const PortalSitzungen::Sitzung& sitzung, int nr, bool loeschen,
                           bool offen);
    Antwort gruppenSeite(const Anfrage& anfrage, const PortalSitzungen::Sitzung& sitzung);
    Antwort schiesszeiten(const Anfrage& anfrage, const PortalSitzungen::Sitzung& sitzung);
    Antwort geschlossen(const Anfrage& anfrage, const PortalSitzungen::Sitzung& sitzung);
    // The note of the page a change led to ("?m=gespeichert").
    static QString hinweis(const Anfrage& anfrage, const PortalSeiten& seiten);
    Antwort speichereSchuetze(const Anfrage& anfrage, const PortalSitzungen::Sitzung& sitzung,
                              const std::optional<AnmeldeSchuetze>& bisher);
    Antwort loescheSchuetze(const Anfrage& anfrage, const PortalSitzungen::Sitzung& sitzung,
                            const AnmeldeSchuetze& bisher);
    Antwort seite(const Anfrage& anfrage, const Seite& seite, const PortalSitzungen::Sitzung* sitzung);
    static Antwort weiter(const QString& ziel);
    PortalSeiten seitenFuer(const Anfrage& anfrage) const;
    Antwort nichtGefunden(const Anfrage& anfrage, const PortalSitzungen::Sitzung* sitzung);
    Antwort formularUngueltig(const Anfrage& anfrage, const PortalSitzungen::Sitzung* sitzung);
    QByteArray cookie(const Anfrage& anfrage, const QByteArray& wert, bool loeschen) const;
    void schreibe(QTcpSocket* socket, bool gepackt, Antwort antwort);

    AnmeldeFest& m_fest;
    AnmeldeSpeicher m_speicher;
    AnmeldeGruppenSpeicher m_gruppen;
    PortalSitzungen m_sitzungen;
    AnmeldeSperre m_sperre;
    QHostAddress m_proxy;
    // Requests read in one pass of the event loop, answered together.
    QList<Wartend> m_wartend;
    QTimer m_sammeln;
    std::optional<PortalEinstellungen> m_einstellungen;
    QHash<int, QDateTime> m_ausgestellt;
};
