/*
 * Builds the editor for competition definitions (StichDefinitionen) and templates (StichVorlagen)
 * from one shared column list. spalten pairs each column with its control and its value after
 * clearing. tabelle picks the table and its sort order and drops the columns that only definitions
 * have. The constructor lays the controls out in a grid of two label-and-control pairs per row and
 * binds the same filtered columns. DatenOk checks the name and numbers before a save,
 * FuelleAuswahllisten fills the distance list from the database, and the language handler relabels
 * controls by entry number, choosing some entries by kind.
 */
#include "WettkampfEditor.h"

#include "DefinitionsPruefungen.h"
#include "Steuerelemente.h"

#include "ui/SprachAnwendung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>

namespace {

using Art = WettkampfEditor::Art;

// Column, control, value after Clear (null: Clear leaves the control as it is).
struct Spalte
{
    // The table column as the editor table takes it: name, length or decimal places, label and
    // whether it is part of the key.
    EditorFeld feld;
    // Object name of the bound control, which need not match the column; for example,
    // BarcodeProgramm is bound to StichBarcode and DoppelGeld to Doppel.
    const char* control;
    QVariant leerWert;
    bool nurStich = false; // templates have no such column
};

// tabelle and the constructor both walk this list with the same filter, so table columns and bound
// controls stay in the same order.
QList<Spalte> spalten()
{
    const auto text = [](const char* spalte, int laenge, const char* bezeichnung) {
        return EditorFeld::text(QLatin1String(spalte), laenge, QString::fromUtf8(bezeichnung));
    };
    const auto ganz = [](const char* spalte, const char* bezeichnung) {
        return EditorFeld::ganzzahl(QLatin1String(spalte), QString::fromUtf8(bezeichnung));
    };
    const auto dezimal = [](const char* spalte, int stellen, int anzeige, const char* bezeichnung) {
        return EditorFeld::dezimal(QLatin1String(spalte), stellen, anzeige, QString::fromUtf8(bezeichnung));
    };
    const auto jaNein = [](const char* spalte) { return EditorFeld::jaNein(QLatin1String(spalte)); };
    // Used as the clearing value for AnzahlPassen, CheckBoxFinal and CheckBoxAktiv, which
    // therefore keep their state when the form is cleared.
    const QVariant bleibt;
    // StichName is the only key column, so a definition or template is found by its name alone.
    return {
        {text("StichName", 40, "Stich-Name").alsSchluessel(), "StichName", QString()},
        {ganz("StichNr", "Stich-Nr."), "StichNr", QString()},
        {text("Distanz", 10, "Distanz"), "Distanz", 0},
        {text("PflichtTabelle", 40, "Pflicht-Tabelle"), "PflichtTabelle", 0},
        {ganz("AnzahlSchuesse", "Anzahl Schüsse"), "AnzahlSchuesse", QStringLiteral("10")},
        {ganz("AnzahlProbe", "Anzahl Probeschüsse"), "AnzahlProbe", QStringLiteral("0")},
        {ganz("AnzahlPassen", "Anzahl Passen"), "AnzahlPassen", bleibt},
        {jaNein("DefaultGeloest"), "CheckBoxDefaultGeloest", false},
        {jaNein("TiefschussObligatorisch"), "CheckBoxTiefschuss", false},
        {jaNein("SchuesseEingeben"), "CheckBoxSchuesseEingeben", false},
        {jaNein("SchuesseObligatorisch"), "CheckBoxSchuesseObligatorisch", false},
        {ganz("StichNrProgramm", "Programm-Nr."), "StichNrProgramm", QStringLiteral("0")},
        {text("BarcodeProgramm", 40, "Barcode"), "StichBarcode", QString()},
        {jaNein("StichIstFinal"), "CheckBoxFinal", bleibt},
        {jaNein("WettkampfAktiv"), "CheckBoxAktiv", bleibt, true},
        {jaNein("AuszahlungNachRes"), "CheckBoxAuszahlung", false},
        {jaNein("KranzVorhanden"), "CheckBoxKranz", false},
        {jaNein("KarteVorhanden"), "CheckBoxKarte", true},
        {jaNein("GabeVorhanden"), "CheckBoxGabe", false},
        {dezimal("MaxSchussWert", 1, 1, "Max. Schusswert"), "MaxSchussWert", QStringLiteral("10")},
        {dezimal("SKoenigFaktor", 1, 1, "Resultat mit Faktor"), "SKoenigFaktor", QStringLiteral("1.0")},
        {dezimal("DoppelGeld", 2, 2, "Doppelgeld"), "Doppel", QStringLiteral("0.00")},
        {dezimal("DoppelGeldOhneMun", 2, 2, "Doppelgeld ohne Mun. (Pistolen)"), "DoppelOhneMun",
         QStringLiteral("0.00"), true},
        // No reduction is a reduction of nothing; competitions stored without one load with the field empty.
        {dezimal("ReduktionJunioren", 2, 2, "Reduktion für J/JJ").leerAls(QStringLiteral("0")), "ReduktionJunioren",
         QStringLiteral("5.00")},
        {ganz("MaxAnzahlDoppel", "Stich kann ... mal gelöst werden"), "MaxAnzahlDoppel", QStringLiteral("1")},
        // The award values are francs shown with two places in a column of one.
        {dezimal("Stufe1", 1, 2, "Fr. Stufe 1"), "Stufe1", QStringLiteral("10.00")},
        {dezimal("Stufe2", 1, 2, "Fr. Stufe 2"), "Stufe2", QStringLiteral("0.00")},
        {dezimal("Stufe3", 1, 2, "Fr. Stufe 3"), "Stufe3", QStringLiteral("0.00")},
        {dezimal("Stufe4", 1, 2, "Fr. Stufe 4"), "Stufe4", QStringLiteral("0.00")},
        {text("ScheibenBild", 20, "Scheibenbild"), "ScheibenBild", 0},
        {text("NaturalGabeName", 40, "Naturalgabe"), "Naturalgabe", QString()},
        {text("Bemerkungen", 200, "Bemerkungen"), "Bemerkungen", QString()},
    };
}

// Starting entries of the distance list; FuelleAuswahllisten fills the box from the Distanzen
// table through fuelleAuswahlWennZeilen.
const QStringList eingebauteDistanzen = {QStringLiteral("300m"), QStringLiteral("50m"), QStringLiteral("25m"),
                                         QStringLiteral("10m")};

// The first entry is empty, so a competition can have no compulsory table.
const QStringList pflichtTabellen = {
    QString(),
    QStringLiteral("SSV 300m 2011"),
    QStringLiteral("SG KSV 300m 2011"),
    QStringLiteral("SSV 50m Pistolen 2011"),
    QStringLiteral("SSV 25m Pistolen 2011"),
    QStringLiteral("SSV 10m Pistolen 2011"),
    QStringLiteral("SSV 50m Gewehr 2011"),
    QStringLiteral("SSV 10m Gewehr 2011"),
    QStringLiteral("Rothenturmschiessen 50m"),
    QStringLiteral("Probsteiverband 300m"),
    QStringLiteral("Probsteiverband 50m"),
    QStringLiteral("Probsteiverband 25m"),
};

// Target images offered in the ScheibenBild list; each fits the column's 20 characters.
const QStringList scheibenBilder = {
    QStringLiteral("300m A10"),   QStringLiteral("300m A100"),          QStringLiteral("300m A5"),
    QStringLiteral("300m A4"),    QStringLiteral("50m KK A10"),         QStringLiteral("50m KK A20"),
    QStringLiteral("50m KK A100"), QStringLiteral("50m P10"),           QStringLiteral("25m P Schnellfeuer"),
    QStringLiteral("10m Gewehr"), QStringLiteral("10m Pistole"),
};

} // namespace

