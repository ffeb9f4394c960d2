/*
 * Builds the print format definition window over table PrintDefinitionen: the column list, the
 * controls bound to those columns with their values after clearing, and the checks before saving.
 * Before a save, extra statements clear each activity flag on the mask's other formats when the
 * saved record sets that flag. A button copies every element of the format, shifted by the label
 * width and height, in one batch. The language handler relabels the controls from numbered
 * language table entries.
 */
#include "TPrintdef.h"

#include "Steuerelemente.h"

#include "db/DatabaseError.h"
#include "text/SprachTabelle.h"
#include "ui/Dialoge.h"
#include "ui/SprachAnwendung.h"

#include <QCheckBox>
#include <QLabel>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

// MaskenName and FormatName together form the key, records are listed by mask and then by format,
// and saving updates an existing record or else inserts a new one.
EditorTabelle printDefinitionen()
{
    EditorTabelle t;
    t.name = QStringLiteral("PrintDefinitionen");
    t.ordnung = QStringLiteral("MaskenName, FormatName");
    t.speicherart = Speicherart::UpdateOrInsert;
    t.felder = {EditorFeld::text(QStringLiteral("MaskenName"), 40, QStringLiteral("Maske")).alsSchluessel(),
                EditorFeld::text(QStringLiteral("FormatName"), 80, QStringLiteral("Format-Name")).alsSchluessel(),
                EditorFeld::text(QStringLiteral("TabellenName"), 40, QStringLiteral("Tabelle")),
                EditorFeld::dezimal(QStringLiteral("BasisSchriftGroesse"), 2, 2, QStringLiteral("Grund-Schriftgrösse")),
                EditorFeld::jaNein(QStringLiteral("AktivPrint")),
                EditorFeld::jaNein(QStringLiteral("AktivSpezPrint")),
                EditorFeld::jaNein(QStringLiteral("AktivEtikPrint")),
                EditorFeld::ganzzahl(QStringLiteral("LinkerRand"), QStringLiteral("Linker Rand")),
                EditorFeld::ganzzahl(QStringLiteral("ObererRand"), QStringLiteral("Oberer Rand")),
                EditorFeld::ganzzahl(QStringLiteral("EtikKolonnen"), QStringLiteral("Etiketten Kolonnen")),
                EditorFeld::ganzzahl(QStringLiteral("EtikZeilen"), QStringLiteral("Etiketten Zeilen")),
                EditorFeld::ganzzahl(QStringLiteral("EtikLaenge"), QStringLiteral("Etiketten Breite")),
                EditorFeld::ganzzahl(QStringLiteral("EtikHoehe"), QStringLiteral("Etiketten Höhe")),
                EditorFeld::ganzzahl(QStringLiteral("EtikAbEtiketteNr"), QStringLiteral("Beginnen bei Etikette")),
                EditorFeld::ganzzahl(QStringLiteral("EtikDruckAnzahl"), QStringLiteral("Mal drucken")),
                EditorFeld::jaNein(QStringLiteral("Querformat")),
                EditorFeld::text(QStringLiteral("AlternativDrucker"), 200, QStringLiteral("Druckername"))};
    return t;
}

// These are control names, not column names: the label count controls are EtikAnzahlKolonnen and
// EtikAnzahlZeilen, while their columns are EtikKolonnen and EtikZeilen, and EtikBreite writes
// EtikLaenge.
const QList<const char*> ganzzahlFelder{"LinkerRand",  "ObererRand",       "EtikAnzahlKolonnen", "EtikAnzahlZeilen",
                                        "EtikBreite",  "EtikHoehe",        "EtikAbEtiketteNr",   "EtikDruckAnzahl"};

// The flag columns with their boxes, in the order the statements clear them.
const QList<std::pair<const char*, const char*>> aktivSpalten{{"AktivPrint", "AktivPrint        = 0 "},
                                                             {"AktivSpezPrint", "AktivSpezPrint    = 0 "},
                                                             {"AktivEtikPrint", "AktivEtikPrint    = 0 "}};

// Surrounding blanks are ignored, so " 70 " gives 70, while empty or non-numeric text such as
// "12a" gives 0.
int ganzeZahlOderNull(const QString& text)
{
    bool ok = false;
    const int zahl = text.trimmed().toInt(&ok);
    return ok ? zahl : 0;
}

} // namespace

