/*
 * Builds the element editor used for both list and print formats. The constructor lays out one
 * grid row per input and binds each control to a column of the element table; the list editor gets
 * extra controls for list part, sub-list field, totals and sorting. ZeigeFormat takes over a mask,
 * a format and its tables and clears the entry. Loading from the grid ends in nachLaden, which
 * rebuilds the row as upper-case keyed values and passes them to ElementGeladen. Before saving,
 * DatenOk checks and normalises the entries, and PasseWerteAn rewrites field name and data type
 * according to the element kind.
 */
#include "FormatElementFenster.h"

#include "Steuerelemente.h"

#include "db/SqlLiteral.h"
#include "liste/ListenFormat.h"
#include "ui/SprachAnwendung.h"
#include "ui/SqlGridModell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSqlRecord>
#include <QTableView>

using FormatEditor::Art;

namespace {

// The whole-number entries normalised before each save. The list editor adds SortierPrioritaet,
// and SchriftGroesse is handled separately as a two-decimal factor.
const QList<const char*> ganzzahlFelder{"AnzahlKommastellen", "LinienDicke", "AnzahlElemente", "Abstand",
                                        "RandX",              "RandY",       "Laenge",         "Hoehe"};

} // namespace

FormatElementFenster::FormatElementFenster(const char* name, const QString& titel, Art art,
                                           const QString& datenbankName, QWidget* hauptfenster)
    : FormatEditorBasis(name, titel, FormatEditor::elementTabelle(art), art, datenbankName, hauptfenster)
{
    const bool liste = art == Art::Liste;
    // Appends a row with a label in column 0 and a pick list spanning columns 1 and 2.
    const auto auswahl = [this](const char* labelName, const QString& label, const char* name,
                                const QStringList& eintraege) {
        const int zeile = maske()->rowCount();
        maske()->addWidget(beschriftung(this, labelName, label), zeile, 0);
        auto* box = neu<QComboBox>(this, name);
        box->addItems(eintraege);
        maske()->addWidget(box, zeile, 1, 1, 2);
        return box;
    };
    // Puts a check box into a given cell, so several switches can share one row.
    const auto schalter = [this](const char* name, const QString& text, int zeile, int spalte) {
        auto* box = neu<QCheckBox>(this, name);
        box->setText(text);
        maske()->addWidget(box, zeile, spalte);
        return box;
    };

    // Handed over by the format window; Clear keeps them.
    auto* maskenName = textZeile("LabelMaske", QStringLiteral("Maske"), "MaskenName");
    auto* formatName = textZeile("LabelFormat", QStringLiteral("Format-Name"), "FormatName");
    // Read-only because only ZeigeFormat sets them.
    for (QLineEdit* feld : {maskenName, formatName}) {
        feld->setReadOnly(true);
        binde(feld, feld->objectName(), QVariant());
    }
    binde(textZeile("LabelNr", QStringLiteral("Element- Reihenfolge-Nr."), "ReihenfolgeNr"),
          QStringLiteral("ReihenfolgeNr"), QString());
    if (liste)
        binde(auswahl("LabelListenTeil", QStringLiteral("Listen-Teil"), "ListenTeil", FormatEditor::listenTeile()),
              QStringLiteral("ListenTeil"), -1);
    binde(auswahl("LabelArt", QStringLiteral("Element-Art"), "ElementArt", FormatEditor::elementArten(art)),
          QStringLiteral("ElementArt"), -1);

    // The field-name list is built by hand, so that the list editor's sub-list list can occupy the
    // very same cell.
    int zeile = maske()->rowCount();
    maske()->addWidget(beschriftung(this, "LabelDatenfeld", QStringLiteral("Datenfeld")), zeile, 0);
    auto* feldName = neu<QComboBox>(this, "DatenFeldName");
    maske()->addWidget(feldName, zeile, 1, 1, 2);
    binde(feldName, QStringLiteral("DatenFeldName"), -1);
    if (liste) {
        // Shown instead of the row's fields for sub-list rows.
        auto* unterFeld = neu<QComboBox>(this, "SubDatenFeldName");
        maske()->addWidget(unterFeld, zeile, 1, 1, 2);
        unterFeld->hide();
        connect(steuerelement<QComboBox>(this, "ListenTeil"), &QComboBox::currentIndexChanged, this,
                [this, feldName, unterFeld] {
                    // Any part other than the sub-list row, or no selection at all, shows the
                    // row's field list.
                    const bool unter = eingabe("ListenTeil") == ListenTeil::Unterzeile;
                    unterFeld->setVisible(unter);
                    feldName->setVisible(!unter);
                });
    }
    binde(auswahl("LabelTyp", QStringLiteral("Datentyp"), "DatenTyp", FormatEditor::datenTypen()),
          QStringLiteral("DatenTyp"), -1);
    binde(textZeile("LabelAnzKommast", QStringLiteral("Anzahl Kommastellen"), "AnzahlKommastellen"),
          QStringLiteral("AnzahlKommastellen"), QStringLiteral("0"));
    if (liste)
        binde(schalter("CheckBoxTotal", QStringLiteral("Total bilden"), maske()->rowCount(), 1),
              QStringLiteral("TotalBilden"), false);
    binde(memoZeile("LabelFixtext", QStringLiteral("Fixtext"), "Fixtext"), QStringLiteral("Fixtext"), QString());
    binde(auswahl("LabelJustierung", QStringLiteral("Justierung"), "Justierung", FormatEditor::justierungen()),
          QStringLiteral("Justierung"), 0);
    // The print editor's colour starts without a choice and is stored empty then.
    binde(auswahl("LabelFarbe", QStringLiteral("Farbe"), "Farbe", FormatEditor::farben(art)),
          QStringLiteral("Farbe"), liste ? 0 : -1);

    // The three style switches share one row, in columns 0 to 2.
    zeile = maske()->rowCount();
    binde(schalter("CheckBoxMehrzeilig", QStringLiteral("mehrzeilig"), zeile, 0), QStringLiteral("Mehrzeilig"),
          false);
    binde(schalter("CheckBoxFett", QStringLiteral("Fett"), zeile, 1), QStringLiteral("Fett"), false);
    binde(schalter("CheckBoxKursiv", QStringLiteral("Kursiv"), zeile, 2), QStringLiteral("Kursiv"), false);
    zeile = maske()->rowCount();
    auto* horizontal = neu<QRadioButton>(this, "RadioHorizontal");
    horizontal->setText(QStringLiteral("horizontal"));
    auto* vertikal = neu<QRadioButton>(this, "RadioVertikal");
    vertikal->setText(QStringLiteral("vertikal"));
    maske()->addWidget(horizontal, zeile, 0);
    maske()->addWidget(vertikal, zeile, 1);
    // The column is one flag; the pair of radio buttons shows it.
    auto* richtung = neu<QCheckBox>(this, "CheckBoxHorizontal");
    richtung->hide();
    // Radio buttons with the same parent are auto-exclusive, so checking one unchecks the other.
    // toggled fires only on a real change, so the flag and the pair settle instead of looping.
    connect(richtung, &QCheckBox::toggled, this, [horizontal, vertikal](bool waagrecht) {
        (waagrecht ? horizontal : vertikal)->setChecked(true);
    });
    // Only the horizontal button is wired back. Its toggled(false), sent when vertikal is chosen,
    // clears the flag.
    connect(horizontal, &QRadioButton::toggled, richtung, &QCheckBox::setChecked);
    // The box starts unchecked, so this emits toggled(true) and gives the pair horizontal as its
    // starting choice.
    richtung->setChecked(true);
    binde(richtung, QStringLiteral("Horizontal"), true);
    binde(schalter("CheckBoxZusammenhaengen", QStringLiteral("zusammenhängen mit nächstem Element"),
                   maske()->rowCount(), 0),
          QStringLiteral("Zusammenhaengen"), false);
    binde(textZeile("LabelGrafikDatei", QStringLiteral("Grafik-Datei (JPG)"), "GrafikDateiName"),
          QStringLiteral("GrafikDateiName"), QString());

    maske()->addWidget(beschriftung(this, "LabelAngabenLinien", QStringLiteral("Angaben für Linien, Rechtecke, Ellipsen")),
                       maske()->rowCount(), 0, 1, 3);
    binde(textZeile("LabelLinienDicke", QStringLiteral("Linien-Dicke"), "LinienDicke"), QStringLiteral("LinienDicke"),
          QStringLiteral("4"));
    binde(textZeile("LabelAnzElemente", QStringLiteral("Anzahl Elemente"), "AnzahlElemente"),
          QStringLiteral("AnzahlElemente"), QStringLiteral("1"));
    // Each measurement row gets its own unit label name, LabelMm1 to LabelMm5, so the language
    // pass reaches every one.
    binde(masszeile("LabelAbstand", QStringLiteral("Abstand"), "Abstand", "LabelMm1"), QStringLiteral("Abstand"),
          QStringLiteral("0"));
    binde(masszeile("LabelLRand", QStringLiteral("Linker Rand"), "RandX", "LabelMm2"), QStringLiteral("RandX"),
          QStringLiteral("0"));
    binde(masszeile("LabelORand", QStringLiteral("Oberer Rand"), "RandY", "LabelMm3"), QStringLiteral("RandY"),
          QStringLiteral("0"));
    binde(masszeile("LabelLaenge", QStringLiteral("Länge"), "Laenge", "LabelMm4"), QStringLiteral("Laenge"),
          QStringLiteral("200"));
    binde(masszeile("LabelHoehe", QStringLiteral("Höhe"), "Hoehe", "LabelMm5"), QStringLiteral("Hoehe"),
          QStringLiteral("50"));
    binde(textZeile("LabelSchriftgroesse", QStringLiteral("Schriftgrösse (normal 1.0)"), "SchriftGroesse"),
          QStringLiteral("SchriftGroesse"), QStringLiteral("1.00"));
    // Sort priority has a hint label in column 2 instead of a unit, so it is laid out by hand
    // rather than with masszeile.
    if (liste) {
        zeile = maske()->rowCount();
        maske()->addWidget(beschriftung(this, "LabelSortPrio1", QStringLiteral("Sortier-Priorität")), zeile, 0);
        auto* prioritaet = neu<QLineEdit>(this, "SortierPrioritaet");
        maske()->addWidget(prioritaet, zeile, 1);
        maske()->addWidget(beschriftung(this, "LabelSortPrio2", QStringLiteral("(1 - 99, 0 = keine)")), zeile, 2);
        binde(prioritaet, QStringLiteral("SortierPrioritaet"), QStringLiteral("0"));
        binde(schalter("CheckBoxAufsteigend", QStringLiteral("aufsteigend"), maske()->rowCount(), 1),
              QStringLiteral("Aufsteigend"), false);
    }

    auto* tabelle = grid();
    // After the base class's own loading, which is connected first.
    connect(tabelle, &QAbstractItemView::doubleClicked, this, &FormatElementFenster::nachLaden);
    // The columns of width 0: mask and format are those of the window, the type shows in the mask.
    setzeVersteckteSpalten({QStringLiteral("MaskenName"), QStringLiteral("FormatName"), QStringLiteral("DatenTyp")});
    setzeSpaltenBreiten(liste ? QList<int>{0, 0, 30, 120, 80, 100, 0, 80} : QList<int>{0, 0, 30, 120, 80, 0, 100, 80});
}

