#include "text/AchtBitText.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

const char* const windows1252 = "Windows-1252";

bool istAscii(const QByteArray& bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

} // namespace

namespace AchtBitText {

QString dekodiere(const QByteArray& bytes)
{
    static const QByteArray bom("\xEF\xBB\xBF");
    if (bytes.startsWith(bom))
        return QString::fromUtf8(bytes.mid(bom.size()));
    if (!istAscii(bytes)) {
        // Stateless, so that a sequence cut off at the end counts as an error too.
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString text = utf8(bytes);
        if (!utf8.hasError())
            return text;
    }
    QStringDecoder achtBit(windows1252);
    return achtBit(bytes);
}

QByteArray kodiere(const QString& text)
{
    QStringEncoder achtBit(windows1252);
    const QByteArray bytes = achtBit(text);
    if (achtBit.hasError())
        return text.toUtf8();
    return bytes;
}

QStringList zeilen(const QString& text)
{
    QStringList ergebnis = text.split(QLatin1Char('\n'));
    if (ergebnis.last().isEmpty())
        ergebnis.removeLast();
    for (QString& zeile : ergebnis)
        if (zeile.endsWith(QLatin1Char('\r')))
            zeile.chop(1);
    return ergebnis;
}

QStringList leseZeilen(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return zeilen(dekodiere(datei.readAll()));
}

} // namespace AchtBitText
