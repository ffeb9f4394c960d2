/*
 * Builds the ranking requests of the competition windows and of the ISSF window, then hands one to
 * the list engine. Each builder turns the window's choices into SQL lines, a format name, an extra
 * heading and sort keys, or returns none for an invalid choice. `ZeigeRangliste` decides between
 * the narrow and the full query and starts the display.
 */
#include "liste/Einzelrangliste.h"

#include "db/SqlLiteral.h"
#include "liste/TSFList.h"

namespace {

// Starts with AND so it can follow any WHERE clause; both values pass through `sqlText`.
QString vereinsBedingung(const RanglistenVerein& verein)
{
    return QStringLiteral("AND VereinOrt = ") + sqlText(verein.ort) + QStringLiteral(" AND VereinName = ")
        + sqlText(verein.name);
}

// Three lines each, as the list engine appends the shooter and the order.
QStringList schussAbfrage(const QString& tabelle, const QString& wettkampf)
{
    // Each line ends with a blank so that the lines appended later join into valid SQL.
    return {QStringLiteral("SELECT * FROM %1 ").arg(tabelle),
            QStringLiteral("WHERE StichName  = ") + sqlText(wettkampf) + QLatin1Char(' '),
            QStringLiteral("AND   DoppelNr   = 1 ")};
}

} // namespace

std::optional<RanglistenAuftrag> StichRangliste(const StichRanglistenWahl& wahl)
{
    const int n = wahl.stichNr;
    // Only competitions 1 to 5 have a view and a column set.
    if (n < 1 || n > 5)
        return std::nullopt;
    RanglistenAuftrag auftrag;
    const QString nr = QString::number(n);
    // A one-club ranking of competition 1 ranks on the total result; every other ranking uses that
    // competition's own result column.
    const QString resultat = wahl.nurEinVerein && n == 1 ? QStringLiteral("GesamtResultat")
                                                         : QStringLiteral("Resultat") + nr;
    const QString waffe = QStringLiteral("Waffe") + nr;
    const QString sicht = QStringLiteral("Standblatt") + nr;
    auftrag.format = QStringLiteral("Rangliste Stich ") + nr;
    // Shooter number and the competition's double number break remaining ties.
    auftrag.zeilenSchluessel = {QStringLiteral("Nr"), QStringLiteral("DoppelNr") + nr};

    // Section split is ignored for a one-club ranking.
    if (wahl.sektionenTrennen && !wahl.nurEinVerein) {
        auftrag.zusatzText =
            wahl.stammsektionen ? QStringLiteral("  Stammsektionen") : QStringLiteral("  Gastsektionen");
        // Joins the club table to filter home (1) or guest (0) sections; this request has no
        // narrow query and no category filter.
        auftrag.datenAbfrage << QStringLiteral("SELECT * FROM %1, SFVereine WHERE %2 > 0 AND %1.VereinOrt = "
                                               "SFVereine.VereinOrt AND %1.VereinName = SFVereine.VereinName AND "
                                               "Stammsektion = %3")
                                    .arg(sicht, resultat, wahl.stammsektionen ? QStringLiteral("1")
                                                                              : QStringLiteral("0"));
        // Returns early so that no category condition is added to this query.
        return auftrag;
    }

    QStringList bedingungen;
    // Without a selected club the one-club choice keeps the general format and adds no filter.
    if (wahl.nurEinVerein && wahl.verein.gewaehlt()) {
        auftrag.format = QStringLiteral("Rangliste Verein Stich ") + nr;
        bedingungen << vereinsBedingung(wahl.verein);
    }
    // Category A keeps standard and free rifles, D everything else; any other text filters
    // nothing.
    if (wahl.kategorie == QLatin1String("A")) {
        auftrag.zusatzText = QStringLiteral("  Kategorie A");
        bedingungen << QStringLiteral("AND ( %1 = 'Stagw' OR %1 = 'Freigw' )").arg(waffe);
    } else if (wahl.kategorie == QLatin1String("D")) {
        // Rows with a null weapon fail both comparisons and are not listed under D.
        auftrag.zusatzText = QStringLiteral("  Kategorie D");
        bedingungen << QStringLiteral("AND %1 <> 'Stagw' AND %1 <> 'Freigw'").arg(waffe);
    }
    // The same conditions follow both queries, so they select the same shooters.
    auftrag.datenAbfrage << QStringLiteral("SELECT * FROM %1 WHERE %2 > 0").arg(sicht, resultat) << bedingungen;
    // The narrow form joins only the shooters and this competition on the shooter number.
    auftrag.schmaleAbfrage << QStringLiteral("SELECT * FROM SFSchuetzen JOIN Stich%1 ON Nr = Nr%1 WHERE %2 > 0")
                                  .arg(nr, resultat)
                           << bedingungen;
    return auftrag;
}

