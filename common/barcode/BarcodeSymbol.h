#pragma once

#include <QString>
#include <QVector>

// A one-dimensional symbol ready to be drawn into any box: its bars as parts
// of the symbol's width, and the readable text line under them.
struct BarcodeSymbol
{
    struct Balken
    {
        double anfang = 0; // 0 .. 1 of the symbol's width
        double breite = 0;
    };

    QVector<Balken> balken;
    QString text;
    QString schriftName = QStringLiteral("Arial");
    // Height of the text line in the drawing device's own units (tenths of a
    // millimetre on paper, pixels on screen); 0 draws bars only.
    int schriftHoehe = 8;
    bool fett = false;
};
