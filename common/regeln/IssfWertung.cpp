/*
 * Decides tenths scoring and decimals from the highest shot value, sums shot cells into ten-shot
 * passes with their subtotals and the best pass, and derives the inner-tens field and the preset
 * weapon of a distance.
 */
#include "regeln/IssfWertung.h"

#include "regeln/Kranz.h"

bool IstZehntelWertung(double maxSchussWert)
{
    // Both bounds are exclusive: a maximum of 10.9 is tenths scoring, a maximum of 10 or 11 is
    // not.
    return maxSchussWert > 10.8 && maxSchussWert < 11.0;
}

int IssfDezimalen(double maxSchussWert)
{
    return IstZehntelWertung(maxSchussWert) ? 1 : 0;
}

PassenAuswertung WertePassenAus(const QList<std::optional<double>>& schuesse, int anzahlPassenZeilen)
{
    PassenAuswertung a;
    // A negative row count gives no rows, so subtotals are still computed but none is stored.
    a.passen.resize(std::max(anzahlPassenZeilen, 0));
    double zwischentotal = 0;
    for (int i = 0; i < schuesse.size(); ++i) {
        const std::optional<double>& wert = schuesse.at(i);
        if (!wert) {
            a.alleGefuellt = false;
            break;
        }
        const int schuss = i + 1;
        // Shots 1, 11, 21 and so on open a new pass; shot 10 closes pass 1 and shot 20 closes pass
        // 2. Only closed passes can become the best pass.
        if (schuss % schuesseProPasse == 1)
            zwischentotal = 0;
        a.summe += *wert;
        zwischentotal += *wert;
        if (schuss % schuesseProPasse == 0) {
            const int passe = schuss / schuesseProPasse;
            if (passe <= a.passen.size())
                a.passen[passe - 1] = zwischentotal;
            if (!a.bestePasse || zwischentotal > *a.bestePasse)
                a.bestePasse = zwischentotal;
        }
    }
    return a;
}

QString InnenZehnerNachOption(const QString& wettkampf, const QString& waffe,
                              const std::optional<double>& bestePasse)
{
    if (wettkampf == innenZehnerWettkampf && waffe == innenZehnerWaffe)
        return QString::number(GerundetesResultat(bestePasse.value_or(0.0)));
    return QStringLiteral("0");
}

QString IssfVorgabeWaffe(const QString& distanz, bool issfNummerierung)
{
    if (distanz == QLatin1String("50 m KK") || distanz == QLatin1String("10 m G"))
        return QStringLiteral("Gewehr");
    if (distanz == QLatin1String("10 m P"))
        return issfNummerierung ? QStringLiteral("Einzel") : QStringLiteral("Pistole");
    return {};
}
