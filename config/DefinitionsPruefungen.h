#pragma once

#include <QString>

// The checks of the definition editors that go beyond "is it a number":
// each gives the first failure's message and the control it concerns.
struct Pruefergebnis
{
    QString meldung; // empty: the input passes
    QString feld;    // objectName of the control to focus

    bool ok() const { return meldung.isEmpty(); }
};

// Result windows exist for the competition numbers 1 to 5 only.
constexpr int kleinsteStichNr = 1;
constexpr int groessteStichNr = 5;

// Competition and template: name, number and programme number.
Pruefergebnis pruefeWettkampf(const QString& stichName, const QString& stichNr, const QString& stichNrProgramm);

// Age category: code, name and the age range.
Pruefergebnis pruefeAlterskategorie(const QString& alterskat, const QString& name, const QString& alterVon,
                                    const QString& alterBis);
