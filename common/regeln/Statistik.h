#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The participation and award statistics: a grid of weapons (rows 1-9 in
// order of first appearance, row 10 the total) by age class (columns 1-5,
// column 6 the total). Every counted record adds to its cell, its row's
// total, its column's total and the grand total.
class StatistikRaster
{
public:
    static constexpr int anzahlWaffen = 9;
    static constexpr int totalZeile = 10;
    static constexpr int anzahlKlassen = 5;
    static constexpr int totalSpalte = 6;

    struct Zelle
    {
        int eintraege = 0;
        int kranzkarten = 0;
        int kraenze = 0;
        int gaben = 0;
        int auszeichnungen = 0;
        double auszahlungen = 0.0;
        double quote = 0.0;
    };

    // Column of an age category: "JJ" 1, "J" 2, "E/S" 3, "V" 4, "SV" 5.
    static int klasse(const QString& alterskategorie);
    static QString klassenTitel(int spalte);

    // One record: the award code counts as wreath card "KK", wreath "KA" or
    // natural gift (any other non-empty code); a payout above 0 is summed.
    void zaehle(const QString& waffe, const QString& alterskategorie, const QString& auszeichnung = {},
                double auszahlung = 0.0);
    // Award rates of the cells with entries, after counting.
    void berechneQuoten();

    // Rows 1 to 10, columns 1 to 6.
    const Zelle& zelle(int zeile, int spalte) const { return m_zellen[zeile - 1][spalte - 1]; }
    // The weapon names of rows 1 to 9 met so far.
    const QStringList& waffen() const { return m_waffen; }
    bool leer() const { return zelle(totalZeile, totalSpalte).eintraege == 0; }

    // Entries times fee of rows 1-9 and classes JJ to SV: the fee without
    // ammunition for "RF", "CF", "FP", "PL" and "SPK", the juniors' reduction
    // in classes JJ and J.
    double doppelgelder(double doppelGeld, double doppelGeldOhneMun, double reduktionJunioren) const;

private:
    int zeile(const QString& waffe);

    QStringList m_waffen;
    std::array<std::array<Zelle, totalSpalte>, totalZeile> m_zellen{};
};
