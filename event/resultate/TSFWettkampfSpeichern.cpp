// Saving a double of the ISSF window with its pass totals and single shots,
// deleting a double, and buying the competition for the groups window.
#include "registrierung/TSFSchuetzen.h"
#include "resultate/TSFWettkampf.h"

#include "db/AnweisungsBlock.h"
#include "db/Database.h"
#include "kern/DoppelSpeicher.h"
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
    // More grid rows than stored pass columns are refused with a message before any field is
    // checked, so nothing partial is written.
    if (passen()->rowCount() > maxAnzahlPassen) {
        Dialoge::aktuell().fehler(QStringLiteral("Der Wettkampf \"%1\" hat %2 Passen; gespeichert werden höchstens "
                                                 "%3. Bitte die Anzahl Passen in der Definition des Wettkampfs "
                                                 "korrigieren. Es wurde nichts gespeichert.")
                                      .arg(stichName(), QString::number(passen()->rowCount()),
                                           QString::number(maxAnzahlPassen)));
        return false;
    }
    // The checks run in order and stop at the first failing one, whose field is reported. The
    // shots grid is checked only when shown.
    return ZahlGetippt("Resultat", "LabelResultat", dezimalen(), true)
        && ZahlGetippt("Tiefschuss", "LabelTiefschuss", 0, true)
        && ZahlGetippt("InnenZehner", "LabelInnenZehner", 0, true)
        && (einzelschuesse()->isHidden() || ZellenGetippt(einzelschuesse(), "LabelEinzelschuesse", dezimalen()))
        && ZellenGetippt(passen(), "LabelPassen", dezimalen());
}

bool TSFWettkampf::nurAngesehen() const
{
    // Only column 1 is inspected. A missing item or text of just spaces counts as empty.
    const auto leer = [](const QTableWidget* grid) {
        for (int zeile = 0; zeile < grid->rowCount(); ++zeile)
            if (const QTableWidgetItem* zelle = grid->item(zeile, 1); zelle && !zelle->text().trimmed().isEmpty())
                return false;
        return true;
    };
    // True only when no double is stored yet and every input is blank.
    return anzahlDoppel() == 0 && feld("Resultat")->text().trimmed().isEmpty()
        && feld("Tiefschuss")->text().trimmed().isEmpty() && feld("Zusatztext")->text().trimmed().isEmpty()
        && (einzelschuesse()->isHidden() || leer(einzelschuesse())) && leer(passen());
}

bool TSFWettkampf::Speichern()
{
    // The contribution is reset on every call, including early returns, so a failed or skipped
    // save never carries an old one.
    m_beitrag = {};
    const QString nr = schuetzeNr();
    // Without a competition chosen there is nothing to store it under.
    if (nr.isEmpty() || !m_konfiguriert)
        return true;
    if (!ZahlenDerFelderOk())
        return false;
    QString code;
    // DatenOk can fill the result field from the shots, so the result text is read only after it.
    if (!DatenOk(code))
        return false;

    const QString resultat = feld("Resultat")->text();
    // An empty result field counts as 0.0 for the contribution.
    m_beitrag.resultat = resultat.isEmpty() ? 0.0 : DezimalAusText(resultat, m_schuetzen.format());
    m_beitrag.tiefschuss = ZahlAusText(feld("Tiefschuss")->text());
    // An empty inner tens field is written as "0" so that the stored count is never blank.
    if (feld("InnenZehner")->text().isEmpty())
        feld("InnenZehner")->setText(QStringLiteral("0"));

    // The first purchase is numbered before the double is written. The stored double is then shown
    // again.
    NummeriereErstenKauf(nr);
    SpeichereDoppel(code);
    ZeigeGespeichertesDoppel(nr);
    return true;
}

QVariantList TSFWettkampf::PassenWerte() const
{
    // A pass total as the column keeps it, bound as text so that it rounds as a literal would.
    QVariantList werte;
    const QTableWidget* grid = passen();
    // At most maxAnzahlPassen values. A text that is not strictly a number binds as null, and each
    // value is given one decimal by sqlNumber.
    for (int zeile = 0; zeile < std::min(grid->rowCount(), maxAnzahlPassen); ++zeile) {
        const std::optional<double> zahl = StrengeZahl(grid->item(zeile, 1)->text());
        werte << (zahl ? QVariant(sqlNumber(*zahl, 1)) : QVariant());
    }
    return werte;
}