EditorTabelle WettkampfEditor::tabelle(Art art)
{
    // Definitions are sorted by number and then by name, templates by name only.
    EditorTabelle tabelle{.name = art == Art::Stich ? QStringLiteral("StichDefinitionen") : QStringLiteral("StichVorlagen"),
                          .ordnung = art == Art::Stich ? QStringLiteral("StichNr, StichName") : QStringLiteral("StichName")};
    // Templates leave out the two nurStich columns, WettkampfAktiv and DoppelGeldOhneMun.
    for (const Spalte& spalte : spalten())
        if (art == Art::Stich || !spalte.nurStich)
            tabelle.felder.append(spalte.feld);
    return tabelle;
}

WettkampfEditor::WettkampfEditor(Art art, const char* name, const QString& titel, const QString& datenbankName,
                                 QWidget* hauptfenster)
    : EditorFenster(name, titel, tabelle(art), datenbankName, hauptfenster)
    , m_art(art)
{
    const bool stich = art == Art::Stich;
    QGridLayout* raster = maske();
    // A label and its control side by side; two such pairs per row.
    const auto paar = [this, raster](int zeile, int spalte, const char* labelName, const QString& label, QWidget* control) {
        // The label goes into grid column 2 * spalte and its control into the next, so the second
        // pair of a row takes grid columns 2 and 3.
        raster->addWidget(beschriftung(this, labelName, label), zeile, 2 * spalte);
        raster->addWidget(control, zeile, 2 * spalte + 1);
    };
    // Creates a line edit that paar places; the name is what steuerelement later uses to find it
    // for binding.
    const auto feld = [this](const char* name) { return neu<QLineEdit>(this, name); };
    const auto liste = [this](const char* name, const QStringList& eintraege) {
        auto* box = neu<QComboBox>(this, name);
        box->addItems(eintraege);
        return box;
    };
    // A checkbox spans the two grid columns of its pair.
    const auto box = [this, raster](int zeile, int spalte, const char* name, const QString& text) {
        auto* check = neu<QCheckBox>(this, name);
        check->setText(text);
        raster->addWidget(check, zeile, 2 * spalte, 1, 2);
    };

    // Templates label the name as Stich-/Wettkampf-Name and definitions as Stich-Name; the
    // language handler chooses entry 1011 or 1007 the same way.
    paar(0, 0, "LabelStichName", stich ? QStringLiteral("Stich-Name") : QStringLiteral("Stich-/Wettkampf-Name"),
         feld("StichName"));
    paar(0, 1, "LabelStichNr", QStringLiteral("Stich-Nr."), feld("StichNr"));
    paar(1, 0, "LabelDistanz", QStringLiteral("Distanz"), liste("Distanz", eingebauteDistanzen));
    paar(1, 1, "LabelPflichtTabelle", QStringLiteral("Pflicht-Tabelle"), liste("PflichtTabelle", pflichtTabellen));
    paar(2, 0, "LabelAnzahlSchuesse", QStringLiteral("Anzahl Schüsse"), feld("AnzahlSchuesse"));
    paar(2, 1, "LabelAnzahlProbe", QStringLiteral("Anzahl Probeschüsse"), feld("AnzahlProbe"));
    paar(3, 0, "LabelAnzahlPassen", stich ? QStringLiteral("Anzahl Passen (ISSF)") : QStringLiteral("Anzahl Passen"),
         feld("AnzahlPassen"));
    paar(3, 1, "LabelMaxSchussWert", QStringLiteral("Max. Schusswert"), feld("MaxSchussWert"));
    paar(4, 0, "LabelStichKann", QStringLiteral("Stich kann"), feld("MaxAnzahlDoppel"));
    // Continues the field before it across grid columns 2 and 3, so the row reads "Stich kann [n]
    // mal gelöst werden".
    raster->addWidget(beschriftung(this, "LabelMalGeloest", QStringLiteral("mal gelöst werden")), 4, 2, 1, 2);
    paar(5, 0, "LabelFaktor", QStringLiteral("Resultat mit Faktor"), feld("SKoenigFaktor"));
    raster->addWidget(beschriftung(this, "LabelAddieren", QStringLiteral("zum Gesamtresultat addieren")), 5, 2, 1, 2);
    paar(6, 0, "LabelDoppel", QStringLiteral("Doppelgeld"), feld("Doppel"));
    paar(6, 1, "LabelDoppelOhneMun", QStringLiteral("Doppelgeld ohne Mun. (Pistolen)"), feld("DoppelOhneMun"));
    paar(7, 0, "LabelReduktion", QStringLiteral("Reduktion für J/JJ"), feld("ReduktionJunioren"));
    // Section headings span all four grid columns.
    raster->addWidget(beschriftung(this, "LabelWert", QStringLiteral("Wert von Karte / Kranz")), 8, 0, 1, 4);
    paar(9, 0, "LabelStufe1", QStringLiteral("Fr. Stufe 1"), feld("Stufe1"));
    paar(9, 1, "LabelStufe2", QStringLiteral("Fr. Stufe 2"), feld("Stufe2"));
    paar(10, 0, "LabelStufe3", QStringLiteral("Fr. Stufe 3"), feld("Stufe3"));
    paar(10, 1, "LabelStufe4", QStringLiteral("Fr. Stufe 4"), feld("Stufe4"));
    box(11, 0, "CheckBoxDefaultGeloest", QStringLiteral("Stich zum Voraus als gelöst markieren"));
    box(11, 1, "CheckBoxTiefschuss", QStringLiteral("Tiefschuss obligatorisch"));
    box(12, 0, "CheckBoxSchuesseEingeben", QStringLiteral("Einzelschüsse eingeben"));
    box(12, 1, "CheckBoxSchuesseObligatorisch", QStringLiteral("Einzelschüsse obligatorisch / addieren"));
    box(13, 0, "CheckBoxAuszahlung", QStringLiteral("Auszahlungsstich"));
    box(13, 1, "CheckBoxKranz", QStringLiteral("Kranz"));
    box(14, 0, "CheckBoxKarte", QStringLiteral("Kranzkarte"));
    box(14, 1, "CheckBoxGabe", QStringLiteral("Naturalgabe"));
    paar(15, 0, "LabelNaturalgabe", QStringLiteral("(kein Name = keine Naturalgabe)"), feld("Naturalgabe"));
    box(16, 0, "CheckBoxFinal", stich ? QStringLiteral("Wettkampf ist ein Final (ISSF)")
                                      : QStringLiteral("Wettkampf ist ein Final"));
    // Only definitions get CheckBoxAktiv, matching the nurStich column WettkampfAktiv it is bound
    // to.
    if (stich)
        box(16, 1, "CheckBoxAktiv", QStringLiteral("Wettkampf ist aktiv (ISSF)"));
    // Shown for the organiser's overview; no column holds it.
    box(17, 0, "CheckBox3St", stich ? QStringLiteral("3-Stellungs-Match (ISSF)") : QStringLiteral("3-Stellungs-Match"));
    // Heading for the program number, barcode and target image rows below.
    raster->addWidget(beschriftung(this, "LabelTrefferanzeige", QStringLiteral("Angaben für elektronische Trefferanzeige")),
                      18, 0, 1, 4);
    paar(19, 0, "LabelProgrammNr", QStringLiteral("Programm-Nr."), feld("StichNrProgramm"));
    paar(19, 1, "LabelBarcode", QStringLiteral("Barcode"), feld("StichBarcode"));
    paar(20, 0, "LabelScheibenBild", QStringLiteral("Scheibenbild"), liste("ScheibenBild", scheibenBilder));
    raster->addWidget(beschriftung(this, "LabelBemerkungen", QStringLiteral("Bemerkungen")), 21, 0);
    // The remarks field spans the last three grid columns.
    raster->addWidget(feld("Bemerkungen"), 21, 1, 1, 3);

    // The two number fields accept digits only.
    nurZiffern(steuerelement<QLineEdit>(this, "StichNr"));
    nurZiffern(steuerelement<QLineEdit>(this, "StichNrProgramm"));
    // The form's own values of the controls that Clear leaves alone.
    steuerelement<QLineEdit>(this, "AnzahlPassen")->setText(QStringLiteral("1"));

    // The same filter as in tabelle means every bound column exists in the table. Each control
    // name in spalten must have been created above, because steuerelement finds controls by object
    // name.
    for (const Spalte& spalte : spalten())
        if (stich || !spalte.nurStich)
            binde(steuerelement<QWidget>(this, spalte.control), spalte.feld.spalte, spalte.leerWert);
    // ButtonLoeschen comes from the base window; for definitions its text says that crown limits
    // and payout definitions are deleted along with the competition.
    steuerelement<QPushButton>(this, "ButtonLoeschen")
        ->setText(stich ? QStringLiteral("Stich löschen inkl. Kranzlimiten und Auszahlungs-Definitionen")
                        : QStringLiteral("Vorlage löschen"));
}

