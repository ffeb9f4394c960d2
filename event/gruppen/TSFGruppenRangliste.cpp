// From the groups window to the list and print engines: the group ranking of
// a category, the prices by rank, the chiefs' address labels, the members'
// shooting cards and the query builder.
#include "gruppen/TSFGruppen.h"

#include "registrierung/TSFPrint.h"
#include "registrierung/TSFSchuetzen.h"
#include "suche/TSFSuchen.h"

#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "liste/TSFList.h"
#include "text/Konverter.h"
#include "ui/Dialoge.h"
#include "ui/SqlGridModell.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

namespace {

// Gives the three lines of a query on one table for this shot's first entries, e.g. SELECT * FROM
// EinzelSchuesse, then WHERE StichName = the quoted name, then AND DoppelNr = 1.
QStringList alsZeilen(const QString& tabelle, const QString& stichName)
{
    return {QStringLiteral("SELECT * FROM ") + tabelle, QStringLiteral("WHERE StichName = ") + sqlText(stichName),
            QStringLiteral("AND DoppelNr = 1")};
}

} // namespace

// The short list wins over ISSF mode. For shot 2 the names are "Gruppenrangliste2 kurz",
// "Gruppenrangliste ISSF 1" (which has no shot number) or "Gruppenrangliste2".
QString TSFGruppen::ranglistenFormat(bool kurz) const
{
    if (kurz)
        return QStringLiteral("Gruppenrangliste%1 kurz").arg(m_stichNr);
    if (m_schuetzen.optionen().issfModus)
        return QStringLiteral("Gruppenrangliste ISSF 1");
    return QStringLiteral("Gruppenrangliste%1").arg(m_stichNr);
}

void TSFGruppen::ButtonRanglisteClick()
{
    const QString art = control<QComboBox>("GruppenArt")->currentText();
    const QString kategorie = control<QComboBox>("WaffenKategorie")->currentText();
    const bool nurVerein = control<QRadioButton>("RadioNurVerein")->isChecked();
    const bool kurz = control<QRadioButton>("RadioKurzeListe")->isChecked();
    const AllgEinstellungen& optionen = m_schuetzen.optionen();
    TSFList& engine = liste();
    m_schuetzen.fuehreAus([&] {
        const std::optional<GruppenArt> gelesen = LeseGruppenArt(m_schuetzen.datenbank(), art);
        // The number of counting members comes from the group type; when the type cannot be read,
        // 5 is used.
        const int zaehlend = gelesen ? gelesen->zaehlend() : 5;
        QString sql;
        engine.ZusatzText = QStringLiteral(" ");
        // All clubs are listed together unless the option for a single section type is on and the
        // list is not limited to one club. In that case SFVereine is joined and only clubs with
        // Stammsektion 1 or 0, as the option says, are kept, and the caption names which kind is
        // shown.
        if (!optionen.ranglisteNurEineSektionsArt || nurVerein) {
            sql = QStringLiteral("SELECT * FROM Gruppen WHERE GruppenArtG = %1 AND KategorieG = %2")
                      .arg(sqlText(art), sqlText(kategorie));
        } else {
            const int stamm = optionen.ranglisteStammsektionen ? 1 : 0;
            engine.ZusatzText = stamm ? QStringLiteral("  Stammsektionen") : QStringLiteral("  Gastsektionen");
            sql = QStringLiteral("SELECT * FROM Gruppen, SFVereine WHERE GruppenArtG = %1 AND KategorieG = %2 AND "
                                 "VereinOrtG = VereinOrt AND VereinNameG = VereinName AND Stammsektion = %3")
                      .arg(sqlText(art), sqlText(kategorie), QString::number(stamm));
        }
        // The radio buttons take effect in order, first match only. "Ranked only" needs a result,
        // at least the counting number of members, and at least that many members with a result in
        // this shot: with 5 counting, a group of 6 where only 4 have shot is left out.
        if (control<QRadioButton>("RadioNurRangierte")->isChecked()) {
            sql += QStringLiteral(" AND ResultatG > 0 AND AnzahlSchuetzenG >= %1 AND %1 <= ( SELECT COUNT(*) FROM "
                                  "GruppenSchuetzenDaten WHERE GruppenNameGS = GruppenNameG AND GruppenArtGS = "
                                  "GruppenArtG AND VereinOrtGS = VereinOrtG AND VereinNameGS = VereinNameG AND "
                                  "Resultat%2 > 0 )")
                       .arg(zaehlend)
                       .arg(m_stichNr);
        } else if (control<QRadioButton>("RadioMitResultaten")->isChecked()) {
            sql += QStringLiteral(" AND ResultatG > 0");
        } else if (nurVerein) {
            sql += QStringLiteral(" AND VereinOrtG = %1 AND VereinNameG = %2")
                       .arg(sqlText(feld("VereinOrt")->text()), sqlText(feld("VereinName")->text()));
        }
        engine.ListenFormatNr = m_stichNr;
        if (optionen.issfModus) {
            engine.EinzelschussAbfrage = alsZeilen(QStringLiteral("EinzelSchuesse"), m_stichName);
            engine.StechschussAbfrage = alsZeilen(QStringLiteral("StechSchuesse"), m_stichName);
        }
        engine.UniQuerySF2().clear();
        engine.UniQuerySF2().add(sql);
        // A short list has no member lines; a full list leaves room for up to MaxSchuetzen member
        // lines per group.
        const int unterZeilen = kurz ? 0 : ZahlAusText(feld("MaxSchuetzen")->text());
        engine.ListeAnzeigen(QStringLiteral("Gruppen"), QStringLiteral("GruppenSchuetzenDaten"), m_stichName, m_stichNr,
                             false, unterZeilen, ranglistenFormat(kurz));
        // When the engine leaves its query inactive, the window's list and the ranking flag stay
        // as they were.
        if (!engine.UniQuerySF2().isActive())
            return;
        // The window's own list shows the ranked groups in ranking order from now on.
        ZeigeGruppen(engine.UniQuerySF2().sql());
        m_ranglisteGezeigt = true;
    });
}

