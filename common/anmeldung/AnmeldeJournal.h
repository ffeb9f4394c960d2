#pragma once

#include "anmeldung/AnmeldeSchuetze.h"

#include <QDateTime>
#include <QList>
#include <QString>

class Database;

// What clubs changed in their registration and when, in words.
namespace AnmeldeJournal {

struct Zeile
{
    QDateTime zeit;
    QString aenderung;
};

// Adds a row in the caller's transaction. Throws DatabaseError.
void schreibe(Database& datenbank, const AnmeldeVerein& verein, const QString& aenderung);
// The club's rows, oldest first. Throws DatabaseError.
QList<Zeile> lies(Database& datenbank, const AnmeldeVerein& verein);

} // namespace AnmeldeJournal
