/*
 * Holds the portal's sessions in a hash keyed by a random hex id. eroeffne first purges idle
 * entries, then stores a session with its own random token and the current monotonic time. finde
 * expires an idle session on lookup, otherwise refreshes its time; tokenPasst compares form
 * tokens.
 */
#include "PortalSitzungen.h"

#include <QRandomGenerator>

#include <array>

PortalSitzungen::PortalSitzungen(std::chrono::milliseconds leerlauf)
    : m_leerlauf(leerlauf)
{
    m_uhr.start();
}

QByteArray PortalSitzungen::zufall()
{
    std::array<quint32, 8> bits;
    QRandomGenerator::system()->fillRange(bits.data(), bits.size());
    // Eight 32-bit words, 32 bytes, become 64 hex characters.
    return QByteArray(reinterpret_cast<const char*>(bits.data()), int(sizeof(bits))).toHex();
}

QByteArray PortalSitzungen::eroeffne(int zugangNr, const AnmeldeVerein& verein, const QDateTime& ausgestellt)
{
    raeumeAuf();
    const QByteArray id = zufall();
    m_sitzungen.insert(id, {zugangNr, verein, ausgestellt, zufall(), m_uhr.elapsed()});
    return id;
}

const PortalSitzungen::Sitzung* PortalSitzungen::finde(const QByteArray& id)
{
    const auto gefunden = m_sitzungen.find(id);
    if (gefunden == m_sitzungen.end())
        return nullptr;
    // QElapsedTimer is monotonic, so changes to the wall clock never expire or prolong sessions.
    if (m_uhr.elapsed() - gefunden->letzteAnfrage > m_leerlauf.count()) {
        m_sitzungen.erase(gefunden);
        return nullptr;
    }
    gefunden->letzteAnfrage = m_uhr.elapsed();
    return &*gefunden;
}

void PortalSitzungen::beende(const QByteArray& id)
{
    m_sitzungen.remove(id);
}

bool PortalSitzungen::tokenPasst(const Sitzung& sitzung, const QByteArray& token)
{
    if (token.size() != sitzung.token.size())
        return false;
    // XOR differences accumulate without an early exit, so the loop runs the full length whatever
    // the content.
    char unterschied = 0;
    for (qsizetype i = 0; i < token.size(); ++i)
        unterschied |= char(token[i] ^ sitzung.token[i]);
    return unterschied == 0;
}

void PortalSitzungen::raeumeAuf()
{
    const qint64 jetzt = m_uhr.elapsed();
    m_sitzungen.removeIf([&](const auto& eintrag) { return jetzt - eintrag.value().letzteAnfrage > m_leerlauf.count(); });
}
