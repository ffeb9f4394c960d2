#include "Festival.h"

#include "NurLesen.h"

#include "liste/TSFList.h"
#include "settings/FConfig.h"

#include <QDir>

Festival::Festival(const QString& arbeitsOrdner)
    : m_sprache(arbeitsOrdner)
{
    NurLesen::einschalten();
    const FConfig konfiguration = FConfig::lese(QDir(arbeitsOrdner).filePath(QStringLiteral("FCONFIG.DAT")));
    QString name = Database::eventDatabaseName(konfiguration.datenbankOrdner);
    // A relative name counts from the working folder, as in the event program.
    if (!Database::isRemote(name))
        name = QDir(arbeitsOrdner).absoluteFilePath(name);
    m_datenbank = std::make_unique<Database>(name);
    m_datenbank->open();
    m_sprache.LadeSprachTabelle(konfiguration.sprachCode);
    m_optionen = AllgEinstellungen::InitAllgEinstellungen(*m_datenbank);
    m_liste = std::make_unique<TSFList>(*m_datenbank, m_optionen, arbeitsOrdner);
}

Festival::~Festival() = default;

QString Festival::sprachKuerzel() const
{
    switch (m_sprache.sprachCode()) {
    case 2:
        return QStringLiteral("fr");
    case 3:
        return QStringLiteral("it");
    default:
        return QStringLiteral("de");
    }
}
