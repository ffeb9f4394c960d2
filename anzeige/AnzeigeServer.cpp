#include "AnzeigeServer.h"
#include "Festival.h"
#include "Gzip.h"

#include "db/DatabaseError.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpSocket>
#include <QUrl>

#include <algorithm>
#include <utility>
#include <cstdio>

namespace {

constexpr qsizetype hoechsteKosten = 128 * 1024 * 1024;
// Each page counts at least this much: at most 2,048 are kept.
constexpr qsizetype kleinsteKosten = hoechsteKosten / 2048;
// A stale page looked at this recently is rendered again at once; any other
// is dropped and rendered at its next request.
constexpr qint64 kuerzlichMs = 120000;
// A page rendered in advance counts as looked at only once a visitor asks for it.
constexpr qint64 nieAbgerufen = -kuerzlichMs;

QByteArray statusZeile(int status)
{
    switch (status) {
    case 200:
        return QByteArrayLiteral("200 OK");
    case 404:
        return QByteArrayLiteral("404 Not Found");
    default:
        return QByteArray::number(status) + QByteArrayLiteral(" Service Unavailable");
    }
}

bool istSuche(const QString& schluessel)
{
    return QUrlQuery(QUrl(schluessel).query()).hasQueryItem(QStringLiteral("q"));
}

// The page of a ranking an address asks for, 1 without.
int seitenNummer(const QString& schluessel)
{
    return std::max(1, QUrlQuery(QUrl(schluessel).query()).queryItemValue(QStringLiteral("seite")).toInt());
}

} // namespace

AnzeigeServer::AnzeigeServer(Festival& festival, const QString& arbeitsOrdner, QObject* parent)
    : QAbstractHttpServer(parent)
    , m_festival(festival)
    , m_seiten(festival)
    , m_werk(arbeitsOrdner)
{
    m_gerendert.setMaxCost(hoechsteKosten);
    m_uhr.start();
    // Keeps the streams open through proxies that close quiet connections.
    m_herzschlag.setInterval(15000);
    connect(&m_herzschlag, &QTimer::timeout, this, [this] { sende(QByteArrayLiteral(": \n\n")); });
    m_herzschlag.start();
    m_sammeln.setSingleShot(true);
    m_sammeln.setInterval(20);
    connect(&m_sammeln, &QTimer::timeout, this, &AnzeigeServer::veralte);
}

int AnzeigeServer::offeneStroeme() const
{
    int n = 0;
    for (const QPointer<QTcpSocket>& s : m_stroeme)
        n += s ? 1 : 0;
    return n;
}

bool AnzeigeServer::istStrom(const QTcpSocket* socket) const
{
    return std::any_of(m_stroeme.cbegin(), m_stroeme.cend(),
                       [socket](const QPointer<QTcpSocket>& s) { return s == socket; });
}

QString AnzeigeServer::schluessel(const QString& pfad, const QUrlQuery& abfrage)
{
    return pfad + QLatin1Char('?') + abfrage.toString(QUrl::FullyEncoded);
}

bool AnzeigeServer::betroffen(const QString& schluessel, const QString& bereich) const
{
    if (bereich.isEmpty())
        return true;
    const QString seite = seitenPfad(QUrl(schluessel).path());
    // A shooter's page shows his results and groups.
    if (seite.startsWith(u"/schuetze/") || seite.startsWith(u"/s/"))
        return true;
    if (bereich.startsWith(u"/stich/"))
        // An ISSF festival's competitions all keep their results as the first one.
        return m_festival.optionen().issfModus ? seite.startsWith(u"/stich/") : seite == bereich;
    // The index and the kiosk list the groups and club rankings there are.
    return seite == bereich || seite == u"/" || seite.isEmpty() || seite == u"/kiosk";
}

void AnzeigeServer::aenderung(const QString& bereich)
{
    m_bereiche.insert(bereich);
    m_sammeln.start();
}

