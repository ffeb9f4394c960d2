// Saving a double of the ISSF window with its pass totals and single shots,
// deleting a double, and buying the competition for the groups window.
#include "registrierung/TSFSchuetzen.h"
#include "resultate/TSFWettkampf.h"

#include "db/Database.h"
#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "regeln/ZahlPruefung.h"
#include "text/Konverter.h"
#include "ui/Dialoge.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

bool TSFWettkampf::ZahlenDerFelderOk()
{
    if (passen()->rowCount() > maxAnzahlPassen) {
        Dialoge::aktuell().fehler(QStringLiteral("Der Wettkampf \"%1\" hat %2 Passen; gespeichert werden höchstens "
                                                 "%3. Bitte die Anzahl Passen in der Definition des Wettkampfs "
                                                 "korrigieren. Es wurde nichts gespeichert.")
                                      .arg(stichName(), QString::number(passen()->rowCount()),
                                           QString::number(maxAnzahlPassen)));
        return false;
    }
    return ZahlGetippt("Resultat", "LabelResultat", dezimalen(), true)
        && ZahlGetippt("Tiefschuss", "LabelTiefschuss", 0, true)
        && ZahlGetippt("InnenZehner", "LabelInnenZehner", 0, true)
        && (einzelschuesse()->isHidden() || ZellenGetippt(einzelschuesse(), "LabelEinzelschuesse", dezimalen()))
        && ZellenGetippt(passen(), "LabelPassen", dezimalen());
}

bool TSFWettkampf::nurAngesehen() const
{
    const auto leer = [](const QTableWidget* grid) {
        for (int zeile = 0; zeile < grid->rowCount(); ++zeile)
            if (const QTableWidgetItem* zelle = grid->item(zeile, 1); zelle && !zelle->text().trimmed().isEmpty())
                return false;
        return true;
    };
    return anzahlDoppel() == 0 && feld("Resultat")->text().trimmed().isEmpty()
        && feld("Tiefschuss")->text().trimmed().isEmpty() && feld("Zusatztext")->text().trimmed().isEmpty()
        && (einzelschuesse()->isHidden() || leer(einzelschuesse())) && leer(passen());
}

bool TSFWettkampf::Speichern()
{
    m_beitrag = {};
    const QString nr = schuetzeNr();
    // Without a competition chosen there is nothing to store it under.
    if (nr.isEmpty() || !m_konfiguriert)
        return true;
    if (!ZahlenDerFelderOk())
        return false;
    QString code;
    if (!DatenOk(code))
        return false;

    const QString resultat = feld("Resultat")->text();
    m_beitrag.resultat = resultat.isEmpty() ? 0.0 : DezimalAusText(resultat, m_schuetzen.format());
    m_beitrag.tiefschuss = ZahlAusText(feld("Tiefschuss")->text());
    if (feld("InnenZehner")->text().isEmpty())
        feld("InnenZehner")->setText(QStringLiteral("0"));

    NummeriereErstenKauf(nr);
    SpeichereDoppel(code);
    ZeigeGespeichertesDoppel(nr);
    return true;
}

QStringList TSFWettkampf::PassenWerte() const
{
    QStringList werte;
    const QTableWidget* grid = passen();
    for (int zeile = 0; zeile < std::min(grid->rowCount(), maxAnzahlPassen); ++zeile) {
        const std::optional<double> zahl = StrengeZahl(grid->item(zeile, 1)->text());
        werte << (zahl ? sqlNumber(*zahl, 1) : QStringLiteral("NULL"));
    }
    return werte;
}

