#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The check of a configuration file of the working folder, line by line:
// `erwartet` answers, for line `nr` (from 1) and its text, what the line
// should hold, or nothing when it fits. The answer names every line that
// does not fit (file, line, what was expected, what stands there); an
// existing empty or unreadable file counts as damaged, a missing one not.
QStringList pruefeZeilen(const QString& pfad, const std::function<QString(int nr, const QString& zeile)>& erwartet);

// A text a person typed into a setting: no control characters (a NUL, a
// stray CR of other line ends, the zero bytes of UTF-16, the bytes that
// Windows-1252 leaves undefined) and no replacement character of an earlier
// failed conversion.
bool istLesbarerText(const QString& zeile);
