#pragma once

#include "regeln/KranzAbfragen.h"

#include <QHash>
#include <QString>

#include <optional>

class Database;

// The rules that one save or one batch of a recompute reads, each part when
// it is first needed and then kept: its transaction shows no other state.
class VorgangsRegeln
{
public:
    explicit VorgangsRegeln(Database& datenbank);

    // Throw DatabaseError.
    const KranzLimitenDerKategorie& limiten(const QString& alterskategorie);
    const Auszahlungen& auszahlungen();

private:
    Database& m_datenbank;
    QHash<QString, KranzLimitenDerKategorie> m_limiten;
    std::optional<Auszahlungen> m_auszahlungen;
};
