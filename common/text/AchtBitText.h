#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The text files of the working folder (FCONFIG.DAT, the language tables) and
// the files that the federation and the offices deliver are 8-bit
// Windows-1252 files with CR LF line ends. UTF-8 is accepted as well.
namespace AchtBitText {

// A UTF-8 byte-order mark is dropped and the rest read as UTF-8. Without one,
// bytes that are valid UTF-8 and not plain ASCII are read as UTF-8; everything
// else as Windows-1252, where every byte has a meaning.
QString dekodiere(const QByteArray& bytes);

// Windows-1252 when every character has a byte there; otherwise UTF-8, which
// dekodiere reads back unchanged.
QByteArray kodiere(const QString& text);

// The lines of a text, each without its CR LF or LF. A line end at the very
// end starts no further line, so "a\r\n" is one line and "" none.
QStringList zeilen(const QString& text);

// The lines of a file's bytes, split as zeilen does and each decoded by
// itself as dekodiere does: a line that is valid UTF-8 stays UTF-8, another
// is Windows-1252, so that one stray byte changes only its own line and
// never the valid text around it. A UTF-8 byte-order mark is dropped.
QStringList dekodiereZeilen(const QByteArray& bytes);

// The lines of a file, decoded line by line; a file that cannot be opened has none.
QStringList leseZeilen(const QString& pfad);

} // namespace AchtBitText
