/*
 * Parses the command line and chooses one of four runs: the registration portal, a static export,
 * a PDF print, or the live results server. The port, connection count, idle time and address are
 * checked before anything is opened, and each invalid value ends the run with exit code 1 and a
 * message. To serve, it opens the festival and connects the database notifications to
 * AnzeigeServer::aenderung. It then binds a bounded TCP listener, prints the address, and
 * pre-renders the rankings while the event loop runs.
 */
#include "AnzeigeStart.h"

#include "Aenderungen.h"
#include "AnzeigeServer.h"
#include "BegrenzterTcpServer.h"
#include "Dateigrenze.h"
#include "Festival.h"
#include "Veroeffentlichung.h"
#include "anmeldung/PortalStart.h"

#include "db/DatabaseError.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTcpSocket>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// Prints to the error output and returns exit code 1, so each failure can be returned in one
// statement.
int fehler(const QString& text)
{
    std::fprintf(stderr, "Anzeigetafel: %s\n", qPrintable(text));
    return 1;
}

} // namespace

namespace AnzeigeStart {

QString hostText(const QHostAddress& hoeren)
{
    // The wildcard address is printed as localhost. An IPv6 address is bracketed as a URL host
    // needs, so ::1 becomes [::1].
    if (hoeren == QHostAddress(QHostAddress::Any))
        return QStringLiteral("localhost");
    return hoeren.protocol() == QAbstractSocket::IPv6Protocol ? QLatin1Char('[') + hoeren.toString() + QLatin1Char(']')
                                                               : hoeren.toString();
}

int fuehreAus(const QStringList& argumente)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Live-Resultate des Schützenfests"));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("TCP-Port (8080)"), QStringLiteral("N"),
                                  QStringLiteral("8080"));
    const QCommandLineOption adresse(QStringLiteral("adresse"),
                                     QStringLiteral("Netzwerkadresse, auf der der Server antwortet (alle)"),
                                     QStringLiteral("ADRESSE"));
    const QCommandLineOption ordner(QStringLiteral("ordner"), QStringLiteral("Arbeitsordner des Schützenfests"),
                                    QStringLiteral("FOLDER"), QDir::currentPath());
    const QCommandLineOption export_(QStringLiteral("export"),
                                     QStringLiteral("alle Seiten als statisches HTML und JSON in FOLDER schreiben"),
                                     QStringLiteral("FOLDER"));
    const QCommandLineOption pdf(QStringLiteral("pdf"), QStringLiteral("Listenformat FORMAT als PDF in FILE drucken"),
                                 QStringLiteral("FORMAT"));
    // One address may take a quarter of what the process can hold open, at most 1,024.
    const int vorgabeJeAdresse = std::clamp(Dateigrenze::hebeAn() / 4, 16, 1024);
    const QCommandLineOption jeAdresse(
        QStringLiteral("je-adresse"),
        QStringLiteral("höchstens N offene Verbindungen je Adresse (%1)").arg(vorgabeJeAdresse), QStringLiteral("N"),
        QString::number(vorgabeJeAdresse));
    const QCommandLineOption leerlauf(QStringLiteral("leerlauf"),
                                      QStringLiteral("Verbindung ohne Anfrage nach S Sekunden schliessen (30)"),
                                      QStringLiteral("S"), QStringLiteral("30"));
    const QCommandLineOption anmeldung(QStringLiteral("anmeldung"),
                                       QStringLiteral("die Online-Anmeldung der Vereine anbieten statt der Resultate"));
    const QCommandLineOption zertifikat(QStringLiteral("zertifikat"),
                                        QStringLiteral("mit --anmeldung: TLS mit diesem Zertifikat (PEM)"),
                                        QStringLiteral("FILE"));
    const QCommandLineOption schluessel(QStringLiteral("schluessel"),
                                        QStringLiteral("mit --anmeldung: der private Schlüssel des Zertifikats (PEM)"),
                                        QStringLiteral("FILE"));
    const QCommandLineOption proxy(QStringLiteral("proxy"),
                                   QStringLiteral("mit --anmeldung: Adresse des Reverse-Proxys, dessen "
                                                  "X-Forwarded-For die Besucher nennt"),
                                   QStringLiteral("ADRESSE"));
    parser.addOptions({port, adresse, ordner, export_, pdf, jeAdresse, leerlauf, anmeldung, zertifikat, schluessel,
                       proxy});
    // parse() rather than process(), so a bad option or --help returns an exit code here instead
    // of ending the process inside the parser.
    if (!parser.parse(argumente))
        return fehler(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    bool zahl = false;
    const int portNr = parser.value(port).toInt(&zahl);
    // Port 0 passes the check: the system then picks a free port, and the printed address shows
    // the port actually bound.
    if (!zahl || portNr < 0 || portNr > 65535)
        return fehler(QStringLiteral("ungültiger Port: %1").arg(parser.value(port)));
    const int verbindungen = parser.value(jeAdresse).toInt(&zahl);
    // A value that is not a number fails toInt and is refused like one below 1.
    if (!zahl || verbindungen < 1)
        return fehler(QStringLiteral("ungültige Zahl der Verbindungen je Adresse: %1").arg(parser.value(jeAdresse)));
    const int sekunden = parser.value(leerlauf).toInt(&zahl);
    if (!zahl || sekunden < 1)
        return fehler(QStringLiteral("ungültige Leerlaufzeit: %1").arg(parser.value(leerlauf)));
    // Every interface by default, as an office server needs; 127.0.0.1 for a trial on one PC.
    QHostAddress hoeren(QHostAddress::Any);
    if (parser.isSet(adresse)) {
        const QString text = parser.value(adresse);
        // setAddress accepts only numeric addresses, so "localhost" is the one name understood;
        // any other host name is refused.
        if (text == QLatin1String("localhost"))
            hoeren = QHostAddress(QHostAddress::LocalHost);
        else if (!hoeren.setAddress(text))
            return fehler(QStringLiteral("ungültige Adresse: %1").arg(text));
    }

    // With --anmeldung the portal runs instead, and the festival and results server below are
    // never built. --zertifikat, --schluessel and --proxy are read only in this branch.
    if (parser.isSet(anmeldung)) {
        PortalStart start;
        start.ordner = QDir(parser.value(ordner)).absolutePath();
        start.hoeren = hoeren;
        start.port = portNr;
        start.jeAdresse = verbindungen;
        start.leerlauf = std::chrono::seconds(sekunden);
        start.zertifikat = parser.value(zertifikat);
        start.schluessel = parser.value(schluessel);
        // A certificate needs its key: one given without the other is refused, and neither means
        // plain HTTP.
        if (start.zertifikat.isEmpty() != start.schluessel.isEmpty())
            return fehler(QStringLiteral("--zertifikat und --schluessel gehören zusammen"));
        if (parser.isSet(proxy) && !start.proxy.setAddress(parser.value(proxy)))
            return fehler(QStringLiteral("ungültige Adresse: %1").arg(parser.value(proxy)));
        return start.fuehreAus();
    }

    std::unique_ptr<Festival> festival;
    // Opening the festival may throw DatabaseError; the message then ends the run with exit code
    // 1.
    try {
        festival = std::make_unique<Festival>(QDir(parser.value(ordner)).absolutePath());
    } catch (const DatabaseError& e) {
        return fehler(e.message());
    }
    // Both one-off runs return without serving. If --export and --pdf are both given, only the
    // export runs.
    if (parser.isSet(export_))
        return Veroeffentlichung::exportiere(*festival, parser.value(export_)) ? 0 : 1;
    if (parser.isSet(pdf)) {
        // The output file is the one positional argument; none or several is an error.
        if (parser.positionalArguments().size() != 1)
            return fehler(QStringLiteral("--pdf FORMAT FILE: die Datei fehlt"));
        return Veroeffentlichung::druckePdf(*festival, parser.value(pdf), parser.positionalArguments().first()) ? 0
                                                                                                                : 1;
    }
    // The server and the notification listener live on this stack frame until the event loop
    // returns.
    AnzeigeServer server(*festival, QDir(parser.value(ordner)).absolutePath());
    Aenderungen aenderungen(festival->datenbank());
    QObject::connect(&aenderungen, &Aenderungen::geaendert, &server, &AnzeigeServer::aenderung);
    // The server still starts without notifications, but its pages are not rendered again after
    // changes.
    if (!aenderungen.angemeldet())
        std::fprintf(stderr, "Anzeigetafel: die Datenbank meldet keine Änderungen; Seiten werden nicht nachgeführt\n");
    // tcp is a child of server, so it is deleted with it. This also keeps the server reference
    // captured by the istStrom callback valid for tcp's whole life, and it frees tcp on the failed
    // listen below.
    auto* tcp = new BegrenzterTcpServer(verbindungen, std::chrono::seconds(sekunden),
                                        [&server](const QTcpSocket* socket) { return server.istStrom(socket); }, &server);
    if (!tcp->listen(hoeren, static_cast<quint16>(portNr)))
        return fehler(QStringLiteral("%1 Port %2: %3")
                          .arg(hoeren.toString(), QString::number(portNr), tcp->errorString()));
    server.bind(tcp);
    // The port comes from serverPort(), so with --port 0 the printed address names the one
    // actually chosen.
    std::printf("Anzeigetafel: http://%s:%d/\n", qPrintable(hostText(hoeren)), int(tcp->serverPort()));
    // Flushed so the address appears at once even when stdout is a pipe and therefore buffered.
    std::fflush(stdout);
    // Serving already: the rankings follow in the background.
    server.bereiteVor();
    // Needs a QCoreApplication created by the caller. The event loop's result becomes the exit
    // code.
    return QCoreApplication::exec();
}

} // namespace AnzeigeStart
