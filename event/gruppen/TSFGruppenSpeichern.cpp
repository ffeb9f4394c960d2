// Saving a group with its full computation, deleting and renaming it,
// recomputing every group of a type, and the update after a saved result.
#include "gruppen/TSFGruppen.h"

#include "registrierung/TSFSchuetzen.h"

#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "regeln/SchuesseSortiert.h"
#include "text/Konverter.h"
#include "text/Latin1.h"
#include "ui/Dialoge.h"
#include "ui/SqlGridModell.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

// Checks the mask in three steps, each ending with its own error message. First, type, name and
// category must not be empty; this failure moves the focus to the name field. Second, club place
// and club name must not be empty; this failure leaves the focus where it is. Third, the name must
// pass NameOk.
bool TSFGruppen::GruppeOk()
{
    const GruppenSchluessel gruppe = schluessel();
    const QString kategorie = control<QComboBox>("WaffenKategorie")->currentText();
    if (gruppe.art.isEmpty() || gruppe.name.isEmpty() || kategorie.isEmpty()) {
        Dialoge::aktuell().fehler(QStringLiteral("Gruppen-Art, Gruppen-Name und Kategorie dürfen nicht leer sein"));
        feld("GruppeName")->setFocus();
        return false;
    }
    if (gruppe.vereinOrt.isEmpty() || gruppe.vereinName.isEmpty()) {
        Dialoge::aktuell().fehler(QStringLiteral("Verein darf nicht leer sein"));
        return false;
    }
    return NameOk(gruppe.name);
}

// Accepts a name only when passtInLatin1 allows it. Otherwise the error is built from the
// language, the label text of the name field and the name itself, and the focus moves to the name
// field.
bool TSFGruppen::NameOk(const QString& name)
{
    if (passtInLatin1(name))
        return true;
    Dialoge::aktuell().fehler(latin1Meldung(m_schuetzen.sprache(), control<QLabel>("LabelGruppeName")->text(), name));
    feld("GruppeName")->setFocus();
    return false;
}

// True when at least one Gruppen row matches the key's condition; only the first row is read.
bool TSFGruppen::GruppeExistiert(const GruppenSchluessel& gruppe)
{
    SqlQuery abfrage(m_schuetzen.datenbank());
    abfrage.add(QStringLiteral("SELECT * FROM Gruppen WHERE ") + gruppe.bedingungG() + QStringLiteral(" ;"));
    abfrage.open();
    return abfrage.next();
}

// Saving runs only after the mask checks pass. The computation and the writing run inside
// m_schuetzen.fuehreAus.
void TSFGruppen::ButtonSpeichernClick()
{
    if (!GruppeOk())
        return;
    m_schuetzen.fuehreAus([this] { GruppeSpeichern(); });
}

