/*
 * Runs a ranking through the list engine for one page, or for the whole list, and returns the
 * rendered table. zeichneListe loads the ranking's statement into the engine's query. When one
 * table is read, it narrows the select to the columns the format shows. For a page, it adds a key
 * condition for that page's rows, taken from the ranking order, which also supplies the whole
 * list's totals. A search moves the page to the one holding the first match. The engine then draws
 * onto an HtmlFlaeche, whose table gets the page number and page count.
 */
#include "ListenSeite.h"

#include "FormatTexte.h"
#include "HtmlFlaeche.h"
#include "Rangfolge.h"
#include "StandblattQuelle.h"

#include "db/Database.h"
#include "db/DatabaseError.h"
#include "db/SqlQuery.h"
#include "liste/ListenFormat.h"
#include "liste/ListenSortierung.h"
#include "liste/TSFList.h"
#include "zeichnen/FormatElement.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <climits>
#include <optional>

namespace {

// "SELECT * FROM Tabelle WHERE ...": the table, when the list reads one alone.
QString einzigeTabelle(const QStringList& abfrage)
{
    // Matches only a plain SELECT * FROM one table, optionally followed by WHERE; a column list, a
    // join or ORDER BY straight after the table name gives no match.
    static const QRegularExpression muster(QStringLiteral("^\\s*SELECT \\* FROM ([A-Za-z][A-Za-z0-9_$]*)(\\s+WHERE\\b.*)?$"),
                                           QRegularExpression::CaseInsensitiveOption
                                               | QRegularExpression::DotMatchesEverythingOption);
    // Only the first line is tested; later lines of the statement do not affect the result.
    const auto treffer = muster.match(abfrage.value(0));
    return treffer.hasMatch() ? treffer.captured(1) : QString();
}

// The columns the format draws, sorts or totals, each once; empty when one
// of them is not a column of the table (the engine then reports it by name,
// as it does for every list).
QStringList gezeigteSpalten(Database& datenbank, const QString& tabelle, const ListenFormat& format)
{
    const QSet<QString> vorhanden = spaltenDerTabelle(datenbank, tabelle);
    QStringList spalten;
    QSet<QString> gesehen;
    // Header, column titles, rows and footer, in that order, which becomes the order of the
    // selected columns.
    for (const QVector<ListenElement>* teil : {&format.kopf, &format.kolonnenTitel, &format.zeile, &format.fuss})
        for (const ListenElement& e : *teil) {
            const QString name = e.datenFeldName.trimmed().toUpper();
            // Elements without a data field, and repeated fields, are skipped.
            if (name.isEmpty() || gesehen.contains(name))
                continue;
            // One missing column abandons the narrowing, and the caller then keeps SELECT *.
            if (!vorhanden.contains(name))
                return {};
            gesehen.insert(name);
            spalten << name;
        }
    return spalten;
}

// The position (from 0) in the list's order of the first row whose texts
// contain `text`, -1 when none does.
int zeileDerSuche(Database& datenbank, const ListenAuftrag& auftrag, const ListenFormat& format,
                  const Rangfolge& rangfolge, const QString& text)
{
    QStringList bedingungen;
    QStringList spalten;
    // Only the row's text data fields are searched: numbers, checkboxes and names that are not
    // plain column names are left out.
    for (const ListenElement& e : format.zeile)
        if (e.elementArt == ElementArt::Datenfeld && e.datenTyp != DatenTyp::Zahl && e.datenTyp != DatenTyp::Checkbox
            && istSpaltenName(e.datenFeldName) && !spalten.contains(e.datenFeldName))
            spalten << e.datenFeldName;
    // A search needs a single-table statement and at least one text column; otherwise nothing is
    // found.
    if (einzigeTabelle(auftrag.abfrage).isEmpty() || spalten.isEmpty())
        return -1;
    QVariantList werte;
    // The text is cut to 150 characters and wrapped in wildcards, so it matches anywhere in a
    // value.
    const QString muster = QLatin1Char('%') + text.left(150) + QLatin1Char('%');
    for (const QString& spalte : std::as_const(spalten)) {
        // Both sides are upper-cased, so the search ignores case; the bound pattern of at most 152
        // characters fits the VARCHAR(200) cast.
        bedingungen << QStringLiteral("UPPER(%1) LIKE UPPER(CAST(? AS VARCHAR(200)))").arg(spalte);
        werte << muster;
    }
    // The rows found are placed by the ranking's order, read already.
    SqlQuery abfrage(datenbank);
    // Selects only the row keys; the searched columns are passed to ohneFremdeStiche together with
    // the key columns.
    abfrage.lines() = mitAnfang(ohneFremdeStiche(datenbank, auftrag.abfrage, auftrag.zeilenSchluessel + spalten),
                                QStringLiteral("SELECT ") + auftrag.zeilenSchluessel.join(QStringLiteral(", ")));
    abfrage.add(QStringLiteral("AND (") + bedingungen.join(QStringLiteral(" OR ")) + QLatin1Char(')'));
    // The statement's own values come first, then one pattern per searched column, matching the
    // order of the placeholders.
    abfrage.bind(auftrag.werte + werte);
    abfrage.open();
    int erste = -1;
    while (abfrage.next()) {
        QVariantList schluessel;
        for (int i = 0; i < auftrag.zeilenSchluessel.size(); ++i)
            schluessel << abfrage.value(i);
        // Rows missing from the order give -1 and are ignored; the smallest position wins, so
        // matches at 40 and 7 give 7.
        if (const int p = rangfolge.position(schluessel); p >= 0 && (erste < 0 || p < erste))
            erste = p;
    }
    return erste;
}

} // namespace

