/*
 * Derives the wreath limits of S, J, V, JJ and SV from those of E. leiteKranzLimitenAb copies E
 * for S and uses gesenkt once for each lowered category.
 */
#include "KranzLimitenAbleitung.h"

namespace {

KranzLimiten4 gesenkt(const KranzLimiten4& e, qint64 differenz)
{
    KranzLimiten4 limiten = e;
    // For example, {100, 90, 0, 0} lowered by 5 gives {95, 85, 0, 0}: stage 1 always drops, stages
    // at 0 stay 0.
    limiten[0] = e[0] - differenz;
    for (std::size_t stufe = 1; stufe < limiten.size(); ++stufe)
        if (e[stufe] > 0)
            limiten[stufe] = e[stufe] - differenz;
    return limiten;
}

} // namespace

QList<AbgeleiteteKranzLimiten> leiteKranzLimitenAb(const KranzLimiten4& e, qint64 differenzJV, qint64 differenzJJSV)
{
    return {
        {QStringLiteral("S"), e},
        {QStringLiteral("J"), gesenkt(e, differenzJV)},
        {QStringLiteral("V"), gesenkt(e, differenzJV)},
        {QStringLiteral("JJ"), gesenkt(e, differenzJJSV)},
        {QStringLiteral("SV"), gesenkt(e, differenzJJSV)},
    };
}
