#pragma once

// Headless Chromium for the page tests: a fresh profile per start, no
// network of its own beyond the pages it is given, driven by its command
// line (DOM dump, screenshot) or by the DevTools protocol over a WebSocket.
#include "AnzeigeTestHilfen.h"
#include "EndetMitTest.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSize>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

#include <memory>

class Chromium
{
public:
    static QStringList schalter(const QString& profil)
    {
        return {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
                QStringLiteral("--disable-quic"), QStringLiteral("--no-first-run"),
                QStringLiteral("--disable-background-networking"), QStringLiteral("--disable-component-update"),
                QStringLiteral("--disable-sync"), QStringLiteral("--hide-scrollbars"),
                QStringLiteral("--user-data-dir=") + profil};
    }

    // Runs one command-line job to its end; its standard output.
    static QByteArray einmal(const QStringList& auftrag)
    {
        QTemporaryDir profil;
        QProcess prozess;
        prozess.start(QStringLiteral("chromium"), schalter(profil.path()) + auftrag);
        prozess.waitForFinished(120000);
        return prozess.readAllStandardOutput();
    }

    static QByteArray dom(const QUrl& url)
    {
        return einmal({QStringLiteral("--dump-dom"), url.toString()});
    }

    // A browser that keeps the page open; evaluate() runs script in it.
    // `weitere`: further switches, e.g. the languages the browser asks for (--accept-lang=fr).
    explicit Chromium(const QUrl& seite, const QSize& fenster = QSize(1280, 800), const QStringList& weitere = {})
    {
        endetMitTest(m_prozess);
        m_prozess.start(QStringLiteral("chromium"),
                        schalter(m_profil.path()) + weitere
                            << QStringLiteral("--window-size=%1,%2").arg(fenster.width()).arg(fenster.height())
                            << QStringLiteral("--remote-debugging-port=0") << seite.toString());
        QString port;
        for (int versuch = 0; versuch < 300 && port.isEmpty(); ++versuch) {
            QFile datei(m_profil.filePath(QStringLiteral("DevToolsActivePort")));
            if (datei.open(QIODevice::ReadOnly))
                port = QString::fromUtf8(datei.readLine()).trimmed();
            if (port.isEmpty())
                QTest::qWait(100);
        }
        // The page's own debugging target.
        for (int versuch = 0; versuch < 100 && m_ziel.isEmpty(); ++versuch) {
            const QJsonArray ziele =
                QJsonDocument::fromJson(holen(QUrl(QStringLiteral("http://127.0.0.1:%1/json/list").arg(port))).inhalt)
                    .array();
            for (const QJsonValue& ziel : ziele)
                if (ziel[QStringLiteral("type")].toString() == u"page"
                    && ziel[QStringLiteral("url")].toString().startsWith(seite.toString(QUrl::FullyEncoded)))
                    m_ziel = ziel[QStringLiteral("webSocketDebuggerUrl")].toString();
            if (m_ziel.isEmpty())
                QTest::qWait(100);
        }
        QEventLoop schleife;
        QObject::connect(&m_socket, &QWebSocket::connected, &schleife, &QEventLoop::quit);
        QObject::connect(&m_socket, &QWebSocket::textMessageReceived, &m_socket, [this](const QString& text) {
            const QJsonObject nachricht = QJsonDocument::fromJson(text.toUtf8()).object();
            if (nachricht.contains(QStringLiteral("id")))
                m_antworten.insert(nachricht.value(QStringLiteral("id")).toInt(), nachricht);
        });
        QTimer::singleShot(20000, &schleife, &QEventLoop::quit);
        m_socket.open(QUrl(m_ziel));
        schleife.exec();
    }

    ~Chromium()
    {
        m_socket.close();
        m_prozess.terminate();
        if (!m_prozess.waitForFinished(10000))
            m_prozess.kill();
        m_prozess.waitForFinished(5000);
    }

    bool verbunden() const { return m_socket.state() == QAbstractSocket::ConnectedState; }

    // The value of a script expression in the page.
    QJsonValue auswerten(const QString& ausdruck)
    {
        return befehl(QStringLiteral("Runtime.evaluate"), {{QStringLiteral("expression"), ausdruck},
                                                           {QStringLiteral("returnByValue"), true}})
            [QStringLiteral("result")][QStringLiteral("value")];
    }

    // The page laid out for a screen of this size, as a phone when narrow.
    void ansicht(const QSize& groesse)
    {
        befehl(QStringLiteral("Emulation.setDeviceMetricsOverride"),
               {{QStringLiteral("width"), groesse.width()},
                {QStringLiteral("height"), groesse.height()},
                {QStringLiteral("deviceScaleFactor"), 1},
                {QStringLiteral("mobile"), groesse.width() < 600}});
    }

    // The value of the cookie of that name the browser holds, HttpOnly ones included.
    QString cookie(const QString& name)
    {
        const QJsonArray cookies = befehl(QStringLiteral("Network.getAllCookies"), {})[QStringLiteral("cookies")].toArray();
        for (const QJsonValue& c : cookies)
            if (c[QStringLiteral("name")].toString() == name)
                return c[QStringLiteral("value")].toString();
        return {};
    }

    // What the window shows now, as PNG.
    QByteArray bildschirmfoto()
    {
        return QByteArray::fromBase64(befehl(QStringLiteral("Page.captureScreenshot"), {})[QStringLiteral("data")]
                                          .toString()
                                          .toLatin1());
    }

private:
    // One DevTools command and its result.
    QJsonObject befehl(const QString& methode, const QJsonObject& parameter)
    {
        const int id = ++m_id;
        const QJsonObject auftrag{{QStringLiteral("id"), id},
                                  {QStringLiteral("method"), methode},
                                  {QStringLiteral("params"), parameter}};
        m_socket.sendTextMessage(QString::fromUtf8(QJsonDocument(auftrag).toJson(QJsonDocument::Compact)));
        for (int versuch = 0; versuch < 3000 && !m_antworten.contains(id); ++versuch)
            QTest::qWait(10);
        return m_antworten.take(id)[QStringLiteral("result")].toObject();
    }

    QTemporaryDir m_profil;
    QProcess m_prozess;
    QString m_ziel;
    QWebSocket m_socket;
    QHash<int, QJsonObject> m_antworten;
    int m_id = 0;
};
