#pragma once

#include "ImportDatei.h"

#include <QList>
#include <QString>
#include <QStringList>

// The federation's (VVA) export files: one club file and one shooter file per
// discipline, semicolon-separated, a header line first; a record may end
// before its last fields, which are then empty. Bad lines throw
// ImportDateiFehler.

struct VVAVerein
{
    QString sektNr;
    QString kanton;
    QString ort;
    QString name;
    QString sprache;
    // Categories as whole numbers, "0" for an empty field, in the column order
    // Kat300m, Kat50mP, Kat25mP, Kat50mG, Kat10mG, Kat10mP.
    QStringList kategorien;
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

// The shooter file of a discipline; empty for an unknown one.
QString schuetzenDatei(const QString& distanz);
// The canton code of a federation canton number; "CH" for an unknown one.
QString kantonKuerzel(int kantonNr);

// The clubs that take part in the discipline. The first line is the header.
QList<VVAVerein> vereine(const QStringList& zeilen, const QString& distanz, const QString& dateiName);
// The memberships: a main membership under the plain licence number with "A",
// further ones with " B1" to " B9"; a tenth and records without a main
// membership before them are left out.
QList<VVASchuetze> schuetzen(const QStringList& zeilen, const QString& dateiName);

} // namespace VVADatenDateien
