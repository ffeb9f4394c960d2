#pragma once

#include "DefinitionsPruefungen.h"

#include "anmeldung/SchiessZeitBereich.h"

#include <QList>
#include <QString>
#include <QStringList>

class SprachTabelle;

// A range of shooting times as typed in its editor.
struct SchiessZeitEingabe
{
    QString distanz;
    QString tag;
    QString beginn;
    QString ersteAbloese;
    QString letzteAbloese;
    QString abloeseMinuten;
    QString scheiben;
};

// Objectnames of the editor's controls, which the checks name for the focus.
namespace SchiessZeitFelder {
inline constexpr const char* distanz = "Distanz";
inline constexpr const char* tag = "Tag";
inline constexpr const char* beginn = "Beginn";
inline constexpr const char* ersteAbloese = "ErsteAbloese";
inline constexpr const char* letzteAbloese = "LetzteAbloese";
inline constexpr const char* abloeseMinuten = "AbloeseMinuten";
inline constexpr const char* scheiben = "Scheiben";
} // namespace SchiessZeitFelder

// The range read as typed; valid only after pruefeSchiessZeit passed.
SchiessZeitBereich alsBereich(const SchiessZeitEingabe& eingabe);

// A defined distance, a date and a time, positive whole numbers, the first
// relay not after the last, and no relay number that a range of another day
// of the distance has (the same day's range is the one being changed).
// Messages in the festival's language.
Pruefergebnis pruefeSchiessZeit(const SchiessZeitEingabe& eingabe, const QStringList& distanzen,
                                const QList<SchiessZeitBereich>& bereicheDerDistanz, const SprachTabelle& sprache);
