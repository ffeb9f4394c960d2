#pragma once

// A club leader's browser reduced to HTTP: its own session cookie, the
// language it asks for, the token of the last form it read, no redirect
// followed, so that the tests see every answer as the server gives it.
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

struct PortalAntwort
{
    int status = 0;
    QString inhalt;
    QByteArray ort;       // Location
    QByteArray cookie;    // Set-Cookie
    int warten = -1;      // Retry-After
};

class PortalKlient
{
public:
    PortalKlient(const QUrl& basis, const QByteArray& sprache = QByteArrayLiteral("de"))
        : m_basis(basis)
        , m_sprache(sprache)
    {
        // The cookie is sent as the test decides, never stored behind its back.
        m_netz.setCookieJar(new KeineCookies);
    }

    PortalAntwort hole(const QString& pfad) { return anfrage(pfad, nullptr); }
    // A form as a browser posts it; the form's token is added unless the test gives its own.
    PortalAntwort sende(const QString& pfad, QList<QPair<QString, QString>> felder, bool mitToken = true)
    {
        if (mitToken)
            felder.prepend({QStringLiteral("token"), QString::fromLatin1(m_token)});
        QByteArrayList paare;
        for (const auto& [name, wert] : felder)
            paare << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(wert);
        const QByteArray rumpf = paare.join('&');
        return anfrage(pfad, &rumpf);
    }
    // Logs in with the code; true when the server opened a session.
    bool melde(const QString& code)
    {
        const PortalAntwort a = sende(QStringLiteral("/anmeldung"), {{QStringLiteral("code"), code}}, false);
        if (a.status != 303 || m_sitzung.isEmpty())
            return false;
        hole(QStringLiteral("/verein"));
        return true;
    }

    QByteArray sitzung() const { return m_sitzung; }
    void setzeSitzung(const QByteArray& sitzung) { m_sitzung = sitzung; }
    QByteArray token() const { return m_token; }
    void setzeToken(const QByteArray& token) { m_token = token; }
    void setzeKopf(const QByteArray& name, const QByteArray& wert) { m_kopf[name] = wert; }
    // A server with a certificate of its own: trusted as the only authority.
    void vertraue(const QSslCertificate& zertifikat)
    {
        m_ssl = QSslConfiguration::defaultConfiguration();
        m_ssl.setCaCertificates({zertifikat});
    }

private:
    class KeineCookies : public QNetworkCookieJar
    {
    public:
        bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
        QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return {}; }
    };

    PortalAntwort anfrage(const QString& pfad, const QByteArray* rumpf)
    {
        QNetworkRequest anfrage(m_basis.resolved(QUrl(pfad)));
        anfrage.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        anfrage.setRawHeader("Accept-Language", m_sprache);
        if (!m_ssl.isNull())
            anfrage.setSslConfiguration(m_ssl);
        if (!m_sitzung.isEmpty())
            anfrage.setRawHeader("Cookie", "sitzung=" + m_sitzung);
        for (auto k = m_kopf.cbegin(); k != m_kopf.cend(); ++k)
            anfrage.setRawHeader(k.key(), k.value());
        QNetworkReply* antwort = nullptr;
        if (rumpf) {
            anfrage.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
            antwort = m_netz.post(anfrage, *rumpf);
        } else {
            antwort = m_netz.get(anfrage);
        }
        QEventLoop schleife;
        QObject::connect(antwort, &QNetworkReply::finished, &schleife, &QEventLoop::quit);
        QTimer::singleShot(60000, &schleife, &QEventLoop::quit);
        schleife.exec();
        PortalAntwort ergebnis{antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                               QString::fromUtf8(antwort->readAll()), antwort->rawHeader("Location"),
                               antwort->rawHeader("Set-Cookie"),
                               antwort->hasRawHeader("Retry-After") ? antwort->rawHeader("Retry-After").toInt() : -1};
        antwort->deleteLater();
        static const QRegularExpression sitzung(QStringLiteral("^sitzung=([^;]*)"));
        if (const auto t = sitzung.match(QString::fromLatin1(ergebnis.cookie)); t.hasMatch())
            m_sitzung = t.captured(1).toLatin1();
        static const QRegularExpression token(QStringLiteral("name=\"token\" value=\"([0-9a-f]+)\""));
        if (const auto t = token.match(ergebnis.inhalt); t.hasMatch())
            m_token = t.captured(1).toLatin1();
        return ergebnis;
    }

    QNetworkAccessManager m_netz;
    QUrl m_basis;
    QByteArray m_sprache;
    QByteArray m_sitzung;
    QByteArray m_token;
    QHash<QByteArray, QByteArray> m_kopf;
    QSslConfiguration m_ssl;
};
