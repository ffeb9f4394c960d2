/*
 * Builds the press-ranking text in one pass over rows already ordered best first, comparing each
 * rounded result with the one before it.
 */
#include "regeln/PresseRangliste.h"

#include "regeln/Kranz.h"

QString PresseRanglisteText(const QString& stichName, const QList<PresseEintrag>& eintraege)
{
    const QString zeilenEnde = QStringLiteral("\r\n");
    QString text = QStringLiteral("Einzelrangliste vom ") + stichName + zeilenEnde + zeilenEnde;
    int vorher = 0;
    for (qsizetype i = 0; i < eintraege.size(); ++i) {
        const PresseEintrag& e = eintraege.at(i);
        const int r = GerundetesResultat(e.resultat);
        // Example: 95, 95, 93 give "95: A; B. 93: C."; an empty list leaves only the heading, a
        // blank line and ".".
        if (i > 0 && r == vorher) {
            text += QStringLiteral("; ");
        } else {
            if (i > 0)
                text += QStringLiteral(". ");
            text += QString::number(r) + QStringLiteral(": ");
        }
        vorher = r;
        text += e.vorname + QLatin1Char(' ') + e.name + QStringLiteral(", ") + e.vereinOrt + QLatin1Char(' ')
            + e.verein;
    }
    return text + QStringLiteral(".") + zeilenEnde;
}