void TSFWettkampf::SpeichereDoppel(const QString& code)
{
    const QString nr = schuetzeNr();
    // toInt gives 0 for text that is not a whole number.
    const int doppelNr = feld("DoppelNr")->text().toInt();
    const FormatEinstellungen& format = m_schuetzen.format();
    const auto [resultat, tiefschuss] = ResultatSql(1);
    QList<std::pair<QString, QVariant>> zeile{
        {QStringLiteral("SchuetzeNr"), nr},
        {QStringLiteral("StichName"), stichName()},
        {QStringLiteral("DoppelNr"), doppelNr},
        {QStringLiteral("Distanz"), distanz()},
        {QStringLiteral("WaffenName"), WaffeGewaehlt() ? waffe()->currentText() : QString()},
        {QStringLiteral("StichNr"), 1},
        {QStringLiteral("StichNrProgramm"), 0},
        {QStringLiteral("Resultat"), GebundeneZahl(resultat)},
        {QStringLiteral("Tiefschuss"), GebundeneZahl(tiefschuss)},
        {QStringLiteral("AnzahlInnenzehner"), StrengeGanzzahl(feld("InnenZehner")->text()).value_or(0)},
        {QStringLiteral("ZusatzText"), feld("Zusatztext")->text()},
        {QStringLiteral("Auszahlung"), DezimalText(feld("Auszahlung")->text(), 2, format)},
        {QStringLiteral("AuszeichnungStufe"), DezimalText(feld("KKWert")->text(), 2, format)},
        {QStringLiteral("AuszeichnungArt"), code},
        {QStringLiteral("Limite1"), DezimalText(feld("Kranzlimite")->text(), 1, format)},
    };
    // The passes the window shows; those after them keep what they hold.
    const QVariantList passenWerte = PassenWerte();
    // Only as many pass columns as values: 3 shown passes add PassenTotal01 to PassenTotal03 to
    // the row.
    for (int passe = 1; passe <= passenWerte.size(); ++passe)
        zeile.append({passenSpalte(passe), passenWerte.at(passe - 1)});

    // The result row and the shot statements go to the database as one block, after which the
    // cache of saved results learns the written row.
    QList<Database::Statement> anweisungen = ResultatAnweisung(gespeicherteDoppel(nr), doppelNr, zeile);
    anweisungen << SchussAnweisungen(nr, doppelNr);
    m_schuetzen.datenbank().executeAll(AlsEinBlock(anweisungen));
    m_schuetzen.gespeicherteResultate().geschrieben(nr, stichName(), GeschriebeneZeile(zeile));
}

bool TSFWettkampf::Loeschen()
{
    m_beitrag = {};
    // Only a configured window has a shown double to delete; the call still reports success either
    // way.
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
    // An unconfigured window has no competition to draw for and reports false.
    if (!m_konfiguriert)
        return false;
    const QString vorgabe = IssfVorgabeWaffe(distanz(), m_schuetzen.optionen().issfNummerierung);
    // Writes double 1 with the preset weapon, an empty result and a low shot of NULL, and zeros or
    // empty text elsewhere.
    m_schuetzen.datenbank().execute(
        QStringLiteral("UPDATE OR INSERT INTO Resultate (SchuetzeNr, StichName, DoppelNr, Distanz, WaffenName, "
                       "StichNr, StichNrProgramm, Resultat, Tiefschuss, AnzahlInnenzehner, ZusatzText, Auszahlung, "
                       "AuszeichnungStufe, AuszeichnungArt, Limite1) VALUES (%1, %2, 1, %3, %4, 1, 0, NULL, NULL, 0, "
                       "'', 0, 0, '', 0 ) ;")
            .arg(sqlText(nr), sqlText(stichName()), sqlText(distanz()), sqlText(vorgabe)));
    // The cached results are dropped so that they are read again with the new row.
    m_schuetzen.gespeicherteResultate().vergiss();
    return true;
}
