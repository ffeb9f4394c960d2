#pragma once

#include <QString>
#include <QVector>

// A symbol ready to be drawn into any box: its dark areas as parts of the
// symbol's width and height, and the readable text line under them.
struct BarcodeSymbol
{
    // A bar of a one-dimensional symbol runs its whole height; a
    // two-dimensional symbol is made of dark modules.
    struct Balken
    {
        double anfang = 0; // 0 .. 1 of the symbol's width
        double breite = 0;
        double oben = 0;   // 0 .. 1 of the symbol's height
        double hoehe = 1;
    };

    QVector<Balken> balken;
    QString text;
    QString schriftName = QStringLiteral("Arial");
    // Height of the text line in the drawing device's own units (tenths of a
    // millimetre on paper, pixels on screen); 0 draws bars only.
    int schriftHoehe = 8;
    bool fett = false;
    // A square symbol keeps its shape: it fills the largest square centred
    // in the box, so that a reader finds square modules.
    bool quadratisch = false;
};
