#pragma once

#include "kern/StichDefinition.h"
#include "regeln/Kranz.h"
#include "regeln/KranzAbfragen.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

class SprachTabelle;
struct AllgEinstellungen;
struct FormatEinstellungen;

// What the rules of a double are computed from, loaded once for a save or a
// recompute: nothing here reads the database.
struct DoppelRegeln
{
    const StichDefinition& definition;
    const AllgEinstellungen& optionen;
    const FormatEinstellungen& format;
    const SprachTabelle& sprache;
    const KranzLimitenDerKategorie& limiten; // the shooter's age category
    const Auszahlungen& auszahlungen;
};

// One double as the operator typed it, read from the window once. Numbers
// are texts as typed; the window has checked that each is a number.
struct DoppelEingabe
{
    QString resultat;
    QString tiefschuss;
    QString nuller;
    QStringList schuesse; // the single-shot cells, empty ones included
    QString sortiert;     // the sorted shots shown (an accumulation keeps its own)
    QString waffe;        // empty while none is chosen
    Auszeichnung wahl = Auszeichnung::Nichts;
    bool figTreffer = false;
};

// How the competition's special rules (totals, accumulations, copies) left
// the double: a result they set is the program's own and is not checked as typed.
struct DoppelUmstaende
{
    bool resultatGetippt = true;
    bool auszahlungErlaubt = true;
};

// The field a refusal sends the operator to.
enum class DoppelFeld { Einzelschuesse, Resultat, Tiefschuss, Nuller, Waffe };

struct DoppelAblehnung
{
    DoppelFeld feld;
    QString text; // in the festival's language, without the competition's name
};

// What the double becomes: the fields the window shows and the values stored.
struct DoppelPlan
{
    QString resultat;          // as shown and stored; empty for none
    double resultatWert = -1;  // -1 for none
    QString sortiert;
    QString waffe;             // chosen or preset by the distance
    KranzErgebnis kranz;
    QString code;              // Resultate.AuszeichnungArt
    bool limiteZeigen = true;  // the accumulated total keeps its tie value there
    std::optional<double> auszahlung; // none where the competition pays no payout
};

using DoppelBerechnung = std::variant<DoppelAblehnung, DoppelPlan>;

// The fields visible for a competition, as its definition and the options
// configure the result window.
bool TiefschussGefragt(const StichDefinition& definition);
bool NullerGefragt(const StichDefinition& definition, const AllgEinstellungen& optionen);
bool AuszahlungGefragt(const StichDefinition& definition, const AllgEinstellungen& optionen);
// The competition accumulates another one's doubles and keeps its sorted shots.
bool KumulierenderStich(const StichDefinition& definition, const AllgEinstellungen& optionen);

// Checks and completes a double before it is stored: the result from the
// single shots, the sorted shots, the weapon preset, the award with its stage
// value and limit, the payout. The first rule broken is the refusal.
DoppelBerechnung BerechneDoppel(const DoppelRegeln& regeln, const DoppelEingabe& eingabe,
                                const DoppelUmstaende& umstaende);
