#pragma once

#include "zeichnen/ZeichenFlaeche.h"

#include <QPainter>

class QPrinter;

// A print job on a printer or into a PDF file, drawn in tenths of a
// millimetre from the printable area's top left corner; fonts are 33 tenths
// high for the factor 1.
class PapierFlaeche : public ZeichenFlaeche
{
public:
    explicit PapierFlaeche(QPrinter& drucker);
    ~PapierFlaeche() override;

    static constexpr int grundSchrift = 33;

    // False when the printer or file cannot be opened.
    bool beginne(const QString& titel) override;
    void neueSeite() override;
    void beende() override;
    int seitenLaenge() const override { return m_seitenLaenge; }

    void text(const QRect& kasten, const QString& text, const Schrift& schrift, const TextArt& art) override;
    void linie(const QPoint& von, const QPoint& bis, int dicke) override;
    void rechteck(const QRect& kasten, int dicke) override;
    void ellipse(const QRect& kasten, int dicke) override;
    void gestrichelteEllipse(const QRect& kasten, int dicke) override;
    void bild(const QRect& kasten, const QImage& bild) override;
    void barcode(const QRect& kasten, const BarcodeSymbol& symbol) override;

private:
    void setzeStift(int dicke, Qt::PenStyle stil = Qt::SolidLine);

    QPrinter& m_drucker;
    QPainter m_maler;
    int m_seitenLaenge = 0;
    Schrift m_schrift;
    bool m_schriftGesetzt = false;
};
