#pragma once

#include <QString>

// What a festival folder names: its event database (the event program's
// folder rule, FCONFIG.DAT line 3: a file relative to the folder, or
// "host:path" on the office's server) and its language.
struct FestOrdner
{
    QString datenbankName;
    int sprachCode = 0;
};

// Nobody is there to ask: a damaged FCONFIG.DAT ends the start, named line
// by line, rather than serving another database or an empty one. Throws DatabaseError.
FestOrdner leseFestOrdner(const QString& arbeitsOrdner);

// "de", "fr" or "it" of a language code (2 French, 3 Italian, else German),
// for the pages' language attribute.
QString sprachKuerzel(int sprachCode);