QTableView* FormatElementFenster::grid() const
{
    return steuerelement<QTableView>(this, "DBGridSF");
}

void FormatElementFenster::ZeigeFormat(const FormatKontext& kontext)
{
    // Kept for FuelleAuswahllisten, which reads the table and sub-table names from it.
    m_kontext = kontext;
    setzeText("MaskenName", kontext.maske);
    setzeText("FormatName", kontext.format);
    // The names are set before the clear, which keeps them, so the cleared entry already belongs
    // to the new format.
    ButtonClearClick();
    zeigeVorne();
    FormatUebernommen();
}

QStringList FormatElementFenster::feldNamen(const QString& tabelle)
{
    // An empty table name, as given for an unknown mask or a mask without a sub-list, returns an
    // empty list without querying.
    if (tabelle.isEmpty())
        return {};
    // The field names are the OstraItems rows of that table, sorted by ItemName. The table name
    // goes in as a quoted SQL literal.
    return spaltenWerte(QStringLiteral("SELECT * FROM OstraItems \nWHERE TabelleName = %1 \nORDER BY ItemName ;")
                            .arg(sqlText(tabelle)),
                        QStringLiteral("ItemName"));
}

void FormatElementFenster::FuelleAuswahllisten()
{
    fuelleAuswahl(steuerelement<QComboBox>(this, "DatenFeldName"), feldNamen(m_kontext.tabelle));
    // Only the list editor creates SubDatenFeldName; this check skips it in the print editor.
    if (auto* unter = steuerelement<QComboBox>(this, "SubDatenFeldName"))
        fuelleAuswahl(unter, feldNamen(m_kontext.unterTabelle));
}

