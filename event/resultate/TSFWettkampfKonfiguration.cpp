// Setting the ISSF window up from the definition of the competition named by
// its caption, clearing it, and its captions from the language table.
#include "registrierung/TSFSchuetzen.h"
#include "resultate/StichFensterLage.h"
#include "resultate/TSFWettkampf.h"

#include "regeln/Kranz.h"
#include "ui/SprachAnwendung.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

void TSFWettkampf::KonfiguriereStich()
{
    // Flags and the highest shot value are reset before the lookup. A competition with no
    // definition therefore leaves the window cleared, unconfigured and at the default of 10.0.
    LeereStich();
    m_konfiguriert = false;
    m_final = false;
    m_zehntel = false;
    m_maxSchussWert = 10.0;

    const std::optional<StichDefinition> definition =
        SucheStichDefinition(LeseStichDefinitionen(m_schuetzen.datenbank()), stichName());
    if (!definition)
        return;
    m_definition = *definition;
    const StichDefinition& d = m_definition;

    // The window takes the position the registration keeps for competition number 1.
    move(m_schuetzen.stichPosition(1));
    feld("StichNr")->setText(QStringLiteral("1"));
    control<QLabel>("LabelDistanz")->setText(d.distanz);
    // A missing double count means one double. More than one shows the doubles list and the double
    // number and keeps the doubles sorted.
    m_maxAnzahlDoppel = d.maxAnzahlDoppel.value_or(1);
    const bool mehrereDoppel = m_maxAnzahlDoppel > 1;

    zeige({"Einzelschuesse", "LabelEinzelschuesse"}, d.schuesseEingeben);
    // Defaults when the definition leaves them open: 10 shots and 1 pass.
    nummeriere(einzelschuesse(), d.anzahlSchuesse.value_or(10));
    m_maxSchussWert = d.hoechsterSchussWert();
    // Whether scoring is in tenths follows from the highest shot value and not from a separate
    // setting.
    m_zehntel = IstZehntelWertung(m_maxSchussWert);
    nummeriere(passen(), d.anzahlPassen.value_or(1));
    m_final = d.istFinal;

    zeige({"Tiefschuss", "LabelTiefschuss"}, d.tiefschussObligatorisch);
    m_schuesseObligatorisch = d.schuesseObligatorisch;
    einzelschuesse()->setFocusPolicy(Qt::StrongFocus);

    UebernimmAuszeichnungen(d);
    zeige({"RadioKK", "Kranzlimite", "LabelLimite", "GroupBoxAuszeichnung"}, m_karteVorhanden);
    // The window is 494 high when the card is offered and 460 otherwise, making room for the award
    // group.
    resize(width(), m_karteVorhanden ? 494 : 460);
    const bool wahl = m_karteVorhanden || m_kranzVorhanden || m_gabeVorhanden;
    zeige({"RadioNichts", "KKWert", "LabelWertKK", "LabelFrKK"}, wahl);

    // The four stage values; a missing one counts as 0.0.
    for (int i = 0; i < 4; ++i)
        m_stufenWerte[i] = d.stufenWerte[i].value_or(0.0);
    feld("Kranzlimite")->setText(QStringLiteral("0"));
    zeige({"DBGridSF4", "LabelND", "DoppelNr", "LabelDoppelNr"}, mehrereDoppel);
    m_doppelSortiert = mehrereDoppel;

    FuelleWaffen(false);
    ZeigeGruppenKnopfFallsGruppen();
    // m_konfiguriert turns true only after weapons and the group button are set up. The methods
    // that check it treat the window as unusable until then.
    m_konfiguriert = true;
    ZeigeFelderInSpracheAn();
}

void TSFWettkampf::WaehleVorgabeWaffe()
{
    const QString vorgabe = IssfVorgabeWaffe(distanz(), m_schuetzen.optionen().issfNummerierung);
    // An empty preset clears the selection (index -1); findText also gives -1 when the preset is
    // not in the list.
    waffe()->setCurrentIndex(vorgabe.isEmpty() ? -1 : waffe()->findText(vorgabe, Qt::MatchExactly));
}

void TSFWettkampf::LeereDoppelFelder()
{
    for (const char* name : {"Resultat", "Tiefschuss", "Zusatztext", "Auszahlung"})
        feld(name)->clear();
    // Inner tens and the limit restart at "0" rather than empty, while the other fields are
    // emptied.
    for (const char* name : {"InnenZehner", "Kranzlimite"})
        feld(name)->setText(QStringLiteral("0"));
    ZeigeAuszeichnung(Auszeichnung::Nichts);
    for (QTableWidget* grid : {einzelschuesse(), passen()})
        for (int zeile = 0; zeile < grid->rowCount(); ++zeile)
            for (int spalte = 1; spalte < grid->columnCount(); ++spalte)
                grid->item(zeile, spalte)->setText(QString());
}
