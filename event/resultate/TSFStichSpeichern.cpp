// Saving a double with its single shots, the special competitions that the
// general parameters make totals, accumulations or copies, the contributions
// to the shooter's totals, deleting a double and buying a competition.
#include "resultate/TSFStich.h"
#include "registrierung/TSFSchuetzen.h"

#include "kern/DoppelSpeicher.h"
#include "kern/StichNeuRechnung.h"
#include "db/Database.h"
#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "regeln/Kranz.h"
#include "regeln/StichBeitrag.h"
#include "regeln/ZahlPruefung.h"
#include "text/Konverter.h"
#include "ui/Dialoge.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

#include <algorithm>

namespace {

// A competition with this caption also gets the second stage value of the accumulation, written
// into the limit field.
const QString saustichTotal = QStringLiteral("Saustich Total");

} // namespace

Sonderfall TSFStich::BestimmeSonderfall() const
{
    // The callback tells the rule which competition windows exist, since a special case may depend
    // on another window being present.
    return ::BestimmeSonderfall(m_stichNr, m_schuetzen.optionen(), WaffeGewaehlt(),
                                [this](int nr) { return m_schuetzen.stichFenster(nr) != nullptr; });
}

TSFStich* TSFStich::QuellFenster(Sonderfall fall) const
{
    return m_schuetzen.stichFenster(QuellStichNr(fall));
}

// Returns true when the case filled the fields itself, so the caller treats it as a computed
// result. Normal, and any case after the switch, returns false.
bool TSFStich::SetzeSonderfall(Sonderfall fall, bool& auszahlungErlaubt)
{
    TSFStich* quelle = QuellFenster(fall);
    switch (fall) {
    case Sonderfall::Normal:
        return false;
    case Sonderfall::Gesamt:
        // Totals take the shooter's summed result, rounded, and the summed deep shot.
        feld("Resultat")->setText(QString::number(GerundetesResultat(m_schuetzen.summen().resultat)));
        feld("Tiefschuss")->setText(QString::number(m_schuetzen.summen().tiefschuss));
        return true;
    case Sonderfall::KumuliertNaechster:
    case Sonderfall::KumuliertBester: {
        // Accumulates n doubles of the source window, either the best ones or the next ones.
        const int n = m_schuetzen.optionen().anzahlKumulierteDoppel;
        const Kumulierung k = quelle->KumuliereDoppel(
            n, fall == Sonderfall::KumuliertBester ? StichwertModus::Bester : StichwertModus::Naechster);
        feld("SchuesseSortiert")->setText(k.text);
        feld("Resultat")->setText(QString::number(k.summe, 'f', dezimalen()));
        feld("Tiefschuss")->setText(QString::number(GerundetesResultat(k.stichwert)));
        if (stichName() == saustichTotal)
            feld("Kranzlimite")->setText(QString::number(k.stichwert2, 'f', dezimalen()));
        // The contribution is the sum times the competition's factor, for example 95.5 with factor
        // 2 gives 191.
        m_beitrag.resultat = k.summe * m_faktor;
        // Payout is allowed only when enough doubles exist, for example n 3 with only 2 doubles
        // gives none.
        auszahlungErlaubt = k.anzahlDoppel >= n;
        return true;
    }
    case Sonderfall::KopieResultat:
        feld("Resultat")->setText(QString::number(GerundetesResultat(quelle->beitrag().resultat)));
        return true;
    case Sonderfall::KopieTiefschuss:
        // The source's deep shot is written into the result field, because this competition counts
        // that value as its result.
        feld("Resultat")->setText(QString::number(quelle->beitrag().tiefschuss));
        return true;
    }
    return false;
}

void TSFStich::BerechneBeitrag()
{
    const QString resultat = feld("Resultat")->text();
    // An empty result contributes 0; otherwise the parsed value times the factor, for example 48
    // with factor 1.5 gives 72.
    m_beitrag.resultat = resultat.isEmpty() ? 0.0 : DezimalAusText(resultat, m_schuetzen.format()) * m_faktor;
    m_beitrag.tiefschuss = ZahlAusText(feld("Tiefschuss")->text());
}

