/*
 * Handles the database side of group results: it reads group types, members and price ranges,
 * looks up weapon categories, and builds or runs the statements that store a group. PasseGruppeAn
 * ties these together after a saved result. It finds the competition's first group type and the
 * shooter's membership, reads the members best first, computes them through BerechneGruppe with a
 * caching WaffenKategorienSuche, and updates the group row. GruppeSchreiben instead returns a
 * statement with bound values for a full recomputation. Some queries bind their values; others
 * quote them into the text with sqlText.
 */
#include "regeln/GruppenAbfragen.h"

#include "db/Database.h"
#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"

namespace {

std::optional<QString> text(const QVariant& wert)
{
    // A NULL column gives no value, which GruppenArt keeps apart from an empty text.
    if (wert.isNull())
        return std::nullopt;
    return wert.toString();
}

GruppenArt artAusZeile(const SqlQuery& zeile)
{
    GruppenArt art;
    art.name = zeile.value(QStringLiteral("GruppenArtName")).toString();
    art.stichName = zeile.value(QStringLiteral("StichName")).toString();
    // The column AnzahlSchuetzen fills maxSchuetzen; the counting members come from
    // art.zaehlend().
    art.maxSchuetzen = zeile.value(QStringLiteral("AnzahlSchuetzen")).toInt();
    art.streichResultate = zeile.value(QStringLiteral("StreichResultate")).toInt();
    art.kategorie1 = text(zeile.value(QStringLiteral("Kategorie1")));
    art.kategorie2 = text(zeile.value(QStringLiteral("Kategorie2")));
    art.kategorie3 = text(zeile.value(QStringLiteral("Kategorie3")));
    return art;
}

// Only the first row is used; callers order by name, so with several matches the type first by
// name wins.
std::optional<GruppenArt> ersteArt(Database& datenbank, const QString& sql, const QVariantList& werte = {})
{
    SqlQuery abfrage(datenbank);
    abfrage.add(sql);
    abfrage.bind(werte);
    abfrage.open();
    if (!abfrage.next())
        return std::nullopt;
    return artAusZeile(abfrage);
}

} // namespace

QString GruppenSchluessel::bedingungG() const
{
    // The values are quoted so the condition can be appended to any statement without binding.
    return QStringLiteral("GruppenNameG = %1 AND GruppenArtG = %2 AND VereinOrtG = %3 AND VereinNameG = %4")
        .arg(sqlText(name), sqlText(art), sqlText(vereinOrt), sqlText(vereinName));
}

QString GruppenSchluessel::bedingungGS() const
{
    // The same four values as bedingungG, with the columns in a different order.
    return QStringLiteral("VereinOrtGS = %1 AND VereinNameGS = %2 AND GruppenNameGS = %3 AND GruppenArtGS = %4")
        .arg(sqlText(vereinOrt), sqlText(vereinName), sqlText(name), sqlText(art));
}

bool WaffenKategorienSuche::operator()(const QString& waffe, const QString& distanz, const QString& kategorie)
{
    // Joining with U+001F keeps splits such as ("ab","c") and ("a","bc") apart, as long as none of
    // the texts contains that character.
    const QString schluessel = waffe + QChar(0x1f) + distanz + QChar(0x1f) + kategorie;
    if (const auto gefunden = m_bekannt.constFind(schluessel); gefunden != m_bekannt.constEnd())
        return gefunden.value();
    SqlQuery abfrage(m_datenbank);
    abfrage.add(QStringLiteral("SELECT * FROM WaffenKategorien WHERE WaffenName = %1 AND Distanz = %2 "
                               "AND Kategorie = %3 ;")
                    .arg(sqlText(waffe), sqlText(distanz), sqlText(kategorie)));
    abfrage.open();
    // Only whether a row exists matters; the answer is cached, false included, so a miss is not
    // asked for again.
    const bool gelistet = abfrage.next();
    m_bekannt.insert(schluessel, gelistet);
    return gelistet;
}

std::optional<GruppenArt> LeseGruppenArt(Database& datenbank, const QString& artName)
{
    return ersteArt(datenbank, QStringLiteral("SELECT * FROM GruppenArten WHERE GruppenArtName = ?"), {artName});
}

QList<GruppenArt> LeseGruppenArten(Database& datenbank)
{
    SqlQuery abfrage(datenbank);
    abfrage.add(QStringLiteral("SELECT * FROM GruppenArten ORDER BY GruppenArtName"));
    abfrage.open();
    QList<GruppenArt> arten;
    while (abfrage.next())
        arten.append(artAusZeile(abfrage));
    return arten;
}

std::optional<GruppenArt> ErsteGruppenArtDesStichs(Database& datenbank, const QString& stichName)
{
    // ORDER BY makes "first" the type first by name.
    return ersteArt(datenbank, QStringLiteral("SELECT * FROM GruppenArten WHERE StichName = %1 ORDER BY "
                                              "GruppenArtName ;")
                                   .arg(sqlText(stichName)));
}

