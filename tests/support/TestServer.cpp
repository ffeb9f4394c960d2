/*
 * Starts a Firebird server process in a temporary folder of its own and waits until its port
 * accepts connections. The constructor runs the whole set-up through richteEin; a failure leaves
 * its reason in m_fehler and kills the process, and the destructor terminates it, killing it after
 * five seconds. The order matters: engine files are linked or copied, the configuration is written
 * and the festival user is created through isql-fb before the server starts. ISC_USER and
 * ISC_PASSWORD are set for the whole process only once a connection succeeds, and
 * erstelleDatenbanken then creates both databases through the address ordner returns.
 */
#include "TestServer.h"
#include "EndetMitTest.h"

#include "db/Database.h"
#include "db/DatabaseCreator.h"
#include "db/FirebirdEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace {

// Debian's server package: the server, and the empty security database it installs.
const QString serverProgramm = QStringLiteral("/usr/sbin/firebird");
const QString sicherheitsVorlage = QStringLiteral("/var/lib/firebird/3.0/system/security3.fdb");

// Port 0 lets the system choose an unused port; the probe closes on return, leaving only the
// number for the server's configuration.
int freierPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

bool schreibe(const QString& pfad, const QByteArray& inhalt)
{
    QFile datei(pfad);
    return datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size();
}

} // namespace

TestServer::TestServer()
{
    // A server that started but never answered within the wait is not left running; the reason
    // stays in fehler().
    if (!richteEin())
        m_server.kill();
}

TestServer::~TestServer()
{
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        // A polite stop first, then a kill and an unbounded wait so no process outlives the
        // fixture.
        if (!m_server.waitForFinished(5000)) {
            m_server.kill();
            m_server.waitForFinished();
        }
    }
}

QString TestServer::ordner() const
{
    return QStringLiteral("127.0.0.1/%1:%2").arg(QString::number(m_port), m_dir.path() + QStringLiteral("/daten"));
}

// FIREBIRD points the helper at this folder's configuration; the input is fed on stdin and the
// channel closed so the helper sees its end, then it gets 30 s.
bool TestServer::fuehreAus(const QString& programm, const QStringList& argumente, const QByteArray& eingabe)
{
    QProcess prozess;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("FIREBIRD"), m_dir.path());
    prozess.setProcessEnvironment(umgebung);
    prozess.setWorkingDirectory(m_dir.path());
    prozess.setProcessChannelMode(QProcess::MergedChannels);
    prozess.start(programm, argumente);
    prozess.write(eingabe);
    prozess.closeWriteChannel();
    // A timeout or a nonzero exit code both count as failure, recorded with the helper's merged
    // output and the process error.
    if (!prozess.waitForFinished(30000) || prozess.exitCode() != 0) {
        m_fehler = programm + QStringLiteral(": ") + QString::fromLocal8Bit(prozess.readAll()) + prozess.errorString();
        return false;
    }
    return true;
}

