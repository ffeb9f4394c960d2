/*
 * Recomputes one competition for one shooter by saving each of his stored doubles again, the way a
 * result window would on F5. `rechne` reads the doubles, renumbers them best first when more than
 * one is allowed, and calls `speichere` from the last double to the first. `speichere` rebuilds
 * the window's values, lets the general parameters turn competitions 2 to 4 into totals,
 * accumulations or copies, runs the double rules, saves the result, and returns this competition's
 * share of the shooter's totals. The `NeuRechnungsLauf` carries the database, the caches, the
 * shares of the competitions already recomputed and the running totals between competitions.
 */
#include "kern/StichNeuRechnung.h"

#include "kern/DoppelSpeicher.h"
#include "kern/SchuetzenResultate.h"
#include "kern/SchuetzenSchuesse.h"
#include "regeln/DoppelVerwaltung.h"
#include "regeln/GruppenAbfragen.h"
#include "regeln/Kumulierung.h"
#include "regeln/SchuesseSortiert.h"
#include "regeln/StichBeitrag.h"
#include "regeln/ZahlPruefung.h"
#include "settings/AllgEinstellungen.h"
#include "text/Konverter.h"

#include <algorithm>

namespace {

// The competition whose caption keeps a tie value in its limit field.
const QString saustichTotal = QStringLiteral("Saustich Total");

// Turns stored rows into the ranking input for renumbering; a null result or low shot leaves its
// field unset rather than zero.
QList<DoppelRang> raenge(const QList<ResultatZeile>& doppel)
{
    QList<DoppelRang> liste;
    for (const ResultatZeile& d : doppel) {
        DoppelRang rang;
        rang.nr = d.value(QStringLiteral("DoppelNr")).toInt();
        if (const QVariant resultat = d.value(QStringLiteral("Resultat")); !resultat.isNull())
            rang.resultat = resultat.toDouble();
        if (const QVariant tiefschuss = d.value(QStringLiteral("Tiefschuss")); !tiefschuss.isNull())
            rang.tiefschuss = tiefschuss.toInt();
        liste.append(rang);
    }
    return liste;
}

// An amount as the window's price fields hold it: in francs and rappen.
double geld(double wert)
{
    // Rounds to two decimals through text, so 7.5 becomes "7.50" and then 7.5 again; text that
    // cannot be parsed gives 0.
    return StrengeZahl(QString::number(wert, 'f', 2)).value_or(0.0);
}

bool janein(const ResultatZeile& d, const char* spalte)
{
    // Only an integer value of exactly 1 counts as yes; null or any other number is no.
    return d.value(QLatin1String(spalte)).toInt() == 1;
}

} // namespace

// Accumulating the next reads competition 2; accumulating the best and both copies read
// competition 1; Normal and Gesamt read nothing, and 0 then finds no share in `beitraege`.
int QuellStichNr(Sonderfall fall)
{
    switch (fall) {
    case Sonderfall::KumuliertNaechster: return 2;
    case Sonderfall::KumuliertBester:
    case Sonderfall::KopieResultat:
    case Sonderfall::KopieTiefschuss: return 1;
    case Sonderfall::Normal:
    case Sonderfall::Gesamt: break;
    }
    return 0;
}

