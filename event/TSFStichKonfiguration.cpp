// Setting a result window up from its competition's definition, clearing it,
// and its captions from the language table.
#include "TSFStich.h"
#include "TSFSchuetzen.h"

#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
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

// A column that the window cannot do without; an empty one stops the set-up.
int pflichtZahl(const SqlQuery& query, const char* spalte)
{
    const QVariant wert = query.value(QLatin1String(spalte));
    if (wert.isNull())
        throw KonvertierungsFehler(QStringLiteral("'' ist kein gültiger Wert für %1.").arg(QLatin1String(spalte)));
    return wert.toInt();
}

double pflichtDezimal(const SqlQuery& query, const QString& spalte)
{
    const QVariant wert = query.value(spalte);
    if (wert.isNull())
        throw KonvertierungsFehler(QStringLiteral("'' ist kein gültiger Wert für %1.").arg(spalte));
    return wert.toDouble();
}

bool ja(const SqlQuery& query, const char* spalte)
{
    return query.value(QLatin1String(spalte)).toInt() == 1;
}

QString geld(const QVariant& wert)
{
    return QString::number(wert.toDouble(), 'f', 2);
}

// Each name must belong to a child widget of fenster, because the result of findChild is used
// without a check. Every widget in the list gets the same visibility.
void zeige(QWidget* fenster, std::initializer_list<const char*> namen, bool sichtbar)
{
    for (const char* name : namen)
        fenster->findChild<QWidget*>(QLatin1String(name))->setVisible(sichtbar);
}

} // namespace

