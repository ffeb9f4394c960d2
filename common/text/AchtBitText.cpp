/*
 * Decodes and encodes the 8-bit text files. Dekodierer tries UTF-8 on each piece of bytes and
 * falls back to Windows-1252, dekodiereZeilen splits the raw bytes into lines before decoding so
 * that each line is judged on its own, and kodiere prefers Windows-1252 when writing.
 */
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

const QByteArray bom("\xEF\xBB\xBF");

// UTF-8 when the bytes are valid UTF-8, else Windows-1252. The decoders are
// made once for all the lines of a file.
class Dekodierer
{
public:
    QString operator()(const QByteArray& bytes)
    {
        // Pure ASCII is the same in both encodings, so it bypasses both decoders.
        if (istAscii(bytes))
            return QString::fromLatin1(bytes);
        // Clears the error state left by a previous line, which would otherwise still be reported
        // by hasError.
        m_utf8.resetState();
        const QString text = m_utf8(bytes);
        if (!m_utf8.hasError())
            return text;
        return m_achtBit(bytes);
    }

private:
    // Stateless, so that a sequence cut off at the end counts as an error too.
    QStringDecoder m_utf8{QStringConverter::Utf8, QStringConverter::Flag::Stateless};
    QStringDecoder m_achtBit{windows1252};
};

} // namespace

namespace AchtBitText {

QString dekodiere(const QByteArray& bytes)
{
    // With a byte-order mark the whole text is read as UTF-8 with no fallback; invalid sequences
    // become replacement characters.
    if (bytes.startsWith(bom))
        return QString::fromUtf8(bytes.mid(bom.size()));
    return Dekodierer()(bytes);
}

QByteArray kodiere(const QString& text)
{
    QStringEncoder achtBit(windows1252);
    const QByteArray bytes = achtBit(text);
    // hasError is set when any character has no Windows-1252 byte ("€" has one, "ł" has none); the
    // whole text then goes out as UTF-8.
    if (achtBit.hasError())
        return text.toUtf8();
    return bytes;
}

QStringList zeilen(const QString& text)
{
    QStringList ergebnis = text.split(QLatin1Char('\n'));
    // split always yields at least one part; for "" that part is empty and removed, which gives no
    // lines.
    if (ergebnis.last().isEmpty())
        ergebnis.removeLast();
    for (QString& zeile : ergebnis)
        if (zeile.endsWith(QLatin1Char('\r')))
            zeile.chop(1);
    return ergebnis;
}

QStringList dekodiereZeilen(const QByteArray& bytes)
{
    // Splitting the bytes at '\n' before decoding works because neither encoding uses that byte
    // inside a multi-byte character.
    QList<QByteArray> teile = (bytes.startsWith(bom) ? bytes.mid(bom.size()) : bytes).split('\n');
    if (teile.last().isEmpty())
        teile.removeLast();
    Dekodierer dekodiere;
    QStringList ergebnis;
    ergebnis.reserve(teile.size());
    for (QByteArray& zeile : teile) {
        if (zeile.endsWith('\r'))
            zeile.chop(1);
        ergebnis.append(dekodiere(zeile));
    }
    return ergebnis;
}

QStringList leseZeilen(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return dekodiereZeilen(datei.readAll());
}

} // namespace AchtBitText