void TSFStich::BerechneKosten(Sonderfall fall)
{
    // An accumulation charges nothing; totals and copies only their price.
    if (fall == Sonderfall::KumuliertBester || fall == Sonderfall::KumuliertNaechster)
        return;
    // An empty or invalid field counts as 0.
    auto zahl = [this](const char* name) { return StrengeZahl(feld(name)->text()).value_or(0.0); };
    QList<DoppelKauf> gekauft;
    // Reads every stored double of the shooter, so the costs cover all of them.
    for (const ResultatZeile& d : gespeicherteDoppel(schuetzeNr()))
        gekauft.append({d.value(QStringLiteral("DoppelNr")).toInt(), d.value(QStringLiteral("DoppelGeld")).toDouble(),
                        d.value(QStringLiteral("Munition")).toInt(), d.value(QStringLiteral("Distanz")).toString(),
                        d.value(QStringLiteral("WaffenName")).toString()});
    const StichKosten kosten = KostenAllerDoppel(gekauft, zahl("DoppelOhneMun"), zahl("ReduktionJunioren"),
                                                 m_schuetzen.altersrang(), fall != Sonderfall::Normal);
    m_beitrag.doppelGeld = kosten.doppelGeld;
    m_beitrag.munition = kosten.munition;
}

// Each entry lists field, caption, decimals and whether it may be empty; only the count of zeros
// may be empty. The check stops at the first bad field.
bool TSFStich::ZahlenDerFelderOk()
{
    // Prices come from the definition; an empty price would store nothing meant.
    const std::tuple<const char*, const char*, int, bool> felder[] = {
        {"DoppelGeld", "LabelDoppelGeld", 2, false},
        {"Munition", "LabelMunition", 0, false},
        {"ReduktionJunioren", "LabelReduktionJunioren", 2, false},
        {"DoppelOhneMun", "LabelDoppelOhneMun", 2, false},
        {"Wiederholungen", "LabelWiederholungen", 0, false},
        {"AnzahlNuller", "LabelNuller", 0, true}};
    for (const auto& [name, label, dezimalen, leerErlaubt] : felder)
        if (!ZahlGetippt(name, label, dezimalen, leerErlaubt))
            return false;
    // The shot grid is checked only when it is shown, using the competition's decimals.
    return einzelschuesse()->isHidden() || ZellenGetippt(einzelschuesse(), "LabelEinzelschuesse", dezimalen());
}

// Both fields may be empty, and the deep shot must be a whole number.
bool TSFStich::ResultatGetippt()
{
    return ZahlGetippt("Resultat", "LabelResultat", dezimalen(), true)
        && ZahlGetippt("Tiefschuss", "LabelTiefschuss", 0, true);
}

// A window without a shooter number saves nothing and reports success. The contribution is reset
// first, so a failed check leaves it at zero.
bool TSFStich::Speichern()
{
    m_beitrag = {};
    const QString nr = schuetzeNr();
    if (nr.isEmpty())
        return true;
    if (!ZahlenDerFelderOk())
        return false;

    bool auszahlungErlaubt = true;
    Sonderfall fall = BestimmeSonderfall();
    // A case that could not fill the fields is treated as normal input.
    if (!SetzeSonderfall(fall, auszahlungErlaubt))
        fall = Sonderfall::Normal;
    // A computed result is the program's own; only a typed one is checked.
    if (fall == Sonderfall::Normal && !ResultatGetippt())
        return false;
    QString code;
    if (!DatenOk(code, auszahlungErlaubt, fall == Sonderfall::Normal))
        return false;
    if (fall == Sonderfall::Normal)
        BerechneBeitrag();
    // A card is counted when the rules gave code "KK" or its box is ticked.
    m_beitrag.karte = code == QLatin1String("KK") || control<QCheckBox>("BoxKarte")->isChecked();

    // The order matters: the first purchase is numbered, then the double is stored and shown
    // again, and only then are costs read from the stored doubles, so the new one is included.
    NummeriereErstenKauf(nr);
    SpeichereDoppel(code);
    ZeigeGespeichertesDoppel(nr);
    // Every stored double is charged, not only the one shown.
    BerechneKosten(fall);
    // For normal input, the contribution then comes from the first double, replacing the one
    // computed from the fields.
    if (fall == Sonderfall::Normal)
        ZaehleErstesDoppel();
    return true;
}

bool TSFStich::AlleDoppelSpeichern()
{
    // A competition that the rules compute stores the one value they give.
    if (feld("DoppelNr")->isHidden() || BestimmeSonderfall() != Sonderfall::Normal)
        return Speichern();
    return SpeichereJedesDoppel();
}

// Takes the contribution from the first double in the list, not from the double just saved. A null
// result counts as 0.
void TSFStich::ZaehleErstesDoppel()
{
    // The pick list is read again after every save but in a recompute, which
    // shows each shooter's first double anyway.
    if (m_schuetzen.rechnetAlleNeu() || feld("DoppelNr")->isHidden() || anzahlDoppel() == 0)
        return;
    const DoppelKopf& erstes = doppelKopf(0);
    m_beitrag.resultat = erstes.resultat.isNull() ? 0.0 : erstes.resultat.toDouble() * m_faktor;
    m_beitrag.tiefschuss = erstes.tiefschuss.toInt();
}

