#include "CConfig.h"

#include "settings/ZeilenPruefung.h"
#include "text/AchtBitText.h"

#include <QFileInfo>

#include <QSaveFile>
#include <QStringList>

namespace {

constexpr int serverZeilen = 4;

bool schreibeZeilen(const QString& pfad, const QStringList& zeilen)
{
    QSaveFile datei(pfad);
    // Where Qt cannot use a temporary file beside the target, it writes straight into the target
    // instead.
    datei.setDirectWriteFallback(true);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    // Every line ends in CRLF, the last one too: {"1"} becomes "1\r\n".
    datei.write(AchtBitText::kodiere(zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    // The target is replaced only here; false means the write or the replacement did not succeed.
    return datei.commit();
}

// Empty when the line fits line `nr`, else what was expected there.
QString erwartet(int nr, const QString& zeile)
{
    switch (nr) {
    case 1: {
        bool zahl = false;
        const int code = zeile.trimmed().toInt(&zahl);
        return zahl && code >= 0 && code <= 3 && istLesbarerText(zeile) ? QString()
                                                                         : QStringLiteral("1, 2 oder 3 (Sprache)");
    }
    case 3: {
        bool zahl = false;
        const int port = zeile.trimmed().toInt(&zahl);
        return zahl && port > 0 && port <= 65535 ? QString() : QStringLiteral("einen Port von 1 bis 65535");
    }
    default:
        if (nr > 1 + serverZeilen)
            return zeile.trimmed().isEmpty() ? QString() : QStringLiteral("keine weitere Zeile");
        return istLesbarerText(zeile) ? QString() : QStringLiteral("einen Text ohne Steuerzeichen");
    }
}

} // namespace

namespace CConfig {

QStringList pruefe(const QString& pfad)
{
    QStringList fehler = pruefeZeilen(pfad, erwartet);
    // The server lines come as four or not at all: fewer are a cut file.
    if (const qsizetype zeilen = AchtBitText::leseZeilen(pfad).size(); zeilen > 1 && zeilen < 1 + serverZeilen)
        fehler << QStringLiteral("%1, Zeile %2: erwartet die Zeilen 2 bis 5 des Ranglistenservers, die Datei endet "
                                 "vorher")
                      .arg(QFileInfo(pfad).fileName(), QString::number(zeilen + 1));
    return fehler;
}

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
    // A port that is missing, not a number, or 0 or below leaves the default 3306.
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
    // A port alone does not count as a server, so the file is reduced to its language line.
    if (!server.host.isEmpty() || !server.datenbank.isEmpty() || !server.benutzer.isEmpty())
        zeilen << server.host << QString::number(server.port) << server.datenbank << server.benutzer;
    return schreibeZeilen(pfad, zeilen);
}

} // namespace CConfig
