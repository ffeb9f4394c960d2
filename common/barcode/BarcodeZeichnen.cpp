/*
 * Runs one BarcodeKomponente through its steps in order for a single text: type, default font,
 * text, erzeuge, then one zeichne per box. Each failing step adds a distinct message, and later
 * steps still run.
 */
#include "barcode/BarcodeZeichnen.h"

#include "barcode/BarcodeKomponente.h"

QStringList zeichneBarcode(ZeichenFlaeche& flaeche, const QString& text, const QVector<QRect>& kaesten, int typ)
{
    BarcodeKomponente barcode;
    QStringList meldungen;
    auto pruefe = [&](quint32 code) {
        if (code == BarcodeKomponente::Ok)
            return;
        const QString meldung = BarcodeKomponente::meldung(code, barcode.fehlerText(code));
        // Duplicates are skipped. When erzeuge fails, every zeichne returns NichtErzeugt with the
        // same text, which adds one more message, not one per box.
        if (!meldungen.contains(meldung))
            meldungen.append(meldung);
    };

    pruefe(barcode.setzeTyp(typ));
    pruefe(barcode.setzeSchrift(BarcodeSchrift{}));
    pruefe(barcode.setzeText(text));
    pruefe(barcode.erzeuge());
    for (const QRect& kasten : kaesten)
        pruefe(barcode.zeichne(flaeche, kasten));
    return meldungen;
}
