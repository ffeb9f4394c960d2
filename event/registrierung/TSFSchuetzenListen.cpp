// The grid of shooters on the registration desk: the alphabetical list and the
// ranking with their selections, and loading a row into the mask.
#include "registrierung/TSFSchuetzen.h"
#include "resultate/TSFWettkampf.h"

#include "db/DatabaseError.h"
#include "db/SqlQuery.h"
#include "regeln/DatumEingabe.h"
#include "text/Konverter.h"
#include "ui/EingabeWaechter.h"
#include "ui/SeitenGridModell.h"
#include "ui/SpaltenBreiten.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableView>

#include <functional>

// Turns the criterion box's text back into its value by comparing it with the language entry
// numbered by each value; a text matching none of the three, an empty one included, counts as
// AlleSchuetzen.
Auswahl TSFSchuetzen::kriterium() const
{
    const QString text = control<QComboBox>("AuswahlKriterium")->currentText();
    for (const Auswahl auswahl : {Auswahl::NurWettkampf, Auswahl::NurEinVerein, Auswahl::VereinMitGruppen})
        if (text == m_sprache.eintrag(int(auswahl)))
            return auswahl;
    return Auswahl::AlleSchuetzen;
}

void TSFSchuetzen::SchuetzenListeAlfabetisch()
{
    // ButtonSortierenClick switches between this and SchuetzenRangliste by reading m_alfabetisch,
    // so the flag is set before the list is loaded.
    m_alfabetisch = true;
    LadeAktuelleListe();
}

void TSFSchuetzen::SchuetzenRangliste()
{
    m_alfabetisch = false;
    LadeAktuelleListe();
}

void TSFSchuetzen::LadeAktuelleListe()
{
    // The button and label are changed before the query runs, so they show the new kind of list
    // even when loading it fails.
    ZeigeListenArt();
    fuehreAus([this] {
        ListenAuswahl auswahl;
        auswahl.kriterium = kriterium();
        auswahl.issfModus = m_optionen.issfModus;
        auswahl.wettkampf = control<QComboBox>("WettkampfName")->currentText();
        // The club's place and name are filled only for the two one-club views; in the other views
        // they stay empty.
        if (auswahl.kriterium == Auswahl::NurEinVerein || auswahl.kriterium == Auswahl::VereinMitGruppen) {
            const Verein verein = BestimmeVerein(control<QComboBox>("SchuetzeVerein")->currentText());
            auswahl.vereinOrt = verein.ort;
            auswahl.vereinName = verein.name;
        }
        ZeigeImGrid(m_alfabetisch ? alfabetischeListeSql(auswahl) : ranglisteSql(auswahl));
    });
}

void TSFSchuetzen::ZeigeListenArt()
{
    auto* knopf = control<QPushButton>("ButtonSortieren");
    // The button's current caption is passed as the second argument, while the label gets fixed
    // texts.
    knopf->setText(m_sprache.text(m_alfabetisch ? 353 : 352, knopf->text()));
    auto* label = control<QLabel>("LabelPickliste");
    label->setText(m_alfabetisch ? m_sprache.text(467, QStringLiteral("Alfabetische Liste"))
                                 : m_sprache.text(468, QStringLiteral("Rangliste")));
}

void TSFSchuetzen::ZeigeImGrid(const QString& sql)
{
    // The order matters: the headers and widths read the columns of the query just loaded, and the
    // row count is read after loading.
    m_listenModell->lade(m_datenbank, sql);
    ZeigeAnzahl();
    SetzeGridSpalten();
    // A list read again from where the operator scrolled keeps its cursor.
    if (m_listenModell->rowCount() > 0 && m_listenModell->amAnfang())
        GeheZuZeile(0);
}

void TSFSchuetzen::ZeigeAnzahl()
{
    // The count shown is the model's anzahlZeilen, which vergissAnzahlen and zaehleDazu change
    // between loads.
    control<QLabel>("AnzahlRecords")->setText(QString::number(m_listenModell->anzahlZeilen()));
}

void TSFSchuetzen::SetzeGridSpalten()
{
    const std::pair<const char*, QString> titel[] = {
        {"GesamtResultat", m_sprache.text(317, QStringLiteral("Res."))},
        {"Name", m_sprache.text(354, QStringLiteral("Name"))},
        {"Vorname", m_sprache.text(355, QStringLiteral("Vorname"))},
        {"Jahrgang", m_sprache.text(358, QStringLiteral("Jahrgang"))},
        {"GruppenNameGS", m_sprache.text(455, QStringLiteral("Gruppe"))},
        {"StichName1", m_sprache.text(98, QStringLiteral("Wettkampf"))},
        {"VereinOrt", m_sprache.text(370, QStringLiteral("Vereinsort"))},
        {"VereinName", m_sprache.text(371, QStringLiteral("Verein"))},
    };
    // A column the current query does not select gives indexOf -1 and keeps its header as it is;
    // the ranking and the alphabetical list can therefore carry different columns.
    const QSqlRecord spalten = m_listenModell->record();
    for (const auto& [spalte, text] : titel)
        if (const int index = spalten.indexOf(QLatin1String(spalte)); index >= 0)
            m_listenModell->setHeaderData(index, Qt::Horizontal, text);

    m_spaltenBreiten->passeAnNeueSpalten();
}

