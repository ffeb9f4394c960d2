#pragma once

#include <QByteArray>

// Strict UTF-8: a text is valid only when every byte belongs to a complete
// sequence, so a single stray byte is found instead of changing the meaning
// of the whole text.
namespace StrengUtf8 {

// The line (from 1) of the first byte that is not valid UTF-8; 0 when the
// whole text is valid.
qsizetype fehlerZeile(const QByteArray& bytes);

// Whether a line outside ASCII is valid UTF-8: that shows the text was
// written in UTF-8, so an 8-bit line beside it would be a damaged one.
bool hatUtf8Zeile(const QByteArray& bytes);

} // namespace StrengUtf8