TPrintdef::TPrintdef(const QString& datenbankName, QWidget* hauptfenster)
    : FormatDefFenster("TPrintdef", QStringLiteral("Definition der Druckformate"), printDefinitionen(),
                       FormatEditor::Art::Druck, datenbankName, hauptfenster)
{
    // Each binde ties a control to a column with the value the control takes after clearing; a new
    // format's base font size starts at 1.00.
    binde(textZeile("LabelSGroesse", QStringLiteral("Grund-Schriftgrösse (normal etwa 1.0)"), "BasisSchriftGroesse"),
          QStringLiteral("BasisSchriftGroesse"), QStringLiteral("1.00"));
    // Each box goes on a new row spanning three grid columns and is bound to its flag column.
    const auto schalter = [this](const char* name, const char* text, const QString& spalte, const QVariant& leer) {
        auto* box = neu<QCheckBox>(this, name);
        box->setText(QString::fromUtf8(text));
        maske()->addWidget(box, maske()->rowCount(), 0, 1, 3);
        binde(box, spalte, leer);
    };
    // Only the print command flag starts checked after clearing; the special and label flags start
    // unchecked.
    schalter("CheckBoxAktivDrucken", "Format ist aktiv für Druckbefehl", QStringLiteral("AktivPrint"), true);
    schalter("CheckBoxAktivSpezial", "Format ist aktiv für Spezial-Druckbefehl", QStringLiteral("AktivSpezPrint"),
             false);
    schalter("CheckBoxAktivEtiketten", "Format ist aktiv für Etikettendruck", QStringLiteral("AktivEtikPrint"), false);
    // An invalid QVariant as the clearing value leaves the landscape box as it is when the form is
    // cleared.
    schalter("CheckBoxQuerformat", "im Querformat drucken", QStringLiteral("Querformat"), QVariant());

    binde(masszeile("LabelLRand", QStringLiteral("Linker Rand"), "LinkerRand", "LabelMm1"),
          QStringLiteral("LinkerRand"), QStringLiteral("0"));
    binde(masszeile("LabelORand", QStringLiteral("Oberer Rand"), "ObererRand", "LabelMm2"),
          QStringLiteral("ObererRand"), QStringLiteral("0"));
    maske()->addWidget(beschriftung(this, "LabelEtiketten", QStringLiteral("Etiketten: Kolonnen / Zeilen")),
                       maske()->rowCount(), 0, 1, 3);
    binde(textZeile("LabelEtikKolonnen", QStringLiteral("Anzahl Kolonnen"), "EtikAnzahlKolonnen"),
          QStringLiteral("EtikKolonnen"), QStringLiteral("3"));
    binde(textZeile("LabelEtikZeilen", QStringLiteral("Anzahl Zeilen"), "EtikAnzahlZeilen"),
          QStringLiteral("EtikZeilen"), QStringLiteral("8"));
    // The width control EtikBreite is bound to the column EtikLaenge; a cleared form starts with
    // 700 by 360.
    binde(masszeile("LabelEtikBreite", QStringLiteral("Breite"), "EtikBreite", "LabelMmBreite"),
          QStringLiteral("EtikLaenge"), QStringLiteral("700"));
    // Overrides the unit text so that the width row reads as width times the height row below it;
    // the language handler rebuilds this text the same way.
    steuerelement<QLabel>(this, "LabelMmBreite")->setText(QStringLiteral("10-tels mm  X"));
    binde(masszeile("LabelEtikHoehe", QStringLiteral("Höhe"), "EtikHoehe", "LabelMm3"), QStringLiteral("EtikHoehe"),
          QStringLiteral("360"));
    binde(textZeile("LabelEtikBeginnen", QStringLiteral("Beginnen bei Etikette Nr."), "EtikAbEtiketteNr"),
          QStringLiteral("EtikAbEtiketteNr"), QStringLiteral("1"));
    binde(textZeile("LabelMalDrucken", QStringLiteral("Mal drucken"), "EtikDruckAnzahl"),
          QStringLiteral("EtikDruckAnzahl"), QStringLiteral("1"));
    binde(textZeile("LabelDrucker", QStringLiteral("Druckername (falls nicht Standarddrucker)"), "AlternativDrucker"),
          QStringLiteral("AlternativDrucker"), QString());
    baueKopierZeilen("Einzelne Druckelemente definieren / ändern");
    auto* duplizieren =
        knopf(this, "ButtonDuplizieren", QStringLiteral("Dupliziere alle Elemente verschoben um die obigen Koordinaten"));
    maske()->addWidget(duplizieren, maske()->rowCount(), 0, 1, 3);
    connect(duplizieren, &QPushButton::clicked, this, &TPrintdef::ButtonDupliziereClick);
    setzeSpaltenBreiten({150, 250});
}

void TPrintdef::MaskeGewaehlt(const QString& maske)
{
    // Choosing a mask fills the table name with that mask's print table from FormatEditor.
    setzeText("TabellenName", FormatEditor::druckTabelle(maske));
}

