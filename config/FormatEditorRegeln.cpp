/*
 * Keeps the editors' fixed vocabularies as function-local static lists, built once on first call.
 * It maps a mask name to the tables its list and print formats read, and decides per editor kind
 * which element kinds need or store a field name and data type. elementTabelle assembles the
 * element table's columns, inserting the list-only columns at fixed places, and the INSERT
 * builders walk those columns in that order. Copy and duplicate both go through one builder, which
 * takes each column either from a map of ready SQL literals or from the stored row looked up by
 * upper-case name.
 */
#include "FormatEditorRegeln.h"

#include "db/SqlLiteral.h"
#include "zeichnen/ElementZeichner.h"
#include "zeichnen/FormatElement.h"
#include "zeichnen/Masseinheiten.h"

#include <QRegularExpression>

namespace FormatEditor {

const QStringList& maskenNamen()
{
    static const QStringList namen{QStringLiteral("Schuetzen"),
                                   QStringLiteral("Vereine"),
                                   QStringLiteral("Gruppen"),
                                   QStringLiteral("SchussabrechnungSchuetzen"),
                                   QStringLiteral("SchussabrechnungVereine"),
                                   QStringLiteral("SchussabrechnungPassen")};
    return namen;
}

const QStringList& elementArten(Art art)
{
    // The print kinds. The list editor offers these same ten with its two list-only kinds
    // appended, so every shared kind has the same index in both pick lists.
    static const QStringList druck{ElementArt::FixerText.toString(), ElementArt::Datenfeld.toString(),
                                   ElementArt::Barcode.toString(),   ElementArt::Linie.toString(),
                                   ElementArt::Rechteck.toString(),  ElementArt::Ellipse.toString(),
                                   ElementArt::Jahr.toString(),      ElementArt::Datum.toString(),
                                   ElementArt::Zeit.toString(),      ElementArt::Grafik.toString()};
    static const QStringList liste =
        druck + QStringList{ElementArt::FortlaufendeNr.toString(), ElementArt::SqlSelect.toString()};
    // Both lists are statics, so the returned reference stays valid after the call.
    return art == Art::Liste ? liste : druck;
}

const QStringList& listenTeile()
{
    static const QStringList teile{QStringLiteral("Listenkopf"), QStringLiteral("KolonnenTitel"),
                                   QStringLiteral("Listenzeile"), QStringLiteral("Unterlistenzeile"),
                                   QStringLiteral("Listenfuss")};
    return teile;
}

const QStringList& datenTypen()
{
    static const QStringList typen{QStringLiteral("Text"), QStringLiteral("Zahl"), QStringLiteral("Checkbox")};
    return typen;
}

const QStringList& justierungen()
{
    static const QStringList werte{QStringLiteral("linksbündig"), QStringLiteral("zentriert"),
                                   QStringLiteral("rechtsbündig")};
    return werte;
}

const QStringList& farben(Art art)
{
    // The list colours are the first four print colours, so each index means the same colour in
    // both editors; only the print editor adds yellow.
    static const QStringList liste{QStringLiteral("schwarz"), QStringLiteral("rot"), QStringLiteral("blau"),
                                   QStringLiteral("grün")};
    static const QStringList druck = liste + QStringList{QStringLiteral("gelb")};
    return art == Art::Liste ? liste : druck;
}

ListenTabellen listenTabellen(const QString& maske)
{
    // Only Gruppen and SchussabrechnungPassen have a sub-list table. The comparisons are exact and
    // case-sensitive, so a mask name written in other case falls through to two empty names.
    if (maske == u"Schuetzen")
        return {QStringLiteral("Standblatt"), {}};
    if (maske == u"Vereine")
        return {QStringLiteral("SFVereinsWettkampf"), {}};
    if (maske == u"Gruppen")
        return {QStringLiteral("Gruppen"), QStringLiteral("GruppenSchuetzenDaten")};
    if (maske == u"SchussabrechnungSchuetzen")
        return {QStringLiteral("MunSchuetzen"), {}};
    if (maske == u"SchussabrechnungVereine")
        return {QStringLiteral("MunVereine"), {}};
    if (maske == u"SchussabrechnungPassen")
        return {QStringLiteral("SchuetzenPasse"), QStringLiteral("Schuesse")};
    return {};
}

QString druckTabelle(const QString& maske)
{
    // Follows the names of maskenNamen one by one. For Vereine and Gruppen the print table differs
    // from the list table: SFVereine against SFVereinsWettkampf, and GruppenMitChef against
    // Gruppen.
    if (maske == u"Schuetzen")
        return QStringLiteral("Standblatt");
    if (maske == u"Vereine")
        return QStringLiteral("SFVereine");
    if (maske == u"Gruppen")
        return QStringLiteral("GruppenMitChef");
    if (maske == u"SchussabrechnungSchuetzen")
        return QStringLiteral("MunSchuetzen");
    if (maske == u"SchussabrechnungVereine")
        return QStringLiteral("MunVereine");
    if (maske == u"SchussabrechnungPassen")
        return QStringLiteral("SchuetzenPasse");
    return {};
}

bool verlangtFeldName(Art art, const QString& e)
{
    // The print editor demands a field name only for data fields, while the list editor also
    // demands one for SQL selects and barcodes. Print barcodes still store a name when one is
    // chosen (see speichertFeldName).
    if (art == Art::Druck)
        return e == ElementArt::Datenfeld;
    return e == ElementArt::Datenfeld || e == ElementArt::SqlSelect || e == ElementArt::Barcode;
}

bool speichertFeldName(Art art, const QString& e)
{
    return e == ElementArt::Datenfeld || e == ElementArt::Barcode || (art == Art::Liste && e == ElementArt::SqlSelect);
}

bool speichertDatenTyp(Art art, const QString& e)
{
    return e == ElementArt::Datenfeld || (art == Art::Liste && e == ElementArt::SqlSelect);
}

int sortierPrioritaet(const QString& listenTeil, int prioritaet)
{
    // Examples: ("Listenzeile", 5) gives 5; ("Listenzeile", 150) or ("Listenzeile", -1) gives 0;
    // ("Listenkopf", 5) gives 0.
    if (listenTeil == u"Listenkopf" || listenTeil == u"KolonnenTitel" || listenTeil == u"Listenfuss")
        return 0;
    return prioritaet < 0 || prioritaet > 99 ? 0 : prioritaet;
}

bool istBezeichner(const QString& name)
{
    // Compiled once and anchored at both ends. "Gruppen" matches, while "1abc", "a-b" and an empty
    // string do not.
    static const QRegularExpression bezeichner(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    return bezeichner.match(name).hasMatch();
}

EditorTabelle elementTabelle(Art art)
{
    const bool liste = art == Art::Liste;
    EditorTabelle t;
    t.name = liste ? QStringLiteral("ListElemente") : QStringLiteral("PrintElemente");
    t.ordnung = QStringLiteral("ReihenfolgeNr");
    t.felder = {EditorFeld::text(QStringLiteral("MaskenName"), 40, QStringLiteral("Maske")).alsSchluessel(),
                EditorFeld::text(QStringLiteral("FormatName"), 80, QStringLiteral("Format")).alsSchluessel(),
                EditorFeld::text(QStringLiteral("ReihenfolgeNr"), 20, QStringLiteral("Element- Reihenfolge-Nr."))
                    .alsSchluessel(),
                EditorFeld::text(QStringLiteral("ElementArt"), 60, QStringLiteral("Element-Art"))};
    // The list-only columns are spliced in at fixed places: ListenTeil after ElementArt, the sort
    // columns after Abstand, and TotalBilden after AnzahlKommastellen. As a result the column
    // order differs between the two editors.
    if (liste)
        t.felder.append(EditorFeld::text(QStringLiteral("ListenTeil"), 40, QStringLiteral("Listen-Teil")));
    t.felder += {EditorFeld::text(QStringLiteral("DatenFeldName"), 80, QStringLiteral("Datenfeld")),
                 EditorFeld::text(QStringLiteral("DatenTyp"), 20, QStringLiteral("Datentyp")),
                 EditorFeld::text(QStringLiteral("GrafikDateiName"), 255, QStringLiteral("Grafik-Datei")),
                 EditorFeld::text(QStringLiteral("Fixtext"), 4000, QStringLiteral("Fixtext")),
                 EditorFeld::text(QStringLiteral("Justierung"), 20, QStringLiteral("Justierung")),
                 EditorFeld::text(QStringLiteral("Farbe"), 20, QStringLiteral("Farbe")),
                 EditorFeld::jaNein(QStringLiteral("Mehrzeilig")),
                 EditorFeld::jaNein(QStringLiteral("Horizontal")),
                 EditorFeld::jaNein(QStringLiteral("Fett")),
                 EditorFeld::jaNein(QStringLiteral("Kursiv")),
                 EditorFeld::ganzzahl(QStringLiteral("LinienDicke"), QStringLiteral("Linien-Dicke")),
                 EditorFeld::ganzzahl(QStringLiteral("AnzahlElemente"), QStringLiteral("Anzahl Elemente")),
                 EditorFeld::ganzzahl(QStringLiteral("Abstand"), QStringLiteral("Abstand"))};
    if (liste)
        t.felder += {EditorFeld::ganzzahl(QStringLiteral("SortierPrioritaet"), QStringLiteral("Sortier-Priorität")),
                     EditorFeld::jaNein(QStringLiteral("Aufsteigend"))};
    t.felder.append(EditorFeld::ganzzahl(QStringLiteral("AnzahlKommastellen"), QStringLiteral("Anzahl Kommastellen")));
    if (liste)
        t.felder.append(EditorFeld::jaNein(QStringLiteral("TotalBilden")));
    t.felder += {EditorFeld::ganzzahl(QStringLiteral("RandX"), QStringLiteral("Linker Rand")),
                 EditorFeld::ganzzahl(QStringLiteral("RandY"), QStringLiteral("Oberer Rand")),
                 EditorFeld::ganzzahl(QStringLiteral("Laenge"), QStringLiteral("Länge")),
                 EditorFeld::ganzzahl(QStringLiteral("Hoehe"), QStringLiteral("Höhe")),
                 EditorFeld::jaNein(QStringLiteral("Zusammenhaengen")),
                 EditorFeld::dezimal(QStringLiteral("SchriftGroesse"), 2, 2, QStringLiteral("Schriftgrösse"))};
    return t;
}

namespace {

QString literal(const EditorFeld& feld, const QVariant& wert)
{
    // A null value becomes the SQL keyword NULL, whatever the column kind.
    if (wert.isNull())
        return QStringLiteral("NULL");
    switch (feld.art) {
    case FeldArt::Text:
    case FeldArt::Datum:
    case FeldArt::Uhrzeit:
        return sqlText(wert.toString());
    case FeldArt::Dezimal:
        // Decimal columns are written with two decimals; this is how a copied font factor keeps
        // its form.
        return sqlNumber(wert.toDouble(), 2);
    case FeldArt::Ganzzahl:
    case FeldArt::JaNein:
        break;
    }
    // Whole numbers and yes/no flags leave the switch and are written as integers through
    // toLongLong.
    return sqlNumber(wert.toLongLong());
}

QStringList einfuegen(const EditorTabelle& tabelle, const ElementZeile& zeile, const QHash<QString, QString>& ersetzt)
{
    QStringList spalten;
    QStringList werte;
    for (const EditorFeld& feld : tabelle.felder) {
        // The replacement map is keyed by the column name as declared, but the stored row by its
        // upper-case form, so callers must use those two spellings.
        const auto neu = ersetzt.constFind(feld.spalte);
        const auto alt = zeile.constFind(feld.spalte.toUpper());
        // Skipping a column leaves out both its name and its value, which keeps the two lists the
        // same length and in step.
        if (neu == ersetzt.cend() && alt == zeile.cend())
            continue;
        spalten.append(feld.spalte);
        // A replacement wins over the stored value. Replacements are already SQL literals and go
        // in unchanged, while stored values are rendered by literal.
        werte.append(neu != ersetzt.cend() ? *neu : literal(feld, *alt));
    }
    // Returned as two lines: the INSERT with its column list, then the VALUES clause ending in a
    // semicolon.
    return {QStringLiteral("INSERT INTO %1 (%2)").arg(tabelle.name, spalten.join(QStringLiteral(", "))),
            QStringLiteral("VALUES (%1) ;").arg(werte.join(QStringLiteral(", ")))};
}

int zahl(const ElementZeile& zeile, const char* spalte)
{
    // A missing or non-numeric value gives 0 through QVariant::toInt.
    return zeile.value(QString::fromLatin1(spalte).toUpper()).toInt();
}

} // namespace

QStringList kopieAnweisung(const EditorTabelle& tabelle, const ElementZeile& quelle, const QString& maske,
                           const QString& format)
{
    // Only mask and format are replaced; the order number and every other column present in the
    // row are taken from the source.
    return einfuegen(tabelle, quelle,
                     {{QStringLiteral("MaskenName"), sqlText(maske)}, {QStringLiteral("FormatName"), sqlText(format)}});
}

QStringList duplikatAnweisung(const EditorTabelle& tabelle, const ElementZeile& quelle, int dx, int dy)
{
    // The order number is text, so the prefix is plain concatenation: "12" becomes "B12".
    const QString nr = QStringLiteral("B") + quelle.value(QStringLiteral("REIHENFOLGENR")).toString();
    // The shift is added in 64 bits: RandX 100 with dx 850 is written as 950. Other columns are
    // copied unchanged.
    return einfuegen(tabelle, quelle,
                     {{QStringLiteral("ReihenfolgeNr"), sqlText(nr)},
                      {QStringLiteral("RandX"), sqlNumber(qint64(zahl(quelle, "RandX")) + dx)},
                      {QStringLiteral("RandY"), sqlNumber(qint64(zahl(quelle, "RandY")) + dy)}});
}

QVector<QRect> markierungsKaesten(const FormatElement& element)
{
    // Works on a copy, so the caller's element keeps its stored orientation.
    FormatElement e = element;
    const bool text = e.elementArt == ElementArt::FixerText || e.elementArt == ElementArt::Datenfeld;
    // Fixed texts and data fields are outlined as horizontal, whatever their stored flag says.
    e.horizontal = e.horizontal || text;
    return ElementZeichner::kaesten(e, QPoint(0, 0));
}

int getroffenesElement(const QVector<FormatElement>& elemente, const QPoint& pixel)
{
    for (int i = 0; i < elemente.size(); ++i) {
        const FormatElement& e = elemente.at(i);
        // Elements joined to the next one are never hit. The margins and size are turned into a
        // pixel box before the test, and the first hit in list order wins.
        if (!e.zusammenhaengen
            && Masseinheiten::pixelKasten(QRect(e.randX, e.randY, e.laenge, e.hoehe)).contains(pixel))
            return i;
    }
    return -1;
}

} // namespace FormatEditor
