// Setting a result window up from its competition's definition, clearing it,
// and its captions from the language table.
#include "resultate/TSFStich.h"
#include "registrierung/TSFSchuetzen.h"

#include "kern/DoppelRechnung.h"
#include "regeln/Kranz.h"
#include "regeln/Waffen.h"
#include "text/Konverter.h"
#include "ui/SprachAnwendung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {

// A value that the window cannot do without; an empty one stops the set-up.
template<class T>
T pflicht(const std::optional<T>& wert, const QString& spalte)
{
    // Throws KonvertierungsFehler with the column name in its message when the optional is empty;
    // otherwise it returns the contained value, so callers can assign the result directly.
    if (!wert)
        throw KonvertierungsFehler(QStringLiteral("'' ist kein gültiger Wert für %1.").arg(spalte));
    return *wert;
}

// Fixed-point text with exactly two decimals, for example 12.5 gives "12.50" and 3 gives "3.00".
QString geld(double wert)
{
    return QString::number(wert, 'f', 2);
}

} // namespace

// Clears the window first, then keeps its own copy of the definition. The reference d points at
// that member copy, so every later read, and other methods using m_definition, see the same
// values.
void TSFStich::KonfiguriereStich(const StichDefinition& definition)
{
    LeereStich();
    m_definition = definition;
    const StichDefinition& d = m_definition;
    m_stichNr = d.stichNr;
    m_faktor = d.faktor;

    feld("StichNr")->setText(QString::number(d.stichNr));
    setWindowTitle(d.name);
    control<QLabel>("LabelDistanz")->setText(d.distanz);
    // A missing value throws here, after the number, title and distance are already shown, so the
    // rest of the set-up is not reached.
    m_maxAnzahlDoppel = pflicht(d.maxAnzahlDoppel, QStringLiteral("MaxAnzahlDoppel"));
    // More than one allowed double switches on the double number, its pick list and sorted doubles
    // further down.
    const bool mehrereDoppel = m_maxAnzahlDoppel > 1;

    const bool schuesse = d.schuesseEingeben;
    zeige({"Einzelschuesse", "LabelEinzelschuesse"}, schuesse);
    // Shots entered or several doubles make the window 215 pixels wide instead of 170. With both,
    // the window grows to 420 high and the shot grid shrinks to 42 pixels at y 340, leaving room
    // for the pick list. Otherwise the grid fills y 100 to 335.
    const bool breit = schuesse || mehrereDoppel;
    QTableWidget* grid = einzelschuesse();
    if (schuesse && mehrereDoppel) {
        resize(215, 420);
        grid->setGeometry(121, 340, 90, 42);
    } else {
        resize(breit ? 215 : 170, 380);
        grid->setGeometry(121, 100, 90, 235);
    }
    // The caption sits 16 pixels above the grid, for example at y 324 when the grid is at 340, or
    // at 84 when it is at 100.
    control<QLabel>("LabelEinzelschuesse")->move(121, grid->y() - 16);

    const int anzahlSchuesse = pflicht(d.anzahlSchuesse, QStringLiteral("AnzahlSchuesse"));
    nummeriere(grid, anzahlSchuesse);
    zeige({"Tiefschuss", "LabelTiefschuss"}, TiefschussGefragt(d));
    m_schuesseObligatorisch = d.schuesseObligatorisch;
    // Obligatory shots make the grid reachable by the Tab key; otherwise it takes focus only when
    // clicked.
    grid->setFocusPolicy(m_schuesseObligatorisch ? Qt::StrongFocus : Qt::ClickFocus);
    m_vorausGeloest = d.defaultGeloest;

    feld("DoppelGeld")->setText(geld(d.doppelGeld));
    // Without a separate price for a double without ammunition, the normal double price is shown
    // in both fields.
    feld("DoppelOhneMun")->setText(geld(d.doppelGeldOhneMun.value_or(d.doppelGeld)));
    feld("ReduktionJunioren")->setText(geld(d.reduktionJunioren));
    // The cartridges are the trial shots plus the counted shots, for example 2 and 10 give "12".
    // Without a trial count the field shows "0", even when shots are defined.
    feld("Munition")->setText(d.anzahlProbe ? QString::number(*d.anzahlProbe + anzahlSchuesse) : QStringLiteral("0"));

    const AllgEinstellungen& optionen = m_schuetzen.optionen();
    // In this mode the payout, the award choice and the card value are hidden. The award flags are
    // cleared, and the card boxes are always offered. Wreath boxes appear only for competition 2,
    // figure hits only for competition 2 at "300 m", and repetitions only for competition 1.
    if (optionen.opFsModus) {
        zeige({"Auszahlung", "LabelAuszahlung", "LabelFrAuszahlung", "GroupBoxAuszeichnung", "KKWert",
                     "LabelWertKK", "LabelFrKK"},
              false);
        m_gabeName.clear();
        m_karteVorhanden = m_kranzVorhanden = m_gabeVorhanden = false;
        zeige({"BoxKarte", "BoxAKGedruckt", "BoxAKSchicken"}, true);
        zeige({"BoxKranz", "BoxKranzSchicken"}, d.stichNr == 2);
        zeige({"BoxFigTreffer"}, d.stichNr == 2 && d.distanz == QLatin1String("300 m"));
        zeige({"AnzahlNuller", "LabelNuller"}, NullerGefragt(d, optionen));
        zeige({"Wiederholungen", "LabelWiederholungen"}, d.stichNr == 1);
    } else {
        // The three award flags read next decide which choices appear; the "nothing" option and
        // the group show only when at least one award exists.
        UebernimmAuszeichnungen(d);
        zeige({"RadioKK", "KKWert", "LabelWertKK", "LabelFrKK"}, m_karteVorhanden);
        const bool wahl = m_karteVorhanden || m_kranzVorhanden || m_gabeVorhanden;
        zeige({"RadioNichts", "GroupBoxAuszeichnung"}, wahl);
        zeige({"BoxKarte", "BoxKranz", "BoxFigTreffer", "BoxAKGedruckt", "BoxAKSchicken", "BoxKranzSchicken",
                     "AnzahlNuller", "LabelNuller", "Wiederholungen", "LabelWiederholungen"},
              false);
    }

    // Only checks that all four stage values are present and stores none of them. The first gap
    // throws, for example with "Stufe3" when the third is missing.
    for (int i = 0; i < 4; ++i)
        pflicht(d.stufenWerte[i], QStringLiteral("Stufe%1").arg(i + 1));
    feld("Kranzlimite")->setText(QStringLiteral("0"));
    zeige({"DBGridSF4", "LabelND", "DoppelNr"}, mehrereDoppel);
    m_doppelSortiert = mehrereDoppel;
    m_maxSchussWert = d.hoechsterSchussWert();

    // An empty choice after the weapons leaves the weapon open.
    FuelleWaffen(true);
    ZeigeGruppenKnopfFallsGruppen();
    ZeigeFelderInSpracheAn();
}

