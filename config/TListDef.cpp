/*
 * Edits list formats, keyed by mask and format name, through the shared format-definition window.
 * listDefinitionen describes the columns. The constructor adds the sub-table and font-size fields,
 * the two print options and eight measurement rows, and binds each to its column. MaskeGewaehlt
 * fills both table names from the chosen mask, and DatenOk passes the numeric fields to the base
 * check. KopieBestaetigt asks before a format is copied and, if the target already has elements,
 * whether to replace them.
 */
#include "TListDef.h"

#include "Steuerelemente.h"

#include "text/SprachTabelle.h"
#include "ui/Dialoge.h"
#include "ui/SprachAnwendung.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>

namespace {

EditorTabelle listDefinitionen()
{
    // The description is built by assigning members one by one. The first two fields form the key.
    EditorTabelle t;
    t.name = QStringLiteral("ListDefinitionen");
    t.ordnung = QStringLiteral("MaskenName, FormatName");
    t.felder = {EditorFeld::text(QStringLiteral("MaskenName"), 40, QStringLiteral("Maske")).alsSchluessel(),
                EditorFeld::text(QStringLiteral("FormatName"), 80, QStringLiteral("Format-Name")).alsSchluessel(),
                EditorFeld::text(QStringLiteral("TabellenName"), 40, QStringLiteral("Tabelle")),
                EditorFeld::text(QStringLiteral("SubTabellenName"), 40, QStringLiteral("Unter-Tabelle")),
                EditorFeld::dezimal(QStringLiteral("BasisSchriftGroesse"), 2, 2, QStringLiteral("Grund-Schriftgrösse")),
                EditorFeld::jaNein(QStringLiteral("SeitenNrDrucken")),
                EditorFeld::ganzzahl(QStringLiteral("HoeheKopf"), QStringLiteral("Höhe Listenkopf")),
                EditorFeld::ganzzahl(QStringLiteral("HoeheKolTitel"), QStringLiteral("Höhe Kolonnentitel")),
                EditorFeld::ganzzahl(QStringLiteral("HoeheZeile"), QStringLiteral("Höhe Listenzeile")),
                EditorFeld::ganzzahl(QStringLiteral("HoeheUnterZeile"), QStringLiteral("Höhe Unterlistenzeile")),
                EditorFeld::ganzzahl(QStringLiteral("HoeheFuss"), QStringLiteral("Höhe Listenfuss")),
                EditorFeld::jaNein(QStringLiteral("Querformat")),
                EditorFeld::ganzzahl(QStringLiteral("LinkerRand"), QStringLiteral("Linker Rand")),
                EditorFeld::ganzzahl(QStringLiteral("ObererRand"), QStringLiteral("Oberer Rand")),
                EditorFeld::ganzzahl(QStringLiteral("UntererRand"), QStringLiteral("Unterer Rand"))};
    return t;
}

// These are the object names of the integer input fields created by masszeile below. For the
// heights they differ from the column names, for example HoeheListenKopf is bound to HoeheKopf.
// DatenOk hands them to pruefeFormat.
const QList<const char*> ganzzahlFelder{"HoeheListenKopf", "HoeheKolonnenTitel", "HoeheListenZeile",
                                        "HoeheUnterListenZeile", "HoeheListenFuss", "LinkerRand",
                                        "ObererRand", "UntererRand"};

} // namespace

