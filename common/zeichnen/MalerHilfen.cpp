/*
 * Painter routines shared by surfaces whose boxes are already in painter units. They build fonts,
 * draw aligned or rotated text, and scale barcode bars given as fractions of a box.
 */
#include "zeichnen/MalerHilfen.h"

#include "barcode/BarcodeSymbol.h"

#include <QPainter>

namespace MalerHilfen {

QFont schrift(int hoehe, const Schrift& schrift, const QString& name)
{
    QFont font(name);
    // Negative character heights from schriftHoehe become positive pixel sizes. A height of 0
    // becomes 1.
    font.setPixelSize(qMax(1, qAbs(hoehe)));
    font.setBold(schrift.fett);
    font.setItalic(schrift.kursiv);
    return font;
}

void text(QPainter& maler, const QRectF& kasten, const QString& text, const TextArt& art)
{
    if (text.isEmpty())
        return;
    if (art.drehung != 0) {
        // save and restore keep the translation and rotation from affecting later drawing.
        maler.save();
        maler.translate(kasten.topLeft());
        maler.rotate(art.drehung);
        // The baseline sits one ascent down, so the text's top starts at the box corner. Drawing
        // at a point neither wraps nor clips.
        maler.drawText(QPointF(0, maler.fontMetrics().ascent()), text);
        maler.restore();
        return;
    }
    const int umbruch = art.umbruch ? Qt::TextWordWrap : Qt::TextSingleLine;
    maler.drawText(kasten, static_cast<int>(art.ausrichtung | Qt::AlignTop) | umbruch, text);
}

void barcode(QPainter& maler, const QRectF& box, const BarcodeSymbol& symbol)
{
    QRectF kasten = box;
    if (symbol.quadratisch) {
        const double seite = qMin(box.width(), box.height());
        // For example, a 300 × 100 box gives a 100 × 100 square centred in it.
        kasten = QRectF(0, 0, seite, seite);
        kasten.moveCenter(box.center());
    }
    const double textHoehe = symbol.schriftHoehe;
    // With a 30-high text line, a box 100 high keeps 70 for bars and 30 for text. A box 50 high
    // drops the text and gives all 50 to the bars.
    const bool mitText = textHoehe > 0 && !symbol.text.isEmpty() && kasten.height() >= 2 * textHoehe;
    const double balkenHoehe = mitText ? kasten.height() - textHoehe : kasten.height();

    // Restoring keeps the caller's pen, brush and font, including the font PapierFlaeche remembers
    // as set.
    maler.save();
    maler.setPen(Qt::NoPen);
    maler.setBrush(Qt::black);
    for (const BarcodeSymbol::Balken& b : symbol.balken)
        maler.drawRect(QRectF(kasten.left() + b.anfang * kasten.width(), kasten.top() + b.oben * balkenHoehe,
                              b.breite * kasten.width(), b.hoehe * balkenHoehe));
    if (mitText) {
        Schrift art;
        art.fett = symbol.fett;
        maler.setFont(schrift(static_cast<int>(textHoehe), art, symbol.schriftName));
        maler.setPen(Qt::black);
        maler.drawText(QRectF(kasten.left(), kasten.top() + balkenHoehe, kasten.width(), textHoehe),
                       Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, symbol.text);
    }
    maler.restore();
}

} // namespace MalerHilfen
