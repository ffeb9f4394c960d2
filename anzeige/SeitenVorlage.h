#pragma once

#include "Seite.h"

#include <QByteArray>

// The document around every page: mobile-first style sheet, the header with
// the search, and the script that replaces the main part when the server
// announces a change (and pages through the rankings in the kiosk view).
namespace SeitenVorlage {

QByteArray dokument(const Seite& seite, const QString& sprache, const QString& festTitel,
                    const QString& suchText);

} // namespace SeitenVorlage
