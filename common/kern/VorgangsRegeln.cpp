/*
 * Caches the rules one save or one recompute batch reads: crown limits by age category, age
 * categories, the club list and the payouts. Each part is read from the database on the first call
 * and kept for the object's lifetime, so later calls in the same transaction see the same values.
 */
#include "kern/VorgangsRegeln.h"

#include "db/SqlQuery.h"
#include "text/DatenbankVergleich.h"

VorgangsRegeln::VorgangsRegeln(Database& datenbank)
    : m_datenbank(datenbank)
{
}

const KranzLimitenDerKategorie& VorgangsRegeln::limiten(const QString& alterskategorie)
{
    // Each age category is read once; a miss reads it and stores it.
    auto tabelle = m_limiten.find(alterskategorie);
    if (tabelle == m_limiten.end())
        tabelle = m_limiten.insert(alterskategorie, LeseKranzLimitenDerKategorie(m_datenbank, alterskategorie));
    return *tabelle;
}

Altersrang VorgangsRegeln::altersRang(int jahrgang, int aktuellesJahr)
{
    // The categories are read once; the rank itself is computed on each call.
    if (!m_altersKategorien)
        m_altersKategorien = LeseAltersKategorien(m_datenbank);
    return BestimmeAltersRang(*m_altersKategorien, jahrgang, aktuellesJahr);
}

std::optional<Verein> VorgangsRegeln::verein(const QString& text)
{
    // The whole club list is read on the first lookup only.
    if (!m_vereine) {
        SqlQuery query(m_datenbank);
        query.add(QStringLiteral("SELECT VereinOrt, VereinName FROM SFVereine"));
        query.open();
        m_vereine.emplace();
        while (query.next()) {
            const Verein verein{query.value(0).toString(), query.value(1).toString()};
            // The first of clubs that read alike, as the database's search finds it.
            const QString text = OhneEndBlanks(verein.ort + QLatin1Char(' ') + verein.name);
            // Keys are town, blank and name without trailing blanks; for duplicate keys the first
            // row wins.
            if (!m_vereine->contains(text))
                m_vereine->insert(text, verein);
        }
    }
    // Trailing blanks of the text are ignored too, so "Bern SG  " finds the club keyed "Bern SG".
    const auto gefunden = m_vereine->constFind(OhneEndBlanks(text));
    if (gefunden == m_vereine->cend())
        return std::nullopt;
    return *gefunden;
}

const Auszahlungen& VorgangsRegeln::auszahlungen()
{
    // Read on first use; later calls return the kept table.
    if (!m_auszahlungen)
        m_auszahlungen = LeseAuszahlungen(m_datenbank);
    return *m_auszahlungen;
}