// Computes the group from its members, shows the result in the mask, and writes the row through
// schreibe. Afterwards it refreshes the list or, during NeuRechnen, leaves it alone.
void TSFGruppen::GruppeSpeichern()
{
    Database& db = m_schuetzen.datenbank();
    // Typed values first: a manual order that is no number writes nothing.
    const int rangfolge = ZahlAusText(feld("Rangfolge")->text());
    feld("Einzelresultate")->clear();
    feld("Tiefschuesse")->clear();
    const GruppenSchluessel gruppe = schluessel();
    // A recomputation reads its one type once, not for every group.
    GruppenArt art = m_rechenArt && m_rechenArt->name == gruppe.art
                         ? *m_rechenArt
                         : LeseGruppenArt(db, gruppe.art).value_or(GruppenArt{gruppe.art, m_stichName});
    // The mask shows the maximum of the type just read. When the type has no row, the fallback
    // built from the type name and the window's competition name supplies it.
    feld("MaxSchuetzen")->setText(QString::number(art.maxSchuetzen));
    // Passes are taken into account only in ISSF mode and only for competition number 1; the same
    // flag goes to reading the members and to writing the row.
    const bool mitPassen = m_schuetzen.optionen().issfModus && m_stichNr == 1;
    std::optional<WaffenKategorienSuche> eigeneSuche;
    // A recomputation shares its one search. A single save creates its own search in eigeneSuche,
    // which lives until this method ends. std::ref hands the chosen object over by reference.
    WaffenKategorienSuche& suche = m_waffenSuche ? *m_waffenSuche : eigeneSuche.emplace(db);
    const GruppenErgebnis ergebnis =
        BerechneGruppe(art, LeseGruppenMitglieder(db, gruppe, m_stichNr, art.stichName, mitPassen), m_distanz,
                       m_dezimalen, std::ref(suche));

    auto* kategorien = control<QComboBox>("WaffenKategorie");
    // The category box is changed only when the computed category is non-empty and is one of the
    // box's items. Otherwise the user's choice stays, and that choice is what the row stores
    // below.
    if (!ergebnis.kategorie.isEmpty()) {
        if (const int index = kategorien->findText(ergebnis.kategorie); index >= 0)
            kategorien->setCurrentIndex(index);
    }
    // The low-shot text is built once and used both for the mask and for the row.
    const QString tiefschuesse = TiefschussText(ergebnis.tiefschuesse);
    feld("Einzelresultate")->setText(ergebnis.einzelresultate);
    feld("Tiefschuesse")->setText(tiefschuesse);
    feld("Resultat")->setText(GruppenZahl(ergebnis.summe, m_dezimalen));
    feld("Streichresultate")->setText(GruppenZahl(ergebnis.streichresultat, m_dezimalen));
    feld("AnzahlSchuetzen")->setText(QString::number(ergebnis.anzahl));

    // The row joins the key, the category as the box now shows it, the type's maximum, the typed
    // order, and the mask's price, remarks and chief number.
    GruppenZeile zeile;
    zeile.schluessel = gruppe;
    zeile.kategorie = kategorien->currentText();
    zeile.maxSchuetzen = art.maxSchuetzen;
    zeile.rangfolge = rangfolge;
    zeile.tiefschuesse = tiefschuesse;
    zeile.preis = feld("Preis")->text();
    zeile.bemerkungen = feld("Bemerkungen")->text();
    zeile.chefNr = feld("GruppenChefNr")->text();
    schreibe(GruppeSchreiben(zeile, ergebnis, m_dezimalen, mitPassen));
    // Runs in both modes, before the early return of a recomputation.
    SchreibeChefAdresse();
    // During NeuRechnen the list stays as it is, because its loop walks the grid's rows by index.
    if (m_neuRechnen)
        return;
    if (m_ranglisteGezeigt) {
        // The ranking stays in the list; its current row shows the values just saved.
        const int zeileNr = m_gruppenGrid->currentIndex().row();
        ZeigeGruppen(m_gruppenSql);
        // row() is -1 when no row was current, and then no row is selected.
        if (zeileNr >= 0)
            m_gruppenGrid->selectRow(zeileNr);
        return;
    }
    // Outside the ranking view, the whole list is reloaded.
    LadeGruppenListe();
}

// While NeuRechnen runs, m_gesammelt points at its list, so statements are only collected and run
// together later. Otherwise each statement runs at once.
void TSFGruppen::schreibe(const Database::Statement& anweisung)
{
    if (m_gesammelt)
        m_gesammelt->append(anweisung);
    else
        m_schuetzen.datenbank().execute(anweisung.sql, anweisung.values);
}

void TSFGruppen::ButtonLoeschenClick()
{
    // Deleting needs the same complete, valid key as saving.
    if (!GruppeOk())
        return;
    const GruppenSchluessel gruppe = schluessel();
    m_schuetzen.fuehreAus([&] {
        // A key with no stored group ends without a message and without a question.
        if (!GruppeExistiert(gruppe))
            return;
        if (!Dialoge::aktuell().frage(QStringLiteral("Wollen Sie wirklich den Eintrag in der Datenbank löschen ?")))
            return;
        // Member rows go before the group row, both in one executeAll call.
        m_schuetzen.datenbank().executeAll(
            {QStringLiteral("DELETE FROM GruppenSchuetzen WHERE ") + gruppe.bedingungGS() + QStringLiteral(" ;"),
             QStringLiteral("DELETE FROM Gruppen WHERE ") + gruppe.bedingungG() + QStringLiteral(" ;")});
        LeereMaske();
    });
}

