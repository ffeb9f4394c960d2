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
    return (zahl ? rang : 21) <= 20;
}

double GebuehrBeitrag(const StichPreise& preise, const QString& altersrang)
{
    return preise.doppelGeld - (IstJunior(altersrang) ? preise.reduktionJunioren : 0.0);
}

double DoppelGeldBeitrag(const StichPreise& preise, const QString& distanz, const QString& waffe,
                         const QString& altersrang)
{
    const double preis = OhneMunition(distanz, waffe) ? preise.ohneMunition : preise.doppelGeld;
    return preis - (IstJunior(altersrang) ? preise.reduktionJunioren : 0.0);
}

int MunitionBeitrag(const StichPreise& preise, const QString& distanz, const QString& waffe)
{
    return OhneMunition(distanz, waffe) ? 0 : preise.munition;
}
