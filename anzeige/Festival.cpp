/*
 * Builds the festival from its working folder: the folder's settings name the database and
 * language code, the database is opened, and only then are the language table, general parameters
 * and list engine loaded, since the last two read from the open database.
 */
#include "Festival.h"

#include "FestOrdner.h"

#include "db/TransaktionsStart.h"
#include "liste/TSFList.h"
#include "ui/SprachTabelleLaden.h"

Festival::Festival(const QString& arbeitsOrdner)
    : m_sprache(arbeitsOrdner)
{
    TransaktionsStart::nurLesen();
    const FestOrdner ordner = leseFestOrdner(arbeitsOrdner);
    m_datenbank = std::make_unique<Database>(ordner.datenbankName);
    m_datenbank->open();
    ladeSprachTabelle(m_sprache, ordner.sprachCode);
    m_optionen = AllgEinstellungen::InitAllgEinstellungen(*m_datenbank);
    // Built last, from the opened database and the options read just before it.
    m_liste = std::make_unique<TSFList>(*m_datenbank, m_optionen, arbeitsOrdner);
}

Festival::~Festival() = default;

QString Festival::sprachKuerzel() const
{
    // The global function of that name, not this member, turns the table's language code into its
    // short form.
    return ::sprachKuerzel(m_sprache.sprachCode());
}
