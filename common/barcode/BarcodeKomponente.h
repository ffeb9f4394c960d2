#pragma once

#include "barcode/BarcodeSymbol.h"

#include <QRect>
#include <QString>

class ZeichenFlaeche;

// The font of the readable line, as the drawing sequence hands it over.
struct BarcodeSchrift
{
    int hoehe = -8;     // negative: character height in the device's units
    int gewicht = 400;  // 400 normal, 700 bold
    QString name = QStringLiteral("Arial");
};

// One barcode: set the type, font and text, create the symbol once, draw it
// into as many boxes as needed. Each step answers a code, 0 for success; the
// non-zero codes and their fixed texts are those the festival programs know.
//
// Type 3, the one of the print formats, is Code 128: it takes any shooter or
// licence number (digits and letters), carries a check character and is read
// by every common hand scanner. Type 58, Zint's number of the symbology, is a
// QR code (error correction M, its quiet zone inside the symbol), which
// phones read as a link.
class BarcodeKomponente
{
public:
    enum Code : quint32 {
        Ok = 0,
        FalschesZeichen = 0x8007000D,
        KeineZeichen = 0x800710D2,
        FalscheAnzahlZeichen = 0x80090004,
        FalscheAnzahlZeichenComposite = 0x80090005,
        ZuLang = 0x8007007A,
        UngueltigeCodepage = 0x8007203C,
        UngueltigesFormat = 0x8007000B,
        NichtImplementiert = 0x80004001,
        CompositeNichtUnterstuetzt = 0x80070032,
        BibliothekFehlt = 0x8000007E,
        NichtErzeugt = 0x8000065A,
        PasstNicht = 0x80040140,
        UngueltigerParameter = 0x80070057,
    };

    static constexpr int typCode128 = 3;
    static constexpr int typQrCode = 58;

    quint32 setzeTyp(int typ);
    quint32 setzeSchrift(const BarcodeSchrift& schrift);
    quint32 setzeText(const QString& text);
    // Encodes the text; the symbol stays until the text or type changes.
    quint32 erzeuge();
    // The symbol fills the box (tenths of a millimetre on the surface).
    quint32 zeichne(ZeichenFlaeche& flaeche, const QRect& kasten) const;

    // The library's own explanation of a code this object returned last.
    QString fehlerText(quint32 code) const;
    // The fixed text of a code ("Unidentified error code" for unknown ones).
    static QString festerText(quint32 code);
    // The message shown for a failed step: fixed text, two line ends, library text.
    static QString meldung(quint32 code, const QString& bibliotheksText);

    bool istErzeugt() const { return m_erzeugt; }

private:
    quint32 fehler(quint32 code, const QString& text) const;

    int m_typ = 0;
    QString m_text;
    BarcodeSchrift m_schrift;
    BarcodeSymbol m_symbol;
    bool m_erzeugt = false;
    mutable quint32 m_letzterCode = Ok;
    mutable QString m_letzterText;
};
