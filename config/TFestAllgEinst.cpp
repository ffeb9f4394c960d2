/*
 * Edits the table AllgEinstellungen through EditorFenster. Each row has a text key, a text, an
 * integer and a decimal value, four yes/no options with their captions, and a description. The
 * table description declares the columns and the key, and each widget is bound to a column with
 * the default used for a new row. Before storing, DatenOk rewrites both values in their stored
 * form, then rejects an empty key or an invalid results board address. The language switch
 * replaces the labels and the three messages.
 */
#include "TFestAllgEinst.h"

#include "DefinitionsPruefungen.h"
#include "Steuerelemente.h"

#include "regeln/SchuetzenLink.h"
#include "settings/AllgEinstellungen.h"
#include "text/Konverter.h"
#include "text/SprachTabelle.h"
#include "ui/SprachAnwendung.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// This count sets both the column list and the option widgets. The name arrays in the constructor
// hold exactly four entries, so the two must change together.
constexpr int anzahlOptionen = 4;

EditorTabelle allgEinstellungenTabelle()
{
    EditorTabelle tabelle{
        .name = QStringLiteral("AllgEinstellungen"),
        .ordnung = QStringLiteral("ParParameter"),
        .felder = {EditorFeld::text(QStringLiteral("ParParameter"), 80, QStringLiteral("Parameter")).alsSchluessel(),
                   EditorFeld::text(QStringLiteral("ParText"), 200, QStringLiteral("Text des Parameters")),
                   EditorFeld::ganzzahl(QStringLiteral("ParWertGanz"), QStringLiteral("Einstellwert ganzzahlig")),
                   EditorFeld::dezimal(QStringLiteral("ParWertKomma"), 3, 3, QStringLiteral("Einstellwert mit Kommastellen"))
                       .mitPraezision(15)}};
    // Columns are appended in two blocks before the description: first the yes/no columns ParBox1
    // to ParBox4, then their caption columns.
    for (int nummer = 1; nummer <= anzahlOptionen; ++nummer)
        tabelle.felder.append(EditorFeld::jaNein(QStringLiteral("ParBox%1").arg(nummer)));
    for (int nummer = 1; nummer <= anzahlOptionen; ++nummer)
        tabelle.felder.append(EditorFeld::text(QStringLiteral("ParBox%1Name").arg(nummer), 80,
                                               QStringLiteral("Name der Option %1").arg(nummer)));
    tabelle.felder.append(EditorFeld::text(QStringLiteral("ParBeschreibung"), 2000, QStringLiteral("Beschreibung")));
    return tabelle;
}

const QString eingebautSchluesselLeer = QStringLiteral("Der Parameter darf nicht leer sein");
const QString eingebauteLoeschFrage = QStringLiteral("Wollen Sie wirklich den Eintrag in der Datenbank löschen ?");
const QString eingebautAdresseUngueltig =
    QStringLiteral("Die Adresse der Anzeigetafel beginnt mit http:// oder https:// und nennt den Server, "
                   "z.B. https://resultate.festname.ch");

} // namespace

