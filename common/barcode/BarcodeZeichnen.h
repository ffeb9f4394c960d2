#pragma once

#include "barcode/BarcodeKomponente.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

class ZeichenFlaeche;

// Draws one barcode element in every renderer: the type (Code 128 unless
// another is given), the readable line in Arial, the text, the symbol created
// once and drawn into each repetition box. Every failing step adds its message
// (fixed text, CR LF, CR LF, library text) and the sequence goes on; drawing
// into the boxes counts as one step, so a code is not repeated for each box.
QStringList zeichneBarcode(ZeichenFlaeche& flaeche, const QString& text, const QVector<QRect>& kaesten,
                           int typ = BarcodeKomponente::typCode128);

