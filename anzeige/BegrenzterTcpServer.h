#pragma once

#include "VerbindungsGrenze.h"

#include <QTcpServer>

// The results server's connections, within the bounds of a VerbindungsGrenze.
class BegrenzterTcpServer : public QTcpServer
{
    Q_OBJECT
public:
    BegrenzterTcpServer(int jeAdresse, std::chrono::milliseconds leerlauf,
                        std::function<bool(const QTcpSocket*)> istStrom, QObject* parent = nullptr);

protected:
    void incomingConnection(qintptr deskriptor) override;

private:
    VerbindungsGrenze m_grenze;
};
