/*
 * Maps a request address to its page and wraps the page in the form the prefix asks for: compact
 * JSON data, the bare main part, or the whole document.
 */
#include "Antwort.h"

#include "Seiten.h"

#include <QJsonDocument>

QString seitenPfad(const QString& pfad)
{
    // Drops the prefix but keeps the slash: "/api/stich/2" becomes "/stich/2", "/teil/vereine"
    // becomes "/vereine", and "/api" alone becomes empty.
    if (pfad.startsWith(u"/api/") || pfad == u"/api")
        return pfad.mid(4);
    if (pfad.startsWith(u"/teil/"))
        return pfad.mid(5);
    return pfad;
}

bool istRangliste(const QString& pfad)
{
    const QString seite = seitenPfad(pfad);
    return seite.startsWith(u"/stich/") || seite == u"/gruppen" || seite == u"/vereine";
}

Antwort antwortFuer(Seiten& seiten, const QString& pfad, const QUrlQuery& abfrage)
{
    static const QByteArray html = QByteArrayLiteral("text/html; charset=utf-8");
    static const QByteArray json = QByteArrayLiteral("application/json; charset=utf-8");
    const Seite seite = seiten.fuer(seitenPfad(pfad), abfrage);
    Antwort a;
    a.status = seite.status;
    if (pfad.startsWith(u"/api/") || pfad == u"/api") {
        a.typ = json;
        a.inhalt = QJsonDocument(seite.daten).toJson(QJsonDocument::Compact);
    } else if (pfad.startsWith(u"/teil/")) {
        a.typ = html;
        a.inhalt = seite.inhalt.toUtf8();
    } else {
        a.typ = html;
        a.inhalt = seiten.dokument(seite);
    }
    return a;
}
