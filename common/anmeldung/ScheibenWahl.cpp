/*
 * Chooses targets for a club's shooters among a relay's free targets. The ascending free list is
 * first grouped into runs of consecutive numbers. The lowest run that holds everyone is taken
 * whole; failing that, the longest runs are filled in turn and the result is sorted.
 */
#include "anmeldung/ScheibenWahl.h"

#include <algorithm>

namespace {

struct Lauf
{
    int erste = 0;
    int laenge = 0;
};

// Example: free {1,2,5,6,7,9} gives the runs (1,2), (5,3) and (9,1). Ascending input is required;
// a repeated or smaller number starts a new run.
QList<Lauf> laeufe(const QList<int>& freie)
{
    QList<Lauf> ergebnis;
    for (const int scheibe : freie) {
        if (!ergebnis.isEmpty() && ergebnis.last().erste + ergebnis.last().laenge == scheibe)
            ++ergebnis.last().laenge;
        else
            ergebnis.append({scheibe, 1});
    }
    return ergebnis;
}

} // namespace

QList<int> waehleScheiben(const QList<int>& freie, int anzahl)
{
    if (anzahl <= 0 || anzahl > freie.size())
        return {};
    QList<Lauf> laeufeDerAbloese = laeufe(freie);
    // find_if returns the first run that fits, which is the lowest; for 2 shooters in the example
    // that is {1,2}.
    const auto passender = std::find_if(laeufeDerAbloese.cbegin(), laeufeDerAbloese.cend(),
                                        [anzahl](const Lauf& lauf) { return lauf.laenge >= anzahl; });
    if (passender != laeufeDerAbloese.cend()) {
        QList<int> scheiben;
        for (int i = 0; i < anzahl; ++i)
            scheiben.append(passender->erste + i);
        return scheiben;
    }
    // The stable sort keeps the lower of two equally long runs first. For 4 shooters the order is
    // (5,3), (1,2), (9,1), and the picks are 5, 6, 7, then 1.
    std::stable_sort(laeufeDerAbloese.begin(), laeufeDerAbloese.end(),
                     [](const Lauf& a, const Lauf& b) { return a.laenge > b.laenge; });
    QList<int> scheiben;
    for (const Lauf& lauf : laeufeDerAbloese) {
        for (int i = 0; i < lauf.laenge && scheiben.size() < anzahl; ++i)
            scheiben.append(lauf.erste + i);
        if (scheiben.size() == anzahl)
            break;
    }
    // The picks come in run order, e.g. 5,6,7,1, and are sorted back to {1,5,6,7}.
    std::sort(scheiben.begin(), scheiben.end());
    return scheiben;
}
