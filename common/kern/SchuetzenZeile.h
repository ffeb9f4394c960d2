#pragma once

#include "kern/VorgangsRegeln.h"
#include "kern/WettkampfSummen.h"
#include "regeln/NeueNummer.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

class Database;

// A shooter's columns of SFSchuetzen and the values a save gives them, in
// the order of its statement.
using SchuetzenSpaltenWerte = QList<std::pair<QString, QVariant>>;

// A shooter's record as the registration mask holds it: texts as shown.
struct SchuetzenEingabe
{
    QString name;
    QString vorname;
    QString lizenzNr;
    QString gebDat;
    QString strasse;
    QString plz;
    QString ort;
    QString bemerkungen;
    QString tel;
    QString mail;
    QString matrikelNr;
    QString grad;
    QString einteilung;
    QString datum; // the registration date as shown, "dd.mm.yyyy"
    bool dame = false;
};

// His data as stored: the age category his year gives and his club. A club
// missing from the club list (both texts empty) leaves the stored one.
SchuetzenSpaltenWerte SchuetzenSpalten(const SchuetzenEingabe& eingabe, int jahrgang, const Altersrang& alter,
                                       const Verein& verein);
// His totals: the result in one decimal (none while 0), amount and cartridges.
SchuetzenSpaltenWerte SummenSpalten(const WettkampfSummen& summen);

// Writes the columns where one differs from the stored row. Gives the row's
// new version, null when nothing differed. Throws DatabaseError.
QVariant AktualisiereSchuetze(Database& datenbank, const QString& nr, const SchuetzenSpaltenWerte& werte);
// A new shooter with this number. Throws DatabaseError.
void FuegeSchuetzeEin(Database& datenbank, const QString& nr, const SchuetzenSpaltenWerte& werte);
// A new shooter under the first free number of the festival's numbering;
// gives the number. Another desk taking the same number at the same moment
// keeps it, and this one takes the next. Throws DatabaseError.
QString FuegeMitNeuerNummerEin(Database& datenbank, NummernSchema schema, const QString& lizenzNr, int alter,
                               const SchuetzenSpaltenWerte& werte);