bool WettkampfEditor::DatenOk()
{
    // pruefeWettkampf checks the name, number and program number. On failure, fehler shows the
    // message at the field the result names, and its return value becomes DatenOk's.
    const Pruefergebnis ergebnis = pruefeWettkampf(eingabe("StichName"), eingabe("StichNr"), eingabe("StichNrProgramm"));
    return ergebnis.ok() || fehler(ergebnis.meldung, ergebnis.feld);
}

void WettkampfEditor::FuelleAuswahllisten()
{
    // Lists the Distanzen table's distances sorted by name, taking the text from the Distanz
    // column.
    fuelleAuswahlWennZeilen(steuerelement<QComboBox>(this, "Distanz"),
                            QStringLiteral("SELECT * FROM Distanzen ORDER BY Distanz ;"), QStringLiteral("Distanz"));
}

void WettkampfEditor::ZeigeEigeneFelderInSpracheAn(const SprachTabelle& sprache)
{
    // The title and the entries for name, passes, final and 3-position match differ between
    // definitions and templates; the other entries are the same for both.
    const bool stich = m_art == Art::Stich;
    zeigeTitel(sprache, stich ? 1091 : 1092);
    wendeSpracheAn(this, sprache,
                   {{stich ? 1007 : 1011, "LabelStichName"},
                    {1012, "LabelStichNr"},
                    {776, "LabelDistanz"},
                    {1013, "LabelPflichtTabelle"},
                    {1014, "LabelAnzahlSchuesse"},
                    {1015, "LabelAnzahlProbe"},
                    {stich ? 1017 : 1016, "LabelAnzahlPassen"},
                    {1018, "LabelMaxSchussWert"},
                    {1019, "LabelStichKann"},
                    {1020, "LabelMalGeloest"},
                    {1021, "LabelFaktor"},
                    {1022, "LabelAddieren"},
                    {1023, "LabelDoppel"},
                    {1024, "LabelDoppelOhneMun"},
                    {1025, "LabelReduktion"},
                    {1026, "LabelWert"},
                    {1027, "LabelStufe1"},
                    {1028, "LabelStufe2"},
                    {1029, "LabelStufe3"},
                    {1030, "LabelStufe4"},
                    {1031, "CheckBoxDefaultGeloest"},
                    {1032, "CheckBoxTiefschuss"},
                    {1033, "CheckBoxSchuesseEingeben"},
                    {1034, "CheckBoxSchuesseObligatorisch"},
                    {1035, "CheckBoxAuszahlung"},
                    {361, "CheckBoxKranz"},
                    {473, "CheckBoxKarte"},
                    {1036, "CheckBoxGabe"},
                    {1037, "LabelNaturalgabe"},
                    {stich ? 1039 : 1038, "CheckBoxFinal"},
                    {1040, "CheckBoxAktiv"},
                    {stich ? 1042 : 1041, "CheckBox3St"},
                    {1043, "LabelTrefferanzeige"},
                    {1044, "LabelProgrammNr"},
                    {1045, "LabelBarcode"},
                    {1046, "LabelScheibenBild"},
                    {450, "LabelBemerkungen"}});
}
