#pragma once

#include "ImportDatei.h"

#include <QList>
#include <QString>
#include <QStringList>

class Database;

// The postal codes and towns of FSPLZ, from the directory an office downloads
// (Swiss Post's PLZ directory, swisstopo's official directory of localities):
// fields separated by ";", a header line naming the columns first. The postal
// code is the column PLZ or POSTLEITZAHL, the town the first of the columns
// Ortschaftsname, ORTBEZ27, ORTBEZ18 and Ort (names in any case); other
// columns are not read. A field in double quotes loses them.
namespace Postleitzahlen {

struct Eintrag
{
    QString plz;
    QString ort;

    bool operator==(const Eintrag&) const = default;
};

// The entries in file order, a pair repeated in the file once. Every line is
// checked first (the header's number of fields, no control characters, a
// code of digits, a town in ISO 8859-1 within its column): a line that does
// not fit throws ImportDateiFehler naming the file, the line and the field.
QList<Eintrag> eintraege(const QStringList& zeilen, const QString& dateiName);

// Replaces the content of FSPLZ in one transaction: a rejected row leaves the
// table as it was. Throws DatabaseError.
void ersetze(Database& db, const QList<Eintrag>& eintraege);

// Reads the file and replaces FSPLZ with it; the number of entries. Throws
// ImportDateiFehler (nothing written) or DatabaseError.
int lade(Database& db, const QString& pfad);

} // namespace Postleitzahlen