std::optional<RanglistenAuftrag> WettkampfRangliste(const WettkampfRanglistenWahl& wahl)
{
    // Without a name there is nothing to filter on.
    if (wahl.wettkampf.isEmpty())
        return std::nullopt;
    RanglistenAuftrag auftrag;
    // Only double 1 of each shooter with a positive result in the named competition is ranked.
    const QString bedingung = QStringLiteral(" WHERE Resultat1 > 0 AND StichName1 = ") + sqlText(wahl.wettkampf)
        + QStringLiteral(" AND DoppelNr1 = 1");
    auftrag.datenAbfrage << QStringLiteral("SELECT * FROM Standblatt1") + bedingung;
    auftrag.schmaleAbfrage << QStringLiteral("SELECT * FROM SFSchuetzen JOIN Stich1 ON Nr = Nr1") + bedingung;
    auftrag.zeilenSchluessel = {QStringLiteral("Nr")};
    // Final takes precedence over the tenths format; only finals get the single-shot and shoot-off
    // queries.
    if (wahl.final) {
        auftrag.format = QStringLiteral("Rangliste ISSF Final");
        auftrag.einzelschussAbfrage = schussAbfrage(QStringLiteral("EinzelSchuesse"), wahl.wettkampf);
        auftrag.stechschussAbfrage = schussAbfrage(QStringLiteral("StechSchuesse"), wahl.wettkampf);
    } else if (wahl.zehntel) {
        auftrag.format = QStringLiteral("Rangliste ISSF Wettkampf 10tels");
    } else {
        auftrag.format = QStringLiteral("Rangliste ISSF Wettkampf");
    }
    // The club ranking replaces the format chosen above but keeps a final's shot queries.
    if (wahl.kriteriumText == QLatin1String("Nur 1 Verein") && wahl.verein.gewaehlt()) {
        auftrag.format = QStringLiteral("Rangliste Wettkampf Verein");
        auftrag.datenAbfrage << vereinsBedingung(wahl.verein);
        auftrag.schmaleAbfrage << vereinsBedingung(wahl.verein);
    }
    return auftrag;
}

void ZeigeRangliste(TSFList& liste, const RanglistenAuftrag& auftrag, const QString& stichName, int stichNr)
{
    const QString maske = QStringLiteral("Schuetzen");
    // The narrow query is used only when the engine confirms it delivers the format's fields;
    // otherwise the full one.
    const bool schmal = !auftrag.schmaleAbfrage.isEmpty()
        && liste.liefertFelderDesFormats(auftrag.schmaleAbfrage, maske, auftrag.format);
    liste.UniQuerySF2().lines() = schmal ? auftrag.schmaleAbfrage : auftrag.datenAbfrage;
    liste.ZusatzText = auftrag.zusatzText;
    liste.ZeilenSchluessel = auftrag.zeilenSchluessel;
    // Without shot queries the engine's existing ones are left untouched.
    if (!auftrag.einzelschussAbfrage.isEmpty()) {
        liste.EinzelschussAbfrage = auftrag.einzelschussAbfrage;
        liste.StechschussAbfrage = auftrag.stechschussAbfrage;
    }
    liste.ListeAnzeigen(maske, QString(), stichName, stichNr, false, 0, auftrag.format);
}