void AnzeigeServer::veralte()
{
    ++m_stand;
    m_werk.neuerStand(m_stand);
    const QSet<QString> bereiche = std::exchange(m_bereiche, {});
    const qint64 jetzt = m_uhr.elapsed();
    QStringList stiche;
    QStringList folgende;
    for (const QString& s : m_gerendert.keys()) {
        if (std::none_of(bereiche.cbegin(), bereiche.cend(), [&](const QString& b) { return betroffen(s, b); }))
            continue;
        Eintrag* eintrag = m_gerendert.object(s);
        const QString pfad = QUrl(s).path();
        if (istRangliste(pfad) && jetzt - eintrag->letzterAbruf < kuerzlichMs) {
            eintrag->geaendertBei = m_stand;
            (seitenPfad(pfad).startsWith(u"/stich/") ? stiche : folgende) << s;
        } else {
            m_gerendert.remove(s);
        }
    }
    // The first pages first: most visitors look at them, and the announcement
    // waits for them.
    for (QStringList* liste : {&stiche, &folgende})
        std::stable_sort(liste->begin(), liste->end(), [](const QString& a, const QString& b) {
            return seitenNummer(a) < seitenNummer(b);
        });
    for (const QString& s : std::as_const(stiche))
        zeichneImWerk(s);
    // Announced once the competition rankings looked at are new, the saved
    // result's own pages; the group and club rankings follow after, and a
    // browser told of the change waits for their new version.
    const int stand = m_stand;
    m_werk.danach([this, stand] {
        sende(QByteArrayLiteral("data: ") + QByteArray::number(stand) + QByteArrayLiteral("\n\n"));
    });
    for (const QString& s : std::as_const(folgende))
        zeichneImWerk(s);
}

void AnzeigeServer::sende(const QByteArray& nachricht)
{
    m_stroeme.removeIf([](const QPointer<QTcpSocket>& s) { return !s || s->state() != QAbstractSocket::ConnectedState; });
    for (const QPointer<QTcpSocket>& s : std::as_const(m_stroeme))
        s->write(nachricht);
}

void AnzeigeServer::oeffneStrom(QTcpSocket* socket)
{
    socket->write(QByteArrayLiteral("HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\n"
                                    "Cache-Control: no-cache\r\nConnection: keep-alive\r\n\r\n")
                  + QByteArrayLiteral("retry: 1000\ndata: ") + QByteArray::number(m_stand)
                  + QByteArrayLiteral("\n\n"));
    m_stroeme.append(socket);
}

void AnzeigeServer::bereiteVor()
{
    for (const QString& pfad : m_seiten.ranglistenPfade()) {
        const QUrl url(pfad);
        zeichneImWerk(schluessel(url.path(), QUrlQuery(url.query())));
    }
}

void AnzeigeServer::behalte(const QString& schluessel, Antwort antwort)
{
    // Packed at once, so that its cost is known when it is kept.
    antwort.gepackt = gzip(antwort.inhalt);
    auto* eintrag = new Eintrag{antwort, 0, nieAbgerufen};
    if (const Eintrag* vorher = m_gerendert.object(schluessel)) {
        eintrag->geaendertBei = vorher->geaendertBei;
        eintrag->letzterAbruf = vorher->letzterAbruf;
    }
    const qsizetype kosten = antwort.inhalt.size() + antwort.gepackt.size() + schluessel.size() * 2;
    m_gerendert.insert(schluessel, eintrag, std::max(kosten, kleinsteKosten));
}

