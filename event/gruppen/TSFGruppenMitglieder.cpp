// Members of the current group: the member list, joining, leaving, the
// member's weapon and the group chief with his address.
#include "gruppen/TSFGruppen.h"

#include "registrierung/TSFSchuetzen.h"

#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "text/Konverter.h"
#include "ui/SqlGridModell.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

// Lists the current group's members for this shot only (DoppelNr = 1), by descending result when
// nachResultat is set and otherwise by name. The shot number is built into the column names: for
// m_stichNr 2 the query reads Resultat2, Waffe2 and DoppelNr2.
void TSFGruppen::LadeMitglieder(bool nachResultat)
{
    // A recomputation passes through every group; none is shown meanwhile.
    if (m_neuRechnen)
        return;
    const GruppenSchluessel gruppe = schluessel();
    const QString n = QString::number(m_stichNr);
    const QString sql =
        QStringLiteral("SELECT Name, Vorname, Resultat%1, Waffe%1, SchuetzeNrGS, VereinOrtGS, VereinNameGS, "
                       "GruppenNameGS, GruppenArtGS, DoppelNr%1 ")
            .arg(n)
        + GruppenMitgliederQuelle(m_stichNr)
        + QStringLiteral(" WHERE StichName%1 = %2 AND ").arg(n, sqlText(m_stichName))
        + gruppe.bedingungGS() + QStringLiteral(" AND DoppelNr%1 = 1 ").arg(n)
        + (nachResultat ? QStringLiteral("ORDER BY Resultat%1 DESC, Name, Vorname ;").arg(n)
                        : QStringLiteral("ORDER BY Name, Vorname ;"));
    // Only the first four columns get captions and stay visible. The hidden ones still carry the
    // shooter number and the group key, which MitgliedEntfernen, MitgliedWaffeSetzen,
    // ChefMarkieren and DruckeStandblaetter read by column name.
    m_mitgliederModell->lade(m_schuetzen.datenbank(), sql);
    const QString titel[] = {QStringLiteral("Name"), QStringLiteral("Vorname"), QStringLiteral("Resultat"),
                             QStringLiteral("Waffe")};
    for (int spalte = 0; spalte < m_mitgliederModell->columnCount(); ++spalte) {
        m_mitgliederGrid->setColumnHidden(spalte, spalte >= 4);
        if (spalte < 4)
            m_mitgliederModell->setHeaderData(spalte, Qt::Horizontal, titel[spalte]);
    }
}

// Every refusal returns quietly without a message: an invalid group, an empty number, a full
// group, another club, no entry for the shot, or an existing membership.
void TSFGruppen::LadeSchuetze(const QString& nr, const QString& vereinOrt, const QString& vereinName)
{
    if (!GruppeOk() || nr.isEmpty())
        return;
    m_schuetzen.fuehreAus([&] {
        const GruppenSchluessel gruppe = schluessel();
        // The save after joining converts the manual order; a typing error stops before anything is written.
        ZahlAusText(feld("Rangfolge")->text());
        // Room is checked against the counts shown in the fields, so with 4 members and a maximum
        // of 4 the shooter is refused.
        const int anzahl = ZahlAusText(feld("AnzahlSchuetzen")->text());
        const int maximum = ZahlAusText(feld("MaxSchuetzen")->text());
        // Tells whether the shooter has a first entry (DoppelNr = 1) for this shot in Resultate;
        // only then can his result count for the group.
        auto hatStich = [&] {
            SqlQuery eintrag(m_schuetzen.datenbank());
            eintrag.add(QStringLiteral("SELECT * FROM Resultate WHERE SchuetzeNr = %1 AND StichNr = %2 AND "
                                       "StichName = %3 AND DoppelNr = 1 ;")
                            .arg(sqlText(nr), QString::number(m_stichNr), sqlText(m_stichName)));
            eintrag.open();
            return eintrag.next();
        };
        // Only a shooter of the group's own club, into a group with room.
        const bool erlaubt = anzahl < maximum && !gruppe.name.isEmpty() && !gruppe.art.isEmpty()
                             && !gruppe.vereinOrt.isEmpty() && !gruppe.vereinName.isEmpty()
                             && vereinOrt == gruppe.vereinOrt && vereinName == gruppe.vereinName;
        if (!erlaubt)
            return;
        // When the entry is missing, LoeseStich is asked to create it and the table is checked
        // again; if it still is missing, nobody joins.
        if (!hatStich() && !(m_schuetzen.LoeseStich(nr, m_stichNr) && hatStich()))
            return;
        // The query has no group name in it, so a membership in any group of the same club and
        // type blocks joining.
        SqlQuery mitglied(m_schuetzen.datenbank());
        mitglied.add(QStringLiteral("SELECT * FROM GruppenSchuetzen WHERE VereinOrtGS = %1 AND VereinNameGS = %2 AND "
                                    "GruppenArtGS = %3 AND SchuetzeNrGS = %4 ;")
                         .arg(sqlText(gruppe.vereinOrt), sqlText(gruppe.vereinName), sqlText(gruppe.art),
                              sqlText(nr)));
        mitglied.open();
        // One group per type and shooter.
        if (mitglied.next())
            return;
        m_schuetzen.datenbank().execute(
            QStringLiteral("INSERT INTO GruppenSchuetzen (VereinOrtGS, VereinNameGS, GruppenNameGS, GruppenArtGS, "
                           "SchuetzeNrGS) VALUES (%1, %2, %3, %4, %5) ;")
                .arg(sqlText(gruppe.vereinOrt), sqlText(gruppe.vereinName), sqlText(gruppe.name),
                     sqlText(gruppe.art), sqlText(nr)));
        // The group row is computed again from its members before the list is reloaded, so totals
        // and counts already include the new member.
        GruppeSpeichern();
        LadeMitglieder(true);
    });
}

