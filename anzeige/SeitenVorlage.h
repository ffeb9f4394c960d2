#pragma once

#include "Seite.h"

#include <QByteArray>

// The document around every page: mobile-first style sheet, the header with
// the search, and the script that replaces the main part when the server
// announces a change (and pages through the rankings in the kiosk view).
namespace SeitenVorlage {

// A page that is not live (published as a file) has no script, no search
// and links its index as a file.
QByteArray dokument(const Seite& seite, const QString& sprache, const QString& festTitel,
                    const QString& suchText, bool live);

// A page of forms (the clubs' registration): no script, the header linking
// `start` and carrying `kopfZusatz` (HTML as given, e.g. a logout button).
QByteArray formularDokument(const Seite& seite, const QString& sprache, const QString& festTitel,
                            const QString& start, const QString& kopfZusatz);

} // namespace SeitenVorlage
