#pragma once

#include "zeichnen/ZeichenFlaeche.h"

#include <QFont>

class QPainter;

// A widget's painter: 3.25 tenths of a millimetre per pixel, fonts 12 pixels
// high for the factor 1, pen widths halved. What lies wholly outside the
// exposed part is not drawn at all, so long lists repaint quickly.
class BildschirmFlaeche : public ZeichenFlaeche
{
public:
    BildschirmFlaeche(QPainter& maler, const QRect& sichtbar);

    static constexpr int grundSchrift = 12;

    void text(const QRect& kasten, const QString& text, const Schrift& schrift, const TextArt& art) override;
    void linie(const QPoint& von, const QPoint& bis, int dicke) override;
    void rechteck(const QRect& kasten, int dicke) override;
    void ellipse(const QRect& kasten, int dicke) override;
    void gestrichelteEllipse(const QRect& kasten, int dicke) override;
    void bild(const QRect& kasten, const QImage& bild) override;
    void barcode(const QRect& kasten, const BarcodeSymbol& symbol) override;
    std::optional<QRect> sichtbarerTeil() const override;

private:
    QRect umriss(const QRect& kasten) const;
    void setzeStift(int dicke, Qt::PenStyle stil = Qt::SolidLine);

    QPainter& m_maler;
    QRect m_sichtbar;
    Schrift m_schrift;
    bool m_schriftGesetzt = false;
};
