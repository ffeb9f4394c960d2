/*
 * Counts the open sockets per peer address in m_offen. Each accepted socket gets a single-shot
 * idle timer that every read or write restarts. The count drops when the socket is destroyed,
 * which the deleteLater on disconnect brings about.
 */
#include "VerbindungsGrenze.h"

#include <QTcpSocket>
#include <QTimer>

VerbindungsGrenze::VerbindungsGrenze(int jeAdresse, std::chrono::milliseconds leerlauf,
                                     std::function<bool(const QTcpSocket*)> istStrom, QObject* parent)
    : QObject(parent)
    , m_jeAdresse(jeAdresse)
    , m_leerlauf(leerlauf)
    , m_istStrom(std::move(istStrom))
{
}

bool VerbindungsGrenze::nimmAn(QTcpSocket* socket)
{
    const QString adresse = socket->peerAddress().toString();
    if (m_offen.value(adresse) >= m_jeAdresse) {
        socket->abort();
        return false;
    }
    ++m_offen[adresse];
    // The entry is removed at zero, so the hash holds only addresses with connections still open.
    connect(socket, &QObject::destroyed, this, [this, adresse] {
        if (--m_offen[adresse] <= 0)
            m_offen.remove(adresse);
    });
    auto* uhr = new QTimer(socket);
    uhr->setSingleShot(true);
    uhr->setInterval(m_leerlauf);
    connect(uhr, &QTimer::timeout, socket, [this, socket, uhr] {
        if (m_istStrom(socket))
            return;
        // Output still waiting to be sent counts as activity. The timer restarts instead of
        // cutting off a slow reader.
        if (socket->bytesToWrite() > 0) {
            uhr->start();
            return;
        }
        socket->disconnectFromHost();
    });
    connect(socket, &QTcpSocket::readyRead, uhr, qOverload<>(&QTimer::start));
    connect(socket, &QTcpSocket::bytesWritten, uhr, qOverload<>(&QTimer::start));
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    uhr->start();
    return true;
}
