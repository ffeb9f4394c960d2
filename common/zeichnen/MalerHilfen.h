#pragma once

#include "zeichnen/ZeichenFlaeche.h"

#include <QFont>

class QPainter;

// What the screen and the paper surface draw alike once their boxes are in
// the painter's own coordinates.
namespace MalerHilfen {

// "Arial" (or the face given) with a character height in the painter's units.
QFont schrift(int hoehe, const Schrift& schrift, const QString& name = QStringLiteral("Arial"));

void text(QPainter& maler, const QRectF& kasten, const QString& text, const TextArt& art);

// Bars fill the box (a square symbol the largest square centred in it); the
// readable line takes the bottom of it when the box is at least twice as high
// as that line.
void barcode(QPainter& maler, const QRectF& box, const BarcodeSymbol& symbol);

} // namespace MalerHilfen