QStringList FormatElementFenster::GridAbfrage() const
{
    const QString maske = eingabe("MaskenName");
    const QString format = eingabe("FormatName");
    // The grid shows the elements of the mask and format in the read-only fields, taken from this
    // editor kind's table.
    return formatElementeSql(FormatEditor::elementTabelle(art()).name, maske, format);
}

int FormatElementFenster::gridZeile(const QString& reihenfolgeNr) const
{
    auto* modell = qobject_cast<SqlGridModell*>(grid()->model());
    // No model, or an empty number, gives -1 at once. Otherwise the result is the first row whose
    // ReihenfolgeNr equals the text exactly, so "B12" does not match "12".
    if (!modell || reihenfolgeNr.isEmpty())
        return -1;
    for (int zeile = 0; zeile < modell->anzahlZeilen(); ++zeile)
        if (modell->wert(zeile, QStringLiteral("ReihenfolgeNr")).toString() == reihenfolgeNr)
            return zeile;
    return -1;
}

void FormatElementFenster::positioniereGrid()
{
    // Reselects the entry's element after the grid reloads. Nothing is selected if that element is
    // gone.
    const int zeile = gridZeile(eingabe("ReihenfolgeNr"));
    if (zeile >= 0)
        grid()->selectRow(zeile);
}