// The new name is taken from the remarks field. The non-empty checks, the Latin-1 check and the
// confirmation all happen before the database is asked whether the old name exists and the new one
// does not.
void TSFGruppen::ButtonNameAendernClick()
{
    const GruppenSchluessel alt = schluessel();
    const QString neuerName = feld("Bemerkungen")->text();
    if (alt.name.isEmpty() || neuerName.isEmpty() || alt.art.isEmpty() || alt.vereinName.isEmpty()
        || alt.vereinOrt.isEmpty()) {
        Dialoge::aktuell().fehler(QStringLiteral("Name, Bemerkungen, Art und Verein dürfen nicht leer sein!"));
        return;
    }
    if (!NameOk(neuerName))
        return;
    if (!Dialoge::aktuell().frage(QStringLiteral("Wollen Sie wirklich die Gruppe ") + alt.name
                                  + QStringLiteral(" in ") + neuerName + QStringLiteral(" umbenennen ?")))
        return;
    // Type and club are copied unchanged, so only the name differs between the two keys.
    GruppenSchluessel neu = alt;
    neu.name = neuerName;
    m_schuetzen.fuehreAus([&] {
        if (!GruppeExistiert(alt)) {
            Dialoge::aktuell().fehler(QStringLiteral("Der vorherige Name existiert nicht!"));
            return;
        }
        if (GruppeExistiert(neu)) {
            Dialoge::aktuell().fehler(QStringLiteral("Der neue Name existiert bereits!"));
            return;
        }
        // Copy, then delete, all or nothing: a failure leaves the old group whole.
        m_schuetzen.datenbank().executeAll(
            {QStringLiteral("INSERT INTO Gruppen (GruppenNameG, GruppenArtG, VereinOrtG, VereinNameG, KategorieG, "
                            "ResultatG, AnzahlSchuetzenG, MaxSchuetzenG, StreichresultateG, RangfolgeNrG, "
                            "EinzelresultateG, TiefschuesseG, PreisG, BemerkungenG, GruppenChefNr) SELECT ")
                 + sqlText(neuerName)
                 + QStringLiteral(", GruppenArtG, VereinOrtG, VereinNameG, KategorieG, ResultatG, AnzahlSchuetzenG, "
                                  "MaxSchuetzenG, StreichresultateG, RangfolgeNrG, EinzelresultateG, TiefschuesseG, "
                                  "PreisG, BemerkungenG, GruppenChefNr FROM Gruppen WHERE ")
                 + alt.bedingungG(),
             QStringLiteral("INSERT INTO GruppenSchuetzen (GruppenNameGS, GruppenArtGS, VereinOrtGS, VereinNameGS, "
                            "SchuetzeNrGS) SELECT ")
                 + sqlText(neuerName)
                 + QStringLiteral(", GruppenArtGS, VereinOrtGS, VereinNameGS, SchuetzeNrGS FROM GruppenSchuetzen "
                                  "WHERE ")
                 + alt.bedingungGS(),
             QStringLiteral("DELETE FROM GruppenSchuetzen WHERE ") + alt.bedingungGS(),
             QStringLiteral("DELETE FROM Gruppen WHERE ") + alt.bedingungG()});
        // The mask and the list are reloaded under the new key.
        LadeGruppeAusDatenbank(neu);
        LadeGruppenListe();
    });
}

void TSFGruppen::ButtonNeuRechnenClick()
{
    // Language entry 835, with the German text as the fallback.
    if (!Dialoge::aktuell().frage(
            m_schuetzen.sprache().text(835, QStringLiteral("Wollen Sie wirklich alle Gruppen neu rechnen ?"))))
        return;
    NeuRechnen();
}