QString GruppenMitgliederQuelle(int stichNr)
{
    // The view of all shooting cards joins five slots for every shooter
    // before it is filtered; the slot's view is joined directly instead.
    return QStringLiteral("FROM GruppenSchuetzen JOIN SFSchuetzen ON Nr = SchuetzeNrGS JOIN Stich%1 ON Nr%1 = Nr AND "
                          "DoppelNr%1 = 1")
        .arg(stichNr);
}

QList<GruppenMitglied> LeseGruppenMitglieder(Database& datenbank, const GruppenSchluessel& gruppe, int stichNr,
                                             const QString& stichName, bool mitPassen)
{
    // n suffixes the slot's columns: stichNr 2 reads Resultat2, Waffe2, Tiefschuss2 and filters on
    // StichName2.
    const QString n = QString::number(stichNr);
    SqlQuery abfrage(datenbank);
    QString spalten = QStringLiteral("SELECT Name, Vorname, Resultat%1, Waffe%1, Tiefschuss%1, ").arg(n);
    if (mitPassen) {
        // Gives PassenTot01 to PassenTot12, with two zero-padded digits; these and Innenzehner1
        // carry no slot suffix.
        for (int k = 1; k <= 12; ++k)
            spalten += QStringLiteral("PassenTot%1, ").arg(k, 2, 10, QLatin1Char('0'));
        spalten += QStringLiteral("Innenzehner1, ");
    }
    abfrage.add(spalten + QStringLiteral("SchuetzeNrGS, VereinOrtGS, VereinNameGS, GruppenNameGS, GruppenArtGS"));
    // Bound values: a recomputation runs the same statement for every group.
    abfrage.add(GruppenMitgliederQuelle(stichNr)
                + QStringLiteral(" WHERE VereinOrtGS = ? AND VereinNameGS = ? AND GruppenNameGS = ? AND GruppenArtGS = ?"));
    // This order is what BerechneGruppe counts in: the first zaehlend members add to the sum, and
    // members without a result come last.
    abfrage.add(QStringLiteral("AND StichName%1 = ? AND DoppelNr%1 = 1 ORDER BY Resultat%1 DESC NULLS LAST").arg(n));
    abfrage.bind({gruppe.vereinOrt, gruppe.vereinName, gruppe.name, gruppe.art, stichName});
    abfrage.open();
    QList<GruppenMitglied> mitglieder;
    while (abfrage.next()) {
        GruppenMitglied m;
        // Columns by position: 2 result, 3 weapon, 4 deep shots, then passes and inner tens.
        const QVariant resultat = abfrage.value(2);
        if (!resultat.isNull())
            m.resultat = resultat.toString().toDouble();
        m.waffe = text(abfrage.value(3));
        if (!abfrage.value(4).isNull())
            m.tiefschuss = abfrage.value(4).toInt();
        if (mitPassen) {
            for (int k = 0; k < 12; ++k)
                if (!abfrage.value(5 + k).isNull())
                    m.passen[k] = abfrage.value(5 + k).toString().toDouble();
            // A NULL inner-ten count reads as 0.
            m.innenzehner = abfrage.value(17).toInt();
        }
        mitglieder.append(m);
    }
    return mitglieder;
}

Database::Statement GruppeSchreiben(const GruppenZeile& zeile, const GruppenErgebnis& ergebnis, int dezimalen,
                                    bool mitPassen)
{
    // Numbers go in as the text they show: the database turns text into an
    // integer or decimal column exactly as it would a literal (rounded).
    const QString zahl = QStringLiteral("CAST(? AS VARCHAR(32))");
    const GruppenSchluessel& s = zeile.schluessel;
    QString spalten = QStringLiteral("UPDATE OR INSERT INTO Gruppen (GruppenNameG, VereinOrtG, VereinNameG, "
                                     "GruppenArtG, KategorieG, ResultatG, AnzahlSchuetzenG, MaxSchuetzenG, "
                                     "StreichresultateG, RangfolgeNrG, EinzelresultateG, ");
    // Placeholders must stay in step with gebunden: eleven values, of which the sixth (ResultatG)
    // and ninth (StreichresultateG) go through the cast placeholder as GruppenZahl text.
    QString werte = QStringLiteral("VALUES (?, ?, ?, ?, ?, %1, ?, ?, %1, ?, ?, ").arg(zahl);
    QVariantList gebunden{s.name,
                          s.vereinOrt,
                          s.vereinName,
                          s.art,
                          zeile.kategorie,
                          GruppenZahl(ergebnis.summe, dezimalen),
                          ergebnis.anzahl,
                          zeile.maxSchuetzen,
                          GruppenZahl(ergebnis.streichresultat, dezimalen),
                          zeile.rangfolge,
                          ergebnis.einzelresultate};
    if (mitPassen) {
        // Each pass column adds its name, placeholder and value in the same step, so the three
        // lists stay aligned.
        for (int k = 0; k < 12; ++k) {
            spalten += QStringLiteral("PassenTotal%1G, ").arg(k + 1, 2, 10, QLatin1Char('0'));
            werte += zahl + QStringLiteral(", ");
            gebunden << GruppenZahl(ergebnis.passen[k], dezimalen);
        }
        spalten += QStringLiteral("AnzahlInnenzehnerG, DurchschnittG, ");
        werte += QStringLiteral("?, %1, ").arg(zahl);
        // The average always takes three decimals, whatever dezimalen is.
        gebunden << ergebnis.innenzehner << QString::number(ergebnis.durchschnitt, 'f', 3);
    }
    spalten += QStringLiteral("TiefschuesseG, PreisG, BemerkungenG, GruppenChefNr) ");
    werte += QStringLiteral("?, ?, ?, ?)");
    gebunden << zeile.tiefschuesse << zeile.preis << zeile.bemerkungen << zeile.chefNr;
    return {spalten + werte, gebunden};
}

