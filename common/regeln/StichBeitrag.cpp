/*
 * Prices one competition entry. OhneMunition and IstJunior decide which price and which reduction
 * apply. The three Beitrag functions give the amount and the cartridges of one double, and
 * KostenAllerDoppel adds them up over all the doubles bought.
 */
#include "regeln/StichBeitrag.h"

#include <QStringList>

bool OhneMunition(const QString& distanz, const QString& waffe)
{
    static const QStringList distanzen = {QStringLiteral("50 m"), QStringLiteral("25 m")};
    static const QStringList waffen = {QStringLiteral("RF"), QStringLiteral("CF"), QStringLiteral("FP"),
                                       QStringLiteral("SPK")};
    return distanzen.contains(distanz) && waffen.contains(waffe);
}

bool IstJunior(const QString& altersrang)
{
    bool zahl = false;
    const int rang = altersrang.trimmed().toInt(&zahl);
    // Only the upper limit is checked. A trimmed " 20 " counts as a junior, while "abc" or an
    // empty rank becomes 21 and does not.
    return (zahl ? rang : 21) <= 20;
}

double GebuehrBeitrag(const StichPreise& preise, const QString& altersrang)
{
    return preise.doppelGeld - (IstJunior(altersrang) ? preise.reduktionJunioren : 0.0);
}

double DoppelGeldBeitrag(const StichPreise& preise, const QString& distanz, const QString& waffe,
                         const QString& altersrang)
{
    // Example: doppelGeld 20, ohneMunition 15 and reduction 5, at "50 m" with "FP" for rank 18,
    // give 15 - 5 = 10.
    const double preis = OhneMunition(distanz, waffe) ? preise.ohneMunition : preise.doppelGeld;
    return preis - (IstJunior(altersrang) ? preise.reduktionJunioren : 0.0);
}

int MunitionBeitrag(const StichPreise& preise, const QString& distanz, const QString& waffe)
{
    return OhneMunition(distanz, waffe) ? 0 : preise.munition;
}

StichKosten KostenAllerDoppel(const QList<DoppelKauf>& doppel, double ohneMunition, double reduktionJunioren,
                              const QString& altersrang, bool nurGebuehr)
{
    StichKosten kosten;
    for (const DoppelKauf& d : doppel) {
        const StichPreise preise{d.doppelGeld, ohneMunition, reduktionJunioren, d.munition};
        // In charging-only mode, distance and weapon are not looked at. Every double therefore
        // pays its own price less the reduction, and munition stays 0.
        if (nurGebuehr) {
            kosten.doppelGeld += GebuehrBeitrag(preise, altersrang);
        } else {
            kosten.doppelGeld += DoppelGeldBeitrag(preise, d.distanz, d.waffe, altersrang);
            kosten.munition += MunitionBeitrag(preise, d.distanz, d.waffe);
        }
    }
    return kosten;
}
