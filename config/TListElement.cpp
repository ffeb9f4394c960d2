/*
 * Edits the elements of one list format through the shared format-element window and adds a
 * preview. A checkbox toggles ListeAnzeigen, which points the list engine at the event database.
 * For shot tables it points the engine instead at the shot database, which it opens when first
 * needed. It then replaces the engine's query with a two-row sample and shows the format.
 * setzeListe must be called first; until then the preview returns without doing anything.
 * VorschauNeu runs the same preview again.
 */
#include "TListElement.h"

#include "Steuerelemente.h"

#include "db/DatabaseError.h"
#include "liste/ListenFormat.h"
#include "liste/TListDisplay.h"
#include "liste/TSFList.h"
#include "ui/Dialoge.h"
#include "ui/SprachAnwendung.h"

#include <QCheckBox>
#include <QGridLayout>

namespace {

// Tables of the shot database among the masks' tables.
bool inSchussDatenbank(const QString& tabelle)
{
    // The comparison ignores case, so a table stored as, for example, MUNVEREINE still counts as a
    // table of the shot database.
    for (const char* name : {"MunSchuetzen", "SchuetzenPasse", "MunVereine"})
        if (tabelle.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The number of sub-rows the preview asks the engine to show.
constexpr int vorschauUnterZeilen = 5;

} // namespace

TListElement::TListElement(const QString& datenbankName, const QString& schussDatenbankName, QWidget* hauptfenster)
    : FormatElementFenster("TListElement", QStringLiteral("Listen Element"), FormatEditor::Art::Liste, datenbankName,
                           hauptfenster)
    , m_schussDaten(schussDatenbankName)
{
    auto* anzeige = neu<QCheckBox>(this, "CheckBoxAnzeige");
    anzeige->setText(QStringLiteral("Liste anzeigen"));
    maske()->addWidget(anzeige, maske()->rowCount(), 0, 1, 3);
    // Unticking only hides the display, and only once an engine has been set. Ticking rebuilds the
    // preview from scratch.
    connect(anzeige, &QCheckBox::toggled, this, [this](bool an) {
        if (an)
            ListeAnzeigen();
        else if (m_liste)
            m_liste->anzeige().hide();
    });
}

void TListElement::setzeListe(TSFList& liste, Database& festDatenbank)
{
    m_liste = &liste;
    m_festDaten = &festDatenbank;
}

const char* TListElement::feldListe() const
{
    // Elements of the sub-row part choose from the sub-table's data fields; all other elements
    // choose from the main table's fields.
    return eingabe("ListenTeil") == ListenTeil::Unterzeile ? "SubDatenFeldName" : "DatenFeldName";
}

void TListElement::ListeAnzeigen()
{
    // Without the ticked box, the engine or the event database, no preview appears and no message
    // is shown.
    if (!steuerelement<QCheckBox>(this, "CheckBoxAnzeige")->isChecked() || !m_liste || !m_festDaten)
        return;
    const FormatKontext& k = kontext();
    // The table comes from the format's row; only a plain name goes into the statement.
    if (!FormatEditor::istBezeichner(k.tabelle)) {
        Dialoge::aktuell().fehler(QStringLiteral("Das Format hat keine gültige Tabelle: \"%1\"").arg(k.tabelle));
        return;
    }
    Database* daten = m_festDaten;
    // The shot database is opened on the first preview of such a table and then stays open. If
    // opening fails, the engine is left as it was.
    if (inSchussDatenbank(k.tabelle)) {
        try {
            if (!m_schussDaten.isOpen())
                m_schussDaten.open();
        } catch (const DatabaseError& fehler) {
            Dialoge::aktuell().datenbankFehler(fehler);
            return;
        }
        daten = &m_schussDaten;
    }
    m_liste->verbindeDatenMit(*daten);
    // Sets the engine's ListenFormatNr to 1 for the preview.
    m_liste->ListenFormatNr = 1;
    // This is a reference into the engine's query, so the assignments below replace the query text
    // directly.
    QStringList& sql = m_liste->UniQuerySF2().lines();
    int unterZeilen = vorschauUnterZeilen;
    // The cumulative shot format needs totals grouped by date, so it gets its own query and no
    // sub-rows.
    if (k.format == u"Schussabrechnung Kumulierte Liste") {
        sql = {QStringLiteral("SELECT Datum, DatumT, SUM(AnzahlSchuesse) AS KumulierteSchuesse FROM SchuetzenPasse "),
               QStringLiteral("GROUP BY Datum, DatumT ROWS 2 ; ")};
        unterZeilen = 0;
    } else {
        // ROWS 2 limits the sample to two rows of the format's table. The table name was checked
        // above to be a plain name.
        sql = {QStringLiteral("SELECT * FROM %1 ").arg(k.tabelle), QStringLiteral("ROWS 2 ; ")};
    }
    m_liste->ListeAnzeigen(k.maske, k.unterTabelle, true, unterZeilen, k.format);
}

void TListElement::ZeigeEigeneFelderInSpracheAn(const SprachTabelle& sprache)
{
    // Title 1107 and the shared texts come first, then the preview and sorting controls.
    zeigeTitel(sprache, 1107);
    zeigeGemeinsameTexte(sprache);
    wendeSpracheAn(this, sprache,
                   {{740, "CheckBoxAnzeige"},
                    {741, "LabelListenTeil"},
                    {742, "LabelSortPrio1"},
                    {743, "LabelSortPrio2"},
                    {744, "CheckBoxAufsteigend"},
                    {745, "CheckBoxTotal"}});
}
