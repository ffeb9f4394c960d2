#pragma once

#include "anmeldung/SchiessZeitBereich.h"

#include <QList>
#include <QString>

class SprachTabelle;

// A target a booking gave to a registered shooter.
struct GebuchteScheibe
{
    int anmeldeNr = 0;
    int scheibeNr = 0;

    bool operator==(const GebuchteScheibe&) const = default;
};

// What a booking of relay targets came to: the targets of its shooters, or
// why nothing was booked.
struct BuchungsErgebnis
{
    enum class Grund {
        Gebucht,
        // The distance has no such relay.
        AbloeseUnbekannt,
        // Fewer targets free than shooters to place.
        AbloeseVoll,
        // Another club took the targets at the same moment, again and again.
        GleichzeitigBelegt,
        // A shooter is not registered by the booking club.
        FremderSchuetze,
    };

    Grund grund = Grund::Gebucht;
    // The relay asked for, as far as it exists.
    Abloese abloese;
    // Free targets of the relay when the booking was refused.
    int freieScheiben = 0;
    int gewuenscht = 0;
    // The registration a refusal names (FremderSchuetze).
    int anmeldeNr = 0;
    // Every shooter of the booking with his target, ascending by target.
    QList<GebuchteScheibe> scheiben;

    bool gebucht() const { return grund == Grund::Gebucht; }
    // The refusal in the festival's language; empty for a booking.
    QString meldung(const SprachTabelle& sprache) const;
};