Sonderfall BestimmeSonderfall(int stichNr, const AllgEinstellungen& o, bool waffeGewaehlt,
                              const std::function<bool(int)>& stichVorhanden)
{
    // Without a weapon of the distance no special case applies, whatever the parameters say.
    if (!waffeGewaehlt)
        return Sonderfall::Normal;
    // Both accumulations need at least one double to accumulate.
    const bool kumulieren = o.anzahlKumulierteDoppel > 0;
    // Order matters: the first row that holds and whose source exists wins. For competition 2 with
    // both accumulation and result copy enabled, accumulation of the best wins; if competition 1
    // is missing, every competition 2 case falls through to Normal.
    const std::pair<bool, Sonderfall> faelle[] = {
        {stichNr == 4 && o.stich4Gesamtresultat, Sonderfall::Gesamt},
        {stichNr == 3 && o.stich3Gesamtresultat, Sonderfall::Gesamt},
        {stichNr == 3 && o.stich3KumuliertStich2 && kumulieren, Sonderfall::KumuliertNaechster},
        {stichNr == 2 && o.stich2KumuliertStich1 && kumulieren, Sonderfall::KumuliertBester},
        {stichNr == 2 && o.stich2KopiertStich1Variante1, Sonderfall::KopieResultat},
        {stichNr == 2 && o.stich2KopiertStich1Variante2, Sonderfall::KopieTiefschuss},
        {stichNr == 3 && o.stich3KopiertStich1, Sonderfall::KopieTiefschuss},
        {stichNr == 4 && o.stich4KopiertStich1, Sonderfall::KopieTiefschuss},
    };
    // Gesamt reads the running totals, not another competition, so it needs no source check.
    for (const auto& [gilt, fall] : faelle)
        if (gilt && (fall == Sonderfall::Gesamt || stichVorhanden(QuellStichNr(fall))))
            return fall;
    return Sonderfall::Normal;
}

// `m_dezimalen` reads `m_definition`, which is already initialised because members are built in
// declaration order; reordering the fields would break this.
StichNeuRechnung::StichNeuRechnung(StichDefinition definition, QStringList waffen, bool mitGruppen)
    : m_definition(std::move(definition))
    , m_waffen(std::move(waffen))
    , m_mitGruppen(mitGruppen)
    , m_dezimalen(SchussDezimalen(m_definition.hoechsterSchussWert()))
{
}

bool StichNeuRechnung::mehrereDoppel() const
{
    // An empty maximum counts as 0, so only a limit above 1 enables renumbering and the per-double
    // loop.
    return m_definition.maxAnzahlDoppel.value_or(0) > 1;
}

QString StichNeuRechnung::waehlbar(const QString& waffe) const
{
    // An empty result makes `sonderfall` see no weapon and so return Normal.
    return m_waffen.contains(waffe) ? waffe : QString();
}

QList<ResultatZeile> StichNeuRechnung::gespeicherte(NeuRechnungsLauf& lauf, const QString& stichName)
{
    return lauf.resultate.doppel(lauf.schuetzeNr, stichName, StichDoppelSpalten());
}

Sonderfall StichNeuRechnung::sonderfall(const NeuRechnungsLauf& lauf, const QString& waffe) const
{
    // A competition exists for a special case when the festival has one under that number.
    return BestimmeSonderfall(m_definition.stichNr, lauf.optionen, !waffe.isEmpty(),
                              [&lauf](int nr) { return lauf.stichNamen.contains(nr); });
}

bool StichNeuRechnung::sortiere(NeuRechnungsLauf& lauf, const QList<ResultatZeile>& doppel) const
{
    // When the renumbering reports no change, the caches are kept and the caller keeps its list.
    if (!SortiereDoppel(lauf.datenbank, lauf.schuetzeNr, m_definition.name, raenge(doppel)))
        return false;
    // The shots moved with their doubles.
    lauf.schuesse.vergiss();
    // The stored result rows changed too, so the next `gespeicherte` reads them fresh.
    lauf.resultate.vergiss();
    return true;
}

