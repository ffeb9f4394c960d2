/*
 * Keeps running totals in twenty name/value slots. AddiereZuTotal and SetzeTotal find a field's
 * slot through platz, which may claim a new one. HoleTotal only reads. leeren frees every slot,
 * and nullen keeps the names.
 */
#include "liste/ListenTotale.h"

int ListenTotale::platz(const QString& feld)
{
    // A nameless field could never be read back.
    if (feld.isEmpty())
        return -1;
    int i = 0;
    for (; i < anzahlPlaetze; ++i) {
        if (m_namen[i] == feld)
            return i;
        if (m_namen[i].isEmpty())
            break;
    }
    // A new name is taken only below index 19. Once 19 fields hold slots, the loop stops at i = 19
    // (either the empty twentieth slot or the end of the array), 19 < 19 is false, and the field
    // gets -1, so the twentieth slot never receives a name.
    if (i < anzahlPlaetze - 1) {
        m_namen[i] = feld;
        return i;
    }
    return -1;
}

void ListenTotale::AddiereZuTotal(const QString& feld, int, double wert)
{
    const int i = platz(feld);
    if (i >= 0)
        m_werte[i] += wert;
}

void ListenTotale::SetzeTotal(const QString& feld, double wert)
{
    const int i = platz(feld);
    if (i >= 0)
        m_werte[i] = wert;
}

double ListenTotale::HoleTotal(const QString& feld) const
{
    for (int i = 0; i < anzahlPlaetze; ++i)
        if (m_namen[i] == feld && !feld.isEmpty())
            return m_werte[i];
    return 0;
}

void ListenTotale::leeren()
{
    m_namen.fill(QString());
    m_werte.fill(0);
}

void ListenTotale::nullen()
{
    m_werte.fill(0);
}
