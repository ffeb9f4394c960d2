#pragma once

#include "resultate/ErgebnisFenster.h"
#include "resultate/StichEintrag.h"

#include "kern/DoppelRechnung.h"
#include "kern/StichNeuRechnung.h"
#include "regeln/Kumulierung.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>
#include <utility>

class QKeyEvent;
class QMenu;
class TSFSchuetzen;

// The result window of one competition: weapon, result, single shots, award
// and prices of one double of the shooter loaded in the registration window,
// with the pick list of his doubles where the competition can be bought more
// than once. Created hidden by the registration window, which shows it while
// the competition is ticked and lets it save, load and clear its entry.
class TSFStich : public ErgebnisFenster, public StichEintrag
{
    Q_OBJECT
public:
    explicit TSFStich(TSFSchuetzen& schuetzen);

    // Set-up from the competition's definition, once at start-up. Throws
    // DatabaseError, and KonvertierungsFehler for a definition whose number of
    // doubles, shots or stage values is empty.
    void KonfiguriereStich(const StichDefinition& definition);
    void ZeigeFelderInSpracheAn() override;

    // The registration desk's view; each throws DatabaseError.
    bool Speichern() override;
    bool AlleDoppelSpeichern() override;
    bool Loeschen() override;
    WettkampfSummen beitrag() const override { return m_beitrag; }
    bool WaffeGewaehlt() const override { return ErgebnisFenster::WaffeGewaehlt(); }
    bool LadeSchuetze(const QString& nr) override { return HoleResultat(nr); }
    void Leeren() override { LeereStich(); }
    void FokusNachSuche() override;

    // Loads the shooter's first double and shows the window; false (window
    // hidden) when he has none.
    bool HoleResultat(const QString& nr);
    // Writes double 1 for a shooter with empty result values: the groups
    // window buys the competition for him.
    bool NachLoesen(const QString& nr);

    // A new double (F7, Ctrl+digit).
    void EroeffneNeuesDoppel() override;
    // The N best doubles of this competition for the shooter in the mask.
    Kumulierung KumuliereDoppel(int n, StichwertModus modus);

    // Checks the fields and completes them before a save: result from the
    // shots, sorted shots, weapon preset, award, payout. `resultatGetippt` is
    // false where the rules set the result (totals, accumulations, copies):
    // it is neither bounded nor summed from shots. False after the user was
    // shown the first problem. Throws DatabaseError and KonvertierungsFehler.
    bool DatenOk(QString& code, bool auszahlungErlaubt, bool resultatGetippt);
    void WaffeChange();
    void ButtonLoeschenClick() override;
    // The ranking of this competition through the list engine.
    void ButtonEinzelRanglisteClick() override;

    // What the registration window and the other result windows read.
    int stichNr() const override { return m_stichNr; }
    int dezimalen() const override;
    bool vorausGeloest() const { return m_vorausGeloest; }
    // The entry shown has a result above 0 or further doubles exist.
    bool hatResultatOderDoppel() const;
    // The cursor into the result when a weapon is chosen, else into the weapon.
    void FokusEingabe();
    // In the row of competition windows below the registration window, by
    // its current place; every showing places the window.
    void Platziere();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;

private:
    // One row of the pick list: a stored double.
    struct Doppel : DoppelKopf
    {
        QVariant doppelGeld, munition, wiederholungen, nuller;
        QString sortiert;
        bool ak = false, akGedruckt = false, akSchicken = false, kaSchicken = false, figTreffer = false;
    };

    void baueMaske();
    void baueSuchMenue();

    // Loading
    void NimmDoppel(const ResultatZeile& query, const DoppelKopf& kopf) override;
    void VergissDoppel() override { m_doppel.clear(); }
    int anzahlDoppel() const override { return int(m_doppel.size()); }
    const DoppelKopf& doppelKopf(int index) const override { return m_doppel.at(index); }
    void ZeigeDoppel(int index, const QString& nr) override;
    void LadeDoppel(const Doppel& doppel);
    void LadeEinzelschuesse(const QString& nr, int doppelNr);
    void LeereDoppelFelder() override;
    void WaehleVorgabeWaffe() override;

    // Checking: the double as typed, and what the rules made of it shown.
    DoppelEingabe LeseDoppelEingabe() const;
    void ZeigePlan(const DoppelPlan& plan, const DoppelEingabe& eingabe);

    // Saving
    Sonderfall BestimmeSonderfall() const;
    TSFStich* QuellFenster(Sonderfall fall) const;
    bool SetzeSonderfall(Sonderfall fall, bool& auszahlungErlaubt);
    // Weighted result and deep shot of the double saved.
    void BerechneBeitrag();
    // The result that counts for the shooter's total is his first double's,
    // whichever double the window shows: an F5 gives what a recompute gives.
    void ZaehleErstesDoppel();
    // Amount and cartridges of all the shooter's stored doubles, as this save left them.
    void BerechneKosten(Sonderfall fall);
    bool ZahlenDerFelderOk();
    // Result and deep shot as typed: numbers the competition stores.
    bool ResultatGetippt();
    void SpeichereDoppel(const QString& code);
    void LetztesDoppelGeloescht() override;

    // Operating
    bool TasteGedrueckt(QWidget* feld, QKeyEvent* taste);
    void FeldVerlassen(QWidget* feld);
    void GeheZumNaechstenStich();
    // The cell being edited in the single-shot grid counts as typed.
    void UebernimmEingaben() override;
    void SuchMenueAusloesen(SuchOperator suchOperator);

    int m_stichNr = 0;
    double m_faktor = 1.0;
    bool m_vorausGeloest = false;

    QList<Doppel> m_doppel;
    // The field in which the mouse was last pressed: the field of a menu search.
    QWidget* m_suchFeld = nullptr;
    QMenu* m_suchMenue = nullptr;
};
