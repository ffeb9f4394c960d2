/*
 * Adds up the N best doubles into a sum and a right-aligned text and picks the tie values by
 * position, counting from the best double.
 */
#include "regeln/Kumulierung.h"

#include "regeln/Kranz.h"

Kumulierung KumuliereDoppel(const QList<std::optional<double>>& resultateAbsteigend, int n, StichwertModus modus)
{
    Kumulierung k;
    k.anzahlDoppel = int(resultateAbsteigend.size());
    const int t = modus == StichwertModus::Bester ? 1 : n + 1;
    // Positions run to N + 2 so that the second tie value at position N + 2 is reached; an empty
    // double keeps its position. Example: N 2, next mode, and 98, 95, 90, 85 give sum 193, tie
    // values 90 and 85.
    for (int i = 1; i <= n + 2 && i <= k.anzahlDoppel; ++i) {
        const std::optional<double>& resultat = resultateAbsteigend.at(i - 1);
        if (!resultat)
            continue;
        if (i <= n) {
            k.summe += *resultat;
            if (*resultat < 100)
                k.text += QLatin1Char(' ');
            if (*resultat < 10)
                k.text += QLatin1Char(' ');
            k.text += QString::number(GerundetesResultat(*resultat)) + QLatin1Char(' ');
        }
        if (i == t)
            k.stichwert = *resultat;
        if (i == t + 1)
            k.stichwert2 = *resultat;
    }
    return k;
}