// An empty preset selects nothing (index -1). A preset missing from the list also gives -1 from
// findText, so no weapon is selected either.
void TSFStich::WaehleVorgabeWaffe()
{
    const QString vorgabe = VorgabeWaffe(distanz());
    waffe()->setCurrentIndex(vorgabe.isEmpty() ? -1 : waffe()->findText(vorgabe, Qt::MatchExactly));
}

// Text fields are emptied, while the counters return to "0" because they are later checked as
// numbers.
void TSFStich::LeereDoppelFelder()
{
    for (const char* name : {"Resultat", "Tiefschuss", "Auszahlung", "SchuesseSortiert"})
        feld(name)->clear();
    for (const char* name : {"Kranzlimite", "AnzahlNuller", "Wiederholungen"})
        feld(name)->setText(QStringLiteral("0"));
    ZeigeAuszeichnung(Auszeichnung::Nichts);
    for (const char* name : {"BoxKarte", "BoxKranz", "BoxFigTreffer", "BoxAKGedruckt", "BoxAKSchicken",
                             "BoxKranzSchicken"})
        control<QCheckBox>(name)->setChecked(false);
    QTableWidget* grid = einzelschuesse();
    // Only column 1, the shot values, is emptied; the row numbers in column 0 stay. Each row needs
    // an item in column 1, because item() returns null for an empty cell.
    for (int zeile = 0; zeile < grid->rowCount(); ++zeile)
        grid->item(zeile, 1)->setText(QString());
}

// The base class sets the shared captions first. Each pair below then maps a language table number
// to a control name, so these captions replace any the base set.
void TSFStich::ZeigeFelderInSpracheAn()
{
    ErgebnisFenster::ZeigeFelderInSpracheAn();
    // Only here does the delete button name what the language table says.
    wendeSpracheAn(this, m_schuetzen.sprache(),
                   {{331, "ButtonLoeschen"},
                    {801, "LabelDoppelGeld"},
                    {772, "LabelMunition"},
                    {802, "LabelReduktionJunioren"},
                    {803, "LabelDoppelOhneMun"},
                    {804, "LabelEinzelschuesse"},
                    {837, "BoxFigTreffer"},
                    {838, "BoxAKGedruckt"},
                    {839, "BoxAKSchicken"},
                    {840, "BoxKranzSchicken"},
                    {841, "LabelNuller"},
                    {842, "LabelWiederholungen"}});
}