void TSFStich::SpeichereDoppel(const QString& code)
{
    DoppelWerte werte;
    werte.schuetzeNr = schuetzeNr();
    werte.stichName = stichName();
    werte.stichNr = m_stichNr;
    werte.doppelNr = feld("DoppelNr")->text().toInt();
    werte.distanz = distanz();
    werte.waffe = WaffeGewaehlt() ? waffe()->currentText() : QString();
    werte.resultat = feld("Resultat")->text();
    werte.tiefschuss = feld("Tiefschuss")->text();
    werte.sortiert = feld("SchuesseSortiert")->text();
    werte.karte = control<QCheckBox>("BoxKarte")->isChecked();
    werte.karteGedruckt = control<QCheckBox>("BoxAKGedruckt")->isChecked();
    werte.karteSchicken = control<QCheckBox>("BoxAKSchicken")->isChecked();
    werte.kranzSchicken = control<QCheckBox>("BoxKranzSchicken")->isChecked();
    werte.figTreffer = control<QCheckBox>("BoxFigTreffer")->isChecked();
    werte.wiederholungen = feld("Wiederholungen")->text();
    werte.nuller = feld("AnzahlNuller")->text();
    werte.auszahlung = feld("Auszahlung")->text();
    werte.stufenWert = feld("KKWert")->text();
    werte.code = code;
    werte.doppelGeld = feld("DoppelGeld")->text();
    werte.munition = feld("Munition")->text();
    werte.limite = feld("Kranzlimite")->text();
    // The weapon goes to all doubles only when the double number is shown and a weapon is chosen.
    const bool waffeFuerAlle = !feld("DoppelNr")->isHidden() && WaffeGewaehlt();
    ::SpeichereDoppel(m_schuetzen.datenbank(), m_schuetzen.gespeicherteResultate(), m_schuetzen.gespeicherteSchuesse(),
                      werte, dezimalen(), m_schuetzen.format(), waffeFuerAlle, SchussZellen());
}

bool TSFStich::Loeschen()
{
    m_beitrag = {};
    // Only a double the shooter was loaded with: an unticked competition he
    // never bought costs no statements, and one another desk sold him since
    // is not taken from him.
    if (anzahlDoppel() > 0)
        LoescheGezeigtesDoppel();
    return true;
}

// Marks the competition as no longer bought in the registration window.
void TSFStich::LetztesDoppelGeloescht()
{
    m_schuetzen.setzeStichGeloest(m_stichNr, false);
}

void TSFStich::ButtonLoeschenClick()
{
    // The registration window is saved only when the deletion was confirmed.
    if (LoescheDoppelNachFrage())
        m_schuetzen.ButtonSpeichernClick();
}

bool TSFStich::NachLoesen(const QString& nr)
{
    // Price and cartridges are checked before anything is written; a bad value stops the purchase.
    if (!ZahlGetippt("DoppelGeld", "LabelDoppelGeld", 2, false) || !ZahlGetippt("Munition", "LabelMunition", 0, false))
        return false;
    // Writes double 1 with no result, an empty weapon and zeroed award fields, keeping only the
    // price and cartridges from the fields.
    m_schuetzen.datenbank().execute(
        QStringLiteral("UPDATE OR INSERT INTO Resultate (SchuetzeNr, StichName, DoppelNr, Distanz, WaffenName, "
                       "StichNr, StichNrProgramm, Resultat, Tiefschuss, SchuesseSortiert, AK, AKGedruckt, "
                       "FS18FigTreffer, Wiederholungen, Nuller, Auszahlung, AuszeichnungStufe, AuszeichnungArt, "
                       "DoppelGeld, Munition, Limite1) VALUES (%1, %2, 1, %3, '', %4, 0, NULL, NULL, '', 0, 0, 0, 0, "
                       "0, 0, 0, '', %5, %6, 0 ) ;")
            .arg(sqlText(nr), sqlText(stichName()), sqlText(distanz()), sqlNumber(m_stichNr),
                 sqlNumber(*StrengeZahl(feld("DoppelGeld")->text()), 2),
                 sqlNumber(*StrengeGanzzahl(feld("Munition")->text()))));
    // The stored results are dropped from memory, so the next read fetches the new row.
    m_schuetzen.gespeicherteResultate().vergiss();
    return true;
}
