/*
 * Drives a print job through a QPainter scaled so that one unit is a tenth of a millimetre.
 * beginne must succeed before drawing. beende or the destructor ends the job.
 */
#include "zeichnen/PapierFlaeche.h"

#include "zeichnen/MalerHilfen.h"
#include "zeichnen/Masseinheiten.h"

#include <QPrinter>

PapierFlaeche::PapierFlaeche(QPrinter& drucker)
    : m_drucker(drucker)
{
}

PapierFlaeche::~PapierFlaeche()
{
    beende();
}

bool PapierFlaeche::beginne(const QString& titel)
{
    m_drucker.setDocName(titel);
    const int aufloesung = m_drucker.logicalDpiY();
    // A resolution of 0 or less would divide by zero below, so it fails here instead.
    if (aufloesung <= 0 || !m_maler.begin(&m_drucker))
        return false;
    // Integer division, as the page check compares whole tenths.
    m_seitenLaenge = m_drucker.height() * 254 / aufloesung;
    m_maler.scale(m_drucker.logicalDpiX() / 254.0, aufloesung / 254.0);
    m_maler.setPen(QPen(Qt::black, 2));
    m_maler.setBrush(Qt::NoBrush);
    // Beginning a job starts the painter afresh, so the remembered font no longer applies.
    m_schriftGesetzt = false;
    return true;
}

void PapierFlaeche::neueSeite()
{
    // neueSeite and beende do nothing without an active painter, so calling them after a failed
    // beginne, or twice, has no effect.
    if (m_maler.isActive())
        m_drucker.newPage();
}

void PapierFlaeche::beende()
{
    if (m_maler.isActive())
        m_maler.end();
}

void PapierFlaeche::text(const QRect& kasten, const QString& text, const Schrift& schrift,
                         const TextArt& art)
{
    if (text.isEmpty())
        return;
    // The font is replaced only when it differs from the one last set.
    if (!m_schriftGesetzt || !(schrift == m_schrift)) {
        m_maler.setFont(MalerHilfen::schrift(Masseinheiten::schriftHoehe(grundSchrift, schrift.faktor), schrift));
        m_schrift = schrift;
        m_schriftGesetzt = true;
    }
    // Lines and outlines leave their own pen behind, so each text sets black again.
    m_maler.setPen(Qt::black);
    MalerHilfen::text(m_maler, kasten, text, art);
}

void PapierFlaeche::setzeStift(int dicke, Qt::PenStyle stil)
{
    m_maler.setPen(QPen(Qt::black, dicke, stil));
    // No brush keeps rectangles and ellipses as outlines.
    m_maler.setBrush(Qt::NoBrush);
}

void PapierFlaeche::linie(const QPoint& von, const QPoint& bis, int dicke)
{
    setzeStift(dicke);
    m_maler.drawLine(von, bis);
}

void PapierFlaeche::rechteck(const QRect& kasten, int dicke)
{
    setzeStift(dicke);
    m_maler.drawRect(kasten);
}

void PapierFlaeche::ellipse(const QRect& kasten, int dicke)
{
    setzeStift(dicke);
    m_maler.drawEllipse(kasten);
}

void PapierFlaeche::gestrichelteEllipse(const QRect& kasten, int dicke)
{
    setzeStift(dicke, Qt::DashLine);
    m_maler.drawEllipse(kasten);
}

void PapierFlaeche::bild(const QRect& kasten, const QImage& bild)
{
    m_maler.drawImage(kasten, bild);
}

void PapierFlaeche::barcode(const QRect& kasten, const BarcodeSymbol& symbol)
{
    MalerHilfen::barcode(m_maler, kasten, symbol);
}
