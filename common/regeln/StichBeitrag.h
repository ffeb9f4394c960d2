#pragma once

#include <QList>
#include <QString>

// What one competition entry adds to the shooter's amount and cartridges.

// Small-bore and pistol weapons whose cartridges the shooter brings: at
// "50 m" and "25 m" the weapons "RF", "CF", "FP" and "SPK".
bool OhneMunition(const QString& distanz, const QString& waffe);

// Juniors (age rank 20 or less) get the junior reduction. An empty rank or
// one that is no number counts as 21.
bool IstJunior(const QString& altersrang);

struct StichPreise
{
    double doppelGeld = 0.0;     // price of a double
    double ohneMunition = 0.0;   // price of a double without cartridges
    double reduktionJunioren = 0.0;
    int munition = 0;            // cartridges of a double
};

// The amount charged: the price without cartridges where the shooter brings
// his own, less the junior reduction.
double DoppelGeldBeitrag(const StichPreise& preise, const QString& distanz, const QString& waffe,
                         const QString& altersrang);
// The amount of a competition that only charges (totals, copies): the price
// of a double less the junior reduction.
double GebuehrBeitrag(const StichPreise& preise, const QString& altersrang);
// The cartridges sold: none where the shooter brings his own.
int MunitionBeitrag(const StichPreise& preise, const QString& distanz, const QString& waffe);

// One stored double of a competition as it was sold: its price, its
// cartridges, and the distance and weapon it is shot with.
struct DoppelKauf
{
    int doppelNr = 0;
    double doppelGeld = 0.0;
    int munition = 0;
    QString distanz;
    QString waffe;
};

struct StichKosten
{
    double doppelGeld = 0.0;
    int munition = 0;
};

// What a shooter owes for all his doubles of a competition: each double is
// charged by itself as above, with its own price and cartridges and the
// competition's price without cartridges and junior reduction. A competition
// that only charges (`nurGebuehr`) sells no cartridges.
StichKosten KostenAllerDoppel(const QList<DoppelKauf>& doppel, double ohneMunition, double reduktionJunioren,
                              const QString& altersrang, bool nurGebuehr);
