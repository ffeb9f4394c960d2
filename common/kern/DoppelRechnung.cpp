/*
 * Checks and works out the entry of one competition result with its single shots. Typed cells
 * become numbers, the result and sorted shots are derived, and entries that break the
 * competition's rules are rejected. Then the weapon, award and payout are filled in.
 * BerechneDoppel returns either a DoppelAblehnung, naming the field and a message from the
 * language table, or a DoppelPlan. The predicates above it decide which extra inputs a competition
 * asks for, from its definition and the general options.
 */
#include "kern/DoppelRechnung.h"

#include "regeln/SchuesseSortiert.h"
#include "regeln/Waffen.h"
#include "regeln/ZahlPruefung.h"
#include "settings/AllgEinstellungen.h"
#include "text/Konverter.h"
#include "text/SprachTabelle.h"

namespace {

// The competition whose caption keeps a tie value in its limit field.
const QString saustichTotal = QStringLiteral("Saustich Total");

// Looks up entry eintrag of the language table, passing the built-in text along with it.
DoppelAblehnung ablehnung(const DoppelRegeln& regeln, DoppelFeld feld, int eintrag, const char* eingebaut)
{
    return {feld, regeln.sprache.text(eintrag, QString::fromUtf8(eingebaut))};
}

// Every typed shot from 0 to the highest shot value and, where the result was
// typed, the result from 0 to every shot at it.
std::optional<DoppelAblehnung> ausserhalbDesRahmens(const DoppelRegeln& regeln, const QList<SchussZelle>& werte,
                                                    const QStringList& zellen, const QString& resultat,
                                                    bool resultatPruefen)
{
    const StichDefinition& d = regeln.definition;
    const double hoechsterSchuss = d.hoechsterSchussWert();
    // The first shot out of range is the one reported, and empty cells are skipped. The message
    // numbers shots from 1 and shows the cell trimmed, as it was typed.
    for (int zeile = 0; zeile < werte.size(); ++zeile)
        if (werte.at(zeile) && !ImRahmen(*werte.at(zeile), hoechsterSchuss))
            return DoppelAblehnung{DoppelFeld::Einzelschuesse,
                                   regeln.sprache
                                       .text(779, QStringLiteral("Einzelschuss %1 mit %2 liegt nicht zwischen 0 und "
                                                                 "%3. Es wurde nichts gespeichert."))
                                       .arg(QString::number(zeile + 1), zellen.at(zeile).trimmed(),
                                            QString::number(hoechsterSchuss))};
    const QString getippt = resultat.trimmed();
    // resultat is the plan's result here, which may already be the sum of the shots. It is checked
    // only when the caller says the result was typed.
    if (!resultatPruefen || getippt.isEmpty())
        return std::nullopt;
    const double wert = DezimalAusText(getippt, regeln.format);
    if (wert < 0)
        return DoppelAblehnung{DoppelFeld::Resultat,
                               regeln.sprache
                                   .text(778, QStringLiteral("Resultat %1 darf nicht negativ sein. Es wurde nichts "
                                                             "gespeichert."))
                                   .arg(getippt)};
    // A missing shot count is passed to HoechstesResultat as 0.
    const int anzahl = d.anzahlSchuesse.value_or(0);
    const double hoechstes = HoechstesResultat(anzahl, hoechsterSchuss);
    if (!ImRahmen(wert, hoechstes))
        return DoppelAblehnung{
            DoppelFeld::Resultat,
            regeln.sprache
                .text(777, QStringLiteral("Resultat %1 ist höher als das Höchstresultat %2 (%3 Schüsse zu höchstens "
                                          "%4). Es wurde nichts gespeichert."))
                .arg(getippt, QString::number(hoechstes, 'f', SchussDezimalen(hoechsterSchuss)),
                     QString::number(anzahl), QString::number(hoechsterSchuss))};
    return std::nullopt;
}

} // namespace

bool TiefschussGefragt(const StichDefinition& definition)
{
    return definition.tiefschussObligatorisch;
}

bool NullerGefragt(const StichDefinition& definition, const AllgEinstellungen& optionen)
{
    // Asked only when opFsModus is set, and only for competition number 1.
    return optionen.opFsModus && definition.stichNr == 1;
}

bool AuszahlungGefragt(const StichDefinition& definition, const AllgEinstellungen& optionen)
{
    return !optionen.opFsModus && definition.auszahlungNachRes;
}

// Competition 2 accumulates only with its option set, and competition 3 likewise; no other number
// does.
bool KumulierenderStich(const StichDefinition& definition, const AllgEinstellungen& optionen)
{
    return (definition.stichNr == 2 && optionen.stich2KumuliertStich1)
        || (definition.stichNr == 3 && optionen.stich3KumuliertStich2);
}