void TSFWettkampf::SpeichereDoppel(const QString& code)
{
    const QString nr = schuetzeNr();
    const int doppelNr = feld("DoppelNr")->text().toInt();
    const auto [resultat, tiefschuss] = ResultatSql(1);
    const QString innenZehner = sqlNumber(StrengeGanzzahl(feld("InnenZehner")->text()).value_or(0));
    const QString gewaehlt = WaffeGewaehlt() ? waffe()->currentText() : QString();
    const QString schluessel = QStringLiteral("WHERE SchuetzeNr = ") + sqlText(nr) + QStringLiteral(" AND StichName = ")
        + sqlText(stichName()) + QStringLiteral(" AND DoppelNr = ") + sqlNumber(doppelNr) + QStringLiteral(" ;");
    const QStringList passenWerte = PassenWerte();

    SqlQuery vorhanden(m_schuetzen.datenbank());
    vorhanden.add(QStringLiteral("SELECT DoppelNr FROM Resultate ") + schluessel);
    vorhanden.open();

    QList<Database::Statement> anweisungen;
    if (!vorhanden.next()) {
        QStringList spalten, werte;
        for (int passe = 1; passe <= maxAnzahlPassen; ++passe) {
            spalten << passenSpalte(passe);
            werte << passenWerte.value(passe - 1, QStringLiteral("NULL"));
        }
        anweisungen << Database::Statement{QStringLiteral("INSERT INTO Resultate (SchuetzeNr, StichName, DoppelNr, Distanz, WaffenName, "
                                      "StichNr, StichNrProgramm, Resultat, Tiefschuss, AnzahlInnenzehner, ZusatzText, ")
                + spalten.join(QStringLiteral(", "))
                + QStringLiteral(", Auszahlung, AuszeichnungStufe, AuszeichnungArt, Limite1) VALUES (")
                + QStringList{sqlText(nr), sqlText(stichName()), sqlNumber(doppelNr), sqlText(distanz()),
                              sqlText(gewaehlt), QStringLiteral("1"), QStringLiteral("0"), resultat, tiefschuss,
                              innenZehner, sqlText(feld("Zusatztext")->text())}
                      .join(QStringLiteral(", "))
                + QStringLiteral(", ") + werte.join(QStringLiteral(", ")) + QStringLiteral(", ")
                + QStringList{dezimalSql("Auszahlung", 2), dezimalSql("KKWert", 2), sqlText(code),
                              dezimalSql("Kranzlimite", 1)}
                      .join(QStringLiteral(", "))
                + QStringLiteral(") ;"),
            {}};
    } else {
        QStringList zuweisungen{QStringLiteral("Distanz = ") + sqlText(distanz()),
                                QStringLiteral("WaffenName = ") + sqlText(gewaehlt),
                                QStringLiteral("StichNr = 1"),
                                QStringLiteral("StichNrProgramm = 0"),
                                QStringLiteral("Resultat = ") + resultat,
                                QStringLiteral("Tiefschuss = ") + tiefschuss,
                                QStringLiteral("AnzahlInnenzehner = ") + innenZehner,
                                QStringLiteral("ZusatzText = ") + sqlText(feld("Zusatztext")->text()),
                                QStringLiteral("Auszahlung = ") + dezimalSql("Auszahlung", 2)};
        for (int passe = 1; passe <= passenWerte.size(); ++passe)
            zuweisungen << passenSpalte(passe) + QStringLiteral(" = ") + passenWerte.at(passe - 1);
        zuweisungen << QStringLiteral("AuszeichnungStufe = ") + dezimalSql("KKWert", 2)
                    << QStringLiteral("AuszeichnungArt = ") + sqlText(code)
                    << QStringLiteral("Limite1 = ") + dezimalSql("Kranzlimite", 1);
        anweisungen << Database::Statement{
            QStringLiteral("UPDATE Resultate SET ") + zuweisungen.join(QStringLiteral(", ")) + QLatin1Char(' ')
                + schluessel,
            {}};
    }
    anweisungen << SchussAnweisungen(nr, doppelNr);
    m_schuetzen.datenbank().executeAll(anweisungen);
    m_schuetzen.gespeicherteResultate().vergiss();
}

bool TSFWettkampf::Loeschen()
{
    m_beitrag = {};
    if (m_konfiguriert)
        LoescheGezeigtesDoppel();
    return true;
}

void TSFWettkampf::ButtonLoeschenClick()
{
    if (!LoescheDoppelNachFrage())
        return;
    // The registration's save must not store the deleted double again.
    m_doppelGeloescht = true;
    m_schuetzen.ButtonSpeichernClick();
    m_doppelGeloescht = false;
}

bool TSFWettkampf::NachLoesen(const QString& nr)
{
    if (!m_konfiguriert)
        return false;
    const QString vorgabe = IssfVorgabeWaffe(distanz(), m_schuetzen.optionen().issfNummerierung);
    m_schuetzen.datenbank().execute(
        QStringLiteral("UPDATE OR INSERT INTO Resultate (SchuetzeNr, StichName, DoppelNr, Distanz, WaffenName, "
                       "StichNr, StichNrProgramm, Resultat, Tiefschuss, AnzahlInnenzehner, ZusatzText, Auszahlung, "
                       "AuszeichnungStufe, AuszeichnungArt, Limite1) VALUES (%1, %2, 1, %3, %4, 1, 0, NULL, NULL, 0, "
                       "'', 0, 0, '', 0 ) ;")
            .arg(sqlText(nr), sqlText(stichName()), sqlText(distanz()), sqlText(vorgabe)));
    m_schuetzen.gespeicherteResultate().vergiss();
    return true;
}
