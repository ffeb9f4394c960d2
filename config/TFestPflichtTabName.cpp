/*
 * Edits the names of the mandatory-result tables and their descriptions in the table
 * PflichtTabelleNamen, keyed by the table name. The constructor builds the mask: a word-wrapped
 * hint, two bound fields, and a button that emits kategorienZeigen with the typed name once
 * DatenOk passes. Deleting a name also deletes every row with that name from PflichtTabellen and
 * PflichtTabellenEintraege.
 */
#include "TFestPflichtTabName.h"

#include "Steuerelemente.h"

#include "ui/SprachAnwendung.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// TabelleName is the key and also sorts the grid, so each name appears only once.
EditorTabelle pflichtTabelleNamenTabelle()
{
    return {.name = QStringLiteral("PflichtTabelleNamen"),
            .ordnung = QStringLiteral("TabelleName"),
            .felder = {EditorFeld::text(QStringLiteral("TabelleName"), 40, QStringLiteral("Tabellenname")).alsSchluessel(),
                       EditorFeld::text(QStringLiteral("Beschreibung"), 200, QStringLiteral("Beschreibung"))},
            .speicherart = Speicherart::UpdateOrInsert};
}

} // namespace

TFestPflichtTabName::TFestPflichtTabName(const QString& datenbankName, QWidget* hauptfenster)
    : EditorFenster("TFestPflichtTabName", QStringLiteral("Pflichttabellen"), pflichtTabelleNamenTabelle(),
                    datenbankName, hauptfenster)
{
    auto* hinweis = beschriftung(
        this, "LabelHinweis",
        QStringLiteral("Diverse Standardtabellen sind fix programmiert, d.h. hier nicht sichtbar. Sie können hier eigene "
                       "Tabellen definieren oder auch eine Standardtabelle unter demselben Namen hier neu definieren."));
    hinweis->setWordWrap(true);
    // The hint takes row 0 and spans both columns of the mask.
    maske()->addWidget(hinweis, 0, 0, 1, 2);
    auto* name = textZeile("LabelTabelleName", QStringLiteral("Tabellenname"), "TabelleName");
    auto* beschreibung = memoZeile("LabelBeschreibung", QStringLiteral("Beschreibung"), "Beschreibung");
    binde(name, QStringLiteral("TabelleName"), QString());
    binde(beschreibung, QStringLiteral("Beschreibung"), QString());
    auto* kategorien = knopf(this, "ButtonKategorien", QStringLiteral("Tabelle pro Kategorie definieren / ändern"));
    // rowCount() is taken at this point, so the button goes into a new row below everything added
    // so far and spans both columns.
    maske()->addWidget(kategorien, maske()->rowCount(), 0, 1, 2);
    connect(kategorien, &QPushButton::clicked, this, &TFestPflichtTabName::ButtonKategorienClick);
}

bool TFestPflichtTabName::DatenOk()
{
    // A name made only of spaces counts as empty. The error is reported on the TabelleName field,
    // and the result of fehler is returned as the check's result.
    if (eingabe("TabelleName").trimmed().isEmpty())
        return fehler(QStringLiteral("Der Tabellenname darf nicht leer sein"), QStringLiteral("TabelleName"));
    return true;
}

void TFestPflichtTabName::ButtonKategorienClick()
{
    // This runs the same check as saving, so the category editor is never opened for an empty
    // name. The name is sent exactly as eingabe returns it.
    if (DatenOk())
        emit kategorienZeigen(eingabe("TabelleName"));
}

QString TFestPflichtTabName::LoeschFrage() const
{
    return QStringLiteral("Wollen Sie die Pflicht-Tabelle wirklich löschen ?");
}

QList<QStringList> TFestPflichtTabName::LoeschAnweisungen(const Werte& schluessel) const
{
    QList<QStringList> anweisungen;
    // One DELETE per table, in this order, each in its own list entry. The key's TabelleName value
    // is put straight into the statement, so the bands and category rules of the name go together
    // with the name.
    for (const char* tabelle : {"PflichtTabelleNamen", "PflichtTabellen", "PflichtTabellenEintraege"})
        anweisungen.append({QStringLiteral("DELETE FROM %1 WHERE TabelleName = %2 ;")
                                .arg(QLatin1String(tabelle), schluessel.value(QStringLiteral("TabelleName")))});
    return anweisungen;
}

void TFestPflichtTabName::ZeigeEigeneFelderInSpracheAn(const SprachTabelle& sprache)
{
    // Each pair links a language-table entry to the widget with that object name.
    zeigeTitel(sprache, 1100);
    wendeSpracheAn(this, sprache,
                   {{1005, "LabelTabelleName"},
                    {677, "LabelBeschreibung"},
                    {1080, "LabelHinweis"},
                    {1079, "ButtonKategorien"}});
}
