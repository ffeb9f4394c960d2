/*
 * Finds a text's characters above code point 0xFF, which ISO 8859-1 lacks, and words the refusal
 * of a field with the language table's entry 780.
 */
#include "text/Latin1.h"

#include "text/SprachTabelle.h"

#include <QStringView>

bool passtInLatin1(const QString& text)
{
    return zeichenAusserhalbLatin1(text).isEmpty();
}

QString zeichenAusserhalbLatin1(const QString& text)
{
    QString fremd;
    // By code points: an emoji is one character of two UTF-16 units.
    for (const char32_t zeichen : QStringView(text).toUcs4()) {
        // Code points up to 0xFF are exactly ISO 8859-1, so ä and é pass.
        if (zeichen <= 0xff)
            continue;
        const QString einzeln = QString::fromUcs4(&zeichen, 1);
        if (!fremd.contains(einzeln))
            fremd += einzeln;
    }
    return fremd;
}

QString latin1Meldung(const SprachTabelle& sprache, const QString& feld, const QString& text)
{
    return sprache
        .text(780, QStringLiteral("Das Feld %1 enthält Zeichen, die nicht gespeichert werden können: %2"))
        .arg(feld, zeichenAusserhalbLatin1(text));
}
