#include "Festival.h"


#include "db/DatabaseError.h"
#include "db/TransaktionsStart.h"
#include "liste/TSFList.h"
#include "settings/FConfig.h"
#include "ui/SprachTabelleLaden.h"

#include <QDir>

Festival::Festival(const QString& arbeitsOrdner)
    : m_sprache(arbeitsOrdner)
{
    TransaktionsStart::nurLesen();
    // Nobody is there to ask: a damaged file ends the start, named line by line,
    // rather than serving another database or an empty one.
    const QString datei = QDir(arbeitsOrdner).filePath(QStringLiteral("FCONFIG.DAT"));
    if (const QStringList fehler = FConfig::pruefe(datei); !fehler.isEmpty())
        throw DatabaseError(fehler.join(QLatin1Char('\n')));
    const FConfig konfiguration = FConfig::lese(datei);
    QString name = Database::eventDatabaseName(konfiguration.datenbankOrdner);
    // A relative name counts from the working folder, as in the event program.
    if (!Database::isRemote(name))
        name = QDir(arbeitsOrdner).absoluteFilePath(name);
    m_datenbank = std::make_unique<Database>(name);
    m_datenbank->open();
    ladeSprachTabelle(m_sprache, konfiguration.sprachCode);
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
