#pragma once

#include <QHash>
#include <QObject>

#include <chrono>
#include <functional>

class QTcpSocket;

// Keeps a server's connections within bounds, so that visitors who open
// connections and send nothing cannot use up the process's descriptors: at
// most `jeAdresse` connections at once from one address (more are closed at
// once), and a connection that sends nothing for `leerlauf` is closed, unless
// it carries an event stream, which by its nature only receives.
class VerbindungsGrenze : public QObject
{
    Q_OBJECT
public:
    VerbindungsGrenze(int jeAdresse, std::chrono::milliseconds leerlauf,
                      std::function<bool(const QTcpSocket*)> istStrom, QObject* parent = nullptr);

    // Counts and watches the new connection; false (it is aborted) when its
    // address holds as many open already.
    bool nimmAn(QTcpSocket* socket);

private:
    int m_jeAdresse;
    std::chrono::milliseconds m_leerlauf;
    std::function<bool(const QTcpSocket*)> m_istStrom;
    QHash<QString, int> m_offen;
};