void FormatElementFenster::GridGeladen()
{
    positioniereGrid();
    VorschauNeu();
}

bool FormatElementFenster::LadeElement(const QString& reihenfolgeNr)
{
    const int zeile = gridZeile(reihenfolgeNr);
    // False leaves the entry untouched when the number is not in the grid.
    if (zeile < 0)
        return false;
    grid()->selectRow(zeile);
    // The same order as a double click: the base loading first, then nachLaden.
    DBGridSFDblClick();
    nachLaden();
    return true;
}

void FormatElementFenster::nachLaden()
{
    const int zeile = grid()->currentIndex().row();
    auto* modell = qobject_cast<SqlGridModell*>(grid()->model());
    // With no current row, or a model of another type, the entry stays as it is.
    if (zeile < 0 || !modell)
        return;
    FormatEditor::ElementZeile werte;
    const QSqlRecord satz = modell->record(zeile);
    for (int spalte = 0; spalte < satz.count(); ++spalte)
        werte.insert(satz.fieldName(spalte).toUpper(), satz.value(spalte));
    if (art() == Art::Liste && werte.value(QStringLiteral("LISTENTEIL")).toString() == ListenTeil::Unterzeile) {
        // The name belongs to the sub-list's table, not to the row's.
        steuerelement<QComboBox>(this, "DatenFeldName")->setCurrentIndex(-1);
        waehle("SubDatenFeldName", werte.value(QStringLiteral("DATENFELDNAME")).toString());
    }
    // Remembers which stored element the entry came from; SetzeEigeneLeerwerte clears it again.
    m_geladen = werte.value(QStringLiteral("REIHENFOLGENR")).toString();
    ElementGeladen(werte);
}

void FormatElementFenster::SetzeEigeneLeerwerte()
{
    m_geladen.clear();
    if (auto* unter = steuerelement<QComboBox>(this, "SubDatenFeldName"))
        unter->setCurrentIndex(-1);
}

