#pragma once

#include <QByteArray>
#include <QString>
#include <QUrlQuery>

class Seiten;

// A rendered answer of the results server, compressed as well when kept.
struct Antwort
{
    int status = 200;
    QByteArray typ;
    QByteArray inhalt;
    QByteArray gepackt;
    // The festival's change count the page was rendered at, sent along
    // (X-Anzeige-Stand), so that a page rendered again can be told apart.
    int stand = 0;
};

// The answer to an address: "/api/..." the page as JSON, "/teil/..." its main
// part, anything else the whole document. Throws DatabaseError.
Antwort antwortFuer(Seiten& seiten, const QString& pfad, const QUrlQuery& abfrage);

// The page an address shows, without "/api" or "/teil".
QString seitenPfad(const QString& pfad);

// Whether the address shows a ranking, whose rows take long to read.
bool istRangliste(const QString& pfad);
