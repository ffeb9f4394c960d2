#pragma once

// The results server started as its own program on a festival folder, and
// plain HTTP requests to it.
#include "EndetMitTest.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <QtTest>

struct HttpAntwort
{
    int status = 0;
    QByteArray inhalt;
    QByteArray kodierung; // Content-Encoding
    int stand = -1;       // X-Anzeige-Stand: the change count the page was rendered at
};

// With `annahme`, the request's own Accept-Encoding: the body comes as sent,
// not unpacked by Qt. With `gemeldet`, the change count announced, as a
// browser sends it when it fetches a page again.
inline HttpAntwort holen(const QUrl& url, const QByteArray& annahme = {}, int gemeldet = -1)
{
    static QNetworkAccessManager netz;
    QNetworkRequest anfrage(url);
    if (!annahme.isEmpty())
        anfrage.setRawHeader("Accept-Encoding", annahme);
    if (gemeldet >= 0)
        anfrage.setRawHeader("X-Anzeige-Stand", QByteArray::number(gemeldet));
    QNetworkReply* antwort = netz.get(anfrage);
    QEventLoop schleife;
    QObject::connect(antwort, &QNetworkReply::finished, &schleife, &QEventLoop::quit);
    QTimer::singleShot(60000, &schleife, &QEventLoop::quit);
    schleife.exec();
    const QByteArray stand = antwort->rawHeader("X-Anzeige-Stand");
    HttpAntwort ergebnis{antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), antwort->readAll(),
                         antwort->rawHeader("Content-Encoding"), stand.isEmpty() ? -1 : stand.toInt()};
    antwort->deleteLater();
    return ergebnis;
}

class LaufendeAnzeigetafel
{
public:
    // Starts the program on a free port and waits until it serves.
    explicit LaufendeAnzeigetafel(const QString& ordner, const QStringList& weitere = {})
    {
        m_prozess.setProgram(QStringLiteral(ANZEIGETAFEL_PROGRAMM));
        m_prozess.setArguments(QStringList{QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--ordner"),
                                           ordner}
                               + weitere);
        m_prozess.setProcessChannelMode(QProcess::SeparateChannels);
        endetMitTest(m_prozess);
        m_prozess.start();
        static const QRegularExpression adresse(QStringLiteral("(https?)://([^/\\s]+):(\\d+)/"));
        QString ausgabe;
        QElapsedTimer uhr;
        uhr.start();
        while (m_port == 0 && uhr.elapsed() < 60000 && m_prozess.state() != QProcess::NotRunning) {
            m_prozess.waitForReadyRead(200);
            ausgabe += QString::fromUtf8(m_prozess.readAllStandardOutput());
            if (const auto treffer = adresse.match(ausgabe); treffer.hasMatch()) {
                m_schema = treffer.captured(1);
                m_host = treffer.captured(2);
                m_port = treffer.captured(3).toInt();
            }
        }
        if (m_port == 0)
            qWarning("Anzeigetafel did not start: %s", m_prozess.readAllStandardError().constData());
    }

    ~LaufendeAnzeigetafel() { beende(); }

    // SIGTERM, as a service manager stops it; the exit code, -1 when it had to be killed.
    int beende()
    {
        if (m_prozess.state() == QProcess::NotRunning)
            return m_prozess.exitCode();
        m_prozess.terminate();
        if (m_prozess.waitForFinished(10000) && m_prozess.exitStatus() == QProcess::NormalExit)
            return m_prozess.exitCode();
        m_prozess.kill();
        m_prozess.waitForFinished(5000);
        return -1;
    }

    bool laeuft() const { return m_port != 0; }
    // The memory the program holds, in kilobytes (VmRSS).
    qint64 speicherKb() const
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(m_prozess.processId()));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& zeile : status.readAll().split('\n'))
            if (zeile.startsWith("VmRSS:"))
                return zeile.mid(6).trimmed().split(' ').value(0).toLongLong();
        return -1;
    }
    // The host of the address the program says it serves.
    QString host() const { return m_host; }
    int port() const { return m_port; }
    QUrl url(const QString& pfad) const
    {
        return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(m_schema, QString::number(m_port), pfad));
    }
    HttpAntwort holen(const QString& pfad) const { return ::holen(url(pfad)); }

private:
    QProcess m_prozess;
    QString m_schema;
    QString m_host;
    int m_port = 0;
};
