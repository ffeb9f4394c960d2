/*
 * Draws layout elements onto the screen. Boxes come in tenths and are turned into pixels. Each
 * call first tests its pixel box, widened by the line thickness, against the exposed rectangle
 * m_sichtbar and draws nothing when they do not meet, so a repaint only draws what shows. The font
 * is set only when the Schrift differs from m_schrift. sichtbarerTeil gives the exposed rectangle
 * back in tenths.
 */
#include "zeichnen/BildschirmFlaeche.h"

#include "zeichnen/MalerHilfen.h"
#include "zeichnen/Masseinheiten.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace Masseinheiten;

BildschirmFlaeche::BildschirmFlaeche(QPainter& maler, const QRect& sichtbar)
    : m_maler(maler)
    , m_sichtbar(sichtbar)
{
    // Shapes are drawn as outlines only.
    m_maler.setBrush(Qt::NoBrush);
    m_maler.setPen(Qt::black);
}

void BildschirmFlaeche::text(const QRect& kasten, const QString& text, const Schrift& schrift,
                             const TextArt& art)
{
    const QRect pixel = pixelKasten(kasten);
    // Only an unrotated text is tested against the exposed part; a rotated one is always drawn.
    if (text.isEmpty() || (art.drehung == 0 && !pixel.intersects(m_sichtbar)))
        return;
    // m_schriftGesetzt covers the first text and a font that was shrunk by the previous text.
    if (!m_schriftGesetzt || !(schrift == m_schrift)) {
        m_maler.setFont(MalerHilfen::schrift(schriftHoehe(grundSchrift, schrift.faktor), schrift));
        m_schrift = schrift;
        m_schriftGesetzt = true;
    }
    // setzeStift may have left a thick or dashed pen, so text gets the plain black pen again.
    m_maler.setPen(Qt::black);
    // The screen's font is larger than the paper's for the same box: a text
    // the paper prints whole is made smaller to fit rather than cut (a payout
    // of 15.00 must not read ".5.00").
    const int breite = m_maler.fontMetrics().horizontalAdvance(text);
    if (art.drehung == 0 && !art.umbruch && breite > pixel.width() && pixel.width() > 0) {
        QFont kleiner = m_maler.font();
        // Scaled by the ratio of the widths, never below 1: a 20-pixel font whose text takes 150
        // pixels in a 100-pixel box starts at 20 * 100 / 150 = 13.
        kleiner.setPixelSize(std::max(1, kleiner.pixelSize() * pixel.width() / breite));
        // Hinting keeps widths from shrinking exactly with the size.
        while (kleiner.pixelSize() > 1 && QFontMetrics(kleiner).horizontalAdvance(text) > pixel.width())
            kleiner.setPixelSize(kleiner.pixelSize() - 1);
        m_maler.setFont(kleiner);
        // The shrunk font is no longer m_schrift, so the next text must set its own font again.
        m_schriftGesetzt = false;
    }
    MalerHilfen::text(m_maler, pixel, text, art);
}

void BildschirmFlaeche::setzeStift(int dicke, Qt::PenStyle stil)
{
    // Half the given thickness, at least one pixel: thicknesses 1 and 3 both give a one-pixel pen.
    m_maler.setPen(QPen(Qt::black, qMax(1, dicke / 2), stil));
    m_maler.setBrush(Qt::NoBrush);
}

QRect BildschirmFlaeche::umriss(const QRect& kasten) const
{
    // Converts both corners and takes their difference, so boxes that share an edge in tenths also
    // share it in pixels. Converting the width on its own could round it apart.
    const int links = inPixel(kasten.x());
    const int oben = inPixel(kasten.y());
    return QRect(links, oben, inPixel(kasten.x() + kasten.width()) - links,
                 inPixel(kasten.y() + kasten.height()) - oben);
}

void BildschirmFlaeche::linie(const QPoint& von, const QPoint& bis, int dicke)
{
    const QPoint a(inPixel(von.x()), inPixel(von.y()));
    const QPoint b(inPixel(bis.x()), inPixel(bis.y()));
    // Normalized because a line may run leftwards or upwards. Widened by the thickness so that a
    // thick line just outside still counts.
    if (!QRect(a, b).normalized().adjusted(-dicke, -dicke, dicke, dicke).intersects(m_sichtbar))
        return;
    setzeStift(dicke);
    m_maler.drawLine(a, b);
}

void BildschirmFlaeche::rechteck(const QRect& kasten, int dicke)
{
    const QRect pixel = umriss(kasten);
    if (!pixel.adjusted(-dicke, -dicke, dicke, dicke).intersects(m_sichtbar))
        return;
    setzeStift(dicke);
    m_maler.drawRect(pixel);
}

void BildschirmFlaeche::ellipse(const QRect& kasten, int dicke)
{
    const QRect pixel = umriss(kasten);
    if (!pixel.adjusted(-dicke, -dicke, dicke, dicke).intersects(m_sichtbar))
        return;
    setzeStift(dicke);
    m_maler.drawEllipse(pixel);
}

void BildschirmFlaeche::gestrichelteEllipse(const QRect& kasten, int dicke)
{
    const QRect pixel = umriss(kasten);
    if (!pixel.adjusted(-dicke, -dicke, dicke, dicke).intersects(m_sichtbar))
        return;
    setzeStift(dicke, Qt::DashLine);
    m_maler.drawEllipse(pixel);
}

void BildschirmFlaeche::bild(const QRect& kasten, const QImage& bild)
{
    const QRect pixel = pixelKasten(kasten);
    if (pixel.intersects(m_sichtbar))
        m_maler.drawImage(pixel, bild);
}

void BildschirmFlaeche::barcode(const QRect& kasten, const BarcodeSymbol& symbol)
{
    const QRect pixel = pixelKasten(kasten);
    if (pixel.intersects(m_sichtbar))
        MalerHilfen::barcode(m_maler, pixel, symbol);
}

std::optional<QRect> BildschirmFlaeche::sichtbarerTeil() const
{
    // Taken outwards to whole tenths: a box touching the exposed part counts.
    const int links = static_cast<int>(std::floor(m_sichtbar.left() * zehntelProPixel));
    const int oben = static_cast<int>(std::floor(m_sichtbar.top() * zehntelProPixel));
    // right() and bottom() are inclusive, hence +1. If zehntelProPixel were 2.5, pixels 10 to 19
    // would give tenths 25 to 50.
    const int rechts = static_cast<int>(std::ceil((m_sichtbar.right() + 1) * zehntelProPixel));
    const int unten = static_cast<int>(std::ceil((m_sichtbar.bottom() + 1) * zehntelProPixel));
    return QRect(links, oben, rechts - links, unten - oben);
}
