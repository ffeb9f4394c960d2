/*
 * Keeps, per key (an address or "zugang:N"), a count of failed logins and the clock time until
 * which that key is barred. fehlschlag lengthens the bar of both keys, wartezeit reports the
 * larger remaining wait, and erfolg drops both entries.
 */
#include "AnmeldeSperre.h"

#include <algorithm>

namespace {

// A key quiet this long starts again from one second.
constexpr qint64 vergessenMs = 3600 * 1000;

} // namespace

AnmeldeSperre::AnmeldeSperre(int hoechstensSekunden)
    : m_hoechstens(hoechstensSekunden)
{
    // Every deadline is measured on this one monotonic clock.
    m_uhr.start();
}

QString AnmeldeSperre::zugang(int zugangNr)
{
    return QStringLiteral("zugang:%1").arg(zugangNr);
}

int AnmeldeSperre::rest(const QString& schluessel) const
{
    const auto stand = m_staende.constFind(schluessel);
    if (stand == m_staende.cend())
        return 0;
    const qint64 ms = stand->gesperrtBis - m_uhr.elapsed();
    // Rounds up, so 1001 ms left reports 2 s and a caller never retries early.
    return ms > 0 ? int((ms + 999) / 1000) : 0;
}

int AnmeldeSperre::wartezeit(const QString& adresse, int zugangNr) const
{
    return std::max(rest(adresse), zugangNr > 0 ? rest(zugang(zugangNr)) : 0);
}

int AnmeldeSperre::verlaengere(const QString& schluessel)
{
    const qint64 jetzt = m_uhr.elapsed();
    // Keys of attempts long past go, so that guessing from many addresses cannot make the table grow for ever.
    if (m_staende.size() > 100000)
        m_staende.removeIf([jetzt](const auto& e) { return jetzt - e.value().gesperrtBis > vergessenMs; });
    Stand& stand = m_staende[schluessel];
    // Failures older than an hour no longer count.
    if (jetzt - stand.gesperrtBis > vergessenMs)
        stand.fehlversuche = 0;
    ++stand.fehlversuche;
    // Fourth failure: 1 << 3 = 8 s. The shift stops at 20 so it cannot overflow before the cap
    // applies.
    const int sekunden = std::min(m_hoechstens, 1 << std::min(stand.fehlversuche - 1, 20));
    stand.gesperrtBis = jetzt + qint64(sekunden) * 1000;
    return sekunden;
}

int AnmeldeSperre::fehlschlag(const QString& adresse, int zugangNr)
{
    const int fuerAdresse = verlaengere(adresse);
    // A zugangNr of 0 or below charges only the address.
    return zugangNr > 0 ? std::max(fuerAdresse, verlaengere(zugang(zugangNr))) : fuerAdresse;
}

void AnmeldeSperre::erfolg(const QString& adresse, int zugangNr)
{
    m_staende.remove(adresse);
    m_staende.remove(zugang(zugangNr));
}