bool GruppenPreiseDefiniert(Database& datenbank, const QString& art)
{
    // A database without the price table gives false instead of a query on a table that is not
    // there.
    if (!datenbank.exists(QStringLiteral("GRUPPENPREISE")))
        return false;
    SqlQuery abfrage(datenbank);
    abfrage.add(QStringLiteral("SELECT * FROM GruppenPreise WHERE GruppenArtName = %1 ;").arg(sqlText(art)));
    abfrage.open();
    return abfrage.next();
}

GruppenPreisBaender::GruppenPreisBaender(Database& datenbank, const QString& art, const QString& kategorie)
{
    SqlQuery abfrage(datenbank);
    abfrage.add(QStringLiteral("SELECT RangVon, RangBis, GruppenPreis FROM GruppenPreise WHERE GruppenArtName = ? AND "
                               "GruppenKategorie = ?"));
    abfrage.bind({art, kategorie});
    abfrage.open();
    while (abfrage.next())
        m_baender.append({abfrage.value(0).toInt(), abfrage.value(1).toInt(), abfrage.value(2).toString()});
}

QString GruppenPreisBaender::preis(int rang) const
{
    // The first range that holds the rank wins: with 1–3 and 4–10, rank 5 gets the second price;
    // rank 11 gets empty text.
    for (const Band& band : m_baender)
        if (band.von <= rang && band.bis >= rang)
            return band.preis;
    return {};
}

void PasseGruppeAn(Database& datenbank, const QString& stichName, int stichNr, const QString& vereinName,
                   const QString& vereinOrt, const QString& schuetzeNr, const QString& distanz, int dezimalen)
{
    const std::optional<GruppenArt> art = ErsteGruppenArtDesStichs(datenbank, stichName);
    if (!art)
        return;
    SqlQuery mitglied(datenbank);
    mitglied.add(QStringLiteral("SELECT * FROM GruppenSchuetzen WHERE SchuetzeNrGS = %1 AND VereinOrtGS = %2 AND "
                                "VereinNameGS = %3 AND GruppenArtGS = %4 ;")
                     .arg(sqlText(schuetzeNr), sqlText(vereinOrt), sqlText(vereinName), sqlText(art->name)));
    mitglied.open();
    // The shooter is in no group of this type, so nothing changes.
    if (!mitglied.next())
        return;
    const GruppenSchluessel gruppe{mitglied.value(QStringLiteral("GruppenNameGS")).toString(), art->name, vereinOrt,
                                   vereinName};
    WaffenKategorienSuche suche(datenbank);
    // std::ref hands over the search object itself rather than a copy, so its cache fills across
    // all members of the run.
    const GruppenErgebnis ergebnis =
        BerechneGruppe(*art, LeseGruppenMitglieder(datenbank, gruppe, stichNr, stichName, false), distanz, dezimalen,
                       std::ref(suche));
    // Only these six columns are written, with the values quoted into the text; deep shots, price,
    // order, remarks, chief and pass totals keep their stored values.
    datenbank.execute(QStringLiteral("UPDATE Gruppen SET ResultatG = %1, AnzahlSchuetzenG = %2, MaxSchuetzenG = %3, "
                                     "KategorieG = %4, StreichresultateG = %5, EinzelresultateG = %6 WHERE ")
                          .arg(GruppenZahl(ergebnis.summe, dezimalen), QString::number(ergebnis.anzahl),
                               QString::number(art->maxSchuetzen), sqlText(ergebnis.kategorie),
                               GruppenZahl(ergebnis.streichresultat, dezimalen), sqlText(ergebnis.einzelresultate))
                      + gruppe.bedingungG() + QStringLiteral(" ;"));
}
