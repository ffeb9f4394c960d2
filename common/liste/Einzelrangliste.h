#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class TSFList;

// What an individual ranking hands the list engine: the rows, the format by
// name and the extra heading; for ISSF finals also the single-shot and
// shoot-off queries. Order and tie-breaks are the format's own; rows equal
// in all of them follow the shooter number.
struct RanglistenAuftrag
{
    QStringList datenAbfrage;
    QString format;
    QString zusatzText = QStringLiteral(" ");
    QStringList einzelschussAbfrage;
    QStringList stechschussAbfrage;
    // The shooter and his purchase: sorted last, so that equal results keep
    // one order wherever the list is shown, printed or read in parts.
    QStringList zeilenSchluessel;
    // The same rows from the shooters and their competition alone, without
    // the shooting card's other competitions, which the database joins for
    // every shooter; read instead where the format shows none of their fields.
    QStringList schmaleAbfrage;
};

// The club of the registration window; both empty when none is selected.
struct RanglistenVerein
{
    QString ort;
    QString name;
    bool gewaehlt() const { return !ort.isEmpty() || !name.isEmpty(); }
};

// The ranking of one competition window.
struct StichRanglistenWahl
{
    int stichNr = 0;
    bool nurEinVerein = false;    // the registration window lists one club
    RanglistenVerein verein;
    bool sektionenTrennen = false; // "Ranglistenoptionen 1" box 1
    bool stammsektionen = false;   // box 2: home sections, else guest sections
    QString kategorie;             // typed into the result field: "A", "D" or anything
};

// None when the competition number is outside 1 to 5.
std::optional<RanglistenAuftrag> StichRangliste(const StichRanglistenWahl& wahl);

// The ranking of the ISSF window: the first double of each shooter counts.
struct WettkampfRanglistenWahl
{
    QString wettkampf;
    bool final = false;
    bool zehntel = false;
    // The selection box's text; the club ranking answers to the German
    // "Nur 1 Verein" only, whatever language is loaded.
    QString kriteriumText;
    RanglistenVerein verein;
};

// None when the competition name is empty.
std::optional<RanglistenAuftrag> WettkampfRangliste(const WettkampfRanglistenWahl& wahl);

// Hands the ranking to the engine and shows it.
void ZeigeRangliste(TSFList& liste, const RanglistenAuftrag& auftrag, const QString& stichName, int stichNr);
