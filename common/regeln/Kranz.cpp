/*
 * Maps award choices to their stored codes and back, rounds results, and finds from a row of
 * wreath limits the stage a result reaches, its value and the award it brings. BestimmeKranz
 * copies the operator's choice and figure box and returns them unchanged when there is no limit
 * row. Otherwise it sets stage, value and choice. In the mandatory-programme mode it then lets
 * setzeOpFsBoxen overwrite the boxes and the choice, by stage and competition.
 */
#include "regeln/Kranz.h"

#include <cmath>

QString AuszeichnungsCode(Auszeichnung wahl, const QString& gabeName)
{
    switch (wahl) {
    case Auszeichnung::Karte: return QStringLiteral("KK");
    case Auszeichnung::Kranz: return QStringLiteral("KA");
    // A gift with an empty name stores an empty code, which reads back as no award.
    case Auszeichnung::Gabe: return gabeName;
    case Auszeichnung::Nichts: break;
    }
    return {};
}

Auszeichnung AuszeichnungAusCode(const QString& code)
{
    if (code.isEmpty())
        return Auszeichnung::Nichts;
    if (code == QLatin1String("KK"))
        return Auszeichnung::Karte;
    if (code == QLatin1String("KA"))
        return Auszeichnung::Kranz;
    return Auszeichnung::Gabe;
}

int GerundetesResultat(double resultat)
{
    // The default rounding mode rounds halfway cases to even.
    return static_cast<int>(std::nearbyint(resultat));
}

double AngezeigteLimite(const KranzLimiten& limiten)
{
    // A first limit of 0 or below (derived for juniors from a low one) is no stage.
    if (limiten[0] <= 0)
        return 0.0;
    double limite = limiten[0];
    // Example: limits 80, 75, 0, 70 show 70; entries of 0 are skipped.
    for (int i = 1; i < 4; ++i)
        if (limiten[i] > 0 && limiten[i] < limite)
            limite = limiten[i];
    return limite;
}

namespace {

Auszeichnung ersteVorhandene(const KranzEingabe& e)
{
    if (e.karteVorhanden)
        return Auszeichnung::Karte;
    if (e.kranzVorhanden)
        return Auszeichnung::Kranz;
    if (e.gabeVorhanden)
        return Auszeichnung::Gabe;
    return Auszeichnung::Nichts;
}

// The boxes of the mandatory programme (1) and the field shooting (2).
void setzeOpFsBoxen(const KranzEingabe& e, KranzErgebnis& k)
{
    const bool feldschiessen300 = e.stichNr == 2 && e.distanz == QLatin1String("300 m");
    // A figure wreath needs 300 m field shooting, the figure-hits box as copied from the input,
    // and at least 54 points.
    const bool figurenKranz = feldschiessen300 && k.figTreffer && e.resultat >= 54;
    switch (k.stufe) {
    case 1:
        if (e.stichNr == 1) {
            k.karte = true;
        } else if (e.stichNr == 2) {
            k.kranz = k.karte = true;
            k.wahl = Auszeichnung::Kranz;
            k.figTreffer = false;
        }
        break;
    case 2:
        if (e.stichNr == 2) {
            k.wahl = Auszeichnung::Nichts;
            k.karte = true;
            if (figurenKranz) {
                k.kranz = true;
                k.wahl = Auszeichnung::Kranz;
            } else if (feldschiessen300) {
                k.figTreffer = k.kranz = false;
            }
        } else {
            k.kranz = k.figTreffer = false;
        }
        break;
    case 0:
        if (e.stichNr == 2) {
            k.karte = k.kranz = false;
            k.wahl = Auszeichnung::Nichts;
            if (figurenKranz) {
                k.kranz = k.karte = true;
                k.wahl = Auszeichnung::Kranz;
            } else if (feldschiessen300) {
                k.figTreffer = false;
            }
        } else {
            k.karte = k.kranz = k.figTreffer = false;
        }
        break;
    // Stages 3 and 4 leave the boxes false and the choice as BestimmeKranz set it.
    default:
        break;
    }
}

} // namespace

KranzErgebnis BestimmeKranz(const KranzEingabe& e)
{
    KranzErgebnis k;
    k.wahl = e.wahl;
    k.figTreffer = e.figTreffer;
    if (!e.limiten)
        return k;

    const KranzLimiten& l = *e.limiten;
    k.limite = AngezeigteLimite(l);
    const double v = e.resultat;
    // The first stage, counting from 1, whose limit is above 0 and reached wins: limits 90, 80,
    // 70, 0 put 85 at stage 2. A result of -1 reaches no stage.
    for (int i = 0; i < 4; ++i) {
        if (l[i] > 0 && v >= l[i]) {
            k.stufe = i + 1;
            break;
        }
    }
    if (k.stufe == 0) {
        k.stufenWert = 0.0;
        k.wahl = Auszeichnung::Nichts;
    } else {
        k.stufenWert = e.stufenWerte[k.stufe - 1];
        if (k.wahl == Auszeichnung::Nichts)
            k.wahl = k.stufe == 1 ? ersteVorhandene(e) : Auszeichnung::Karte;
    }
    if (e.opFsModus)
        setzeOpFsBoxen(e, k);
    return k;
}