// Only the share returned for double 1 reaches the caller; each earlier save matters only as a
// possible refusal.
std::variant<DoppelAblehnung, WettkampfSummen> StichNeuRechnung::rechne(NeuRechnungsLauf& lauf) const
{
    QList<ResultatZeile> doppel = gespeicherte(lauf, m_definition.name);
    // A shooter without doubles in this competition adds nothing to the totals.
    if (doppel.isEmpty())
        return WettkampfSummen{};
    // The special case is judged by the first double's weapon; a special-case competition saves
    // only double 1.
    if (!mehrereDoppel()
        || sonderfall(lauf, waehlbar(doppel.first().value(QStringLiteral("WaffenName")).toString()))
            != Sonderfall::Normal)
        return speichere(lauf, doppel, 0);
    // In their best-first order before the first save, so that each is saved once.
    if (doppel.size() > 1 && sortiere(lauf, doppel))
        doppel = gespeicherte(lauf, m_definition.name);
    // The bound is fixed once; with 3 doubles the saves go to indices 2, 1 and then 0.
    for (int index = int(doppel.size()) - 1; index > 0; --index) {
        // `speichere` may replace `doppel` with a freshly read list; the clamp keeps the index
        // inside it if that list got shorter.
        auto gespeichert = speichere(lauf, doppel, std::min(index, int(doppel.size()) - 1));
        if (std::holds_alternative<DoppelAblehnung>(gespeichert))
            return gespeichert;
    }
    // Saved last so that its cost sum covers every double already saved.
    return speichere(lauf, doppel, 0);
}

