#pragma once

#include "barcode/BarcodeKomponente.h"
#include "zeichnen/FormatElement.h"

#include <QHash>
#include <QImage>
#include <QPoint>
#include <QStringList>
#include <QVector>

#include <stdexcept>

class ZeichenFlaeche;

// A picture file that cannot be loaded; the pass that met it stops.
class GrafikFehler : public std::runtime_error
{
public:
    explicit GrafikFehler(const QString& meldung);
    QString meldung() const { return QString::fromUtf8(what()); }
};

// Draws the parts of one element that lists, prints and previews share: its
// repetition boxes, text, lines, outlines, pictures and barcodes. The kinds'
// rules (which text, which boxes) stay with each engine.
class ElementZeichner
{
public:
    // Relative picture names are taken in the working folder.
    ElementZeichner(ZeichenFlaeche& flaeche, const QString& arbeitsOrdner);

    // Box of every repetition, laid out as the element's direction says.
    static QVector<QRect> kaesten(const FormatElement& element, const QPoint& ursprung);

    // Turned by drehung degrees clockwise (the vertical texts of prints).
    void text(const FormatElement& element, const QVector<QRect>& kaesten, const QString& text,
              double basisFaktor, int drehung = 0);
    // A horizontal line repeats downwards, a vertical one to the right.
    void linien(const FormatElement& element, const QPoint& ursprung);
    void rechtecke(const FormatElement& element, const QVector<QRect>& kaesten);
    void ellipsen(const FormatElement& element, const QVector<QRect>& kaesten);
    // Throws GrafikFehler when the file cannot be loaded.
    void grafik(const FormatElement& element, const QVector<QRect>& kaesten);
    // Answers the barcode messages of the failing steps.
    QStringList barcode(const QVector<QRect>& kaesten, const QString& text,
                        int typ = BarcodeKomponente::typCode128);

private:
    const QImage& bild(const QString& dateiName);

    ZeichenFlaeche& m_flaeche;
    QString m_arbeitsOrdner;
    // Each picture is read once per rendering, not once per row.
    QHash<QString, QImage> m_bilder;
};
