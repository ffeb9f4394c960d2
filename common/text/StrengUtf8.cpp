#include "text/StrengUtf8.h"

#include <QList>
#include <QStringDecoder>

#include <algorithm>

namespace StrengUtf8 {

namespace {

bool gueltig(QByteArrayView bytes)
{
    // Stateless, so that a sequence cut off at the end counts as an error too.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    [[maybe_unused]] const QString text = utf8(bytes);
    return !utf8.hasError();
}

} // namespace

qsizetype fehlerZeile(const QByteArray& bytes)
{
    if (gueltig(bytes))
        return 0;
    // A line break is never part of a multi-byte sequence, so lines can be checked one by one.
    qsizetype zeile = 1;
    qsizetype anfang = 0;
    while (anfang <= bytes.size()) {
        qsizetype ende = bytes.indexOf('\n', anfang);
        if (ende < 0)
            ende = bytes.size();
        if (!gueltig(QByteArrayView(bytes).sliced(anfang, ende - anfang)))
            return zeile;
        ++zeile;
        anfang = ende + 1;
    }
    return 0;
}

bool hatUtf8Zeile(const QByteArray& bytes)
{
    for (const QByteArray& zeile : bytes.split('\n'))
        if (std::any_of(zeile.begin(), zeile.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })
            && gueltig(zeile))
            return true;
    return false;
}

} // namespace StrengUtf8
