#pragma once

#include "kern/WettkampfSummen.h"

#include <QString>

// The registration desk's view of the result window of one competition. The
// desk lets every window with a tick save the shooter's entry, and every
// other window delete it, in competition order.
class StichEintrag
{
public:
    virtual ~StichEintrag() = default;

    // False when the save or delete failed; the user has been told why.
    virtual bool Speichern() = 0;
    // Every stored double saved again, as a recompute of the festival does;
    // the share is then the first double's.
    virtual bool AlleDoppelSpeichern() = 0;
    virtual bool Loeschen() = 0;
    // The share of the entry last saved.
    virtual WettkampfSummen beitrag() const = 0;
    // A weapon is chosen for the entry: a card is printed only then.
    virtual bool WaffeGewaehlt() const = 0;

    // Shows the shooter's entry; true when he has one.
    virtual bool LadeSchuetze(const QString& nr) = 0;
    virtual void Leeren() = 0;
    // After a lookup the cursor goes on into the window.
    virtual void FokusNachSuche() = 0;
};
