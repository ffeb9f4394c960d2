#pragma once

#include <QString>

#include <array>

// The running totals of a list: 20 slots of field name and value. A field
// takes the first empty slot among the first nineteen, so at most nineteen
// fields are totalled; further ones are silently left out.
class ListenTotale
{
public:
    static constexpr int anzahlPlaetze = 20;

    // The row number is handed over by the renderers but plays no part.
    void AddiereZuTotal(const QString& feld, int zeile, double wert);
    // As AddiereZuTotal, but the slot takes the value instead of adding it.
    void SetzeTotal(const QString& feld, double wert);
    // The first slot with that name, 0 without one.
    double HoleTotal(const QString& feld) const;

    // Names and values.
    void leeren();
    // Values only; the names stay in their slots.
    void nullen();

private:
    // The slot of the field, a newly taken one, or -1.
    int platz(const QString& feld);

    std::array<QString, anzahlPlaetze> m_namen;
    std::array<double, anzahlPlaetze> m_werte{};
};
