#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A Firebird server of the test's own on the loopback address: its own
// configuration and security database in a temporary folder, a free port,
// and the festival user who owns the databases created through it. The
// process's ISC_USER and ISC_PASSWORD become that user's, so every connection
// the test and the desks it starts make goes through the server as him.
class TestServer
{
public:
    static constexpr const char* benutzer = "FESTIVAL";
    static constexpr const char* passwort = "festival-test";

    TestServer();
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    // Empty when the server runs; otherwise why it does not.
    QString fehler() const { return m_fehler; }
    int port() const { return m_port; }
    // The database folder a desk puts into its settings: "127.0.0.1/port:folder".
    QString ordner() const;
    // Creates the delivered sf.fdb and sdb.fdb in the server's folder, owned by the festival user.
    void erstelleDatenbanken() const;

private:
    bool richteEin();
    bool fuehreAus(const QString& programm, const QStringList& argumente, const QByteArray& eingabe);

    QTemporaryDir m_dir;
    QProcess m_server;
    int m_port = 0;
    QString m_fehler;
};
