/*
 * Accepts an incoming connection only when its VerbindungsGrenze admits it. A descriptor that
 * cannot be adopted, or a refused socket, is deleted before the HTTP server sees it.
 */
#include "BegrenzterTcpServer.h"

#include <QTcpSocket>

BegrenzterTcpServer::BegrenzterTcpServer(int jeAdresse, std::chrono::milliseconds leerlauf,
                                         std::function<bool(const QTcpSocket*)> istStrom, QObject* parent)
    : QTcpServer(parent)
    , m_grenze(jeAdresse, leerlauf, std::move(istStrom))
{
}

void BegrenzterTcpServer::incomingConnection(qintptr deskriptor)
{
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(deskriptor) || !m_grenze.nimmAn(socket)) {
        socket->deleteLater();
        return;
    }
    addPendingConnection(socket);
}
