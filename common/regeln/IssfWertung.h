#pragma once

#include <QList>
#include <QString>

#include <optional>

// Scoring of competitions in the international style: shots in tenths,
// series of ten shots ("Passen") with their subtotals, and the inner tens.

// Resultate has the pass columns PassenTotal01 to PassenTotal12.
constexpr int maxAnzahlPassen = 12;
constexpr int schuesseProPasse = 10;
// Shoot-off shots shown beside one shot.
constexpr int maxStechSchuesse = 5;

// Tenths scoring: the highest shot value lies above 10.8 and below 11.
bool IstZehntelWertung(double maxSchussWert);
// Decimals of results, shots and passes: one under tenths scoring, else none.
int IssfDezimalen(double maxSchussWert);

struct PassenAuswertung
{
    double summe = 0;         // of the shots read
    bool alleGefuellt = true; // no cell was empty
    // One entry per pass row: the subtotal of a complete pass, nothing where
    // the pass was not completed (the row is then left as it stands).
    QList<std::optional<double>> passen;
    std::optional<double> bestePasse;
};

// Reads the shots from the first on until the first empty cell; every ten
// shots close a pass, whose subtotal goes into its pass row when there is one.
// An incomplete last pass is not written.
PassenAuswertung WertePassenAus(const QList<std::optional<double>>& schuesse, int anzahlPassenZeilen);

// The competition and weapon whose inner-tens field holds the best pass total.
inline const QString innenZehnerWettkampf = QStringLiteral("Einzelwettkampf 40 Schuss");
inline const QString innenZehnerWaffe = QStringLiteral("Einzel + Gabenstich");

// The inner-tens field after a validation while the option is set: the best
// pass total as a whole number (halves to even) for that competition with
// that weapon, "0" for every other; what the operator typed is not kept.
QString InnenZehnerNachOption(const QString& wettkampf, const QString& waffe,
                              const std::optional<double>& bestePasse);

// The weapon a distance presets in the ISSF window: "Gewehr" at "50 m KK" and
// "10 m G"; at "10 m P" "Einzel" under ISSF numbering, else "Pistole"; none elsewhere.
QString IssfVorgabeWaffe(const QString& distanz, bool issfNummerierung);