bool TPrintdef::DatenOk()
{
    // The integer controls listed above and BasisSchriftGroesse go through pruefeFormat, whose
    // result DatenOk returns.
    return pruefeFormat(ganzzahlFelder, {"BasisSchriftGroesse"});
}

// For each flag the record sets to "1", adds one statement, as a SET line and a WHERE line, that
// clears that flag on every format of the same mask; the save that follows then sets it on this
// format. For example, AktivPrint and AktivEtikPrint both "1" give two statements, and no flag set
// gives an empty list.
QList<QStringList> TPrintdef::VorSpeicherAnweisungen(const Werte& werte) const
{
    QList<QStringList> anweisungen;
    for (const auto& [spalte, setzen] : aktivSpalten)
        if (werte.value(QLatin1String(spalte)) == u"1")
            anweisungen.append({QStringLiteral("UPDATE PrintDefinitionen SET ") + QLatin1String(setzen),
                                QStringLiteral("WHERE MaskenName  = %1 ;").arg(werte.value(QStringLiteral("MaskenName")))});
    return anweisungen;
}

bool TPrintdef::KopieBestaetigt(bool zielHatElemente, bool& ersetzen)
{
    // ersetzen is reset on every path, so this window never asks for the target's elements to be
    // replaced.
    ersetzen = false;
    if (!Dialoge::aktuell().frage(meldungen().druckKopieren))
        return false;
    // Even after the user agrees, a copy into a format that already has elements is refused, and
    // the message is tied to the format name field.
    if (zielHatElemente) {
        fehler(meldungen().zielHatElemente, QStringLiteral("FormatName"));
        return false;
    }
    return true;
}

void TPrintdef::ButtonDupliziereClick()
{
    if (!MaskeUndFormatGegeben())
        return;
    if (!Dialoge::aktuell().frage(meldungen().duplizieren))
        return;
    // The shift comes from the label width and height fields; for example, width 700 and height 0
    // moves every copy by 700 in X only, and empty or unreadable text counts as 0.
    const int dx = ganzeZahlOderNull(eingabe("EtikBreite"));
    const int dy = ganzeZahlOderNull(eingabe("EtikHoehe"));
    // A shift of zero in both directions would lay each copy exactly on its original, so nothing
    // is done.
    if (dx == 0 && dy == 0)
        return;
    try {
        const EditorTabelle elementTabelle = FormatEditor::elementTabelle(art());
        QStringList anweisungen;
        // duplikatAnweisung gives each element's copy, moved by dx and dy, as lines that are
        // joined into one statement per element.
        for (const FormatEditor::ElementZeile& zeile : elemente(datenbank(), eingabe("FormatName")))
            anweisungen.append(FormatEditor::duplikatAnweisung(elementTabelle, zeile, dx, dy).join(QLatin1Char('\n')));
        // All copies or none: a number that exists already leaves the format as it was.
        if (!anweisungen.isEmpty())
            datenbank().executeAll(anweisungen);
    } catch (const DatabaseError& fehlerhaft) {
        // A database error is shown in a dialog and not passed on.
        Dialoge::aktuell().datenbankFehler(fehlerhaft);
    }
}

void TPrintdef::ZeigeEigeneFelderInSpracheAn(const SprachTabelle& sprache)
{
    zeigeTitel(sprache, 1105);
    zeigeGemeinsameTexte(sprache);
    wendeSpracheAn(this, sprache,
                   {{689, "LabelLRand"},
                    {690, "LabelORand"},
                    {692, "LabelSGroesse"},
                    {704, "CheckBoxAktivDrucken"},
                    {705, "CheckBoxAktivSpezial"},
                    {706, "CheckBoxAktivEtiketten"},
                    {700, "CheckBoxQuerformat"},
                    {707, "LabelEtiketten"},
                    {708, "LabelEtikBeginnen"},
                    {709, "LabelMalDrucken"},
                    {710, "LabelDrucker"},
                    {1082, "LabelEtikBreite"},
                    {737, "LabelEtikHoehe"},
                    {1083, "LabelEtikKolonnen"},
                    {1084, "LabelEtikZeilen"},
                    {711, "ButtonElemente"},
                    {714, "ButtonDuplizieren"}});
    // Every unit label takes entry 698; the width label is then rebuilt from the same entry, and
    // only a non-empty entry replaces the German text set in the constructor.
    for (const QByteArray& einheit : einheitLabels())
        wendeSpracheAn(this, sprache, {{698, einheit.constData()}});
    // The label width's unit names the direction of the second label.
    if (const QString text = sprache.eintrag(698); !text.isEmpty())
        steuerelement<QLabel>(this, "LabelMmBreite")->setText(text + QStringLiteral("  X"));
}
