/*
 * Formats shot values as padded text, either the valid shots sorted best first or every cell in
 * entry order.
 */
#include "regeln/SchuesseSortiert.h"

#include <algorithm>
#include <functional>

int SchussDezimalen(double maxSchussWert)
{
    // Only a maximum equal to 10.9 within qFuzzyCompare's tolerance shows one decimal.
    return qFuzzyCompare(maxSchussWert, 10.9) ? 1 : 0;
}

QString SchussEintrag(double wert, double maxSchussWert)
{
    QString eintrag;
    // Example: with maximum 100 a 9 becomes "  9 ", with maximum 10 it becomes " 9 ".
    if (wert < 100 && maxSchussWert > 99)
        eintrag += QLatin1Char(' ');
    if (wert < 10)
        eintrag += QLatin1Char(' ');
    return eintrag + QString::number(wert, 'f', SchussDezimalen(maxSchussWert)) + QLatin1Char(' ');
}

QString SchuesseAbsteigend(const QList<SchussZelle>& zellen, double maxSchussWert)
{
    QList<double> werte;
    for (const SchussZelle& zelle : zellen)
        if (zelle && *zelle >= 0 && *zelle < 110)
            werte.append(*zelle);
    std::sort(werte.begin(), werte.end(), std::greater<>());
    QString text;
    for (const double wert : werte)
        text += SchussEintrag(wert, maxSchussWert);
    return text;
}

QString SchuesseInEingabefolge(const QList<SchussZelle>& zellen, double maxSchussWert)
{
    QString text;
    for (const SchussZelle& zelle : zellen)
        text += SchussEintrag(zelle.value_or(0.0), maxSchussWert);
    return text;
}