// Gets the ranking order of a category's groups that have a result, sorted by the full list format
// without showing it. Returns an empty list when sorting fails.
QList<GruppenSchluessel> TSFGruppen::RangierteGruppen(const QString& art, const QString& kategorie)
{
    TSFList& engine = liste();
    engine.ZusatzText = QStringLiteral(" ");
    engine.ListenFormatNr = m_stichNr;
    engine.UniQuerySF2().clear();
    engine.UniQuerySF2().add(QStringLiteral("SELECT * FROM Gruppen WHERE GruppenArtG = %1 AND KategorieG = %2 AND "
                                            "ResultatG > 0")
                                 .arg(sqlText(art), sqlText(kategorie)));
    // Only the order of the ranking is needed here, not its display.
    QList<GruppenSchluessel> gruppen;
    if (!engine.DatenSortiertHolen(QStringLiteral("Gruppen"), ranglistenFormat(false), false))
        return gruppen;
    SqlQuery& rangliste = engine.UniQuerySF2();
    if (engine.AnzahlListenZeilen() > 0) {
        // The current row is read before advancing, so the first ranked group is taken from where
        // DatenSortiertHolen left the query.
        do {
            gruppen.append({rangliste.value(QStringLiteral("GruppenNameG")).toString(), art,
                            rangliste.value(QStringLiteral("VereinOrtG")).toString(),
                            rangliste.value(QStringLiteral("VereinNameG")).toString()});
        } while (rangliste.next());
    }
    // As a side effect, the window's group list now shows this category's ranking.
    ZeigeGruppen(rangliste.sql());
    return gruppen;
}

// Every category offered in the combo box is ranked and given prices in turn, each as one batch of
// updates.
void TSFGruppen::WeiseGruppenPreiseZu(const QString& art)
{
    Database& db = m_schuetzen.datenbank();
    auto* kategorien = control<QComboBox>("WaffenKategorie");
    for (int k = 0; k < kategorien->count(); ++k) {
        const QString kategorie = kategorien->itemText(k);
        const QList<GruppenSchluessel> rangfolge = RangierteGruppen(art, kategorie);
        const GruppenPreisBaender preise(db, art, kategorie);
        // Each group's price as the ranking gives it (none unranked), written
        // only where it differs from the stored one: of thousands of groups a
        // few get a price, and a recompute that changes no rank writes none.
        QHash<QString, QString> soll;
        const auto schluessel = [](const QString& ort, const QString& verein, const QString& name) {
            // A NUL separator keeps keys apart that plain joining would merge, such as "A"+"BC"
            // and "AB"+"C".
            return QStringList{ort, verein, name}.join(QChar(0));
        };
        for (int rang = 1; rang <= rangfolge.size(); ++rang) {
            const GruppenSchluessel& gruppe = rangfolge.at(rang - 1);
            soll.insert(schluessel(gruppe.vereinOrt, gruppe.vereinName, gruppe.name), preise.preis(rang));
        }
        SqlQuery gespeichert(db);
        gespeichert.add(QStringLiteral("SELECT VereinOrtG, VereinNameG, GruppenNameG, PreisG FROM Gruppen "
                                       "WHERE GruppenArtG = ? AND KategorieG = ?"));
        gespeichert.bind({art, kategorie});
        gespeichert.open();
        QList<Database::Statement> anweisungen;
        while (gespeichert.next()) {
            const QString ort = gespeichert.value(0).toString();
            const QString verein = gespeichert.value(1).toString();
            const QString name = gespeichert.value(2).toString();
            const QVariant preis = gespeichert.value(3);
            // A group missing from the ranking gets an empty string from value(), so a price it
            // held is cleared; a stored NULL is always written over.
            const QString neu = soll.value(schluessel(ort, verein, name));
            if (preis.isNull() || preis.toString() != neu)
                anweisungen.append({QStringLiteral("UPDATE Gruppen SET PreisG = ? WHERE GruppenArtG = ? AND "
                                                   "KategorieG = ? AND VereinOrtG = ? AND VereinNameG = ? AND "
                                                   "GruppenNameG = ?"),
                                    {neu, art, kategorie, ort, verein, name}});
        }
        if (!anweisungen.isEmpty())
            db.executeAll(anweisungen);
    }
}

