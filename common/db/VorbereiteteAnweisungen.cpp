/*
 * Hands out prepared statements. Within an open scope, one given back is reused for the next
 * request of the same SQL text. Each statement carries the scope number it was taken in, so one
 * given back after its scope ended or a new one began is not kept.
 */
#include "db/VorbereiteteAnweisungen.h"

QVariant gebundenerWert(const QVariant& wert)
{
    // QString() is null but QString("") is not, so only a null text is replaced by an empty one.
    if (wert.typeId() == QMetaType::QString && wert.toString().isNull())
        return QString(QLatin1String(""));
    return wert;
}

bool VorbereiteteAnweisungen::nimm(const QSqlDatabase& verbindung, const QString& sql, Anweisung& anweisung,
                                   QSqlError& fehler)
{
    if (m_offen) {
        if (auto behalten = m_behalten.find(sql); behalten != m_behalten.end()) {
            anweisung = std::move(behalten.value());
            m_behalten.erase(behalten);
            return true;
        }
    }
    // Outside a scope the number is 0, which no open scope has, since beginneBereich counts up
    // from 1.
    anweisung = {sql, QSqlQuery(verbindung), {}, false, m_offen ? m_bereich : 0};
    if (anweisung.query.prepare(sql))
        return true;
    fehler = anweisung.query.lastError();
    return false;
}

void VorbereiteteAnweisungen::gibZurueck(Anweisung&& anweisung)
{
    anweisung.query.finish();
    // When the same SQL is already kept, the second statement given back is dropped, not kept
    // twice.
    if (m_offen && anweisung.bereich == m_bereich && !m_behalten.contains(anweisung.sql))
        m_behalten.insert(anweisung.sql, std::move(anweisung));
}

void VorbereiteteAnweisungen::beginneBereich()
{
    m_behalten.clear();
    ++m_bereich;
    m_offen = true;
}

void VorbereiteteAnweisungen::beendeBereich()
{
    m_behalten.clear();
    m_offen = false;
}