bool FormatElementFenster::DatenOk()
{
    // A missing mask, format or order number fails without a message. A number of blanks only
    // counts as missing.
    if (eingabe("MaskenName").isEmpty() || eingabe("FormatName").isEmpty() || eingabe("ReihenfolgeNr").trimmed().isEmpty())
        return false;
    const QString elementArt = eingabe("ElementArt");
    if (elementArt.isEmpty())
        return fehler(meldungen().keineElementArt, QStringLiteral("ElementArt"));
    // Kinds that need a field name also need a data type. For other kinds the type choice is
    // cleared, so it is stored empty.
    if (FormatEditor::verlangtFeldName(art(), elementArt)) {
        if (eingabe(feldListe()).isEmpty())
            return fehler(meldungen().keinFeldName, QLatin1String(feldListe()));
        if (eingabe("DatenTyp").isEmpty())
            return fehler(meldungen().keinDatenTyp, QStringLiteral("DatenTyp"));
    } else {
        steuerelement<QComboBox>(this, "DatenTyp")->setCurrentIndex(-1);
    }
    // A copy, so appending the list-only priority leaves the shared list unchanged.
    QList<const char*> ganzzahlen = ganzzahlFelder;
    if (art() == Art::Liste)
        ganzzahlen.append("SortierPrioritaet");
    // The numbers are normalised first, so toInt below reads a plain whole number.
    if (!normiereZahlen(ganzzahlen, {"SchriftGroesse"}))
        return false;
    // A header, title or footer element, or a priority outside 0 to 99, is rewritten to 0; for
    // example, 120 in a Listenzeile becomes 0.
    if (art() == Art::Liste)
        setzeText("SortierPrioritaet", QString::number(FormatEditor::sortierPrioritaet(
                                           eingabe("ListenTeil"), eingabe("SortierPrioritaet").toInt())));
    return true;
}

void FormatElementFenster::PasseWerteAn(Werte& werte)
{
    const QString elementArt = eingabe("ElementArt");
    // Kinds that do not keep a field name store an empty text, replacing whatever the pick list
    // shows.
    const QString feld = FormatEditor::speichertFeldName(art(), elementArt) ? eingabe(feldListe()) : QString();
    werte.insert(QStringLiteral("DatenFeldName"), sqlText(feld));
    // The data type is overwritten with an empty text only where the kind does not store it;
    // otherwise the bound value stays.
    if (!FormatEditor::speichertDatenTyp(art(), elementArt))
        werte.insert(QStringLiteral("DatenTyp"), sqlText(QString()));
}

void FormatElementFenster::zeigeGemeinsameTexte(const SprachTabelle& sprache)
{
    // Messages are read first, so the texts DatenOk shows follow the language too.
    leseMeldungen(sprache);
    wendeSpracheAn(this, sprache,
                   {{687, "LabelMaske"},          {688, "LabelFormat"},         {715, "LabelNr"},
                    {716, "LabelArt"},            {717, "LabelJustierung"},     {719, "CheckBoxMehrzeilig"},
                    {720, "RadioHorizontal"},     {721, "RadioVertikal"},       {722, "CheckBoxFett"},
                    {723, "CheckBoxKursiv"},      {724, "LabelFarbe"},          {725, "LabelAngabenLinien"},
                    {726, "LabelLinienDicke"},    {727, "LabelAnzElemente"},    {728, "LabelAbstand"},
                    {729, "LabelDatenfeld"},      {730, "LabelTyp"},            {731, "LabelAnzKommast"},
                    {732, "LabelFixtext"},        {733, "LabelLRand"},          {734, "LabelORand"},
                    {735, "CheckBoxZusammenhaengen"}, {736, "LabelLaenge"},     {737, "LabelHoehe"},
                    {738, "LabelSchriftgroesse"}, {739, "LabelGrafikDatei"}});
    // Every unit label collected by masszeile gets the same text number.
    for (const QByteArray& einheit : einheitLabels())
        wendeSpracheAn(this, sprache, {{698, einheit.constData()}});
}