void AnzeigeServer::zeichneImWerk(const QString& schluessel)
{
    m_werk.zeichne(schluessel, m_stand, [this, schluessel](const Antwort& fertig, bool gelungen) {
        Antwort antwort = fertig;
        // A page that failed keeps its last version; a search is never kept.
        if (gelungen && antwort.status == 200 && !istSuche(schluessel)) {
            behalte(schluessel, antwort);
            antwort = m_gerendert.object(schluessel)->antwort;
        } else if (const Eintrag* bisher = m_gerendert.object(schluessel); bisher && !gelungen) {
            antwort = bisher->antwort;
        }
        const QList<Wartend> wartende = m_wartende.take(schluessel);
        if (Eintrag* eintrag = m_gerendert.object(schluessel); eintrag && !wartende.isEmpty())
            eintrag->letzterAbruf = m_uhr.elapsed();
        for (const Wartend& w : wartende)
            schreibe(w.socket, antwort, w.gepackt);
    });
}

Antwort AnzeigeServer::antwortHier(const QString& pfad, const QUrlQuery& abfrage)
{
    Antwort a;
    try {
        a = antwortFuer(m_seiten, pfad, abfrage);
    } catch (const DatabaseError& fehler) {
        // The festival may be in the middle of a rebuild; the next request tries again.
        std::fprintf(stderr, "Anzeigetafel: %s\n", qPrintable(fehler.message()));
        return {503, QByteArrayLiteral("text/plain; charset=utf-8"), fehler.message().toUtf8(), {}, m_stand};
    }
    a.stand = m_stand;
    const QString s = schluessel(pfad, abfrage);
    if (a.status == 200 && !pfad.endsWith(u"/suche") && !istSuche(s)) {
        behalte(s, a);
        return m_gerendert.object(s)->antwort;
    }
    return a;
}

void AnzeigeServer::schreibe(QTcpSocket* socket, Antwort& a, bool gepackt)
{
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    if (gepackt && a.gepackt.isEmpty())
        a.gepackt = gzip(a.inhalt);
    const bool packen = gepackt && !a.gepackt.isEmpty();
    const QByteArray& inhalt = packen ? a.gepackt : a.inhalt;
    QByteArray kopf = QByteArrayLiteral("HTTP/1.1 ") + statusZeile(a.status) + QByteArrayLiteral("\r\nContent-Type: ")
        + a.typ + QByteArrayLiteral("\r\nCache-Control: no-cache\r\nVary: Accept-Encoding\r\nX-Anzeige-Stand: ")
        + QByteArray::number(a.stand) + QByteArrayLiteral("\r\n");
    if (packen)
        kopf += QByteArrayLiteral("Content-Encoding: gzip\r\n");
    kopf += QByteArrayLiteral("Content-Length: ") + QByteArray::number(inhalt.size()) + QByteArrayLiteral("\r\n\r\n");
    socket->write(kopf + inhalt);
}

bool AnzeigeServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    const QString pfad = request.url().path();
    if (pfad == u"/ereignisse") {
        oeffneStrom(socket);
        return true;
    }
    const QUrlQuery abfrage = request.query();
    const bool gepackt = request.value(QByteArrayLiteral("Accept-Encoding")).contains("gzip");
    const QString s = schluessel(pfad, abfrage);
    if (Eintrag* eintrag = m_gerendert.object(s)) {
        eintrag->letzterAbruf = m_uhr.elapsed();
        if (eintrag->veraltet()) {
            zeichneImWerk(s);
            // A browser told of the change (it sends the change count it
            // was told) waits for the new version; any other visitor gets the
            // stale page until the new one is ready.
            const QByteArray gemeldet = request.value(QByteArrayLiteral("X-Anzeige-Stand"));
            if (!gemeldet.isEmpty() && gemeldet.toInt() >= eintrag->geaendertBei) {
                m_wartende[s].append({socket, gepackt});
                return true;
            }
        }
        schreibe(socket, eintrag->antwort, gepackt);
        return true;
    }
    if (istRangliste(pfad)) {
        m_wartende[s].append({socket, gepackt});
        zeichneImWerk(s);
        return true;
    }
    Antwort a = antwortHier(pfad, abfrage);
    schreibe(socket, a, gepackt);
    return true;
}

void AnzeigeServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}
