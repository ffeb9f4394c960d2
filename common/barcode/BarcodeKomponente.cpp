/*
 * Wraps the Zint library as a barcode object that answers numbered result codes. setzeTyp and
 * setzeText clear the created state. erzeuge encodes the text with Zint into a vector image and
 * copies its rectangles into a BarcodeSymbol as fractions of the width and height. zeichne hands
 * that symbol to a ZeichenFlaeche for each box. Each failure passes through fehler, which keeps
 * the last code and its text for fehlerText.
 */
#include "barcode/BarcodeKomponente.h"

#include "zeichnen/ZeichenFlaeche.h"

#include <zint.h>

#include <memory>

namespace {

struct ZintLoescher
{
    // Used as the unique_ptr deleter, so the Zint symbol is freed on every return from erzeuge.
    void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};

quint32 ausZintCode(int code)
{
    // Only three Zint errors have codes of their own. Any other value, including a non-error code
    // when the vector image is missing, becomes UngueltigerParameter.
    switch (code) {
    case ZINT_ERROR_TOO_LONG:
        return BarcodeKomponente::ZuLang;
    case ZINT_ERROR_INVALID_DATA:
        return BarcodeKomponente::FalschesZeichen;
    case ZINT_ERROR_INVALID_CHECK:
        return BarcodeKomponente::UngueltigesFormat;
    default:
        return BarcodeKomponente::UngueltigerParameter;
    }
}

} // namespace

quint32 BarcodeKomponente::fehler(quint32 code, const QString& text) const
{
    // fehler is const, with mutable members, so the const zeichne can record its failures too.
    // Only one code and text are kept, and a later failure replaces them.
    m_letzterCode = code;
    m_letzterText = text;
    return code;
}

quint32 BarcodeKomponente::setzeTyp(int typ)
{
    // The state is cleared even when the type is refused; a refused type keeps the previous m_typ.
    m_erzeugt = false;
    if (typ != typCode128 && typ != typQrCode)
        return fehler(NichtImplementiert, QStringLiteral("Bar code type %1 is not available").arg(typ));
    m_typ = typ;
    return Ok;
}

quint32 BarcodeKomponente::setzeSchrift(const BarcodeSchrift& schrift)
{
    if (schrift.name.isEmpty())
        return fehler(UngueltigerParameter, QStringLiteral("Font without a face name"));
    // The font does not clear the created state; erzeuge copies the font's fields, so a new font
    // shows only after the next erzeuge.
    m_schrift = schrift;
    return Ok;
}

quint32 BarcodeKomponente::setzeText(const QString& text)
{
    m_erzeugt = false;
    m_text = text;
    return Ok;
}