// The first run shows every group of the mask's type and sets the recomputation state, then loads
// and saves each row with the writes collected. It writes them together and commits. The second
// run clears the mask and, when prices exist for the type, assigns them.
void TSFGruppen::NeuRechnen()
{
    // Type and club are read before any group is loaded, because each load fills the mask.
    const QString art = control<QComboBox>("GruppenArt")->currentText();
    const QString vereinOrt = feld("VereinOrt")->text();
    const QString vereinName = feld("VereinName")->text();
    m_schuetzen.fuehreAus([&] {
        // Reads of one run share one transaction: every commit waits for the disk.
        TransactionScope lesen(m_schuetzen.datenbank());
        ZeigeGruppen(QStringLiteral("SELECT * FROM Gruppen WHERE GruppenArtG = ") + sqlText(art)
                     + QStringLiteral(" ORDER BY VereinOrtG, VereinNameG, GruppenNameG ;"));
        QList<Database::Statement> zeilen;
        // m_gesammelt, m_waffenSuche and m_rechenArt make every GruppeSpeichern of the loop
        // collect its statement, share one category search, and use the type read here once.
        m_neuRechnen = true;
        m_gesammelt = &zeilen;
        m_waffenSuche.emplace(m_schuetzen.datenbank());
        m_rechenArt = LeseGruppenArt(m_schuetzen.datenbank(), art);
        // Ende's destructor clears the four members on every exit from the run, an exception
        // included, so later single saves write at once and read their type again.
        struct Ende
        {
            TSFGruppen* fenster;
            ~Ende()
            {
                fenster->m_neuRechnen = false;
                fenster->m_gesammelt = nullptr;
                fenster->m_waffenSuche.reset();
                fenster->m_rechenArt.reset();
            }
        } ende{this};
        // The count is taken once, after ZeigeGruppen has filled the model with the type's groups.
        const int anzahl = m_gruppenModell->anzahlZeilen();
        for (int zeile = 0; zeile < anzahl; ++zeile) {
            // The row is selected before LadeGruppe, which loads that row into the mask.
            m_gruppenGrid->selectRow(zeile);
            LadeGruppe(zeile);
            GruppeSpeichern();
        }
        // The rows depend only on members and results, not on each other, so
        // they are written together: every commit waits for the disk, and an
        // error leaves all groups as they were.
        if (!zeilen.isEmpty())
            m_schuetzen.datenbank().executeAll(zeilen);
        lesen.commit();
    });
    // Each group loaded took its club into the window; the next group made
    // belongs to the club the window showed before, not to the last one computed.
    feld("VereinOrt")->setText(vereinOrt);
    feld("VereinName")->setText(vereinName);
    m_schuetzen.fuehreAus([&] {
        TransactionScope preise(m_schuetzen.datenbank());
        LeereMaske();
        // Prices are assigned only when some are defined for the type.
        if (GruppenPreiseDefiniert(m_schuetzen.datenbank(), art))
            WeiseGruppenPreiseZu(art);
        preise.commit();
    });
}

// Reads the competition's distance and decimals from StichDefinitionen, then hands them with the
// shooter's data to the free function PasseGruppeAn. When there is no row, the distance is empty
// and the decimals are 0.
void TSFGruppen::PasseGruppeAn(const QString& stichName, int stichNr, const QString& vereinName,
                               const QString& vereinOrt, const QString& schuetzeNr)
{
    // Distance and decimals as the competition's result window shows them.
    QString distanz;
    int dezimalen = 0;
    SqlQuery abfrage(m_schuetzen.datenbank());
    abfrage.add(QStringLiteral("SELECT Distanz, MaxSchussWert FROM StichDefinitionen WHERE StichName = ")
                + sqlText(stichName) + QStringLiteral(" ;"));
    abfrage.open();
    if (abfrage.next()) {
        distanz = abfrage.value(0).toString();
        dezimalen = SchussDezimalen(abfrage.value(1).toString().toDouble());
    }
    // For the competition this window computes, its own distance and decimals replace the stored
    // ones, so both paths compute alike.
    if (stichName == m_stichName && stichNr == m_stichNr) {
        distanz = m_distanz;
        dezimalen = m_dezimalen;
    }
    ::PasseGruppeAn(m_schuetzen.datenbank(), stichName, stichNr, vereinName, vereinOrt, schuetzeNr, distanz,
                    dezimalen);
}
