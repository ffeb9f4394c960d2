#pragma once

#include "regeln/Altersrang.h"
#include "regeln/KranzAbfragen.h"

#include <QHash>
#include <QString>

#include <optional>

class Database;

struct Verein
{
    QString ort;
    QString name;
};

// The rules that one save or one batch of a recompute reads, each part when
// it is first needed and then kept: its transaction shows no other state.
class VorgangsRegeln
{
public:
    explicit VorgangsRegeln(Database& datenbank);

    // Throw DatabaseError.
    const KranzLimitenDerKategorie& limiten(const QString& alterskategorie);
    const Auszahlungen& auszahlungen();
    Altersrang altersRang(int jahrgang, int aktuellesJahr);
    // The club whose town, a blank and name make the text (as the database
    // compares texts, trailing blanks aside); none when the club list lacks it.
    std::optional<Verein> verein(const QString& text);

private:
    Database& m_datenbank;
    QHash<QString, KranzLimitenDerKategorie> m_limiten;
    std::optional<Auszahlungen> m_auszahlungen;
    std::optional<QList<AltersKategorie>> m_altersKategorien;
    std::optional<QHash<QString, Verein>> m_vereine;
};
