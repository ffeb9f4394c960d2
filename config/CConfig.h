#pragma once

#include <QString>

// CCONFIG.DAT: the configuration program's record of its language code, one
// line with the code as a decimal integer. Nothing reads it back.
namespace CConfig {

// Replaces the file. False when it cannot be written.
bool schreibe(const QString& pfad, int sprachCode);

} // namespace CConfig