bool TestServer::richteEin()
{
    if (!m_dir.isValid() || !QFileInfo::exists(serverProgramm) || !QFileInfo::exists(sicherheitsVorlage)) {
        m_fehler = QStringLiteral("Firebird-Server nicht installiert (scripts/setup.sh)");
        return false;
    }
    // The engine's files as the embedded set-up found them; the character
    // sets must be real copies, as they resolve their own folder.
    FirebirdEnvironment::prepare();
    const QString eingebettet = FirebirdEnvironment::rootFolder();
    const QString wurzel = m_dir.path();
    QDir(wurzel).mkpath(QStringLiteral("intl"));
    QDir(wurzel).mkpath(QStringLiteral("daten"));
    // Links to the canonical paths, so each link points at the real file rather than at another
    // link.
    for (const char* name : {"plugins", "UDF", "plugins.conf", "firebird.msg"})
        QFile::link(QFileInfo(eingebettet + QLatin1Char('/') + QLatin1String(name)).canonicalFilePath(),
                    wurzel + QLatin1Char('/') + QLatin1String(name));
    for (const char* name : {"intl/libfbintl.so", "intl/fbintl.conf"})
        QFile::copy(QFileInfo(eingebettet + QLatin1Char('/') + QLatin1String(name)).canonicalFilePath(),
                    wurzel + QLatin1Char('/') + QLatin1String(name));
    // Owner read and write, so the festival user can be added to the copy whatever the template's
    // permissions.
    QFile::copy(sicherheitsVorlage, wurzel + QStringLiteral("/security3.fdb"));
    QFile::setPermissions(wurzel + QStringLiteral("/security3.fdb"), QFile::ReadOwner | QFile::WriteOwner);
    // Chosen before the configuration is written, since firebird.conf carries the port number.
    m_port = freierPort();
    schreibe(wurzel + QStringLiteral("/firebird.conf"),
             QStringLiteral("ServerMode = Super\nRemoteServicePort = %1\nRemoteBindAddress = 127.0.0.1\n"
                            "DeadlockTimeout = 2\n"
                            // Its own users: never the installed security database,
                            // which another server on the machine may hold open.
                            "SecurityDatabase = %2/security3.fdb\n")
                 .arg(QString::number(m_port), wurzel)
                 .toUtf8());
    schreibe(wurzel + QStringLiteral("/databases.conf"),
             (QStringLiteral("security.db = ") + wurzel + QStringLiteral("/security3.fdb\n")).toUtf8());
    // The festival user, made through the embedded engine before the server
    // runs; the installed security database may know him already.
    const QStringList isql{QStringLiteral("-user"), QStringLiteral("SYSDBA"), QStringLiteral("-q"),
                           QStringLiteral("security.db")};
    const QString anlegen = QStringLiteral("CREATE USER %1 PASSWORD '%2' USING PLUGIN Srp;\n");
    // Its result is not checked: the user may exist already, and the ALTER below sets the password
    // either way.
    fuehreAus(QStringLiteral("isql-fb"), isql,
              anlegen.arg(QLatin1String(benutzer), QLatin1String(passwort)).toUtf8());
    const QString setzen = QStringLiteral("ALTER USER %1 PASSWORD '%2' USING PLUGIN Srp;\n"
                                          "GRANT CREATE DATABASE TO USER %1;\nCOMMIT;\n");
    // Forgets any CREATE USER error, so fehler() stays empty when the rest succeeds.
    m_fehler.clear();
    if (!fuehreAus(QStringLiteral("isql-fb"), isql,
                   setzen.arg(QLatin1String(benutzer), QLatin1String(passwort)).toUtf8()))
        return false;

    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("FIREBIRD"), wurzel);
    m_server.setProcessEnvironment(umgebung);
    m_server.setWorkingDirectory(wurzel);
    m_server.setProcessChannelMode(QProcess::ForwardedChannels);
    endetMitTest(m_server);
    m_server.start(serverProgramm, {});
    QElapsedTimer uhr;
    uhr.start();
    // Up to 15 s of tries, each a 200 ms connect and a 100 ms pause; a server that has exited ends
    // the wait at once.
    while (uhr.elapsed() < 15000) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, quint16(m_port));
        if (probe.waitForConnected(200)) {
            // Set only once the server answers, so later connections in this process log in as the
            // festival user.
            qputenv("ISC_USER", benutzer);
            qputenv("ISC_PASSWORD", passwort);
            return true;
        }
        if (m_server.state() == QProcess::NotRunning)
            break;
        QThread::msleep(100);
    }
    m_fehler = QStringLiteral("Der Firebird-Server startet nicht: ") + m_server.errorString();
    return false;
}

void TestServer::erstelleDatenbanken() const
{
    // Both names are built from the remote folder, so the files are created through this server
    // and need it running.
    DatabaseCreator::createEventDatabase(Database::eventDatabaseName(ordner()));
    DatabaseCreator::createShotDatabase(Database::shotDatabaseName(ordner()));
}
