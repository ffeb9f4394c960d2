#pragma once

#include "Antwort.h"
#include "Seiten.h"
#include "SeitenWerk.h"

#include <QAbstractHttpServer>
#include <QCache>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QSet>
#include <QPointer>
#include <QTimer>

#include <functional>

class Festival;
class QTcpSocket;

// The HTTP side of the results server. Rendered pages are kept, so that many
// browsers cost one rendering, and sent compressed to browsers that accept
// it; each browser holds an event stream on which every change is announced
// once, after the competition rankings it changed that browsers are looking
// at have been rendered again. Rankings are rendered by the SeitenWerk in a
// thread of its own: a ranking not yet rendered is answered when it is ready,
// one that a change made stale is served as it was until its new version
// replaces it, except to a browser told of that change.
//   /...        the page as HTML       /api/...   the same as JSON
//   /teil/...   the page's main part   /ereignisse  the event stream
// Every answer names the change count its page was rendered at in the header
// X-Anzeige-Stand; a request naming the count it was told in the same header
// gets a page at least that new.
class AnzeigeServer : public QAbstractHttpServer
{
    Q_OBJECT
public:
    AnzeigeServer(Festival& festival, const QString& arbeitsOrdner, QObject* parent = nullptr);

    // The pages beginning with `bereich` ("/stich/2"; empty: all) are stale.
    // The events of one commit arrive one by one: they count as one change.
    void aenderung(const QString& bereich = {});
    // Renders the first page of each ranking in the background, so that the
    // first browsers find them ready.
    void bereiteVor();
    int stand() const { return m_stand; }
    int offeneStroeme() const;
    // Whether the connection carries an event stream.
    bool istStrom(const QTcpSocket* socket) const;
    SeitenWerk& werk() { return m_werk; }

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    struct Eintrag
    {
        Antwort antwort;
        // The change count of the last change of its pages.
        int geaendertBei = 0;
        qint64 letzterAbruf = 0;
        bool veraltet() const { return geaendertBei > antwort.stand; }
    };
    struct Wartend
    {
        QPointer<QTcpSocket> socket;
        bool gepackt = false;
    };
    static QString schluessel(const QString& pfad, const QUrlQuery& abfrage);
    // A page of the festival's own addresses, rendered on this thread.
    Antwort antwortHier(const QString& pfad, const QUrlQuery& abfrage);
    void zeichneImWerk(const QString& schluessel);
    void veralte();
    void behalte(const QString& schluessel, Antwort antwort);
    bool betroffen(const QString& schluessel, const QString& bereich) const;
    void schreibe(QTcpSocket* socket, Antwort& antwort, bool gepackt);
    void oeffneStrom(QTcpSocket* socket);
    void sende(const QByteArray& nachricht);

    Festival& m_festival;
    Seiten m_seiten;
    SeitenWerk m_werk;
    // The rendered pages, the least used first to go beyond the bound: in
    // bytes, each counting at least a share that caps their number. Any
    // other address (unknown, searches) is rendered for its request alone,
    // so no visitor can make the server grow.
    QCache<QString, Eintrag> m_gerendert;
    // Requests of a ranking being rendered for the first time.
    QHash<QString, QList<Wartend>> m_wartende;
    QList<QPointer<QTcpSocket>> m_stroeme;
    QTimer m_herzschlag;
    QTimer m_sammeln;
    QSet<QString> m_bereiche;
    QElapsedTimer m_uhr;
    int m_stand = 0;
};
