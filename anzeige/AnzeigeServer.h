#pragma once

#include "Seiten.h"

#include <QAbstractHttpServer>
#include <QCache>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QTimer>

#include <functional>

class Festival;
class QTcpSocket;

// The HTTP side of the results server. Pages are rendered once per change of
// the festival (the rankings before the first browser comes) and kept until
// the next one, so that many browsers cost one rendering, and sent
// compressed to browsers that accept it; each browser holds an event stream
// on which every change is announced once.
//   /...        the page as HTML       /api/...   the same as JSON
//   /teil/...   the page's main part   /ereignisse  the event stream
class AnzeigeServer : public QAbstractHttpServer
{
    Q_OBJECT
public:
    explicit AnzeigeServer(Festival& festival, QObject* parent = nullptr);

    // The rendered pages are stale: announced to every open stream.
    void aenderung();
    // Renders the index and the rankings, so that the first browsers find them
    // ready; asks `abbrechen` before each page whether to stop.
    void bereiteVor(const std::function<bool()>& abbrechen = {});
    int stand() const { return m_stand; }
    int offeneStroeme() const;
    // Whether the connection carries an event stream.
    bool istStrom(const QTcpSocket* socket) const;

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    struct Antwort
    {
        int status = 200;
        QByteArray typ;
        QByteArray inhalt;
        // Compressed at the first browser that accepts it.
        QByteArray gepackt;
    };
    Antwort& antwort(const QString& pfad, const QUrlQuery& abfrage);
    void oeffneStrom(QTcpSocket* socket);
    void sende(const QByteArray& nachricht);

    Seiten m_seiten;
    // The rendered pages of the festival's own addresses, the least used
    // first to go beyond a bound in bytes: any other address (unknown,
    // searches) is rendered for its request alone, so no visitor can make
    // the server grow.
    QCache<QString, Antwort> m_gerendert;
    Antwort m_einmalig;
    Antwort m_fehler;
    QList<QPointer<QTcpSocket>> m_stroeme;
    QTimer m_herzschlag;
    int m_stand = 0;
};