std::variant<DoppelAblehnung, WettkampfSummen> StichNeuRechnung::speichere(NeuRechnungsLauf& lauf,
                                                                           QList<ResultatZeile>& doppel,
                                                                           int index) const
{
    const StichDefinition& def = m_definition;
    // A copy, because `doppel` may be reassigned further down while this row is still read.
    const ResultatZeile d = doppel.at(index);
    const auto spalte = [&d](const char* name) { return d.value(QLatin1String(name)); };

    // The double as a result window shows it when loaded.
    DoppelWerte w;
    w.schuetzeNr = lauf.schuetzeNr;
    w.stichName = def.name;
    w.stichNr = def.stichNr;
    w.doppelNr = spalte("DoppelNr").toInt();
    w.distanz = def.distanz;
    w.waffe = waehlbar(spalte("WaffenName").toString());
    // Results keep the decimals of the highest shot value; low shots have none, money two.
    w.resultat = ZahlOderLeer(spalte("Resultat"), m_dezimalen);
    w.tiefschuss = ZahlOderLeer(spalte("Tiefschuss"), 0);
    w.sortiert = spalte("SchuesseSortiert").toString();
    w.karteGedruckt = janein(d, "AKGedruckt");
    w.karteSchicken = janein(d, "AKSchicken");
    w.kranzSchicken = janein(d, "KASchicken");
    w.wiederholungen = ZahlOderNull(spalte("Wiederholungen"), 0);
    w.nuller = ZahlOderNull(spalte("Nuller"), 0);
    w.doppelGeld = ZahlOderNull(spalte("DoppelGeld"), 2);
    w.munition = ZahlOderNull(spalte("Munition"), 0);
    w.limite = ZahlOderNull(spalte("Limite1"), m_dezimalen);
    // Stays empty when shots are not entered, so the save can tell "no shot cells" from a list of
    // empty cells.
    std::optional<QStringList> zellen;
    if (def.schuesseEingeben) {
        const QMap<int, QVariant> schuesse = lauf.schuesse.doppel(lauf.schuetzeNr, def.name, w.doppelNr);
        zellen.emplace();
        // One cell per shot from 1 to the shot count; a shot number without a stored value reads a
        // null variant.
        for (int schuss = 1; schuss <= def.anzahlSchuesse.value_or(0); ++schuss)
            zellen->append(ZahlOderLeer(schuesse.value(schuss), m_dezimalen));
    }

    const Sonderfall fall = sonderfall(lauf, w.waffe);
    // For Normal and Gesamt this is the zero share of number 0.
    const WettkampfSummen quelle = lauf.beitraege.value(QuellStichNr(fall));
    WettkampfSummen beitrag;
    bool auszahlungErlaubt = true;
    switch (fall) {
    case Sonderfall::Normal:
        break;
    case Sonderfall::Gesamt:
        // Gesamt takes the rounded result and low-shot total of the competitions recomputed before
        // this one.
        w.resultat = QString::number(GerundetesResultat(lauf.summen.resultat));
        w.tiefschuss = QString::number(lauf.summen.tiefschuss);
        break;
    case Sonderfall::KumuliertNaechster:
    case Sonderfall::KumuliertBester: {
        const int n = lauf.optionen.anzahlKumulierteDoppel;
        QList<std::optional<double>> resultate;
        // Gathers the results of the source competition's stored doubles, keeping null ones as
        // empty.
        for (const ResultatZeile& gezaehlt : gespeicherte(lauf, lauf.stichNamen.value(QuellStichNr(fall)))) {
            const QVariant resultat = gezaehlt.value(QStringLiteral("Resultat"));
            resultate.append(resultat.isNull() ? std::nullopt : std::optional<double>(resultat.toDouble()));
        }
        // Best first, empty results last, equal ones in stored order: [5, empty, 9] becomes [9, 5,
        // empty].
        std::stable_sort(resultate.begin(), resultate.end(), [](const auto& a, const auto& b) {
            return a && (!b || *a > *b);
        });
        // Accumulating the best uses competition 1; accumulating the next uses competition 2, as
        // `QuellStichNr` chose.
        const Kumulierung k = KumuliereDoppel(
            resultate, n, fall == Sonderfall::KumuliertBester ? StichwertModus::Bester : StichwertModus::Naechster);
        w.sortiert = k.text;
        w.resultat = QString::number(k.summe, 'f', m_dezimalen);
        w.tiefschuss = QString::number(GerundetesResultat(k.stichwert));
        // Only this competition keeps the second tie value in its limit column.
        if (def.name == saustichTotal)
            w.limite = QString::number(k.stichwert2, 'f', m_dezimalen);
        // Set here because the Normal branch below does not run for an accumulation.
        beitrag.resultat = k.summe * def.faktor;
        // A payout is allowed only when at least `n` doubles went into the sum.
        auszahlungErlaubt = k.anzahlDoppel >= n;
        break;
    }
    case Sonderfall::KopieResultat:
        // The source share is already weighted by its factor, so with a factor of 2 the copy shows
        // twice the raw result.
        w.resultat = QString::number(GerundetesResultat(quelle.resultat));
        break;
    case Sonderfall::KopieTiefschuss:
        // The result field receives the source's low-shot total as its number.
        w.resultat = QString::number(quelle.tiefschuss);
        break;
    }

    DoppelEingabe eingabe;
    eingabe.resultat = w.resultat;
    eingabe.tiefschuss = w.tiefschuss;
    eingabe.nuller = w.nuller;
    eingabe.schuesse = zellen.value_or(QStringList());
    eingabe.sortiert = w.sortiert;
    eingabe.waffe = w.waffe;
    // Only card, wreath and prize survive as the chosen award; any other code becomes none.
    const Auszeichnung wahl = AuszeichnungAusCode(spalte("AuszeichnungArt").toString());
    eingabe.wahl = wahl == Auszeichnung::Karte || wahl == Auszeichnung::Kranz || wahl == Auszeichnung::Gabe
        ? wahl
        : Auszeichnung::Nichts;
    eingabe.figTreffer = janein(d, "FS18FigTreffer");
    const Auszahlungen keine;
    // Payouts are offered only where the definition and parameters ask for them; otherwise an
    // empty table is passed.
    const DoppelRegeln regeln{def,
                              lauf.optionen,
                              lauf.format,
                              lauf.sprache,
                              lauf.regeln.limiten(lauf.alter.kategorie),
                              AuszahlungGefragt(def, lauf.optionen) ? lauf.regeln.auszahlungen() : keine};
    // The flags tell the rules whether this is an ordinary entry and whether a payout may be made.
    const DoppelBerechnung berechnung =
        BerechneDoppel(regeln, eingabe, {fall == Sonderfall::Normal, auszahlungErlaubt});
    // A refusal returns before this double is saved; the doubles saved before it stay as they are.
    if (const auto* abgelehnt = std::get_if<DoppelAblehnung>(&berechnung))
        return *abgelehnt;
    const DoppelPlan& plan = std::get<DoppelPlan>(berechnung);
    w.resultat = plan.resultat;
    w.sortiert = plan.sortiert;
    w.waffe = waehlbar(plan.waffe);
    w.karte = plan.kranz.karte;
    w.figTreffer = plan.kranz.figTreffer;
    // Without this flag the limit keeps its stored value or the tie value set above.
    if (plan.limiteZeigen)
        w.limite = QString::number(plan.kranz.limite, 'f', 0);
    w.stufenWert = QString::number(plan.kranz.stufenWert, 'f', 2);
    w.auszahlung = plan.auszahlung ? QString::number(*plan.auszahlung, 'f', 2) : QString();
    w.code = plan.code;
    if (fall == Sonderfall::Normal) {
        // Only an ordinary entry adds its result and low shots, so a total or copy does not add
        // the values it was built from again; an empty result adds 0.
        beitrag.resultat = w.resultat.isEmpty() ? 0.0 : DezimalAusText(w.resultat, lauf.format) * def.faktor;
        beitrag.tiefschuss = ZahlAusText(w.tiefschuss);
    }
    // A card is due when the code is "KK" or the wreath rules grant one.
    beitrag.karte = plan.code == QLatin1String("KK") || plan.kranz.karte;

    // The weapon flag is set only for a competition with several doubles and a weapon of its
    // distance.
    SpeichereDoppel(lauf.datenbank, lauf.resultate, lauf.schuesse, w, m_dezimalen, lauf.format,
                    mehrereDoppel() && !w.waffe.isEmpty(), zellen);
    // A save can move the double among the others.
    const bool alleinGespeichert = doppel.size() == 1 && doppel.first().value(QStringLiteral("DoppelNr")).toInt() == w.doppelNr;
    // Re-reads and renumbers so that `rechne` and its clamp work with the order after this save; a
    // list that held only this double cannot change order.
    if (mehrereDoppel() && !alleinGespeichert) {
        doppel = gespeicherte(lauf, m_definition.name);
        if (sortiere(lauf, doppel))
            doppel = gespeicherte(lauf, m_definition.name);
    }
    // Groups are adjusted after every save, since the double's result may have changed the
    // group's.
    if (m_mitGruppen)
        PasseGruppeAn(lauf.datenbank, def.name, def.stichNr, lauf.verein.name, lauf.verein.ort, lauf.schuetzeNr,
                      def.distanz, m_dezimalen);
    // Every stored double is charged; an accumulation charges nothing.
    if (fall != Sonderfall::KumuliertBester && fall != Sonderfall::KumuliertNaechster) {
        // Costs are rebuilt from every stored double, not just this one, so each call returns the
        // full charge of the competition.
        QList<DoppelKauf> gekauft;
        for (const ResultatZeile& g : gespeicherte(lauf, m_definition.name))
            gekauft.append({g.value(QStringLiteral("DoppelNr")).toInt(), g.value(QStringLiteral("DoppelGeld")).toDouble(),
                            g.value(QStringLiteral("Munition")).toInt(), g.value(QStringLiteral("Distanz")).toString(),
                            g.value(QStringLiteral("WaffenName")).toString()});
        // The price without ammunition is used when the festival has that column, rounded to
        // rappen; the age rank is passed as text.
        const StichKosten kosten =
            KostenAllerDoppel(gekauft, geld(def.doppelGeldOhneMun.value_or(def.doppelGeld)),
                              geld(def.reduktionJunioren), QString::number(lauf.alter.rang), fall != Sonderfall::Normal);
        // An accumulation leaves money and cartridges at zero.
        beitrag.doppelGeld = kosten.doppelGeld;
        beitrag.munition = kosten.munition;
    }
    // Holds a weighted result, low shots, card and costs, ready to be added to the shooter's
    // totals with `+=`.
    return beitrag;
}
