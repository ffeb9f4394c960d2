#pragma once

#include <QJsonObject>
#include <QString>

// One page of the results server: its title, the HTML of its main part
// (every value escaped) and the same content as JSON.
struct Seite
{
    int status = 200;
    QString titel;
    QString inhalt;
    QJsonObject daten;
};
