/*
 * Applies every caption kept by merke, in the order kept, through setzeBeschriftung.
 */
#include "ui/SprachBeschriftungen.h"

#include "text/SprachTabelle.h"
#include "ui/SprachAnwendung.h"

void SprachBeschriftungen::wendeAn(const SprachTabelle& sprache) const
{
    for (const Beschriftung& b : m_beschriftungen)
        setzeBeschriftung(b.widget, sprache.text(b.eintrag, b.eingebaut));
}
