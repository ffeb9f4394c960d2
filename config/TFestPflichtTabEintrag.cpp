/*
 * Edits the bands of a mandatory table: for a table and category, the participant range and the
 * number of mandatory results it requires. ZeigeTabelle fixes the table and category, which are
 * read-only and hidden in the grid, and the grid lists that pair's bands ordered by the lower
 * participant bound. DatenOk checks a band with pruefePflichtEintrag and rewrites its three
 * numbers as plain integers. The D-participant range is hidden but bound with "0".
 */
#include "TFestPflichtTabEintrag.h"

#include "DefinitionsPruefungen.h"
#include "Steuerelemente.h"

#include "db/SqlLiteral.h"
#include "ui/SprachAnwendung.h"

#include <QLineEdit>

namespace {

EditorTabelle pflichtEintraegeTabelle()
{
    // Keyed by table, category and lower participant bound, and stored by update-or-insert.
    return {.name = QStringLiteral("PflichtTabellenEintraege"),
            .ordnung = QStringLiteral("TeilnehmerAVon"),
            .felder = {EditorFeld::text(QStringLiteral("TabelleName"), 40, QStringLiteral("Tabellenname")).alsSchluessel(),
                       EditorFeld::ganzzahl(QStringLiteral("Kategorie"), QStringLiteral("Kategorie")).alsSchluessel(),
                       EditorFeld::ganzzahl(QStringLiteral("TeilnehmerAVon"), QStringLiteral("Teilnehmer von")).alsSchluessel(),
                       EditorFeld::ganzzahl(QStringLiteral("TeilnehmerABis"), QStringLiteral("bis")),
                       EditorFeld::ganzzahl(QStringLiteral("TeilnehmerDVon"), QStringLiteral("Teilnehmer D von")),
                       EditorFeld::ganzzahl(QStringLiteral("TeilnehmerDBis"), QStringLiteral("Teilnehmer D bis")),
                       EditorFeld::ganzzahl(QStringLiteral("AnzahlPflichtRes"), QStringLiteral("Anzahl Pflichtresultate"))},
            .speicherart = Speicherart::UpdateOrInsert};
}

} // namespace

TFestPflichtTabEintrag::TFestPflichtTabEintrag(const QString& datenbankName, QWidget* hauptfenster)
    : EditorFenster("TFestPflichtTabEintrag", QStringLiteral("Eintrag in Pflichttabelle"), pflichtEintraegeTabelle(),
                    datenbankName, hauptfenster)
{
    auto* name = textZeile("LabelTabelleName", QStringLiteral("Tabellenname"), "TabelleName");
    auto* kategorie = textZeile("LabelKategorie", QStringLiteral("Kategorie"), "Kategorie");
    // Both are read-only because they come from ZeigeTabelle and select the bands the grid shows.
    name->setReadOnly(true);
    kategorie->setReadOnly(true);
    auto* von = textZeile("LabelTeilnehmerAVon", QStringLiteral("Teilnehmer von"), "TeilnehmerAVon");
    auto* bis = textZeile("LabelTeilnehmerABis", QStringLiteral("bis"), "TeilnehmerABis");
    // A second participant count is kept in the table; no computation uses it.
    auto* dVon = textZeile("LabelTeilnehmerDVon", QStringLiteral("Teilnehmer D von"), "TeilnehmerDVon");
    auto* dBis = textZeile("LabelTeilnehmerDBis", QStringLiteral("bis"), "TeilnehmerDBis");
    // The hidden D fields still go into stored rows with their default "0".
    for (const char* versteckt : {"LabelTeilnehmerDVon", "TeilnehmerDVon", "LabelTeilnehmerDBis", "TeilnehmerDBis"})
        steuerelement<QWidget>(this, versteckt)->hide();
    auto* anzahl = textZeile("LabelAnzahlPflichtRes", QStringLiteral("Anzahl Pflichtresultate"), "AnzahlPflichtRes");

    binde(name, QStringLiteral("TabelleName"), QVariant());
    binde(kategorie, QStringLiteral("Kategorie"), QVariant());
    // The bounds start empty and the count unset, so each new band must be typed in full.
    binde(von, QStringLiteral("TeilnehmerAVon"), QString());
    binde(bis, QStringLiteral("TeilnehmerABis"), QString());
    binde(dVon, QStringLiteral("TeilnehmerDVon"), QStringLiteral("0"));
    binde(dBis, QStringLiteral("TeilnehmerDBis"), QStringLiteral("0"));
    binde(anzahl, QStringLiteral("AnzahlPflichtRes"), QVariant());
    setzeVersteckteSpalten({QStringLiteral("TabelleName"), QStringLiteral("Kategorie"), QStringLiteral("TeilnehmerDVon"),
                            QStringLiteral("TeilnehmerDBis")});
}

void TFestPflichtTabEintrag::ZeigeTabelle(const QString& tabelleName, int kategorie)
{
    setzeText("TabelleName", tabelleName);
    // The category is stored as text in the field and parsed again by GridAbfrage.
    setzeText("Kategorie", QString::number(kategorie));
    zeigeVorne();
}

void TFestPflichtTabEintrag::FormShow()
{
    // Runs ButtonClearClick each time the window is shown.
    ButtonClearClick();
}

QStringList TFestPflichtTabEintrag::GridAbfrage() const
{
    // A category that does not parse as an integer is queried as 0 through sqlNumber.
    return {QStringLiteral("SELECT * FROM PflichtTabellenEintraege WHERE TabelleName = %1 AND Kategorie = %2")
                .arg(sqlText(eingabe("TabelleName")), sqlNumber(ganzzahlOderErsatz(eingabe("Kategorie"), 0))),
            QStringLiteral("ORDER BY TeilnehmerAVon ;")};
}

bool TFestPflichtTabEintrag::DatenOk()
{
    // The hidden D range is not part of the check, only the table, category, bounds and count.
    const Pruefergebnis ergebnis = pruefePflichtEintrag({.tabelleName = eingabe("TabelleName"),
                                                         .kategorie = eingabe("Kategorie"),
                                                         .teilnehmerVon = eingabe("TeilnehmerAVon"),
                                                         .teilnehmerBis = eingabe("TeilnehmerABis"),
                                                         .anzahlPflichtRes = eingabe("AnzahlPflichtRes")});
    if (!ergebnis.ok())
        return fehler(ergebnis.meldung, ergebnis.feld);
    // After a passing check, each number is rewritten from its parsed value, with 1 as the
    // fallback when it does not parse.
    for (const char* feld : {"TeilnehmerAVon", "TeilnehmerABis", "AnzahlPflichtRes"})
        setzeText(feld, QString::number(ganzzahlOderErsatz(eingabe(feld), 1)));
    return true;
}

QString TFestPflichtTabEintrag::LoeschFrage() const
{
    return QStringLiteral("Wollen Sie den Tabelleneintrag wirklich löschen ?");
}

void TFestPflichtTabEintrag::ZeigeEigeneFelderInSpracheAn(const SprachTabelle& sprache)
{
    // Language entry 1102 gives the title, and only the visible labels are relabelled.
    zeigeTitel(sprache, 1102);
    wendeSpracheAn(this, sprache,
                   {{1005, "LabelTabelleName"},
                    {844, "LabelKategorie"},
                    {1009, "LabelTeilnehmerAVon"},
                    {1002, "LabelTeilnehmerABis"},
                    {1010, "LabelAnzahlPflichtRes"}});
}
