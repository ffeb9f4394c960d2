// Checking and completing a double before it is saved: the result from the
// single shots, the sorted shots, the weapon preset, the award with its
// stage value and limit, the payout; and the weapon shared between windows.
#include "resultate/TSFStich.h"
#include "registrierung/TSFSchuetzen.h"

#include "kern/DoppelRechnung.h"
#include "regeln/SchuesseSortiert.h"
#include "text/Konverter.h"
#include "ui/Dialoge.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

// The number of decimals follows the highest possible shot value of the definition.
int TSFStich::dezimalen() const
{
    return SchussDezimalen(m_maxSchussWert);
}

// True when the typed result parses above 0, or when the double number is neither empty nor "1".
// For example, double "2" with an empty result counts, but double "1" with result "0" does not.
bool TSFStich::hatResultatOderDoppel() const
{
    const QString doppelNr = feld("DoppelNr")->text();
    return DezimalAusText(feld("Resultat")->text(), m_schuetzen.format()) > 0
        || !(doppelNr.isEmpty() || doppelNr == QLatin1String("1"));
}

// Collects the raw texts without checking them. The shots come from column 1 of each grid row, and
// the weapon is empty when none is chosen.
DoppelEingabe TSFStich::LeseDoppelEingabe() const
{
    DoppelEingabe eingabe;
    eingabe.resultat = feld("Resultat")->text();
    eingabe.tiefschuss = feld("Tiefschuss")->text();
    eingabe.nuller = feld("AnzahlNuller")->text();
    const QTableWidget* grid = einzelschuesse();
    for (int zeile = 0; zeile < grid->rowCount(); ++zeile)
        eingabe.schuesse << grid->item(zeile, 1)->text();
    eingabe.sortiert = feld("SchuesseSortiert")->text();
    eingabe.waffe = WaffeGewaehlt() ? waffe()->currentText() : QString();
    eingabe.wahl = gewaehlteAuszeichnung();
    eingabe.figTreffer = control<QCheckBox>("BoxFigTreffer")->isChecked();
    return eingabe;
}

// Builds the rules from the definition, options, format, language and the age category's limits.
// Payouts are passed only when the definition asks for one; otherwise an empty table is used.
// BerechneDoppel returns either a rejection or a plan.
bool TSFStich::DatenOk(QString& code, bool auszahlungErlaubt, bool resultatGetippt)
{
    const DoppelEingabe eingabe = LeseDoppelEingabe();
    VorgangsRegeln& vorgang = m_schuetzen.regeln();
    const Auszahlungen keine;
    const DoppelRegeln regeln{m_definition,
                              m_schuetzen.optionen(),
                              m_schuetzen.format(),
                              m_schuetzen.sprache(),
                              vorgang.limiten(m_schuetzen.alterskategorie()),
                              AuszahlungGefragt(m_definition, m_schuetzen.optionen()) ? vorgang.auszahlungen() : keine};
    const DoppelBerechnung berechnung = BerechneDoppel(regeln, eingabe, {resultatGetippt, auszahlungErlaubt});
    if (const auto* abgelehnt = std::get_if<DoppelAblehnung>(&berechnung)) {
        // Maps the rejected field to its control; a field not listed here gets no focus, but the
        // message still shows.
        const std::pair<DoppelFeld, QWidget*> felder[] = {{DoppelFeld::Einzelschuesse, einzelschuesse()},
                                                          {DoppelFeld::Resultat, feld("Resultat")},
                                                          {DoppelFeld::Tiefschuss, feld("Tiefschuss")},
                                                          {DoppelFeld::Nuller, feld("AnzahlNuller")},
                                                          {DoppelFeld::Waffe, waffe()}};
        for (const auto& [art, widget] : felder)
            if (art == abgelehnt->feld)
                widget->setFocus();
        Dialoge::aktuell().fehler(stichMeldung(abgelehnt->text));
        return false;
    }
    const DoppelPlan& plan = std::get<DoppelPlan>(berechnung);
    ZeigePlan(plan, eingabe);
    code = plan.code;
    // An empty double number becomes 1, so a first save always writes double 1.
    if (feld("DoppelNr")->text().isEmpty())
        feld("DoppelNr")->setText(QStringLiteral("1"));
    return true;
}

// Writes the computed values back into the window, so that saving stores what the rules decided.
void TSFStich::ZeigePlan(const DoppelPlan& plan, const DoppelEingabe& eingabe)
{
    feld("Resultat")->setText(plan.resultat);
    feld("SchuesseSortiert")->setText(plan.sortiert);
    // The weapon is touched only when the plan chose another one than the input named.
    if (plan.waffe != eingabe.waffe)
        waehleWaffe(plan.waffe);
    control<QCheckBox>("BoxKarte")->setChecked(plan.kranz.karte);
    control<QCheckBox>("BoxKranz")->setChecked(plan.kranz.kranz);
    control<QCheckBox>("BoxFigTreffer")->setChecked(plan.kranz.figTreffer);
    // The limit keeps its previous text unless the plan asks to show it.
    if (plan.limiteZeigen)
        feld("Kranzlimite")->setText(QString::number(plan.kranz.limite, 'f', 0));
    feld("KKWert")->setText(QString::number(plan.kranz.stufenWert, 'f', 2));
    ZeigeAuszeichnung(plan.kranz.wahl);
    if (plan.auszahlung)
        feld("Auszahlung")->setText(QString::number(*plan.auszahlung, 'f', 2));
    else
        feld("Auszahlung")->clear();
}

// Only competition 1 passes its weapon on, and only to windows 2 to 5 that exist and are visible.
// A window takes it when the option to carry the weapon over is set, or when it has no weapon yet
// (index below 0).
void TSFStich::WaffeChange()
{
    if (m_stichNr != 1)
        return;
    const QString gewaehlt = waffe()->currentText();
    for (int nr = 2; nr <= 5; ++nr) {
        TSFStich* anderes = m_schuetzen.stichFenster(nr);
        if (!anderes || !anderes->isVisible())
            continue;
        if (m_schuetzen.optionen().waffeUebertragen || anderes->waffe()->currentIndex() < 0)
            anderes->waehleWaffe(gewaehlt);
    }
}
