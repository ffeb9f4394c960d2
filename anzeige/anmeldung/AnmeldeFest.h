#pragma once

#include "anmeldung/AnmeldungsRegeln.h"
#include "db/Database.h"
#include "text/SprachTabelle.h"

#include <QString>

#include <array>
#include <memory>

// The festival the registration portal serves: the event database of the
// folder, opened to write as the desk opens it (embedded, or the office's
// server), the desk's rules for a registered shooter, and the language
// tables of the festival's three languages, so that each club reads the
// portal in the language its browser asks for.
class AnmeldeFest
{
public:
    // Throws DatabaseError when the database cannot be opened or read.
    explicit AnmeldeFest(const QString& arbeitsOrdner);

    Database& datenbank() { return *m_datenbank; }
    const AnmeldungsRegeln& regeln() const { return *m_regeln; }
    // 1 German, 2 French, 3 Italian; the festival's own for any other.
    const SprachTabelle& sprache(int sprachCode) const;
    int festSprache() const { return m_festSprache; }
    // The festival's name, as its rankings title it.
    QString titel() const { return m_titel; }

private:
    std::unique_ptr<Database> m_datenbank;
    std::array<SprachTabelle, 3> m_sprachen;
    int m_festSprache = 1;
    std::unique_ptr<AnmeldungsRegeln> m_regeln;
    QString m_titel;
};
