/*
 * Turns a refused booking into its message in the festival's language. It fills in relay number,
 * distance, start time, free targets and wanted shooters as each reason needs, and a successful
 * booking yields an empty text.
 */
#include "anmeldung/BuchungsErgebnis.h"

#include "text/SprachTabelle.h"

QString BuchungsErgebnis::meldung(const SprachTabelle& sprache) const
{
    // Date and time written alike in every language and on every machine.
    const QString zeit = abloese.beginn.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    // Each case returns, so the text after the switch is reached only for a value outside the
    // listed reasons.
    switch (grund) {
    case Grund::Gebucht:
        return {};
    case Grund::AbloeseUnbekannt:
        return sprache
            .text(1110, QStringLiteral("Die Ablösung %1 gibt es auf der Distanz %2 nicht. Es wurde nichts gebucht."))
            .arg(QString::number(abloese.nr), abloese.distanz);
    case Grund::AbloeseVoll:
        return sprache
            .text(1111, QStringLiteral("Die Ablösung %1 (%2) hat noch %3 freie Scheiben, zu wenige für %4 Schützen. "
                                       "Es wurde nichts gebucht."))
            .arg(QString::number(abloese.nr), zeit, QString::number(freieScheiben), QString::number(gewuenscht));
    case Grund::GleichzeitigBelegt:
        return sprache
            .text(1112, QStringLiteral("Die Ablösung %1 (%2) wurde eben anderweitig belegt, %3 Scheiben sind noch "
                                       "frei. Es wurde nichts gebucht; bitte nochmals versuchen."))
            .arg(QString::number(abloese.nr), zeit, QString::number(freieScheiben));
    case Grund::FremderSchuetze:
        return sprache
            .text(1113, QStringLiteral("Die Anmeldung %1 gehört nicht zu diesem Verein. Es wurde nichts gebucht."))
            .arg(QString::number(anmeldeNr));
    }
    return {};
}
