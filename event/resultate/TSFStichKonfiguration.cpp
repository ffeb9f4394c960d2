// Setting a result window up from its competition's definition, clearing it,
// and its captions from the language table.
#include "resultate/TSFStich.h"
#include "registrierung/TSFSchuetzen.h"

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

QString geld(const QVariant& wert)
{
    return QString::number(wert.toDouble(), 'f', 2);
}

} // namespace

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
    if (!query.next())
        return;

    feld("StichNr")->setText(QString::number(stichNr));
    setWindowTitle(query.value(QStringLiteral("StichName")).toString());
    control<QLabel>("LabelDistanz")->setText(query.value(QStringLiteral("Distanz")).toString());
    m_maxAnzahlDoppel = pflichtZahl(query, "MaxAnzahlDoppel");
    const bool mehrereDoppel = m_maxAnzahlDoppel > 1;

    const bool schuesse = ja(query, "SchuesseEingeben");
    zeige({"Einzelschuesse", "LabelEinzelschuesse"}, schuesse);
    const bool breit = schuesse || mehrereDoppel;
    QTableWidget* grid = einzelschuesse();
    if (schuesse && mehrereDoppel) {
        resize(215, 420);
        grid->setGeometry(121, 340, 90, 42);
    } else {
        resize(breit ? 215 : 170, 380);
        grid->setGeometry(121, 100, 90, 235);
    }
    control<QLabel>("LabelEinzelschuesse")->move(121, grid->y() - 16);

    const int anzahlSchuesse = pflichtZahl(query, "AnzahlSchuesse");
    nummeriere(grid, anzahlSchuesse);
    zeige({"Tiefschuss", "LabelTiefschuss"}, ja(query, "TiefschussObligatorisch"));
    m_schuesseObligatorisch = ja(query, "SchuesseObligatorisch");
    grid->setFocusPolicy(m_schuesseObligatorisch ? Qt::StrongFocus : Qt::ClickFocus);
    m_vorausGeloest = ja(query, "DefaultGeloest");

    const QVariant doppelGeld = query.value(QStringLiteral("DoppelGeld"));
    feld("DoppelGeld")->setText(geld(doppelGeld));
    const QVariant ohneMun = query.hasColumn(QStringLiteral("DoppelGeldOhneMun"))
        ? query.value(QStringLiteral("DoppelGeldOhneMun"))
        : QVariant();
    feld("DoppelOhneMun")->setText(ohneMun.isNull() ? feld("DoppelGeld")->text() : geld(ohneMun));
    feld("ReduktionJunioren")->setText(geld(query.value(QStringLiteral("ReduktionJunioren"))));
    const QVariant probe = query.value(QStringLiteral("AnzahlProbe"));
    feld("Munition")->setText(probe.isNull() ? QStringLiteral("0") : QString::number(probe.toInt() + anzahlSchuesse));

    const AllgEinstellungen& optionen = m_schuetzen.optionen();
    if (optionen.opFsModus) {
        zeige({"Auszahlung", "LabelAuszahlung", "LabelFrAuszahlung", "GroupBoxAuszeichnung", "KKWert",
                     "LabelWertKK", "LabelFrKK"},
              false);
        m_gabeName.clear();
        m_karteVorhanden = m_kranzVorhanden = m_gabeVorhanden = false;
        zeige({"BoxKarte", "BoxAKGedruckt", "BoxAKSchicken"}, true);
        zeige({"BoxKranz", "BoxKranzSchicken"}, stichNr == 2);
        zeige({"BoxFigTreffer"}, stichNr == 2 && distanz() == QLatin1String("300 m"));
        zeige({"AnzahlNuller", "LabelNuller", "Wiederholungen", "LabelWiederholungen"}, stichNr == 1);
    } else {
        UebernimmAuszeichnungen(query);
        zeige({"RadioKK", "KKWert", "LabelWertKK", "LabelFrKK"}, m_karteVorhanden);
        const bool wahl = m_karteVorhanden || m_kranzVorhanden || m_gabeVorhanden;
        zeige({"RadioNichts", "GroupBoxAuszeichnung"}, wahl);
        zeige({"BoxKarte", "BoxKranz", "BoxFigTreffer", "BoxAKGedruckt", "BoxAKSchicken", "BoxKranzSchicken",
                     "AnzahlNuller", "LabelNuller", "Wiederholungen", "LabelWiederholungen"},
              false);
    }

    for (int i = 0; i < 4; ++i)
        m_stufenWerte[i] = pflichtDezimal(query, QStringLiteral("Stufe%1").arg(i + 1));
    feld("Kranzlimite")->setText(QStringLiteral("0"));
    zeige({"DBGridSF4", "LabelND", "DoppelNr"}, mehrereDoppel);
    m_doppelSortiert = mehrereDoppel;
    m_maxSchussWert = DezimalAusTextSystem(query.value(QStringLiteral("MaxSchussWert")).toString());

    // An empty choice after the weapons leaves the weapon open.
    FuelleWaffen(true);
    ZeigeGruppenKnopfFallsGruppen();
    ZeigeFelderInSpracheAn();
}

void TSFStich::WaehleVorgabeWaffe()
{
    const QString vorgabe = VorgabeWaffe(distanz());
    waffe()->setCurrentIndex(vorgabe.isEmpty() ? -1 : waffe()->findText(vorgabe, Qt::MatchExactly));
}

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

void TSFStich::ZeigeFelderInSpracheAn()
{
    ErgebnisFenster::ZeigeFelderInSpracheAn();
    // Only here does the delete button name what the language table says.
    wendeSpracheAn(this, m_schuetzen.sprache(), {{331, "ButtonLoeschen"}});
}
