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

// The statements of a backup file, named datei in messages. A declared file
// must be valid UTF-8 throughout and end with its end line, whose count must
// match. A file without the declaration (from before it was written) is read
// as UTF-8, or as Windows-1252 when none of its lines is UTF-8; a file that
// mixes both is refused. Throws DatabaseError naming the file and the line.
QStringList anweisungen(const QByteArray& bytes, const QString& datei);

} // namespace SicherungsDatei
