#pragma once

#include <QString>

#include <array>
#include <optional>

// The award choice of a result window, with the numbers it has always had.
enum class Auszeichnung { Karte = 0, Kranz = 1, Gabe = 2, Nichts = 4 };

// The code stored in Resultate.AuszeichnungArt: "KK", "KA", the gift's name or empty.
QString AuszeichnungsCode(Auszeichnung wahl, const QString& gabeName);
// The choice a stored code stands for: any other non-empty code is the gift.
Auszeichnung AuszeichnungAusCode(const QString& code);

// The nearest whole number, a value exactly halfway going to the even one.
int GerundetesResultat(double resultat);

// One row of KranzLimiten: the limits of stages 1 to 4, 0 where unused.
using KranzLimiten = std::array<double, 4>;

// The limit shown: the smallest limit above 0, scanning from stage 1; 0 when
// the first limit is not above 0.
double AngezeigteLimite(const KranzLimiten& limiten);

struct KranzEingabe
{
    std::optional<KranzLimiten> limiten; // no row for weapon and age category
    std::array<double, 4> stufenWerte{}; // francs of stages 1 to 4
    bool karteVorhanden = false;
    bool kranzVorhanden = false;
    bool gabeVorhanden = false;
    Auszeichnung wahl = Auszeichnung::Nichts; // the operator's choice
    double resultat = -1;                     // -1 when no result was typed

    // Mandatory programme (competition 1) and field shooting (competition 2).
    bool opFsModus = false;
    int stichNr = 0;
    QString distanz;
    bool figTreffer = false; // "18 Fig. Treffer"
};

struct KranzErgebnis
{
    int stufe = 0;            // 1 to 4, 0 for none
    double stufenWert = 10.0; // francs
    double limite = 0.0;
    Auszeichnung wahl = Auszeichnung::Nichts;
    bool karte = false;       // the boxes of the mandatory-programme mode
    bool kranz = false;
    bool figTreffer = false;
};

// Which stage of the wreath limits a result reaches, what it is worth and
// which award it brings. Without a limit row the stage value is 10 francs and
// the operator's choice stays.
KranzErgebnis BestimmeKranz(const KranzEingabe& eingabe);