// The group key comes from the hidden columns of the selected member row, not from the window's
// fields.
void TSFGruppen::MitgliedEntfernen()
{
    const QModelIndex aktuell = m_mitgliederGrid->currentIndex();
    if (!aktuell.isValid())
        return;
    const int zeile = aktuell.row();
    auto wert = [&](const char* spalte) { return m_mitgliederModell->wert(zeile, QLatin1String(spalte)).toString(); };
    const GruppenSchluessel gruppe{wert("GruppenNameGS"), wert("GruppenArtGS"), wert("VereinOrtGS"),
                                   wert("VereinNameGS")};
    const QString nr = wert("SchuetzeNrGS");
    // Whatever shooter the registration mask holds is saved before the member row is deleted.
    if (!m_schuetzen.schuetzeNr().isEmpty())
        m_schuetzen.ButtonSpeichernClick();
    m_schuetzen.fuehreAus([&] {
        m_schuetzen.datenbank().execute(QStringLiteral("DELETE FROM GruppenSchuetzen WHERE ") + gruppe.bedingungGS()
                                        + QStringLiteral(" AND SchuetzeNrGS = ") + sqlText(nr) + QStringLiteral(" ;"));
        GruppeSpeichern();
        LadeMitglieder(false);
    });
    m_schuetzen.SchuetzenListeAlfabetisch();
}

// Sets the selected member's weapon through the registration mask and then reloads the group,
// because its totals may change.
void TSFGruppen::MitgliedWaffeSetzen(QChar taste)
{
    const QModelIndex aktuell = m_mitgliederGrid->currentIndex();
    if (!aktuell.isValid())
        return;
    const int zeile = aktuell.row();
    const QString nr = m_mitgliederModell->wert(zeile, QStringLiteral("SchuetzeNrGS")).toString();
    const QString name = m_mitgliederModell->wert(zeile, QStringLiteral("Name")).toString();
    const QString vorname = m_mitgliederModell->wert(zeile, QStringLiteral("Vorname")).toString();
    const GruppenSchluessel gruppe = schluessel();
    // The lookup loads the shooter into the mask only outside the groups view,
    // where a double-click would add him to the group instead.
    setzeKriterium(m_schuetzen.sprache().text(463, QStringLiteral("Nur 1 Verein")));
    m_schuetzen.findChild<QLineEdit*>(QStringLiteral("SchuetzeNr"))->setText(nr);
    m_schuetzen.SucheSchuetzeMitNr();
    m_schuetzen.SetzeWaffe(taste);
    setzeKriterium(vereinMitGruppenText());
    m_schuetzen.fuehreAus([&] { LadeGruppeAusDatenbank(gruppe); });
    m_mitgliederGrid->setFocus();
    // The member is selected again by name and first name, because reloading may change the row
    // order; if two members share both names, the first one wins.
    for (int i = 0; i < m_mitgliederModell->anzahlZeilen(); ++i) {
        if (m_mitgliederModell->wert(i, QStringLiteral("Name")).toString() == name
            && m_mitgliederModell->wert(i, QStringLiteral("Vorname")).toString() == vorname) {
            m_mitgliederGrid->selectRow(i);
            break;
        }
    }
}

// Toggles the chief: choosing the member who already is chief clears the chief fields instead.
void TSFGruppen::ChefMarkieren()
{
    const QModelIndex aktuell = m_mitgliederGrid->currentIndex();
    if (!aktuell.isValid())
        return;
    const QString nr = m_mitgliederModell->wert(aktuell.row(), QStringLiteral("SchuetzeNrGS")).toString();
    m_schuetzen.fuehreAus([&] {
        if (nr != feld("GruppenChefNr")->text()) {
            feld("GruppenChefNr")->setText(nr);
            FuelleChef(nr);
        } else {
            feld("GruppenChefNr")->clear();
            LeereChef();
        }
    });
}

// The address is written only when there is a chief and at least one address field is marked as
// edited. If the same shooter is open in the registration mask, its fields are updated to match.
void TSFGruppen::SchreibeChefAdresse()
{
    const QString chef = feld("GruppenChefNr")->text();
    if (!chef.isEmpty() && !m_chefGeaendert.isEmpty()) {
        const QString strasse = feld("ChefStrasse")->text();
        const QString plz = feld("ChefPLZ")->text();
        const QString ort = feld("ChefOrt")->text();
        const QString mail = feld("ChefMail")->text();
        schreibe({QStringLiteral("UPDATE SFSchuetzen SET Strasse = ?, PLZ = ?, Ort = ?, Mail = ? WHERE Nr = ?"),
                  {strasse, plz, ort, mail, chef}});
        if (m_schuetzen.schuetzeNr() == chef) {
            const std::pair<const char*, QString> felder[] = {
                {"SchuetzeStrasse", strasse}, {"SchuetzePLZ", plz}, {"SchuetzeOrt", ort}, {"Mail", mail}};
            for (const auto& [name, wert] : felder)
                if (auto* f = m_schuetzen.findChild<QLineEdit*>(QLatin1String(name)))
                    f->setText(wert);
        }
    }
    // The edit markings are cleared in every case, even when nothing was written.
    for (QLineEdit* adresse : std::as_const(m_chefGeaendert))
        adresse->setStyleSheet(QString());
    m_chefGeaendert.clear();
}
