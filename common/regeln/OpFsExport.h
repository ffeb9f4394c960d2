#pragma once

#include <QString>

// One shooter of the mandatory-programme / field-shooting import file of the
// federation's club administration.
struct OpFsSchuetze
{
    QString matrikelNr;
    QString lizenzNr;
    QString name;
    QString vorname;
    QString ort;
    QString jahrgang;
    QString einteilung;
    double resultat1 = 0.0;
    int wiederholungen1 = 0;
    int nuller1 = 0;
    QString waffe1;
    double resultat2 = 0.0;
    QString waffe2;
};

// The header line, without line end.
QString OpFsKopfzeile();
// Data line `laufNr`, 13 fields separated by ";", without line end.
QString OpFsZeile(int laufNr, const OpFsSchuetze& s);
