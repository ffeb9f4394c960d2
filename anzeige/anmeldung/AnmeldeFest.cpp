/*
 * Opens the festival's database named in the folder's settings and adds the registration tables if
 * they are missing. It then loads the three language tables, the registration rules and the title.
 * The rules and the title read the database, so they come after it is opened.
 */
#include "AnmeldeFest.h"

#include "FestOrdner.h"

#include "anmeldung/AnmeldeTabellen.h"
#include "settings/AllgEinstellungen.h"
#include "ui/SprachTabelleLaden.h"

AnmeldeFest::AnmeldeFest(const QString& arbeitsOrdner)
    : m_sprachen{SprachTabelle(arbeitsOrdner), SprachTabelle(arbeitsOrdner), SprachTabelle(arbeitsOrdner)}
{
    const FestOrdner ordner = leseFestOrdner(arbeitsOrdner);
    m_festSprache = ordner.sprachCode == 2 || ordner.sprachCode == 3 ? ordner.sprachCode : 1;
    m_datenbank = std::make_unique<Database>(ordner.datenbankName);
    m_datenbank->open();
    // A festival made before the online registration gets its tables now.
    AnmeldeTabellen::ergaenze(*m_datenbank);
    for (int code = 1; code <= 3; ++code)
        ladeSprachTabelle(m_sprachen[code - 1], code);
    m_regeln = std::make_unique<AnmeldungsRegeln>(*m_datenbank);
    m_titel = AllgEinstellungen::InitAllgEinstellungen(*m_datenbank).ranglistentitel1.trimmed();
}

const SprachTabelle& AnmeldeFest::sprache(int sprachCode) const
{
    // Example: code 2 picks m_sprachen[1]; code 0 or 7 falls back to the festival's own language.
    return m_sprachen[(sprachCode >= 1 && sprachCode <= 3 ? sprachCode : m_festSprache) - 1];
}
