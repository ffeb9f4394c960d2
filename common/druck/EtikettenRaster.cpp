/*
 * Lays out every label of a job on a grid of sheets, one position per copy of each record.
 * Positions advance column by column, then row by row, then sheet by sheet.
 */
#include "druck/EtikettenRaster.h"

#include <QtGlobal>

QVector<EtikettenPlatz> etikettenPlaetze(const EtikettenRaster& r, int anzahlSaetze)
{
    // k and l are the column and row of the start position. For example, with 3 columns, start 5
    // gives row (4/3)+1 = 2 and column (4%3)+1 = 2.
    const int start = qMin(r.abEtiketteNr, r.kolonnen * r.zeilen);
    const int kopien = qMax(1, r.druckAnzahl);
    int k = 1;
    int l = 1;
    if (start > 1) {
        l = (start - 1) / r.kolonnen + 1;
        k = (start - 1) % r.kolonnen + 1;
    }
    int bogen = 1;

    QVector<EtikettenPlatz> plaetze;
    plaetze.reserve(qMax(0, anzahlSaetze) * kopien);
    const int letzte = anzahlSaetze * kopien - 1;
    for (int i = 0; i <= letzte; ++i) {
        EtikettenPlatz platz;
        // The copies of one record come one after another. With 2 copies, labels 0 and 1 both
        // belong to record 0.
        platz.satz = i / kopien;
        platz.bogen = bogen;
        platz.kolonne = k;
        platz.zeile = l;
        platz.ecke = QPoint((k - 1) * r.laenge + r.linkerRand, (l - 1) * r.hoehe + r.obererRand);
        plaetze.append(platz);
        // Leaving before the advance means the position after the last label is never worked out.
        if (i == letzte)
            break;
        if (++k > r.kolonnen) {
            k = 1;
            if (++l > r.zeilen) {
                l = 1;
                ++bogen;
            }
        }
    }
    return plaetze;
}
