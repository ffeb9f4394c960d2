#pragma once

#include "VerbindungsGrenze.h"

#include <QSslServer>

// The same bounds for connections served over TLS: the server encrypts them
// itself with the certificate and key of its configuration.
class BegrenzterSslServer : public QSslServer
{
    Q_OBJECT
public:
    BegrenzterSslServer(int jeAdresse, std::chrono::milliseconds leerlauf, QObject* parent = nullptr);

private:
    VerbindungsGrenze m_grenze;
};