// LeereStich runs first, so it hides the window and empties its fields. The number and factor are
// stored and the title cleared before the lookup. If no definition row exists, the window
// therefore stays hidden and empty, but it keeps the new number.
void TSFStich::KonfiguriereStich(int stichNr, double faktor)
{
    LeereStich();
    m_stichNr = stichNr;
    m_faktor = faktor;
    setWindowTitle(QString());

    SqlQuery query(m_schuetzen.datenbank());
    query.add(QStringLiteral("SELECT * FROM StichDefinitionen WHERE StichNr = ") + sqlNumber(stichNr)
              + QStringLiteral(" ;"));
    query.open();
    // No definition for this number: the method returns with the cleared window. Nothing below
    // runs, and that includes the captions.
    if (!query.next())
        return;

    feld("StichNr")->setText(QString::number(stichNr));
    setWindowTitle(query.value(QStringLiteral("StichName")).toString());
    control<QLabel>("LabelDistanz")->setText(query.value(QStringLiteral("Distanz")).toString());
    m_maxAnzahlDoppel = pflichtZahl(query, "MaxAnzahlDoppel");
    const bool mehrereDoppel = m_maxAnzahlDoppel > 1;

    const bool schuesse = ja(query, "SchuesseEingeben");
    zeige(this, {"Einzelschuesse", "LabelEinzelschuesse"}, schuesse);
    // There are three layouts. With shots and more than one double, the window is 215x420 and the
    // shot grid is squeezed to 42 pixels high at y 340. Otherwise the window is 380 high, with the
    // grid from y 100 to 335. It is 215 wide if either grid shows and 170 if neither does.
    const bool breit = schuesse || mehrereDoppel;
    QTableWidget* grid = einzelschuesse();
    if (schuesse && mehrereDoppel) {
        resize(215, 420);
        grid->setGeometry(121, 340, 90, 42);
    } else {
        resize(breit ? 215 : 170, 380);
        grid->setGeometry(121, 100, 90, 235);
    }
    // The caption sits 16 pixels above the grid in either layout: y 324 or y 84.
    control<QLabel>("LabelEinzelschuesse")->move(121, grid->y() - 16);

    const int anzahlSchuesse = pflichtZahl(query, "AnzahlSchuesse");
    // A negative AnzahlSchuesse gives an empty grid instead of a negative row count.
    grid->setRowCount(std::max(anzahlSchuesse, 0));
    for (int zeile = 0; zeile < grid->rowCount(); ++zeile) {
        // Column 0 holds the shot number, right-justified to three characters and only enabled, so
        // it cannot be edited. Column 1 always gets an item, which LeereDoppelFelder relies on
        // when it calls item(zeile, 1) without a null check.
        auto* nummer = new QTableWidgetItem(QString::number(zeile + 1).rightJustified(3));
        nummer->setFlags(Qt::ItemIsEnabled);
        nummer->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->setItem(zeile, 0, nummer);
        grid->setItem(zeile, 1, new QTableWidgetItem);
    }
    zeige(this, {"Tiefschuss", "LabelTiefschuss"}, ja(query, "TiefschussObligatorisch"));
    m_schuesseObligatorisch = ja(query, "SchuesseObligatorisch");
    // With obligatory shots the grid can be reached with Tab. Otherwise it takes focus only by
    // mouse click.
    grid->setFocusPolicy(m_schuesseObligatorisch ? Qt::StrongFocus : Qt::ClickFocus);
    m_vorausGeloest = ja(query, "DefaultGeloest");

    const QVariant doppelGeld = query.value(QStringLiteral("DoppelGeld"));
    feld("DoppelGeld")->setText(geld(doppelGeld));
    // The column DoppelGeldOhneMun may be missing from the table. If it is missing or null, the
    // already formatted DoppelGeld text is copied, for example "5.00".
    const QVariant ohneMun = query.hasColumn(QStringLiteral("DoppelGeldOhneMun"))
        ? query.value(QStringLiteral("DoppelGeldOhneMun"))
        : QVariant();
    feld("DoppelOhneMun")->setText(ohneMun.isNull() ? feld("DoppelGeld")->text() : geld(ohneMun));
    feld("ReduktionJunioren")->setText(geld(query.value(QStringLiteral("ReduktionJunioren"))));
    const QVariant probe = query.value(QStringLiteral("AnzahlProbe"));
    // Ammunition is the practice shots plus the counted shots: AnzahlProbe 2 with 10 shots shows
    // "12". A null AnzahlProbe shows "0" even when shots are counted.
    feld("Munition")->setText(probe.isNull() ? QStringLiteral("0") : QString::number(probe.toInt() + anzahlSchuesse));

    const AllgEinstellungen& optionen = m_schuetzen.optionen();
    // In opFsModus the payout and award choice are hidden and the three award flags are reset.
    // Tick boxes take their place: the wreath boxes appear only for competition 2, figure hits
    // only for competition 2 at exactly "300 m", and zeros and repetitions only for competition 1.
    if (optionen.opFsModus) {
        zeige(this, {"Auszahlung", "LabelAuszahlung", "LabelFrAuszahlung", "GroupBoxAuszeichnung", "KKWert",
                     "LabelWertKK", "LabelFrKK"},
              false);
        m_gabeName.clear();
        m_karteVorhanden = m_kranzVorhanden = m_gabeVorhanden = false;
        zeige(this, {"BoxKarte", "BoxAKGedruckt", "BoxAKSchicken"}, true);
        zeige(this, {"BoxKranz", "BoxKranzSchicken"}, stichNr == 2);
        zeige(this, {"BoxFigTreffer"}, stichNr == 2 && distanz() == QLatin1String("300 m"));
        zeige(this, {"AnzahlNuller", "LabelNuller", "Wiederholungen", "LabelWiederholungen"}, stichNr == 1);
    } else {
        zeige(this, {"Auszahlung", "LabelAuszahlung", "LabelFrAuszahlung"}, ja(query, "AuszahlungNachRes"));
        m_gabeName = query.value(QStringLiteral("NaturalGabeName")).toString();
        m_gabeVorhanden = ja(query, "GabeVorhanden");
        m_kranzVorhanden = ja(query, "KranzVorhanden");
        m_karteVorhanden = ja(query, "KarteVorhanden");
        zeige(this, {"RadioKranz"}, m_kranzVorhanden);
        zeige(this, {"RadioNatural"}, m_gabeVorhanden);
        control<QRadioButton>("RadioNatural")->setText(m_gabeName);
        zeige(this, {"RadioKK", "KKWert", "LabelWertKK", "LabelFrKK"}, m_karteVorhanden);
        // The award group box and its "none" option appear only when the definition offers at
        // least one of card, wreath or gift.
        const bool wahl = m_karteVorhanden || m_kranzVorhanden || m_gabeVorhanden;
        zeige(this, {"RadioNichts", "GroupBoxAuszeichnung"}, wahl);
        zeige(this, {"BoxKarte", "BoxKranz", "BoxFigTreffer", "BoxAKGedruckt", "BoxAKSchicken", "BoxKranzSchicken",
                     "AnzahlNuller", "LabelNuller", "Wiederholungen", "LabelWiederholungen"},
              false);
    }

    // Levels Stufe1 to Stufe4 go into m_stufenWerte[0..3]. A null value in any of them throws and
    // ends the set-up.
    for (int i = 0; i < 4; ++i)
        m_stufenWerte[i] = pflichtDezimal(query, QStringLiteral("Stufe%1").arg(i + 1));
    feld("Kranzlimite")->setText(QStringLiteral("0"));
    zeige(this, {"DBGridSF4", "LabelND", "DoppelNr"}, mehrereDoppel);
    m_doppelSortiert = mehrereDoppel;
    m_maxSchussWert = DezimalAusTextSystem(query.value(QStringLiteral("MaxSchussWert")).toString());

    // Weapons are listed by name for the distance shown. A trailing empty entry is added only when
    // at least one weapon was found. The selection is then cleared, so WaehleVorgabeWaffe starts
    // from nothing.
    QComboBox* waffen = waffe();
    waffen->clear();
    if (!distanz().isEmpty()) {
        SqlQuery waffenQuery(m_schuetzen.datenbank());
        waffenQuery.add(QStringLiteral("SELECT * FROM WaffenArten WHERE Distanz = ") + sqlText(distanz())
                        + QStringLiteral(" ORDER BY WaffenName ;"));
        waffenQuery.open();
        while (waffenQuery.next())
            waffen->addItem(waffenQuery.value(QStringLiteral("WaffenName")).toString());
        if (waffen->count() > 0)
            waffen->addItem(QString());
    }
    waffen->setCurrentIndex(-1);
    WaehleVorgabeWaffe();

    SqlQuery gruppen(m_schuetzen.datenbank());
    gruppen.add(QStringLiteral("SELECT * FROM GruppenArten WHERE StichName = ") + sqlText(stichName())
                + QStringLiteral(" ;"));
    gruppen.open();
    // The groups button shows only if GruppenArten has at least one row for this competition's
    // name.
    zeige(this, {"ButtonGruppen"}, gruppen.next());
    // The captions are applied last, after all visibility changes.
    ZeigeFelderInSpracheAn();
}

