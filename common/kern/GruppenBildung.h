#pragma once

#include "kern/StichDefinition.h"
#include "regeln/GruppenAbfragen.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class Database;
class SprachTabelle;
struct AllgEinstellungen;

// A shooter to join a group: his number and his name as a refusal names him.
struct GruppenEintritt
{
    QString nr;
    QString name;
};

// Forms a club's group without the group window, by its rules: shooters of
// the group's club only, each with a first double of the type's competition,
// in one group of a type, no more than the type's size; then the group
// computed and written as the window saves it (result, category from the
// members' weapons). Made inside the transaction of its operation.
class GruppenBildung
{
public:
    // Throws DatabaseError.
    GruppenBildung(Database& datenbank, const AllgEinstellungen& optionen, const SprachTabelle& sprache);

    // Makes the group, or completes a stored one with the members it lacks
    // (its other values kept); `kategorie` is the one asked for a new group,
    // one of the type's or its last. Gives the refusals in the festival's
    // language: the whole group's (an unknown type, too many members; nothing
    // is written then) or a member's (he stays out). Throws DatabaseError.
    QStringList bilde(const GruppenSchluessel& gruppe, const QString& kategorie,
                      const QList<GruppenEintritt>& eintritte);

private:
    // The group of this type in its club each shooter of the club is a member of.
    QHash<QString, QString> gruppenDerArt(const GruppenSchluessel& gruppe);
    // The shooters joining as stored: their club, and whether they have a
    // first double of the competition; by number.
    struct Anwaerter
    {
        QString vereinOrt;
        QString vereinName;
        bool erstesDoppel = false;
    };
    QHash<QString, Anwaerter> anwaerter(const QList<GruppenEintritt>& eintritte, const StichDefinition& stich);

    Database& m_datenbank;
    const AllgEinstellungen& m_optionen;
    const SprachTabelle& m_sprache;
    QList<StichDefinition> m_stiche;
};
