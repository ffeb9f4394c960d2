#pragma once

#include <QPoint>
#include <QVector>

// The grid of a label sheet as a print format describes it, in tenths of a
// millimetre: columns side by side, rows one under the other, the pitch from
// label to label, and the corner of the top-left label.
struct EtikettenRaster
{
    int kolonnen = 0;
    int zeilen = 0;
    int laenge = 0;
    int hoehe = 0;
    int abEtiketteNr = 0; // first position on the first sheet, counted row by row from 1
    int druckAnzahl = 0;  // labels per record
    int linkerRand = 0;
    int obererRand = 0;
};

// Where one label goes: the record (from 0), the sheet (from 1), column and
// row on the sheet (from 1) and the label's top-left corner on the page.
struct EtikettenPlatz
{
    int satz = 0;
    int bogen = 1;
    int kolonne = 1;
    int zeile = 1;
    QPoint ecke;

    bool operator==(const EtikettenPlatz&) const = default;
};

// Every label of a job of anzahlSaetze records, in printing order. The start
// position counts at most columns x rows; fewer than one copy counts as one.
// A grid without columns moves each label to the next row, a grid without
// rows to the next sheet; the position after the last label is not kept.
QVector<EtikettenPlatz> etikettenPlaetze(const EtikettenRaster& raster, int anzahlSaetze);