// Prints one label, the first matching row from GruppenMitChef for the chief's number and the
// group name; nothing is printed when there is no match.
void TSFGruppen::ButtonEtiketteClick()
{
    const QString chef = feld("GruppenChefNr")->text();
    const QString name = feld("GruppeName")->text();
    TSFPrint& print = m_schuetzen.print();
    m_schuetzen.fuehreAus([&] {
        SqlQuery& satz = print.UniQuerySF2();
        satz.clear();
        satz.add(QStringLiteral("SELECT * FROM GruppenMitChef WHERE Nr = %1 AND GruppenNameG = %2 ;")
                     .arg(sqlText(chef), sqlText(name)));
        satz.open();
        if (satz.first())
            print.PrintNormal(QStringLiteral("Gruppen"), 0, QStringLiteral("AktivPrint"), false);
    });
}

void TSFGruppen::ButtonAlleEtikettenClick()
{
    if (!Dialoge::aktuell().frage(QStringLiteral("Wollen Sie wirklich alle Adressetiketten drucken ?")))
        return;
    TSFPrint& print = m_schuetzen.print();
    m_schuetzen.fuehreAus([&] {
        SqlQuery& satz = print.UniQuerySF2();
        satz.clear();
        // Covers every group in the view that has a chief number, not only the groups of this
        // window's club or type.
        satz.add(QStringLiteral("SELECT * FROM GruppenMitChef WHERE Nr <> '' ;"));
        satz.open();
        if (satz.first())
            print.PrintEtiketten(QStringLiteral("Gruppen"), 0, QStringLiteral("AktivPrint"));
    });
}

void TSFGruppen::ButtonStandblattClick()
{
    QList<int> zeilen;
    for (int zeile = 0; zeile < m_mitgliederModell->anzahlZeilen(); ++zeile)
        zeilen << zeile;
    DruckeStandblaetter(zeilen);
}

void TSFGruppen::ButtonNur1StandblattClick()
{
    const QModelIndex aktuell = m_mitgliederGrid->currentIndex();
    if (aktuell.isValid())
        DruckeStandblaetter({aktuell.row()});
}

// Rows without a shooter number are skipped; when none is left, the main list's criterion is not
// touched.
void TSFGruppen::DruckeStandblaetter(const QList<int>& zeilen)
{
    QStringList nummern;
    for (int zeile : zeilen) {
        const QVariant nr = m_mitgliederModell->wert(zeile, QStringLiteral("SchuetzeNrGS"));
        if (!nr.isNull() && !nr.toString().isEmpty())
            nummern << nr.toString();
    }
    if (nummern.isEmpty())
        return;
    // The lookup loads a shooter into the mask only outside the groups view.
    setzeKriterium(m_schuetzen.sprache().text(463, QStringLiteral("Nur 1 Verein")));
    auto* nummer = m_schuetzen.findChild<QLineEdit*>(QStringLiteral("SchuetzeNr"));
    // Each shooter is loaded into the registration mask in turn, and his card is printed from
    // there.
    for (const QString& nr : std::as_const(nummern)) {
        nummer->setText(nr);
        m_schuetzen.SucheSchuetzeMitNr();
        m_schuetzen.StandblattDrucken();
    }
    // The criterion text is kept as it stands after printing, before the club-with-groups
    // criterion is set again.
    m_gemerktesKriterium = kriteriumText();
    setzeKriterium(vereinMitGruppenText());
    m_mitgliederGrid->setFocus();
}

void TSFGruppen::ButtonSuchenClick()
{
    if (auto* suchen = m_schuetzen.findChild<TSFSuchen*>(QStringLiteral("TSFSuchen")))
        suchen->Oeffnen(SuchAufruf::gruppen(feld("MaxSchuetzen")->text(), m_stichNr, m_stichName), this, 15);
}