TListDef::TListDef(const QString& datenbankName, QWidget* hauptfenster)
    : FormatDefFenster("TListDef", QStringLiteral("Definition der Listenformate / Définition des listes"),
                       listDefinitionen(), FormatEditor::Art::Liste, datenbankName, hauptfenster)
{
    auto* unter = textZeile("LabelUnterTabelle", QStringLiteral("Unter-Tabelle"), "SubTabellenName");
    // The sub-table cannot be typed by the user. Only MaskeGewaehlt fills it from the chosen mask.
    unter->setReadOnly(true);
    binde(unter, QStringLiteral("SubTabellenName"), QString());
    // New formats start at font size 1.00.
    binde(textZeile("LabelSGroesse", QStringLiteral("Grund-Schriftgrösse (normal etwa 1.0)"), "BasisSchriftGroesse"),
          QStringLiteral("BasisSchriftGroesse"), QStringLiteral("1.00"));

    const int zeile = maske()->rowCount();
    auto* seitenNr = neu<QCheckBox>(this, "CheckBoxSeitenNr");
    seitenNr->setText(QStringLiteral("Seitennr. drucken"));
    // Chosen once when the window is made; Clear keeps what the user set.
    seitenNr->setChecked(true);
    auto* quer = neu<QCheckBox>(this, "CheckBoxQuerformat");
    quer->setText(QStringLiteral("im Querformat drucken"));
    maske()->addWidget(seitenNr, zeile, 0);
    maske()->addWidget(quer, zeile, 1);
    binde(seitenNr, QStringLiteral("SeitenNrDrucken"), QVariant());
    binde(quer, QStringLiteral("Querformat"), QVariant());

    // Each measurement row has its own unit label, LabelMm1 to LabelMm8. The defaults are 300 for
    // the list header, 100 for column titles, footer and margins, and 50 for the rows.
    binde(masszeile("LabelHoeheKopf", QStringLiteral("Höhe Listenkopf"), "HoeheListenKopf", "LabelMm1"),
          QStringLiteral("HoeheKopf"), QStringLiteral("300"));
    binde(masszeile("LabelHoeheKolTitel", QStringLiteral("Höhe Kolonnentitel"), "HoeheKolonnenTitel", "LabelMm2"),
          QStringLiteral("HoeheKolTitel"), QStringLiteral("100"));
    binde(masszeile("LabelHoeheZeile", QStringLiteral("Höhe Listenzeile"), "HoeheListenZeile", "LabelMm3"),
          QStringLiteral("HoeheZeile"), QStringLiteral("50"));
    binde(masszeile("LabelHoeheUnterZeile", QStringLiteral("Höhe Unterlistenzeile"), "HoeheUnterListenZeile",
                    "LabelMm4"),
          QStringLiteral("HoeheUnterZeile"), QStringLiteral("50"));
    binde(masszeile("LabelHoeheFuss", QStringLiteral("Höhe Listenfuss"), "HoeheListenFuss", "LabelMm5"),
          QStringLiteral("HoeheFuss"), QStringLiteral("100"));
    binde(masszeile("LabelLRand", QStringLiteral("Linker Rand"), "LinkerRand", "LabelMm6"),
          QStringLiteral("LinkerRand"), QStringLiteral("100"));
    binde(masszeile("LabelORand", QStringLiteral("Oberer Rand"), "ObererRand", "LabelMm7"),
          QStringLiteral("ObererRand"), QStringLiteral("100"));
    binde(masszeile("LabelURand", QStringLiteral("Unterer Rand"), "UntererRand", "LabelMm8"),
          QStringLiteral("UntererRand"), QStringLiteral("100"));
    // The base window builds the copy rows and the button to the elements under this caption.
    baueKopierZeilen("Einzelne Listenelemente definieren / ändern");
    setzeSpaltenBreiten({150, 250});
}

void TListDef::MaskeGewaehlt(const QString& maske)
{
    // Both table names come only from the mask's lookup, never from user input.
    const FormatEditor::ListenTabellen tabellen = FormatEditor::listenTabellen(maske);
    setzeText("SubTabellenName", QString());
    setzeText("TabellenName", tabellen.tabelle);
    setzeText("SubTabellenName", tabellen.unterTabelle);
}

bool TListDef::DatenOk()
{
    // The font size is passed separately from the integer fields, in its own list.
    return pruefeFormat(ganzzahlFelder, {"BasisSchriftGroesse"});
}

bool TListDef::KopieBestaetigt(bool zielHatElemente, bool& ersetzen)
{
    // If the user declines the copy, the function returns false and ersetzen is left unchanged.
    if (!Dialoge::aktuell().frage(meldungen().listeKopieren))
        return false;
    // ersetzen is true only when the target already has elements. If the user then declines the
    // replacement, the function returns false while ersetzen stays true.
    ersetzen = zielHatElemente;
    return !zielHatElemente || Dialoge::aktuell().frage(meldungen().elementeErsetzen);
}

void TListDef::ZeigeEigeneFelderInSpracheAn(const SprachTabelle& sprache)
{
    zeigeGemeinsameTexte(sprache);
    wendeSpracheAn(this, sprache,
                   {{689, "LabelLRand"},
                    {690, "LabelORand"},
                    {691, "LabelURand"},
                    {692, "LabelSGroesse"},
                    {693, "LabelHoeheKopf"},
                    {694, "LabelHoeheKolTitel"},
                    {695, "LabelHoeheZeile"},
                    {696, "LabelHoeheUnterZeile"},
                    {697, "LabelHoeheFuss"},
                    {699, "CheckBoxSeitenNr"},
                    {700, "CheckBoxQuerformat"},
                    {701, "ButtonElemente"},
                    {703, "LabelUnterTabelle"}});
    // Every unit label gets the same text 698, one call per label.
    for (const QByteArray& einheit : einheitLabels())
        wendeSpracheAn(this, sprache, {{698, einheit.constData()}});
}
