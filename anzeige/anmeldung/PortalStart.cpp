/*
 * Runs the registration portal: it opens the festival database, builds the portal, and picks plain
 * TCP or TLS depending on whether a certificate or key path was given. It then listens on the
 * configured address and port, hands the server to the portal and prints the URL. Finally it runs
 * the event loop until stopped. Any failure on the way returns 1 after writing a reason to stderr.
 */
#include "PortalStart.h"

#include "AnmeldeFest.h"
#include "AnmeldePortal.h"
#include "AnzeigeStart.h"
#include "BegrenzterSslServer.h"
#include "BegrenzterTcpServer.h"

#include "db/DatabaseError.h"

#include <QCoreApplication>
#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>

#include <cstdio>
#include <memory>

namespace {

int fehler(const QString& text)
{
    std::fprintf(stderr, "Anzeigetafel: %s\n", qPrintable(text));
    return 1;
}

QByteArray lies(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

} // namespace

int PortalStart::fuehreAus() const
{
    std::unique_ptr<AnmeldeFest> fest;
    try {
        fest = std::make_unique<AnmeldeFest>(ordner);
    } catch (const DatabaseError& e) {
        return fehler(e.message());
    }
    AnmeldePortal portal(*fest);
    if (!proxy.isNull())
        portal.vertraueProxy(proxy);
    QTcpServer* tcp = nullptr;
    // Giving either path alone selects TLS, and then both files must load, or startup fails.
    const bool tls = !zertifikat.isEmpty() || !schluessel.isEmpty();
    if (tls) {
        const QList<QSslCertificate> kette = QSslCertificate::fromData(lies(zertifikat), QSsl::Pem);
        // The key file is parsed as RSA and as EC; RSA wins when both succeed.
        const QSslKey schluesselDaten(lies(schluessel), QSsl::Rsa, QSsl::Pem);
        const QSslKey schluesselEc(lies(schluessel), QSsl::Ec, QSsl::Pem);
        if (kette.isEmpty())
            return fehler(QStringLiteral("--zertifikat %1: kein Zertifikat (PEM)").arg(zertifikat));
        if (schluesselDaten.isNull() && schluesselEc.isNull())
            return fehler(QStringLiteral("--schluessel %1: kein privater Schlüssel (PEM, RSA oder EC)").arg(schluessel));
        QSslConfiguration konfiguration = QSslConfiguration::defaultConfiguration();
        konfiguration.setLocalCertificateChain(kette);
        konfiguration.setPrivateKey(schluesselDaten.isNull() ? schluesselEc : schluesselDaten);
        // No certificate is requested from browsers.
        konfiguration.setPeerVerifyMode(QSslSocket::VerifyNone);
        auto* ssl = new BegrenzterSslServer(jeAdresse, leerlauf, &portal);
        ssl->setSslConfiguration(konfiguration);
        tcp = ssl;
    } else {
        tcp = new BegrenzterTcpServer(jeAdresse, leerlauf, [](const QTcpSocket*) { return false; }, &portal);
    }
    if (!tcp->listen(hoeren, static_cast<quint16>(port)))
        return fehler(QStringLiteral("%1 Port %2: %3").arg(hoeren.toString(), QString::number(port), tcp->errorString()));
    // Bound only after listen succeeded. fest and portal live on this stack frame and outlive the
    // event loop below.
    portal.bind(tcp);
    std::printf("Anzeigetafel: %s://%s:%d/anmeldung\n", tls ? "https" : "http",
                qPrintable(AnzeigeStart::hostText(hoeren)), int(tcp->serverPort()));
    std::fflush(stdout);
    // Blocks until the application quits, and its exit code becomes the program's.
    return QCoreApplication::exec();
}