TFestAllgEinst::TFestAllgEinst(const QString& datenbankName, QWidget* hauptfenster)
    : EditorFenster("TFestAllgEinst", QStringLiteral("Allgemeine Einstellungen / Paramètres divers"),
                    allgEinstellungenTabelle(), datenbankName, hauptfenster)
    , m_schluesselLeer(eingebautSchluesselLeer)
    , m_loeschFrage(eingebauteLoeschFrage)
    , m_adresseUngueltig(eingebautAdresseUngueltig)
{
    // The key is edited in a widget named "Parameter" but bound to the column ParParameter.
    // DatenOk reads it by the widget name.
    binde(textZeile("LabelParameter", QStringLiteral("Parameter"), "Parameter"), QStringLiteral("ParParameter"), QString());
    binde(memoZeile("LabelText", QStringLiteral("Text des Parameters"), "ParText"), QStringLiteral("ParText"), QString());
    binde(textZeile("LabelWertGanz", QStringLiteral("Einstellwert ganzzahlig"), "ParWertGanz"),
          QStringLiteral("ParWertGanz"), QStringLiteral("0"));
    // The default "0.000" matches the three decimal places that DatenOk writes back.
    binde(textZeile("LabelWertKomma", QStringLiteral("Einstellwert mit Kommastellen"), "ParWertKomma"),
          QStringLiteral("ParWertKomma"), QStringLiteral("0.000"));

    auto* optionen = neu<QGroupBox>(this, "GroupBoxOptionen");
    optionen->setTitle(QStringLiteral("Optionen"));
    auto* optionenRaster = new QGridLayout(optionen);
    const char* boxen[] = {"ParBox1", "ParBox2", "ParBox3", "ParBox4"};
    const char* namen[] = {"ParBox1Name", "ParBox2Name", "ParBox3Name", "ParBox4Name"};
    // Each option row puts the check box in column 0 and its caption edit in column 1 of the
    // group's own grid. Each is bound to the column of the same name.
    for (int nummer = 0; nummer < anzahlOptionen; ++nummer) {
        auto* box = neu<QCheckBox>(optionen, boxen[nummer]);
        auto* name = neu<QLineEdit>(optionen, namen[nummer]);
        optionenRaster->addWidget(box, nummer, 0);
        optionenRaster->addWidget(name, nummer, 1);
        binde(box, QLatin1String(boxen[nummer]), false);
        binde(name, QLatin1String(namen[nummer]), QString());
    }
    // The group spans both columns of a new row at the bottom of the form.
    maske()->addWidget(optionen, maske()->rowCount(), 0, 1, 2);
    binde(memoZeile("LabelBeschreibung", QStringLiteral("Beschreibung"), "ParBeschreibung"),
          QStringLiteral("ParBeschreibung"), QString());
    setzeSpaltenBreiten({200, 200, 50, 50});
}

bool TFestAllgEinst::DatenOk()
{
    const char* feld = "ParWertGanz";
    // feld is moved on before the second conversion. A KonvertierungsFehler therefore names the
    // field that failed, and fehler sends the user there.
    try {
        setzeText(feld, QString::number(parameterGanzzahl(eingabe(feld))));
        feld = "ParWertKomma";
        // Example: an input that DezimalAusText reads as 2.5 is written back as "2.500".
        setzeText(feld, QString::number(DezimalAusText(eingabe(feld), FormatEinstellungen()), 'f', 3));
    } catch (const KonvertierungsFehler& falsch) {
        return fehler(falsch.meldung(), QLatin1String(feld));
    }
    // The conversions run first, so a bad number is reported before an empty key.
    if (eingabe("Parameter").trimmed().isEmpty())
        return fehler(m_schluesselLeer, QStringLiteral("Parameter"));
    // Every shooting card would carry a code that leads nowhere.
    const QString adresse = eingabe("ParText").trimmed();
    // Only the row whose key equals AllgEinstellungen::anzeigetafelSchluessel gets the address
    // check, and an empty text passes. The key is compared untrimmed, while the address is
    // trimmed.
    if (eingabe("Parameter") == AllgEinstellungen::anzeigetafelSchluessel && !adresse.isEmpty()
        && !GueltigeAnzeigetafelAdresse(adresse))
        return fehler(m_adresseUngueltig, QStringLiteral("ParText"));
    return true;
}

QString TFestAllgEinst::LoeschFrage() const
{
    return m_loeschFrage;
}

void TFestAllgEinst::ZeigeEigeneFelderInSpracheAn(const SprachTabelle& sprache)
{
    wendeSpracheAn(this, sprache,
                   {{672, "LabelParameter"},
                    {673, "LabelText"},
                    {674, "LabelWertGanz"},
                    {675, "LabelWertKomma"},
                    {676, "GroupBoxOptionen"},
                    {677, "LabelBeschreibung"}});
    m_schluesselLeer = sprache.text(686, eingebautSchluesselLeer);
    m_loeschFrage = sprache.text(574, eingebauteLoeschFrage);
    m_adresseUngueltig = sprache.text(795, eingebautAdresseUngueltig);
}
