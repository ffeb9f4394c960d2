#pragma once

#include "anmeldung/AnmeldeSchuetze.h"

#include <QList>

#include <optional>

class Database;

// One club's pending groups with their members, each change journaled
// (AnmeldeJournal) in its own transaction. Every question names the club:
// a group number of another club reads as one that does not exist. Throw
// DatabaseError.
class AnmeldeGruppenSpeicher
{
public:
    explicit AnmeldeGruppenSpeicher(Database& datenbank);

    // By type and name.
    QList<AnmeldeGruppe> gruppen(const AnmeldeVerein& verein);
    std::optional<AnmeldeGruppe> gruppe(const AnmeldeVerein& verein, int gruppenNr);
    // A new group (number 0) or a changed one of the club; its number, 0
    // when the club has no such group.
    int speichere(const AnmeldeVerein& verein, const AnmeldeGruppe& gruppe, const QString& journal);
    bool loesche(const AnmeldeVerein& verein, int gruppenNr, const QString& journal);

private:
    Database& m_datenbank;
};
