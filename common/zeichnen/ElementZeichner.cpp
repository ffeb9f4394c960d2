/*
 * Turns one format element into drawing calls on a ZeichenFlaeche. kaesten derives the element's
 * repetition boxes, and text, rechtecke, ellipsen and grafik draw once per box. linien works out
 * its own positions from the origin instead. Pictures pass through bild, which loads each file
 * name once into m_bilder and throws GrafikFehler when loading fails.
 */
#include "zeichnen/ElementZeichner.h"

#include "barcode/BarcodeZeichnen.h"
#include "zeichnen/ZeichenFlaeche.h"

#include <QDir>
#include <QImageReader>

GrafikFehler::GrafikFehler(const QString& meldung)
    : std::runtime_error(meldung.toStdString())
{
}

ElementZeichner::ElementZeichner(ZeichenFlaeche& flaeche, const QString& arbeitsOrdner)
    : m_flaeche(flaeche)
    , m_arbeitsOrdner(arbeitsOrdner)
{
}

QVector<QRect> ElementZeichner::kaesten(const FormatElement& e, const QPoint& ursprung)
{
    QVector<QRect> liste;
    // wiederholungen is at least 1, so a count of 0 or less still yields one box.
    const int n = e.wiederholungen();
    liste.reserve(n);
    for (int k = 0; k < n; ++k) {
        // Boxes step by the box size plus the gap along the element's direction. For example,
        // randX 10, laenge 200, abstand 20, horizontal, three elements, origin x 0 give left edges
        // 10, 230 and 450.
        const int links = ursprung.x() + e.randX + (e.horizontal ? (e.laenge + e.abstand) * k : 0);
        const int oben = ursprung.y() + e.randY + (e.horizontal ? 0 : (e.hoehe + e.abstand) * k);
        liste.append(QRect(links, oben, e.laenge, e.hoehe));
    }
    return liste;
}

void ElementZeichner::text(const FormatElement& e, const QVector<QRect>& kaesten, const QString& text,
                           double basisFaktor, int drehung)
{
    const Schrift schrift = e.schrift(basisFaktor);
    TextArt art = e.textArt();
    // The element's own TextArt always has drehung 0, so the caller's angle replaces it here.
    art.drehung = drehung;
    for (const QRect& kasten : kaesten)
        m_flaeche.text(kasten, text, schrift, art);
}

void ElementZeichner::linien(const FormatElement& e, const QPoint& ursprung)
{
    const int x = ursprung.x() + e.randX;
    const int y = ursprung.y() + e.randY;
    // Lines step on the axis opposite to the boxes. A horizontal line moves down by hoehe +
    // abstand for each repetition. A vertical one moves right by laenge + abstand.
    for (int k = 0; k < e.wiederholungen(); ++k) {
        if (e.horizontal) {
            const int hoehe = y + (e.hoehe + e.abstand) * k;
            m_flaeche.linie(QPoint(x, hoehe), QPoint(x + e.laenge, hoehe), e.linienDicke);
        } else {
            const int links = x + (e.laenge + e.abstand) * k;
            m_flaeche.linie(QPoint(links, y), QPoint(links, y + e.hoehe), e.linienDicke);
        }
    }
}

void ElementZeichner::rechtecke(const FormatElement& e, const QVector<QRect>& kaesten)
{
    for (const QRect& kasten : kaesten)
        m_flaeche.rechteck(kasten, e.linienDicke);
}

void ElementZeichner::ellipsen(const FormatElement& e, const QVector<QRect>& kaesten)
{
    for (const QRect& kasten : kaesten)
        m_flaeche.ellipse(kasten, e.linienDicke);
}

const QImage& ElementZeichner::bild(const QString& dateiName)
{
    auto gefunden = m_bilder.constFind(dateiName);
    // A cache hit returns the stored image without touching the disk.
    if (gefunden != m_bilder.constEnd())
        return *gefunden;
    // A relative name is resolved against the working folder.
    const QString pfad = QDir(m_arbeitsOrdner).absoluteFilePath(dateiName);
    QImageReader leser(pfad);
    // An empty name is never read, so the error names the missing file name rather than a reader
    // message.
    QImage bild = dateiName.isEmpty() ? QImage() : leser.read();
    // A failed load is not cached, so every later call with the same name tries again and throws
    // again.
    if (bild.isNull())
        throw GrafikFehler(QStringLiteral("Die Grafikdatei \"%1\" kann nicht geladen werden: %2")
                               .arg(dateiName, dateiName.isEmpty() ? QStringLiteral("kein Dateiname")
                                                                   : leser.errorString()));
    return *m_bilder.insert(dateiName, bild);
}

void ElementZeichner::grafik(const FormatElement& e, const QVector<QRect>& kaesten)
{
    // The picture is loaded before the loop, so a failure throws before any box of this element is
    // drawn.
    const QImage& b = bild(e.grafikDateiName);
    for (const QRect& kasten : kaesten)
        m_flaeche.bild(kasten, b);
}

QStringList ElementZeichner::barcode(const QVector<QRect>& kaesten, const QString& text, int typ)
{
    return zeichneBarcode(m_flaeche, text, kaesten, typ);
}