void TSFSchuetzen::ButtonSortierenClick()
{
    // A list the operator asks for shows the count of this moment; the reloads
    // after a save or a lookup keep the count made then.
    m_listenModell->vergissAnzahlen();
    // Toggles the view: while the list is alphabetical, the click loads the ranking, and the other
    // way round.
    if (m_alfabetisch)
        SchuetzenRangliste();
    else
        SchuetzenListeAlfabetisch();
}

void TSFSchuetzen::AuswahlKriteriumChange()
{
    m_listenModell->vergissAnzahlen();
    LadeAktuelleListe();
}

void TSFSchuetzen::SchuetzeVereinChange()
{
    // An empty club text reloads nothing and clears nothing.
    if (control<QComboBox>("SchuetzeVerein")->currentText().isEmpty())
        return;
    if (auto* gruppen = findChild<QWidget*>(QStringLiteral("TSFGruppen")))
        gruppen->close();
    const Auswahl auswahl = kriterium();
    // Only the one-club views depend on the club, so only they reload; the mask is then cleared,
    // and in these views Leeren keeps the club.
    if (auswahl == Auswahl::NurEinVerein || auswahl == Auswahl::VereinMitGruppen) {
        LadeAktuelleListe();
        Leeren();
    }
}

int TSFSchuetzen::aktuelleZeile() const
{
    const QModelIndex aktuell = m_grid->currentIndex();
    // Without a current index, row 0 stands in; DBGridSFDblClick checks that the list has rows
    // before it asks.
    return aktuell.isValid() ? aktuell.row() : 0;
}

