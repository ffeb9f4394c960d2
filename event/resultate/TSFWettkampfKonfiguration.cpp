// Setting the ISSF window up from the definition of the competition named by
// its caption, clearing it, and its captions from the language table.
#include "registrierung/TSFSchuetzen.h"
#include "resultate/StichFensterLage.h"
#include "resultate/TSFWettkampf.h"

#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "regeln/Kranz.h"
#include "ui/SprachAnwendung.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

namespace {

int zahlOder(const SqlQuery& query, const char* spalte, int vorgabe)
{
    const QVariant wert = query.value(QLatin1String(spalte));
    return wert.isNull() ? vorgabe : wert.toInt();
}

} // namespace

void TSFWettkampf::KonfiguriereStich()
{
    LeereStich();
    m_konfiguriert = false;
    m_final = false;
    m_zehntel = false;
    m_maxSchussWert = 10.0;

    SqlQuery query(m_schuetzen.datenbank());
    query.add(QStringLiteral("SELECT * FROM StichDefinitionen WHERE StichName = ") + sqlText(stichName())
              + QStringLiteral(" ;"));
    query.open();
    if (!query.next())
        return;

    move(StichFensterPosition(m_schuetzen.stichUrsprung(), 1, 0));
    feld("StichNr")->setText(QStringLiteral("1"));
    control<QLabel>("LabelDistanz")->setText(query.value(QStringLiteral("Distanz")).toString());
    m_maxAnzahlDoppel = zahlOder(query, "MaxAnzahlDoppel", 1);
    const bool mehrereDoppel = m_maxAnzahlDoppel > 1;

    const bool schuesse = ja(query, "SchuesseEingeben");
    zeige({"Einzelschuesse", "LabelEinzelschuesse"}, schuesse);
    nummeriere(einzelschuesse(), zahlOder(query, "AnzahlSchuesse", 10));
    const QVariant maxWert = query.value(QStringLiteral("MaxSchussWert"));
    m_maxSchussWert = maxWert.isNull() ? 10.0 : maxWert.toDouble();
    m_zehntel = IstZehntelWertung(m_maxSchussWert);
    nummeriere(passen(), zahlOder(query, "AnzahlPassen", 1));
    m_final = ja(query, "StichIstFinal");

    zeige({"Tiefschuss", "LabelTiefschuss"}, ja(query, "TiefschussObligatorisch"));
    m_schuesseObligatorisch = ja(query, "SchuesseObligatorisch");
    einzelschuesse()->setFocusPolicy(Qt::StrongFocus);

    UebernimmAuszeichnungen(query);
    zeige({"RadioKK", "Kranzlimite", "LabelLimite", "GroupBoxAuszeichnung"}, m_karteVorhanden);
    resize(width(), m_karteVorhanden ? 494 : 460);
    const bool wahl = m_karteVorhanden || m_kranzVorhanden || m_gabeVorhanden;
    zeige({"RadioNichts", "KKWert", "LabelWertKK", "LabelFrKK"}, wahl);

    for (int i = 0; i < 4; ++i)
        m_stufenWerte[i] = query.value(QStringLiteral("Stufe%1").arg(i + 1)).toDouble();
    feld("Kranzlimite")->setText(QStringLiteral("0"));
    zeige({"DBGridSF4", "LabelND", "DoppelNr", "LabelDoppelNr"}, mehrereDoppel);
    m_doppelSortiert = mehrereDoppel;

    FuelleWaffen(false);
    ZeigeGruppenKnopfFallsGruppen();
    m_konfiguriert = true;
    ZeigeFelderInSpracheAn();
}

void TSFWettkampf::WaehleVorgabeWaffe()
{
    const QString vorgabe = IssfVorgabeWaffe(distanz(), m_schuetzen.optionen().issfNummerierung);
    waffe()->setCurrentIndex(vorgabe.isEmpty() ? -1 : waffe()->findText(vorgabe, Qt::MatchExactly));
}

void TSFWettkampf::LeereDoppelFelder()
{
    for (const char* name : {"Resultat", "Tiefschuss", "Zusatztext", "Auszahlung"})
        feld(name)->clear();
    for (const char* name : {"InnenZehner", "Kranzlimite"})
        feld(name)->setText(QStringLiteral("0"));
    ZeigeAuszeichnung(Auszeichnung::Nichts);
    for (QTableWidget* grid : {einzelschuesse(), passen()})
        for (int zeile = 0; zeile < grid->rowCount(); ++zeile)
            for (int spalte = 1; spalte < grid->columnCount(); ++spalte)
                grid->item(zeile, spalte)->setText(QString());
}
