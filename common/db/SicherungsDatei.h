#pragma once

#include <QString>
#include <QStringList>

// The text of an autosave backup file: a first line that declares the
// encoding, one INSERT per row, and a last line that carries the number of
// rows, so that a damaged or shortened copy is recognised before any of it
// is restored.
namespace SicherungsDatei {

QString kopfZeile();
QString endZeile(qsizetype zeilen);
// With the SHA-256 (hex) of every byte before the end line, so that a value
// changed inside the file is recognised too.
QString endZeile(qsizetype zeilen, const QByteArray& sha256);

// The statements of a backup file, named datei in messages. A declared file
// must be valid UTF-8 throughout and end with its end line, whose count (and
// checksum, where it carries one) must match. A file without the declaration (from before it was written) is read
// as UTF-8, or as Windows-1252 when none of its lines is UTF-8; a file that
// mixes both is refused. Throws DatabaseError naming the file and the line.
QStringList anweisungen(const QByteArray& bytes, const QString& datei);

} // namespace SicherungsDatei
