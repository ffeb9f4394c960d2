#pragma once

#include "text/FormatEinstellungen.h"

#include <QString>
#include <QtGlobal>

#include <stdexcept>

// Typed text that is no number even after cleaning (a minus sign that does not
// stand first, a lone minus sign or point). Handlers show meldung() and abandon
// the operation in progress.
class KonvertierungsFehler : public std::runtime_error
{
public:
    explicit KonvertierungsFehler(const QString& meldung);
    QString meldung() const { return QString::fromUtf8(what()); }
};

// Lenient converters for edit-field contents. The number converters drop blanks,
// letters and every other stray character, keep digits and only the first minus
// sign, and take an input that keeps nothing as 0. Input beyond 80 characters
// is cut off.

// Integer part only ("12.7" gives 12), narrowed to 16 bits.
// Throws KonvertierungsFehler.
qint16 ZahlAusText(const QString& text);

// The first point stays, later ones are dropped; parsed with the given decimal
// separator. Throws KonvertierungsFehler.
double DezimalAusText(const QString& text, const FormatEinstellungen& format);

// As DezimalAusText with the system's decimal separator.
double DezimalAusTextSystem(const QString& text);

// "yyyy?mm?dd..." to "dd.mm.yyyy" by character position; empty below 10 characters.
QString DatumAnzeige(const QString& text);

// "dd?mm?yyyy..." to "yyyy.mm.dd" by character position; empty below 10 characters.
QString DatumSortierbar(const QString& text);
