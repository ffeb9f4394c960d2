#pragma once

#include "settings/FConfig.h"

#include <optional>

// FCONFIG.DAT as a program starts with it: a file that does not fit is named
// line by line, and the defaults are taken only when the operator agrees;
// none when he does not. `beschaedigt` tells the caller to leave the file as
// it is, for the office to mend.
std::optional<FConfig> leseKonfiguration(const QString& pfad, bool& beschaedigt);
