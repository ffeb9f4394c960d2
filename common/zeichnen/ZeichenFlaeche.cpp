/*
 * Defaults for surfaces without pages or a visible part: everything is drawn, a job always begins,
 * and page and block calls do nothing.
 */
#include "zeichnen/ZeichenFlaeche.h"

std::optional<QRect> ZeichenFlaeche::sichtbarerTeil() const
{
    return std::nullopt;
}

bool ZeichenFlaeche::beginne(const QString&)
{
    return true;
}

void ZeichenFlaeche::neueSeite()
{
}

void ZeichenFlaeche::beende()
{
}

int ZeichenFlaeche::seitenLaenge() const
{
    return 0;
}

void ZeichenFlaeche::block(ListenBlock, int)
{
}