QStringList mitAnfang(QStringList abfrage, const QString& anfang)
{
    static const QRegularExpression stern(QStringLiteral("^\\s*SELECT \\*"), QRegularExpression::CaseInsensitiveOption);
    // Only the first line changes; a first line that does not begin with SELECT * is left as it
    // is.
    abfrage[0].replace(stern, anfang);
    return abfrage;
}

ListenTabelle zeichneListe(Database& datenbank, TSFList& liste, const ListenAuftrag& auftrag,
                           const ListenAusschnitt& ausschnitt, const Rangfolge* rangfolge)
{
    // The engine's own query is reused: it is cleared and filled anew on each call.
    SqlQuery& daten = liste.UniQuerySF2();
    daten.clear();
    daten.lines() = auftrag.abfrage;
    daten.bind(auftrag.werte);
    // Numbering and totals start fresh; a page sets both again below.
    liste.ErsteNr = 1;
    liste.GesamtTotale.clear();
    int seite = 1;
    int seiten = 1;
    // A page needs the order; a whole list only its empty totals.
    std::optional<Rangfolge> eigene;
    // An order is read only when none is given and a page is asked for or the rows have keys.
    // eigene keeps it alive for the call. A page without row keys makes Rangfolge::lese throw.
    if (!rangfolge && (ausschnitt.zeilenJeSeite > 0 || !auftrag.zeilenSchluessel.isEmpty()))
        rangfolge = &eigene.emplace(Rangfolge::lese(datenbank, auftrag));
    const ListenFormat format = ListenFormat::lese(datenbank, auftrag.maske, auftrag.format);
    // Sub-lists and queries over several tables need every column of the row.
    const QString quelle = auftrag.unterTabelle.isEmpty() ? einzigeTabelle(auftrag.abfrage) : QString();
    const QStringList spalten = quelle.isEmpty() ? QStringList() : gezeigteSpalten(datenbank, quelle, format);
    // A competition without payouts shows none, not "0.00" on every row;
    // an empty text keeps the column in its place.
    QStringList auswahl;
    // A footer sum that is zero on every row is selected as an empty text under its own name, so
    // the column keeps its place.
    for (const QString& s : spalten)
        auswahl << (rangfolge && rangfolge->leereSummen().contains(s, Qt::CaseInsensitive)
                        ? QStringLiteral("CAST('' AS VARCHAR(1)) AS ") + s
                        : s);
    // The select is narrowed only when gezeigteSpalten found every column.
    if (!auswahl.isEmpty())
        daten.lines() = mitAnfang(auftrag.abfrage, QStringLiteral("SELECT ") + auswahl.join(QStringLiteral(", ")));
    if (ausschnitt.zeilenJeSeite > 0) {
        // Ceiling division with at least one page: 45 rows at 20 per page give 3 pages, and no
        // rows give 1.
        seiten = std::max(1, (rangfolge->zeilen() + ausschnitt.zeilenJeSeite - 1) / ausschnitt.zeilenJeSeite);
        // An out-of-range page is clamped: page 0 becomes 1, and page 9 of 3 becomes 3.
        seite = std::clamp(ausschnitt.seite, 1, seiten);
        if (!ausschnitt.suche.trimmed().isEmpty())
            if (const int zeile = zeileDerSuche(datenbank, auftrag, format, *rangfolge, ausschnitt.suche.trimmed());
                zeile >= 0)
                seite = zeile / ausschnitt.zeilenJeSeite + 1;
        // The keys of this page's rows in ranking order; the last page may hold fewer.
        const QVector<QVariantList> schluessel =
            rangfolge->schluessel((seite - 1) * ausschnitt.zeilenJeSeite, ausschnitt.zeilenJeSeite);
        // One key condition per row; an empty page adds a condition that selects nothing.
        daten.add(Rangfolge::schluesselBedingung(auftrag.zeilenSchluessel, schluessel.size()));
        // The statement's own values first, then the keys, in the order of the added placeholders.
        daten.bind(auftrag.werte + Rangfolge::schluesselWerte(schluessel));
        // Rank numbering continues from earlier pages: page 3 at 20 rows starts at 41.
        liste.ErsteNr = (seite - 1) * ausschnitt.zeilenJeSeite + 1;
        liste.GesamtTotale = rangfolge->totale();
    }
    liste.ZusatzText = auftrag.zusatzText;
    liste.ZeilenSchluessel = auftrag.zeilenSchluessel;
    liste.ListenFormatNr = auftrag.listenFormatNr;
    liste.EinzelschussAbfrage = auftrag.einzelschussAbfrage;
    liste.StechschussAbfrage = auftrag.stechschussAbfrage;
    const bool gelesen = liste.ListeLesen(auftrag.maske, auftrag.unterTabelle, auftrag.stichName, auftrag.stichNr,
                                          false, auftrag.unterZeilen, auftrag.format);
    // The surface keeps only the pointer, so auftrag.texte must live through this call.
    HtmlFlaeche flaeche(auftrag.texte);
    if (auftrag.texte && !auftrag.unterTabelle.isEmpty()) {
        // The engine draws an element at the list's left margin and its own offset.
        QMap<int, QString> namen;
        // Only data fields drawn on their own get a name; elements with zusammenhaengen are
        // skipped.
        for (const ListenElement& e : format.unterzeile)
            if (e.elementArt == ElementArt::Datenfeld && !e.zusammenhaengen)
                namen.insert(format.definition.linkerRand + e.randX, auftrag.texte->feldName(e.datenFeldName));
        flaeche.setzeUnterNamen(namen);
    }
    // A failed read or an inactive query gives an empty table that still carries its page and page
    // count.
    if (gelesen && daten.isActive())
        liste.zeichnePapier(flaeche, INT_MAX);
    ListenTabelle tabelle = flaeche.tabelle();
    tabelle.seite = seite;
    tabelle.seiten = seiten;
    return tabelle;
}
