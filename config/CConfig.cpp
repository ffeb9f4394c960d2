#include "CConfig.h"

#include "text/AchtBitText.h"

#include <QSaveFile>
#include <QStringList>

namespace {

constexpr int serverZeilen = 4;

bool schreibeZeilen(const QString& pfad, const QStringList& zeilen)
{
    QSaveFile datei(pfad);
    datei.setDirectWriteFallback(true);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    datei.write(AchtBitText::kodiere(zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    return datei.commit();
}

} // namespace

namespace CConfig {

bool schreibe(const QString& pfad, int sprachCode)
{
    QStringList zeilen = AchtBitText::leseZeilen(pfad).mid(1, serverZeilen);
    zeilen.prepend(QString::number(sprachCode));
    return schreibeZeilen(pfad, zeilen);
}

FSServer leseFSServer(const QString& pfad)
{
    const QStringList zeilen = AchtBitText::leseZeilen(pfad);
    FSServer server;
    server.host = zeilen.value(1).trimmed();
    bool ok = false;
    const int port = zeilen.value(2).trimmed().toInt(&ok);
    if (ok && port > 0)
        server.port = port;
    server.datenbank = zeilen.value(3).trimmed();
    server.benutzer = zeilen.value(4).trimmed();
    return server;
}

bool schreibeFSServer(const QString& pfad, const FSServer& server)
{
    const QString sprache = AchtBitText::leseZeilen(pfad).value(0);
    QStringList zeilen{sprache.isEmpty() ? QStringLiteral("1") : sprache};
    if (!server.host.isEmpty() || !server.datenbank.isEmpty() || !server.benutzer.isEmpty())
        zeilen << server.host << QString::number(server.port) << server.datenbank << server.benutzer;
    return schreibeZeilen(pfad, zeilen);
}

} // namespace CConfig
