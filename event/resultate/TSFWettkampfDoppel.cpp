// The doubles of the ISSF window: the pick list, loading a double with its
// shots, passes and (in a final) running totals and shoot-off shots, opening
// a new double and renumbering best first.
#include "registrierung/TSFSchuetzen.h"
#include "resultate/TSFWettkampf.h"

#include "kern/DoppelSpeicher.h"
#include "db/GleitkommaSpalte.h"
#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "regeln/Kranz.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

// The pass number is zero-padded to two digits: pass 3 gives "PassenTotal03" and pass 12 gives
// "PassenTotal12".
QString TSFWettkampf::passenSpalte(int passe)
{
    return QStringLiteral("PassenTotal%1").arg(passe, 2, 10, QLatin1Char('0'));
}

void TSFWettkampf::NimmDoppel(const ResultatZeile& query, const DoppelKopf& kopf)
{
    Doppel d;
    // Assigning through the base reference copies only the head fields. The remaining fields are
    // then read from the result row.
    static_cast<DoppelKopf&>(d) = kopf;
    d.innenZehner = query.value(QStringLiteral("AnzahlInnenzehner"));
    d.zusatzText = query.value(QStringLiteral("ZusatzText")).toString();
    // One column per pass up to maxAnzahlPassen, so d.passen holds a slot for every possible pass
    // whether or not the competition uses it.
    for (int passe = 1; passe <= maxAnzahlPassen; ++passe)
        d.passen[passe - 1] = query.value(passenSpalte(passe));
    m_doppel.append(d);
}

void TSFWettkampf::ZeigeDoppel(int index, const QString& nr)
{
    // index must be valid in m_doppel, since at() does not check it in release builds.
    const Doppel& d = m_doppel.at(index);
    LadeDoppel(d);
    LadeSchuesse(nr, d.nr);
}

void TSFWettkampf::LadeDoppel(const Doppel& d)
{
    waehleWaffe(d.waffe);
    const int stellen = dezimalen();
    // Result and passes use the competition's decimals, inner tens and low shot have none, payout
    // and stage value have two and the limit has none.
    feld("Resultat")->setText(ZahlOderLeer(d.resultat, stellen));
    feld("Tiefschuss")->setText(ZahlOderLeer(d.tiefschuss, 0));
    feld("Auszahlung")->setText(QString::number(d.auszahlung.toDouble(), 'f', 2));
    feld("KKWert")->setText(QString::number(d.stufe.toDouble(), 'f', 2));
    feld("Kranzlimite")->setText(QString::number(d.limite.toDouble(), 'f', 0));
    feld("InnenZehner")->setText(ZahlOderLeer(d.innenZehner, 0));
    feld("Zusatztext")->setText(d.zusatzText);
    feld("DoppelNr")->setText(QString::number(d.nr));
    ZeigeAuszeichnung(AuszeichnungAusCode(d.art));
    QTableWidget* grid = passen();
    // Grid rows beyond maxAnzahlPassen have no stored value and are blanked.
    for (int zeile = 0; zeile < grid->rowCount(); ++zeile)
        grid->item(zeile, 1)->setText(zeile < maxAnzahlPassen ? ZahlOderLeer(d.passen.at(zeile), stellen) : QString());
}

void TSFWettkampf::LadeSchuesse(const QString& nr, int doppelNr)
{
    QTableWidget* grid = einzelschuesse();
    // Column 0 holds the shot numbers. It is kept, while every value column is cleared even when
    // the grid is hidden.
    for (int zeile = 0; zeile < grid->rowCount(); ++zeile)
        for (int spalte = 1; spalte < grid->columnCount(); ++spalte)
            grid->item(zeile, spalte)->setText(QString());
    if (grid->isHidden())
        return;
    // Narrows the shooter's condition to this double's number.
    const QString bedingung = doppelBedingung(nr) + QStringLiteral(" AND DoppelNr = ") + sqlNumber(doppelNr);
    const int stellen = dezimalen();
    // Maps a 1-based shot number to its grid row. Numbers below 1 or past the last row give null,
    // so such database rows are skipped and not written into a wrong cell.
    auto zelle = [grid](int schuss, int spalte) -> QTableWidgetItem* {
        return schuss >= 1 && schuss <= grid->rowCount() ? grid->item(schuss - 1, spalte) : nullptr;
    };

    SqlQuery query(m_schuetzen.datenbank());
    query.add(QStringLiteral("SELECT SchussNr, ") + gleitkommaSpalte(QStringLiteral("SchussWert"))
              + QStringLiteral(", ") + gleitkommaSpalte(QStringLiteral("AktTotal"))
              + QStringLiteral(" FROM EinzelSchuesse ") + bedingung + QStringLiteral(" ;"));
    query.open();
    while (query.next()) {
        const int schuss = query.value(0).toInt();
        if (QTableWidgetItem* wert = zelle(schuss, 1))
            wert->setText(ZahlOderLeer(query.value(1), stellen));
        // Column 2 shows the running total, filled only in a final.
        if (QTableWidgetItem* total = zelle(schuss, 2); total && m_final)
            total->setText(ZahlOderLeer(query.value(2), stellen));
    }
    if (!m_final)
        return;

    // Up to five shoot-off shots beside each shot, in their order.
    SqlQuery stechen(m_schuetzen.datenbank());
    stechen.add(QStringLiteral("SELECT SchussNr, ") + gleitkommaSpalte(QStringLiteral("SchussWert"))
                + QStringLiteral(" FROM StechSchuesse ") + bedingung
                + QStringLiteral(" ORDER BY SchussNr, StechSchussNr ;"));
    stechen.open();
    // The query is ordered by shot, then by shoot-off number. The counter restarts at 1 whenever
    // the shot number changes, and each shoot-off shot goes to column 2 + count. Three shoot-off
    // rows for shot 4 fill columns 3, 4 and 5. Any beyond maxStechSchuesse are dropped.
    int letzterSchuss = 0;
    int anzahl = 0;
    while (stechen.next()) {
        const int schuss = stechen.value(0).toInt();
        anzahl = schuss == letzterSchuss ? anzahl + 1 : 1;
        letzterSchuss = schuss;
        if (anzahl > maxStechSchuesse)
            continue;
        if (QTableWidgetItem* wert = zelle(schuss, 2 + anzahl))
            wert->setText(ZahlOderLeer(stechen.value(1), stellen));
    }
}

bool TSFWettkampf::HoleResultat(const QString& nr)
{
    // The window is cleared even when it is not configured, so an unconfigured window returns
    // false with empty fields.
    LeereStich();
    return m_konfiguriert && ZeigeErstesDoppel(nr);
}

void TSFWettkampf::EroeffneNeuesDoppel()
{
    // Stops when no new number could be given. Otherwise the new double gets the preset weapon and
    // is saved at once.
    if (!NummeriereNeuesDoppel())
        return;
    WaehleVorgabeWaffe();
    feld("Resultat")->setFocus();
    Speichern();
}