void TSFSchuetzen::GeheZuZeile(int zeile)
{
    const QModelIndex index = m_listenModell->index(zeile, 0);
    // ClearAndSelect together with Rows selects the whole row as the only selection, and scrollTo
    // brings it into view.
    m_grid->selectionModel()->setCurrentIndex(index,
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_grid->scrollTo(index);
}

namespace {

// Positioning is a convenience: where the list cannot be read, it stays where it is.
int zeileOderKeine(const std::function<int()>& suche)
{
    // A DatabaseError gives -1, the same value as "not found", so every caller just leaves the
    // cursor where it is; other exceptions pass through.
    try {
        return suche();
    } catch (const DatabaseError&) {
        return -1;
    }
}

} // namespace

int TSFSchuetzen::findeZeile(const QString& name, const QString& vorname) const
{
    const QSqlRecord spalten = m_listenModell->record();
    // Without both name columns in the current query, no search is made.
    if (!spalten.contains(QStringLiteral("Name")) || !spalten.contains(QStringLiteral("Vorname")))
        return -1;
    return zeileOderKeine([&] {
        return m_listenModell->findeZeile({{QStringLiteral("Name"), name}, {QStringLiteral("Vorname"), vorname}});
    });
}

void TSFSchuetzen::GeheZuSchuetze(const QString& name, const QString& vorname)
{
    if (const int zeile = findeZeile(name, vorname); zeile >= 0)
        GeheZuZeile(zeile);
}

bool TSFSchuetzen::GeheZuSchuetzeNr(const QString& nr)
{
    // Returns false at once when the list has no Nr column; SchuetzeSpeichern uses this result to
    // decide whether the new shooter was shown.
    if (!m_listenModell->record().contains(QStringLiteral("Nr")))
        return false;
    const int zeile = zeileOderKeine([&] { return m_listenModell->findeZeile(QStringLiteral("Nr"), nr); });
    if (zeile >= 0)
        GeheZuZeile(zeile);
    return zeile >= 0;
}

bool TSFSchuetzen::SchuetzeInZeile(int zeile, const QString& nr) const
{
    // The row is checked against rowCount before any value is read from it.
    return zeile < m_listenModell->rowCount() && m_listenModell->wert(zeile, QStringLiteral("Nr")).toString() == nr;
}

void TSFSchuetzen::GeheZuNamensAnfang(const QString& name)
{
    GeheZuSchuetze(name, QString());
}

void TSFSchuetzen::DBGridSFDblClick()
{
    // On an empty list a double click does nothing.
    if (m_listenModell->rowCount() == 0)
        return;
    const int zeile = aktuelleZeile();
    auto wert = [this, zeile](const char* spalte) { return m_listenModell->wert(zeile, QLatin1String(spalte)); };
    if (kriterium() == Auswahl::VereinMitGruppen) {
        // Name and first name are read before the reload below changes the model's rows;
        // afterwards they serve to find the chosen member in the alphabetical list, and the mask
        // is not loaded.
        const QString name = wert("Name").toString();
        const QString vorname = wert("Vorname").toString();
        emit GruppenMitgliedGewaehlt(wert("Nr").toString(), wert("VereinOrt").toString(),
                                     wert("VereinName").toString());
        SchuetzenListeAlfabetisch();
        GeheZuSchuetze(name, vorname);
        return;
    }
    // Unsaved input is offered for saving first; if the operator goes back, or the save fails, the
    // row is not loaded.
    if (DarfEingabeErsetzen())
        LadeZeileInMaske(zeile);
}

void TSFSchuetzen::LadeZeileInMaske(int zeile)
{
    auto wert = [this, zeile](const char* spalte) { return m_listenModell->wert(zeile, QLatin1String(spalte)); };
    const std::pair<const char*, const char*> texte[] = {
        {"SchuetzeNr", "Nr"},           {"LizenzNr", "LizenzNr"},       {"SchuetzeName", "Name"},
        {"SchuetzeVorname", "Vorname"}, {"SchuetzeGebDat", "GebDat"},   {"SchuetzeJahrgang", "Jahrgang"},
        {"SchuetzeAlterskategorie", "Alterskat"}, {"SchuetzeAltersrang", "Altersrang"},
        {"SchuetzeStrasse", "Strasse"}, {"SchuetzePLZ", "PLZ"},         {"SchuetzeOrt", "Ort"},
        {"Bemerkungen", "Bemerkungen"}, {"Tel", "Tel"},                 {"Mail", "Mail"},
        {"MatrikelNr", "MatrikelNr"},   {"Grad", "Grad"},               {"Einteilung", "Einteilung"}};
    // Each pair gives the field first and then the list column it is filled from.
    for (const auto& [name, spalte] : texte)
        feld(name)->setText(wert(spalte).toString());
    control<QCheckBox>("Dame")->setChecked(wert("Dame").toInt() == 1);
    const QVariant gesamt = wert("GesamtResultat");
    // A null total leaves the field empty; otherwise it gets one decimal, so 87.46 shows as 87.5.
    feld("GesamtResultat")->setText(gesamt.isNull() ? QString() : QString::number(gesamt.toDouble(), 'f', 1));
    feld("TotalDoppel")->setText(QString::number(wert("TotalDoppel").toDouble(), 'f', 2));
    feld("TotalMunition")->setText(QString::number(wert("TotalMunition").toInt()));
    feld("SchuetzeDatum")->setText(DatumAnzeige(wert("SDatum").toString()));
    // Kept so that BestimmeVerein, on a later save with the same "place name" text, returns this
    // club without a lookup.
    m_geladenerVerein = {wert("VereinOrt").toString(), wert("VereinName").toString()};
    WaehleVerein(m_geladenerVerein.ort, m_geladenerVerein.name);

    const QString nr = wert("Nr").toString();
    for (int i = 0; i < anzahlStichFenster; ++i) {
        StichEintrag* fenster = m_stichFenster.at(i);
        if (!fenster)
            continue;
        // Each competition window loads the shooter itself, and its result sets that competition's
        // tick in the list.
        SetzeStichHaken(i, fenster->LadeSchuetze(nr));
    }
    if (m_optionen.issfModus && m_wettkampf)
        m_wettkampf->HoleResultat(nr);
    control<QPushButton>("ButtonSchuetzeLoeschen")->show();
    // The stored version is what GeaendertSeitLaden later compares against, to see a change made
    // at another desk.
    if (!m_alleNeu)
        MerkeVersion();
    // Filling the fields is not typing: once the load is done, nothing counts as unsaved.
    m_eingabe->vergiss();
}

void TSFSchuetzen::WaehleVerein(const QString& ort, const QString& name)
{
    auto* box = control<QComboBox>("SchuetzeVerein");
    // The entries have the form "place name" with one space, the same form BestimmeVerein compares
    // against.
    const QString text = ort + QLatin1Char(' ') + name;
    int index = box->findText(text, Qt::MatchExactly);
    if (index < 0) {
        // A club saved since start-up, by the clubs window or another office PC.
        fuehreAus([this] { FuelleVereinsListe(); });
        // If the club is still missing after the list is filled again, index -1 leaves no club
        // selected, and SchuetzenDatenOk then refuses the save.
        index = box->findText(text, Qt::MatchExactly);
    }
    box->setCurrentIndex(index);
}
