#pragma once

// What the competitions of a shooter add up to on his record: each result
// window reports its share when it saves his entry, the registration desk sums them.
struct WettkampfSummen
{
    double resultat = 0.0;   // results weighted by the competition's factor
    int tiefschuss = 0;
    double doppelGeld = 0.0; // amount in francs
    int munition = 0;        // cartridges
    bool karte = false;      // a card is due for the shooter

    WettkampfSummen& operator+=(const WettkampfSummen& beitrag)
    {
        resultat += beitrag.resultat;
        tiefschuss += beitrag.tiefschuss;
        doppelGeld += beitrag.doppelGeld;
        munition += beitrag.munition;
        karte = karte || beitrag.karte;
        return *this;
    }
};
