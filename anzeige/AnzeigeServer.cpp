#include "AnzeigeServer.h"
#include "Gzip.h"

#include "db/DatabaseError.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QTcpSocket>

#include <algorithm>
#include <cstdio>

namespace {

const QByteArray html = QByteArrayLiteral("text/html; charset=utf-8");
const QByteArray json = QByteArrayLiteral("application/json; charset=utf-8");

} // namespace

AnzeigeServer::AnzeigeServer(Festival& festival, QObject* parent)
    : QAbstractHttpServer(parent)
    , m_seiten(festival)
{
    // Every ranking of a large festival fits; a flood of addresses does not grow it further.
    m_gerendert.setMaxCost(256 * 1024 * 1024);
    // Keeps the streams open through proxies that close quiet connections.
    m_herzschlag.setInterval(15000);
    connect(&m_herzschlag, &QTimer::timeout, this, [this] { sende(QByteArrayLiteral(": \n\n")); });
    m_herzschlag.start();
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

void AnzeigeServer::aenderung()
{
    ++m_stand;
    m_gerendert.clear();
    sende(QByteArrayLiteral("data: ") + QByteArray::number(m_stand) + QByteArrayLiteral("\n\n"));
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

void AnzeigeServer::bereiteVor(const std::function<bool()>& abbrechen)
{
    for (const QString& pfad : m_seiten.allePfade()) {
        if (pfad.startsWith(u"/schuetze/"))
            continue;
        if (abbrechen && abbrechen())
            return;
        const QUrl url(pfad);
        antwort(url.path(), QUrlQuery(url.query()));
    }
}

AnzeigeServer::Antwort& AnzeigeServer::antwort(const QString& pfad, const QUrlQuery& abfrage)
{
    const QString schluessel = pfad + QLatin1Char('?') + abfrage.toString(QUrl::FullyEncoded);
    if (Antwort* gefunden = m_gerendert.object(schluessel))
        return *gefunden;
    Antwort a;
    try {
        if (pfad.startsWith(u"/api/") || pfad == u"/api") {
            const Seite seite = m_seiten.fuer(pfad.mid(4), abfrage);
            a = {seite.status, json, QJsonDocument(seite.daten).toJson(QJsonDocument::Compact)};
        } else if (pfad.startsWith(u"/teil/")) {
            const Seite seite = m_seiten.fuer(pfad.mid(5), abfrage);
            a = {seite.status, html, seite.inhalt.toUtf8()};
        } else {
            const Seite seite = m_seiten.fuer(pfad, abfrage);
            a = {seite.status, html, m_seiten.dokument(seite)};
        }
    } catch (const DatabaseError& fehler) {
        // The festival may be in the middle of a rebuild; the next change tries again.
        std::fprintf(stderr, "Anzeigetafel: %s\n", qPrintable(fehler.message()));
        // Not kept with the pages: the next request tries again.
        m_fehler = {503, QByteArrayLiteral("text/plain; charset=utf-8"), fehler.message().toUtf8(), {}};
        return m_fehler;
    }
    const bool suche = pfad.endsWith(u"/suche");
    if (a.status == 200 && !suche) {
        // Packed at once, so that its cost is known when it is kept.
        a.gepackt = gzip(a.inhalt);
        const qsizetype kosten = a.inhalt.size() + a.gepackt.size() + schluessel.size() * 2;
        if (m_gerendert.insert(schluessel, new Antwort(a), kosten))
            return *m_gerendert.object(schluessel);
    }
    m_einmalig = a;
    return m_einmalig;
}

bool AnzeigeServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    const QString pfad = request.url().path();
    if (pfad == u"/ereignisse") {
        oeffneStrom(socket);
        return true;
    }
    Antwort& a = antwort(pfad, request.query());
    QHttpServerResponder responder = makeResponder(request, socket);
    const auto status = static_cast<QHttpServerResponder::StatusCode>(a.status);
    const std::pair<QByteArray, QByteArray> typ{QByteArrayLiteral("Content-Type"), a.typ};
    const std::pair<QByteArray, QByteArray> frisch{QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("no-cache")};
    const std::pair<QByteArray, QByteArray> vary{QByteArrayLiteral("Vary"), QByteArrayLiteral("Accept-Encoding")};
    if (request.value(QByteArrayLiteral("Accept-Encoding")).contains("gzip")) {
        if (a.gepackt.isEmpty())
            a.gepackt = gzip(a.inhalt);
        if (!a.gepackt.isEmpty()) {
            responder.write(a.gepackt,
                            {typ, frisch, vary, {QByteArrayLiteral("Content-Encoding"), QByteArrayLiteral("gzip")}},
                            status);
            return true;
        }
    }
    responder.write(a.inhalt, {typ, frisch, vary}, status);
    return true;
}

void AnzeigeServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}