DoppelBerechnung BerechneDoppel(const DoppelRegeln& regeln, const DoppelEingabe& eingabe,
                                const DoppelUmstaende& umstaende)
{
    const StichDefinition& d = regeln.definition;
    const AllgEinstellungen& o = regeln.optionen;
    const double hoechsterSchuss = d.hoechsterSchussWert();
    const int dezimalen = SchussDezimalen(hoechsterSchuss);

    DoppelPlan plan;
    plan.resultat = eingabe.resultat;
    // An empty result becomes -1, below every valid value, so the check for a value above 0 skips
    // the Tiefschuss and Nuller questions.
    plan.resultatWert = eingabe.resultat.isEmpty() ? -1 : DezimalAusText(eingabe.resultat, regeln.format);
    const bool kumulierend = KumulierenderStich(d, o);
    if (kumulierend)
        plan.sortiert = eingabe.sortiert;

    // werte holds one entry per cell, with nullopt for an empty cell.
    QList<SchussZelle> werte;
    if (d.schuesseEingeben) {
        for (const QString& zelle : eingabe.schuesse)
            werte.append(zelle.isEmpty() ? std::nullopt : SchussZelle(DezimalAusText(zelle, regeln.format)));
        double summe = 0;
        bool alleGefuellt = true;
        std::optional<double> getippt;
        // getippt sums every filled cell, while summe stops at the first empty one and is used
        // only when every cell is filled. For example, cells 9, empty, 8 give getippt 17 and
        // alleGefuellt false.
        for (const SchussZelle& wert : werte) {
            if (wert)
                getippt = getippt.value_or(0.0) + *wert;
            else
                alleGefuellt = false;
            if (alleGefuellt)
                summe += *wert;
        }
        // With mandatory shots, a gap is rejected only when a result was typed; with the result
        // empty, it passes.
        if (!alleGefuellt && d.schuesseObligatorisch && !eingabe.resultat.isEmpty())
            return ablehnung(regeln, DoppelFeld::Einzelschuesse, 322,
                             "Bitte alle Einzelschüsse eingeben (Einzelschüsse sind obligatorisch)");
        // Shots typed without a result: the result is their sum.
        if (!d.schuesseObligatorisch && umstaende.resultatGetippt && eingabe.resultat.isEmpty() && getippt) {
            plan.resultatWert = *getippt;
            plan.resultat = QString::number(*getippt, 'f', dezimalen);
        }
        // With mandatory, complete shots, their sum replaces any typed result. In every branch
        // that sets nothing, a cumulative competition keeps the sort it was given.
        if (d.schuesseObligatorisch) {
            if (alleGefuellt) {
                plan.resultatWert = summe;
                plan.resultat = QString::number(summe, 'f', dezimalen);
                plan.sortiert = SchuesseAbsteigend(werte, hoechsterSchuss);
            }
        } else if (o.einzelschuesse) {
            plan.sortiert = SchuesseAbsteigend(werte, hoechsterSchuss);
        } else if (!kumulierend) {
            plan.sortiert = SchuesseInEingabefolge(werte, hoechsterSchuss);
        }
    }

    // The range check comes after the result is settled, so a result derived from the shots is
    // checked as well.
    if (auto abgelehnt = ausserhalbDesRahmens(regeln, werte, eingabe.schuesse, plan.resultat, umstaende.resultatGetippt))
        return *abgelehnt;

    // Tiefschuss and Nuller are demanded only for a positive result.
    if (plan.resultatWert > 0) {
        if (eingabe.tiefschuss.isEmpty() && TiefschussGefragt(d))
            return ablehnung(regeln, DoppelFeld::Tiefschuss, 325, "Bitte den Tiefschuss eingeben");
        if (eingabe.nuller.isEmpty() && NullerGefragt(d, o))
            return ablehnung(regeln, DoppelFeld::Nuller, 496, "Bitte die Anzahl Nuller (OP) eingeben");
    }

    plan.waffe = eingabe.waffe;
    // A result without a weapon takes the distance's default weapon. The entry is rejected only
    // when the distance has none.
    if (!plan.resultat.isEmpty() && plan.waffe.isEmpty()) {
        plan.waffe = VorgabeWaffe(d.distanz);
        if (plan.waffe.isEmpty())
            return ablehnung(regeln, DoppelFeld::Waffe, 334, "Bitte eine Waffe auswählen");
    }

    KranzEingabe kranz;
    // The limits are looked up by competition name, distance and weapon. Missing step values count
    // as 0.
    kranz.limiten = SucheKranzLimiten(regeln.limiten, d.name, d.distanz, plan.waffe);
    for (int i = 0; i < 4; ++i)
        kranz.stufenWerte[i] = d.stufenWerte[i].value_or(0.0);
    // The mandatory programme and the field shooting award by their boxes.
    kranz.karteVorhanden = !o.opFsModus && d.karteVorhanden;
    kranz.kranzVorhanden = !o.opFsModus && d.kranzVorhanden;
    kranz.gabeVorhanden = !o.opFsModus && d.gabeVorhanden;
    kranz.wahl = eingabe.wahl;
    kranz.resultat = plan.resultatWert;
    kranz.opFsModus = o.opFsModus;
    kranz.stichNr = d.stichNr;
    kranz.distanz = d.distanz;
    kranz.figTreffer = eingabe.figTreffer;
    plan.kranz = BestimmeKranz(kranz);
    // The award code takes the competition's gabeName, or an empty one in opFsModus.
    plan.code = AuszeichnungsCode(plan.kranz.wahl, o.opFsModus ? QString() : d.gabeName);
    // The limit is hidden only for that one competition, and only while competition 3 accumulates
    // competition 2.
    plan.limiteZeigen = !(d.name == saustichTotal && o.stich3KumuliertStich2);
    // When no payout is asked for, plan.auszahlung keeps its default. When one is asked for but
    // the circumstances do not allow it, it is 0; otherwise it is looked up with the rounded
    // result.
    if (AuszahlungGefragt(d, o))
        plan.auszahlung = umstaende.auszahlungErlaubt
            ? SucheAuszahlung(regeln.auszahlungen, d.name, d.distanz, plan.waffe, GerundetesResultat(plan.resultatWert))
            : 0.0;
    return plan;
}