QString TSFStich::distanz() const
{
    return control<QLabel>("LabelDistanz")->text();
}

// An empty default leaves no weapon selected. A default that is not in the list also yields index
// -1 through findText.
void TSFStich::WaehleVorgabeWaffe()
{
    const QString vorgabe = VorgabeWaffe(distanz());
    waffe()->setCurrentIndex(vorgabe.isEmpty() ? -1 : waffe()->findText(vorgabe, Qt::MatchExactly));
}

// Results are cleared and the counters set to "0". The award goes back to Nichts and all six tick
// boxes are unchecked. In the shot grid only the values in column 1 are emptied, so the shot
// numbers stay.
void TSFStich::LeereDoppelFelder()
{
    for (const char* name : {"Resultat", "Tiefschuss", "Auszahlung"})
        feld(name)->clear();
    for (const char* name : {"Kranzlimite", "AnzahlNuller", "Wiederholungen"})
        feld(name)->setText(QStringLiteral("0"));
    ZeigeAuszeichnung(Auszeichnung::Nichts);
    for (const char* name : {"BoxKarte", "BoxKranz", "BoxFigTreffer", "BoxAKGedruckt", "BoxAKSchicken",
                             "BoxKranzSchicken"})
        control<QCheckBox>(name)->setChecked(false);
    QTableWidget* grid = einzelschuesse();
    for (int zeile = 0; zeile < grid->rowCount(); ++zeile)
        grid->item(zeile, 1)->setText(QString());
}

void TSFStich::LeereStich()
{
    hide();
    // DoppelNr is set to "1" only when it is empty, so a number already entered survives the
    // clearing.
    if (feld("DoppelNr")->text().isEmpty())
        feld("DoppelNr")->setText(QStringLiteral("1"));
    waffe()->setCurrentIndex(-1);
    WaehleVorgabeWaffe();
    LeereDoppelFelder();
    m_doppel.clear();
    pickliste()->setRowCount(0);
}

// Each pair ties an entry number of the current language in m_schuetzen to the object name of the
// widget whose caption it sets.
void TSFStich::ZeigeFelderInSpracheAn()
{
    wendeSpracheAn(this, m_schuetzen.sprache(),
                   {{389, "LabelWaffe"},
                    {386, "LabelResultat"},
                    {316, "LabelTiefschuss"},
                    {472, "LabelLimite"},
                    {477, "GroupBoxAuszeichnung"},
                    {473, "RadioKK"},
                    {361, "RadioKranz"},
                    {474, "RadioNichts"},
                    {476, "LabelWertKK"},
                    {475, "LabelAuszahlung"},
                    {478, "LabelND"},
                    {331, "ButtonLoeschen"},
                    {479, "ButtonGruppen"}});
}