quint32 BarcodeKomponente::erzeuge()
{
    m_erzeugt = false;
    // The old symbol is cleared first, so a failed erzeuge leaves nothing that zeichne would draw.
    m_symbol = BarcodeSymbol{};
    if (m_typ != typCode128 && m_typ != typQrCode)
        return fehler(NichtImplementiert, QStringLiteral("No bar code type set"));
    if (m_text.isEmpty())
        return fehler(KeineZeichen, QStringLiteral("No input data"));

    std::unique_ptr<zint_symbol, ZintLoescher> symbol(ZBarcode_Create());
    if (!symbol)
        return fehler(BibliothekFehlt, QStringLiteral("The bar code library could not be started"));
    const bool qr = m_typ == typQrCode;
    symbol->symbology = qr ? BARCODE_QRCODE : BARCODE_CODE128;
    symbol->input_mode = UNICODE_MODE;
    symbol->show_hrt = 0;
    if (qr) {
        // Level M outlasts a stain or a fold; the quiet zone keeps neighbouring elements out of the reader's way.
        symbol->option_1 = 2;
        symbol->output_options |= BARCODE_QUIET_ZONES;
    }
    const QByteArray daten = m_text.toUtf8();
    // The text goes in as UTF-8 with UNICODE_MODE, so characters beyond ASCII reach Zint intact.
    int code = ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(daten.constData()),
                               static_cast<int>(daten.size()));
    // Zint values below ZINT_ERROR are warnings, and encoding goes on.
    if (code >= ZINT_ERROR)
        return fehler(ausZintCode(code), QString::fromUtf8(symbol->errtxt));
    // A vector image at rotation 0 keeps the bars independent of any resolution; the box decides
    // the size at drawing time.
    code = ZBarcode_Buffer_Vector(symbol.get(), 0);
    if (code >= ZINT_ERROR || !symbol->vector || symbol->vector->width <= 0 || symbol->vector->height <= 0)
        return fehler(ausZintCode(code), QString::fromUtf8(symbol->errtxt));

    const double breite = symbol->vector->width;
    const double hoehe = symbol->vector->height;
    for (const zint_vector_rect* r = symbol->vector->rectangles; r; r = r->next)
        m_symbol.balken.append({r->x / breite, r->width / breite, r->y / hoehe, r->height / hoehe});
    m_symbol.text = m_text;
    m_symbol.schriftName = m_schrift.name;
    // A link under a QR code would be read by no one.
    m_symbol.schriftHoehe = qr ? 0 : qAbs(m_schrift.hoehe);
    // A weight of 600 or more counts as bold, so 700 is bold and 400 is not.
    m_symbol.fett = m_schrift.gewicht >= 600;
    m_symbol.quadratisch = qr;
    m_erzeugt = true;
    return Ok;
}

quint32 BarcodeKomponente::zeichne(ZeichenFlaeche& flaeche, const QRect& kasten) const
{
    // Drawing needs an erzeuge that succeeded since the last setzeTyp or setzeText.
    if (!m_erzeugt)
        return fehler(NichtErzeugt, QStringLiteral("No symbol has been created"));
    if (kasten.width() <= 0 || kasten.height() <= 0)
        return fehler(PasstNicht, QStringLiteral("The box has no area"));
    flaeche.barcode(kasten, m_symbol);
    return Ok;
}

QString BarcodeKomponente::fehlerText(quint32 code) const
{
    // Only the code that failed last has a text; any other code gets an empty one.
    return code == m_letzterCode ? m_letzterText : QString();
}

QString BarcodeKomponente::festerText(quint32 code)
{
    switch (code) {
    case FalschesZeichen:
        return QStringLiteral("Wrong character for this bar code type");
    case KeineZeichen:
        return QStringLiteral("No input characters");
    case FalscheAnzahlZeichen:
        return QStringLiteral("Wrong number of characters");
    case FalscheAnzahlZeichenComposite:
        return QStringLiteral("Wrong number of characters in conjuction with Composite Component");
    case ZuLang:
        return QStringLiteral("Input string too long - reduce amount of data!");
    case UngueltigeCodepage:
        return QStringLiteral("Invalid code page or invalid characters");
    case UngueltigesFormat:
        return QStringLiteral("Invalid data format. Please check the barcode type and its data!");
    case NichtImplementiert:
        return QStringLiteral("This bar code type is not implemented yet");
    case CompositeNichtUnterstuetzt:
        return QStringLiteral("Composite Component not supported for the selected bar code type");
    case BibliothekFehlt:
        return QStringLiteral("A required external library is missing");
    case NichtErzeugt:
        return QStringLiteral("BCCreate must be called before");
    case PasstNicht:
        return QStringLiteral("The bar code does not fit into the bounding rectangle");
    case UngueltigerParameter:
        return QStringLiteral("Invalid parameter / syntax error");
    default:
        return QStringLiteral("Unidentified error code");
    }
}

QString BarcodeKomponente::meldung(quint32 code, const QString& bibliotheksText)
{
    // Example: KeineZeichen from erzeuge gives "No input characters\r\n\r\nNo input data".
    return festerText(code) + QStringLiteral("\r\n\r\n") + bibliotheksText;
}
