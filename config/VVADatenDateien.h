#pragma once

#include "ImportDatei.h"

#include <QList>
#include <QString>
#include <QStringList>

// The federation's (VVA) export files: one club file and one shooter file per
// discipline, semicolon-separated, a header line first; a record may end
// before its last fields, which are then empty. Every record is checked
// before any is taken: texts readable and within their columns (names in
// ISO 8859-1), numbers in their range, dates of birth from 1900 to today, no
// key twice. A bad line throws ImportDateiFehler naming file, line and field.

struct VVAVerein
{
    QString sektNr;
    QString kanton;
    QString ort;
    QString name;
    QString sprache;
    // Categories, 0 for an empty field, in the column order Kat300m, Kat50mP,
    // Kat25mP, Kat50mG, Kat10mG, Kat10mP.
    QList<int> kategorien;
};

struct VVASchuetze
{
    QString lizenzNr; // as stored: plain, or followed by a blank and the suffix
    QString abMitglied;
    QString sektNr;
    QString vereinOrt;
    QString vereinName;
    QString name;
    QString vorname;
    QString gebDat;
    QString plz;
    QString ort;
    int dame = 0;
};

namespace VVADatenDateien {

inline const QString vereinsDatei = QStringLiteral("VEREINEXPORTB.TXT");
constexpr QChar trenner = QLatin1Char(';');

// The shooter file of a discipline; empty for an unknown one.
QString schuetzenDatei(const QString& distanz);
// The canton code of a federation canton number; "CH" for an unknown one.
QString kantonKuerzel(int kantonNr);

// The clubs that take part in the discipline. The first line is the header.
// A section number twice is an error.
QList<VVAVerein> vereine(const QStringList& zeilen, const QString& distanz, const QString& dateiName);
// The memberships: a main membership under the plain licence number with "A",
// further ones with " B1" to " B9"; a tenth is left out. A licence's records
// follow one another, its main membership ("ja") first; a licence in one
// section twice is an error.
QList<VVASchuetze> schuetzen(const QStringList& zeilen, const QString& dateiName);

} // namespace VVADatenDateien
