#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

struct BarcodeSymbol;

// The font of one text: the format's size factor (base factor times element
// factor) and its style. Each surface turns the factor into its own height.
struct Schrift
{
    double faktor = 1.0;
    bool fett = false;
    bool kursiv = false;

    bool operator==(const Schrift&) const = default;
};

// How a text sits in its box: aligned to the top, horizontally as given,
// wrapped at word boundaries or on one line, clipped to the box unless rotated.
// A rotated text (degrees clockwise) starts at the box's top left corner and
// ignores alignment and clipping.
struct TextArt
{
    Qt::Alignment ausrichtung = Qt::AlignLeft;
    bool umbruch = false;
    int drehung = 0;

    bool operator==(const TextArt&) const = default;
};

// Where lists, prints and previews draw: everything in tenths of a
// millimetre, x to the right and y downwards from the surface's origin.
// Pen widths are tenths as well; each surface maps them to its device.
class ZeichenFlaeche
{
public:
    virtual ~ZeichenFlaeche() = default;

    virtual void text(const QRect& kasten, const QString& text, const Schrift& schrift,
                      const TextArt& art) = 0;
    virtual void linie(const QPoint& von, const QPoint& bis, int dicke) = 0;
    virtual void rechteck(const QRect& kasten, int dicke) = 0;
    virtual void ellipse(const QRect& kasten, int dicke) = 0;
    // The same outline dashed, as the inner circle of some target pictures.
    virtual void gestrichelteEllipse(const QRect& kasten, int dicke) = 0;
    virtual void bild(const QRect& kasten, const QImage& bild) = 0;
    virtual void barcode(const QRect& kasten, const BarcodeSymbol& symbol) = 0;

    // The part that is drawn at all, in tenths of a millimetre; none where
    // everything is. A long list draws only the rows that reach into it.
    virtual std::optional<QRect> sichtbarerTeil() const;

    // Paper only: the print job around the pages. A screen draws one endless
    // page and ignores these.
    virtual bool beginne(const QString& titel);
    virtual void neueSeite();
    virtual void beende();
    // Printable height in tenths of a millimetre; 0 where there are no pages.
    virtual int seitenLaenge() const;

    // The list engine names each block before drawing it: the header, the
    // column titles, a row or a sub-list row (numbered from 1), the footer.
    // Surfaces that keep the structure (the results server's pages) use it.
    enum class ListenBlock { Kopf, KolonnenTitel, Zeile, Unterzeile, Fuss };
    virtual void block(ListenBlock art, int nr);
};
