#pragma once

#include "anmeldung/AnmeldeSchuetze.h"

#include <QList>

#include <optional>

class Database;

// One club's pending shooters in the festival database, with their
// competitions, each change journaled (AnmeldeJournal). Every
// question names the club, so a club reaches only its own rows; a shooter
// number of another club reads as one that does not exist. Each change
// stands or falls with its journal row. Throw DatabaseError.
class AnmeldeSpeicher
{
public:
    explicit AnmeldeSpeicher(Database& datenbank);

    // By name, first name and number.
    QList<AnmeldeSchuetze> schuetzen(const AnmeldeVerein& verein);
    std::optional<AnmeldeSchuetze> schuetze(const AnmeldeVerein& verein, int anmeldeNr);
    // A new shooter (number 0) or a changed one of the club, with the
    // journal text; the shooter's number, 0 when the club has no such shooter.
    int speichere(const AnmeldeVerein& verein, const AnmeldeSchuetze& schuetze, const QString& journal);
    // False when the club has no such shooter.
    bool loesche(const AnmeldeVerein& verein, int anmeldeNr, const QString& journal);
    // The relay targets booked for the club's shooters, by distance and relay.
    QList<AnmeldeBuchung> buchungen(const AnmeldeVerein& verein);

private:
    void schreibeStiche(int anmeldeNr, const QList<AnmeldeStich>& stiche);

    Database& m_datenbank;
};
