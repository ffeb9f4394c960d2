/*
 * Turns one Schiesszeiten row into its relays, each starting a fixed number of minutes after the
 * one before, and tests whether two rows share relay numbers.
 */
#include "anmeldung/SchiessZeitBereich.h"

Abloese SchiessZeitBereich::abloese(int abloeseNr) const
{
    // Wall-clock time of the festival: no change of summer time moves a relay.
    const QDateTime start(tag, beginn, Qt::UTC);
    // Example: start 08:00, first relay 3 and 20 minutes give relay 5 a start of 08:40. The
    // product is taken in 64 bits, and a number outside the range is not refused.
    return {distanz, abloeseNr, start.addSecs(qint64(abloeseNr - ersteAbloese) * abloeseMinuten * 60), abloeseMinuten,
            scheiben};
}

QList<Abloese> SchiessZeitBereich::abloesen() const
{
    QList<Abloese> ergebnis;
    for (int nr = ersteAbloese; nr <= letzteAbloese; ++nr)
        ergebnis.append(abloese(nr));
    return ergebnis;
}

bool SchiessZeitBereich::ueberschneidet(const SchiessZeitBereich& anderer) const
{
    // The ranges are closed intervals: 1–5 and 5–9 overlap at relay 5.
    return ersteAbloese <= anderer.letzteAbloese && anderer.ersteAbloese <= letzteAbloese;
}
