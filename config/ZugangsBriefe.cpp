/*
 * Draws each club's access letter on its own page: the address at a fixed place, then the title,
 * club, introduction, code, optional deadline, link and the link as a QR code, all at fixed
 * coordinates. The barcode messages of all letters are collected and returned.
 */
#include "ZugangsBriefe.h"

#include "barcode/BarcodeKomponente.h"
#include "barcode/BarcodeZeichnen.h"
#include "zeichnen/ZeichenFlaeche.h"

namespace {

constexpr int links = 200;
constexpr int breite = 1600;
constexpr int zeile = 60;

// Draws the text in a box at the left margin, 1600 wide and hoehe high (60 by default), and moves
// y down by that height, so callers add any extra gaps themselves.
void zeile1(ZeichenFlaeche& flaeche, int& y, const QString& text, const Schrift& schrift = {},
            const TextArt& art = {}, int hoehe = zeile)
{
    flaeche.text(QRect(links, y, breite, hoehe), text, schrift, art);
    y += hoehe;
}

} // namespace

QStringList zeichneZugangsBriefe(ZeichenFlaeche& flaeche, const QList<ZugangsBrief>& briefe,
                                 const ZugangsBriefTexte& texte)
{
    QStringList meldungen;
    bool erste = true;
    for (const ZugangsBrief& brief : briefe) {
        // A page break goes before every letter but the first, so no blank page is left at either
        // end.
        if (!erste)
            flaeche.neueSeite();
        erste = false;
        // A right-hand window envelope shows the address.
        int y = 450;
        for (const QString& anschrift : brief.anschrift) {
            flaeche.text(QRect(1100, y, 800, zeile), anschrift, {}, {});
            y += zeile;
        }
        // The body starts at 900 no matter how many address lines were drawn.
        y = 900;
        zeile1(flaeche, y, texte.titel, Schrift{1.4, true}, {}, 90);
        y += 40;
        zeile1(flaeche, y, brief.verein, Schrift{1.0, true});
        y += 40;
        zeile1(flaeche, y, texte.einleitung, {}, TextArt{Qt::AlignLeft, true}, 3 * zeile);
        y += 40;
        zeile1(flaeche, y, texte.codeLabel);
        zeile1(flaeche, y, brief.code, Schrift{1.3, true}, {}, 80);
        y += 40;
        if (!texte.anmeldeschluss.isEmpty()) {
            zeile1(flaeche, y, texte.schlussLabel + QStringLiteral(": ") + texte.anmeldeschluss);
            y += 40;
        }
        zeile1(flaeche, y, brief.link, Schrift{0.8, false}, TextArt{Qt::AlignLeft, true}, 2 * zeile);
        y += 60;
        // The QR code takes a 500 by 500 square below the link.
        meldungen += zeichneBarcode(flaeche, brief.link, {QRect(links, y, 500, 500)}, BarcodeKomponente::typQrCode);
    }
    return meldungen;
}
