#include "kern/VorgangsRegeln.h"

VorgangsRegeln::VorgangsRegeln(Database& datenbank)
    : m_datenbank(datenbank)
{
}

const KranzLimitenDerKategorie& VorgangsRegeln::limiten(const QString& alterskategorie)
{
    auto tabelle = m_limiten.find(alterskategorie);
    if (tabelle == m_limiten.end())
        tabelle = m_limiten.insert(alterskategorie, LeseKranzLimitenDerKategorie(m_datenbank, alterskategorie));
    return *tabelle;
}

const Auszahlungen& VorgangsRegeln::auszahlungen()
{
    if (!m_auszahlungen)
        m_auszahlungen = LeseAuszahlungen(m_datenbank);
    return *m_auszahlungen;
}
