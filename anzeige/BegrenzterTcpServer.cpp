#include "BegrenzterTcpServer.h"

#include <QTcpSocket>
#include <QTimer>

BegrenzterTcpServer::BegrenzterTcpServer(int jeAdresse, std::chrono::milliseconds leerlauf,
                                         std::function<bool(const QTcpSocket*)> istStrom, QObject* parent)
    : QTcpServer(parent)
    , m_jeAdresse(jeAdresse)
    , m_leerlauf(leerlauf)
    , m_istStrom(std::move(istStrom))
{
}

void BegrenzterTcpServer::incomingConnection(qintptr deskriptor)
{
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(deskriptor)) {
        delete socket;
        return;
    }
    const QString adresse = socket->peerAddress().toString();
    if (m_offen.value(adresse) >= m_jeAdresse) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    ++m_offen[adresse];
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
    addPendingConnection(socket);
}
