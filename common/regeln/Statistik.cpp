/*
 * Fills the statistics grid record by record. zaehle maps the weapon to a row, adding new weapons
 * in order of first appearance, and maps the age category to a column, then adds the record to
 * four cells. berechneQuoten is not kept up to date by zaehle, so it must run after the last
 * record. doppelgelder reads only the class cells of the weapon rows that are in use.
 */
#include "regeln/Statistik.h"

int StatistikRaster::klasse(const QString& alterskategorie)
{
    static const QStringList jungJunioren = {QStringLiteral("JJ"), QStringLiteral("U16"), QStringLiteral("U14"),
                                             QStringLiteral("U12"), QStringLiteral("Sch")};
    if (jungJunioren.contains(alterskategorie))
        return 1;
    if (alterskategorie == QLatin1String("J") || alterskategorie == QLatin1String("U20"))
        return 2;
    if (alterskategorie == QLatin1String("V"))
        return 4;
    if (alterskategorie == QLatin1String("SV"))
        return 5;
    // Every category not listed above, including an empty one, falls into column 3, E/S.
    return 3;
}

QString StatistikRaster::klassenTitel(int spalte)
{
    static const QStringList titel = {QStringLiteral("JJ"), QStringLiteral("J"),  QStringLiteral("E/S"),
                                      QStringLiteral("V"),  QStringLiteral("SV"), QStringLiteral("Total")};
    // value() gives an empty title for a column outside 1 to 6 instead of failing.
    return titel.value(spalte - 1);
}

int StatistikRaster::zeile(const QString& waffe)
{
    const int index = static_cast<int>(m_waffen.indexOf(waffe));
    if (index >= 0)
        return index + 1;
    if (m_waffen.size() < anzahlWaffen) {
        m_waffen << waffe;
        return static_cast<int>(m_waffen.size());
    }
    // Once nine weapons are known, each further new weapon is counted in row 9 together with the
    // ninth weapon, and it is not added to m_waffen.
    return anzahlWaffen;
}

void StatistikRaster::zaehle(const QString& waffe, const QString& alterskategorie, const QString& auszeichnung,
                             double auszahlung)
{
    const int z = zeile(waffe);
    const int k = klasse(alterskategorie);
    // The four pairs are the record's own cell, its row total, its column total and the grand
    // total. For example, a record in row 3, column 2 adds to (3,2), (3,6), (10,2) and (10,6).
    for (const auto& [r, c] : {std::pair{z, k}, {z, totalSpalte}, {totalZeile, k}, {totalZeile, totalSpalte}}) {
        Zelle& zelle = m_zellen[r - 1][c - 1];
        ++zelle.eintraege;
        if (auszahlung > 0)
            zelle.auszahlungen += auszahlung;
        if (auszeichnung.isEmpty())
            continue;
        ++zelle.auszeichnungen;
        if (auszeichnung == QLatin1String("KK"))
            ++zelle.kranzkarten;
        else if (auszeichnung == QLatin1String("KA"))
            ++zelle.kraenze;
        else
            ++zelle.gaben;
    }
}

void StatistikRaster::berechneQuoten()
{
    for (auto& reihe : m_zellen)
        for (Zelle& zelle : reihe)
            if (zelle.eintraege > 0)
                zelle.quote = zelle.auszeichnungen * 100.0 / zelle.eintraege;
}

double StatistikRaster::doppelgelder(double doppelGeld, double doppelGeldOhneMun, double reduktionJunioren) const
{
    static const QStringList ohneMunition = {QStringLiteral("RF"), QStringLiteral("CF"), QStringLiteral("FP"),
                                             QStringLiteral("PL"), QStringLiteral("SPK")};
    double total = 0.0;
    for (int z = 1; z <= m_waffen.size(); ++z) {
        const double grund = ohneMunition.contains(m_waffen.at(z - 1)) ? doppelGeldOhneMun : doppelGeld;
        for (int k = 1; k <= anzahlKlassen; ++k) {
            // Columns 1 and 2 are JJ and J, so they pay the price less the juniors' reduction.
            const double gebuehr = k <= 2 ? grund - reduktionJunioren : grund;
            total += zelle(z, k).eintraege * gebuehr;
        }
    }
    return total;
}
