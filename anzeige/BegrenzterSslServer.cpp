#include "BegrenzterSslServer.h"

#include <QSslSocket>

BegrenzterSslServer::BegrenzterSslServer(int jeAdresse, std::chrono::milliseconds leerlauf, QObject* parent)
    : QSslServer(parent)
    , m_grenze(jeAdresse, leerlauf, [](const QTcpSocket*) { return false; })
{
    // Counted from the handshake on: a connection that never completes it counts too.
    connect(this, &QSslServer::startedEncryptionHandshake, &m_grenze,
            [this](QSslSocket* socket) { m_grenze.nimmAn(socket); });
}
