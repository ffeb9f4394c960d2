#pragma once

#include <QString>
#include <QStringList>

class ZeichenFlaeche;

// One club's letter with its access code to the registration portal.
struct ZugangsBrief
{
    QStringList anschrift; // the club's postal address, line by line
    QString verein;        // "town name", as the festival lists clubs
    QString code;
    QString link;          // the portal's login with the code, also as QR code
};

// The letters' fixed texts, in the festival's language.
struct ZugangsBriefTexte
{
    QString titel;      // "Online-Anmeldung" and the festival's title
    QString einleitung;
    QString codeLabel;
    QString schlussLabel;
    QString anmeldeschluss; // empty: no line for it
};

// Draws the letters, one page each, in tenths of a millimetre on A4; the
// address where a window envelope shows it. The barcode library's messages,
// empty when every QR code was drawn.
QStringList zeichneZugangsBriefe(ZeichenFlaeche& flaeche, const QList<ZugangsBrief>& briefe,
                                 const ZugangsBriefTexte& texte);
