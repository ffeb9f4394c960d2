/*
 * Loads the table; any message the load leaves is shown as an error.
 */
#include "ui/SprachTabelleLaden.h"

#include "text/SprachTabelle.h"
#include "ui/Dialoge.h"

void ladeSprachTabelle(SprachTabelle& sprache, int sprachCode)
{
    sprache.LadeSprachTabelle(sprachCode);
    if (!sprache.meldung().isEmpty())
        Dialoge::aktuell().fehler(sprache.meldung());
}
