#pragma once

#include <QString>

// A SHA-256 checksum written beside a backup file, in the form of sha256sum
// ("hex digest, two blanks, file name"), so that a copy changed by a single
// byte is recognised before it is restored; `sha256sum -c` checks it too.
namespace Pruefsumme {

// The checksum file of a backup: its name with ".sha256" appended.
QString dateiName(const QString& datei);

// Writes the checksum of the file beside it; false when either file cannot be read or written.
bool schreibe(const QString& datei);

// Puts the finished backup neu in the place of datei, the old checksum
// removed first (it would refuse the new file), and writes the new one
// beside it. Empty on success, otherwise why not.
QString ersetze(const QString& neu, const QString& datei);

// Empty when the file matches its checksum or has no checksum file (a backup
// written before checksums were); otherwise why it is refused.
QString pruefe(const QString& datei);

} // namespace Pruefsumme
