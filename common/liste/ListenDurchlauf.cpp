/*
 * Lays one list format out on a drawing surface, either on screen or on paper. Both entry points
 * draw the header, the column titles, the rows (each optionally followed by a sub-list fetched for
 * it) and the footer, moving the vertical cursor `m_y` in tenths of a millimetre. On screen only
 * rows near the visible area are drawn, while the totals cover all rows and are cached in the
 * list; on paper `seitenPruefung` breaks pages, repeats the titles and numbers the pages up to
 * `m_letzteSeite`. Joined elements gather their text in `m_anhang` until the next element that is
 * not joined draws it, and unknown columns are reported once at the end.
 */
#include "liste/ListenDurchlauf.h"

#include "liste/TSFList.h"
#include "liste/UnterlistenAbfrage.h"

#include "db/DatabaseError.h"
#include "text/DatenbankMeldung.h"
#include "db/SqlLiteral.h"
#include "settings/AllgEinstellungen.h"
#include "text/AnzeigeText.h"
#include "zeichnen/AktuelleAngaben.h"
#include "zeichnen/Masseinheiten.h"
#include "zeichnen/ZeichenFlaeche.h"

#include <algorithm>
#include <climits>

namespace {

// Running totals of a final stand under these shots.
bool mitZwischentotal(int schuss)
{
    // Shot 3 and every even shot from 6 to 20: 3, 6, 8, 10, …, 20.
    return schuss == 3 || (schuss >= 6 && schuss <= 20 && schuss % 2 == 0);
}

// A shot value or total: fixed notation, or the value as it stands when it is no number.
QString festText(const QVariant& wert, int kommastellen)
{
    if (wert.isNull())
        return QString();
    bool ok = false;
    const double zahl = wert.toString().trimmed().toDouble(&ok);
    // "10" with one decimal becomes "10.0"; a negative decimal count counts as none; text that is
    // no number appears unchanged.
    return ok ? QString::number(zahl, 'f', qMax(0, kommastellen)) : wert.toString();
}

int zahlOder(const QVariant& wert, int ersatz)
{
    // Falls back to the given value for null or non-integer input.
    bool ok = false;
    const int zahl = wert.toInt(&ok);
    return ok ? zahl : ersatz;
}

// Page number box, in tenths of a millimetre.
constexpr int seitenNummerBreite = 1800;
constexpr int seitenNummerHoehe = 50;
// Space kept free below a row before a page break is forced.
constexpr int zeilenReserve = 30;
// Sub-lists are fetched from 50 mm above to 300 mm below the scroll position.
constexpr int sichtbarOben = -500;
// Both bounds are measured relative to the scroll position.
constexpr int sichtbarUnten = 3000;

} // namespace

ListenDurchlauf::ListenDurchlauf(TSFList& liste, const ListenFormat& format, ZeichenFlaeche& flaeche, Ziel ziel)
    : m_liste(liste)
    , m_flaeche(flaeche)
    , m_ziel(ziel)
    , m_zeichner(flaeche, liste.m_arbeitsOrdner)
    , m_format(format)
    , m_def(m_format.definition)
    , m_daten(liste.UniQuerySF2())
    , m_unterAbfrage(*liste.m_daten)
{
    // An inactive query leaves the row count and reader as they were, so no rows are drawn.
    if (m_daten.isActive()) {
        m_anzahlZeilen = liste.m_anzahlListenZeilen;
        m_datenZeile = ZeilenLeser(m_daten);
    }
}

int ListenDurchlauf::bildschirmHoehe(const ListDefinition& d, int n, int anzahlUnterZeilen)
{
    // Heights are in tenths of a millimetre and converted to pixels at the end.
    int hoehe = d.hoeheKopf + d.hoeheKolTitel + d.hoeheFuss;
    // With sub-lists each row takes two row heights plus its sub-rows, as `zeilenAbstand` counts:
    // 10 rows of 40 with 3 sub-rows of 30 add 2·10·40 + 3·10·30 = 1700.
    if (anzahlUnterZeilen < 1)
        hoehe += n * d.hoeheZeile;
    else
        hoehe += 2 * n * d.hoeheZeile + anzahlUnterZeilen * n * d.hoeheUnterZeile;
    return Masseinheiten::naechste(hoehe / Masseinheiten::zehntelProPixel);
}

void ListenDurchlauf::bildschirm(int rollPixel)
{
    m_rollPixel = rollPixel;
    m_links = 0;
    m_oben = 0;
    // The header reads the first row, or none when the list is empty.
    m_datenZeile.setzeAufZeile(m_anzahlZeilen > 0 && m_daten.first());
    ListenKopf();
    ListenKolTitel();
    ListenZeilen();
    // The footer is skipped when the row pass stopped below the visible part.
    if (m_fussErreicht)
        ListenFuss();
    meldeUnbekannteSpalten();
}

void ListenDurchlauf::papier(int letzteSeite)
{
    m_letzteSeite = letzteSeite;
    m_links = m_def.linkerRand;
    m_oben = m_def.obererRand;
    m_auftragOffen = m_flaeche.beginne(m_liste.m_format);
    // When the printer or file cannot be opened nothing is drawn; the failure is only reported.
    if (!m_auftragOffen) {
        m_liste.melde(QStringLiteral("Der Druck der Liste \"%1\" kann nicht beginnen: "
                                     "der Drucker oder die Datei lässt sich nicht öffnen.")
                          .arg(m_liste.m_format));
        return;
    }
    m_seitenLaenge = m_flaeche.seitenLaenge();
    m_seite = 1;
    m_datenZeile.setzeAufZeile(m_daten.isActive() && m_daten.first());
    ListenKopf();
    ListenKolTitel();
    ListenZeilen();
    // A pass that already ran past the last allowed page draws no footer.
    if (m_seite <= m_letzteSeite)
        ListenFuss();
    // Ends the job if the footer or a page check has not already done so.
    beendeAuftrag();
    meldeUnbekannteSpalten();
}

void ListenDurchlauf::bisGrafikFehler(const std::function<void()>& pass)
{
    // A graphics error stops only the part in progress; it is reported and the later parts still
    // draw.
    try {
        pass();
    } catch (const GrafikFehler& fehler) {
        m_liste.melde(fehler.meldung());
    }
}

void ListenDurchlauf::beginnePass()
{
    // No joined text or font carries over from one part into the next.
    m_anhang.clear();
    m_schrift = Schrift{m_def.basisFaktor()};
}

void ListenDurchlauf::ListenKopf()
{
    beginnePass();
    m_y = m_oben;
    bisGrafikFehler([&] {
        elemente(m_format.kopf, Teil::Kopf, m_datenZeile, 0);
    });
}

void ListenDurchlauf::ListenKolTitel()
{
    beginnePass();
    // Only page 1 has the header above the titles.
    m_y = m_seite == 1 ? m_oben + m_def.hoeheKopf : m_oben;
    bisGrafikFehler([&] {
        elemente(m_format.kolonnenTitel, Teil::KolonnenTitel, m_datenZeile, 0);
    });
}

void ListenDurchlauf::ListenZeilen()
{
    beginnePass();
    // On paper the totals start from zero for this pass; on screen they are replaced by the cached
    // totals of all rows.
    if (aufPapier())
        m_liste.m_totale.nullen();
    else
        m_liste.m_totale.leeren();
    // Rows start below the titles, and on page 1 below the header as well.
    m_y = m_oben + (m_seite == 1 ? m_def.hoeheKopf : 0) + m_def.hoeheKolTitel;
    bisGrafikFehler([&] {
        if (aufPapier())
            papierZeilen();
        else
            bildschirmZeilen();
    });
}

bool ListenDurchlauf::mitUnterliste() const
{
    return !m_liste.m_unterMaske.isEmpty() && m_liste.m_anzahlUnterZeilen > 0;
}

int ListenDurchlauf::zeilenAbstand() const
{
    if (!mitUnterliste())
        return m_def.hoeheZeile;
    return 2 * m_def.hoeheZeile + m_liste.m_anzahlUnterZeilen * m_def.hoeheUnterZeile;
}

void ListenDurchlauf::papierZeilen()
{
    // The reserve grows by a whole sub-list so that a row never leaves its sub-list on the next
    // page.
    const int reserve = m_liste.m_unterMaske.isEmpty()
        ? zeilenReserve
        : m_liste.m_anzahlUnterZeilen * m_def.hoeheUnterZeile + zeilenReserve;
    // The header stands on the first row, if there is one.
    for (int nr = 1; m_seite <= m_letzteSeite; ++nr) {
        // Row 1 uses the position set before the header; later rows advance the query.
        if (nr == 1 ? !m_datenZeile.aufZeile() : !m_daten.next()) {
            // The footer's fields read the last row.
            m_datenZeile.setzeAufZeile(nr > 1 && m_daten.seek(nr - 2));
            break;
        }
        // A page check after each row; once the last page is passed, `m_seite` exceeds
        // `m_letzteSeite` and the loop ends.
        zeile(nr);
        seitenPruefung(reserve);
    }
}

void ListenDurchlauf::bildschirmZeilen()
{
    // Rows are laid out at fixed distances from here; with visible area 1000, start 200 and
    // distance 40, the first visible row is (1000 − 200)/40 + 1 = 21.
    const int anfang = m_y;
    const int abstand = zeilenAbstand();
    int erste = 1;
    int bis = INT_MAX;
    const std::optional<QRect> sichtbar = m_flaeche.sichtbarerTeil();
    if (sichtbar && abstand > 0) {
        // The row holding a height; rows above the list's first count as the first.
        const auto zeileBei = [&](int y) { return y < anfang ? 1 : (y - anfang) / abstand + 1; };
        // An element may reach beyond its own row.
        const int rand = abstand + m_def.hoeheZeile;
        erste = zeileBei(sichtbar->top() - rand);
        // Sub-lists near the scroll position take their own length, which
        // moves the rows below them: those rows are laid out from the first of them.
        if (mitUnterliste())
            erste = std::min(erste, zeileBei(Masseinheiten::naechste(m_rollPixel * Masseinheiten::zehntelProPixel)
                                              + sichtbarOben - abstand - m_def.hoeheZeile));
        bis = sichtbar->bottom() + rand;
    }
    // Rows skipped above keep their place, so row `erste` lands where a full layout would put it.
    m_y = anfang + (erste - 1) * abstand;
    // Query rows are zero-based, hence seeking `nr - 1` for the first row drawn.
    for (int nr = erste; nr <= m_anzahlZeilen; ++nr) {
        // Stops once a row starts below the visible part; the rest and the footer stay undrawn.
        if (m_y > bis) {
            m_fussErreicht = false;
            return;
        }
        // Fewer rows than counted: another desk deleted some since.
        if (!(nr == erste ? m_daten.seek(nr - 1) : m_daten.next())) {
            // The footer's fields read the last row that was found.
            m_datenZeile.setzeAufZeile(nr > 1 && m_daten.seek(nr - 2));
            break;
        }
        m_datenZeile.setzeAufZeile(true);
        zeile(nr);
    }
    // The totals of all rows are computed once and then reused, so they do not depend on which
    // rows were drawn.
    if (!m_liste.m_bildschirmTotale)
        totaleAllerZeilen();
    m_liste.m_totale = *m_liste.m_bildschirmTotale;
}

void ListenDurchlauf::totaleAllerZeilen()
{
    m_liste.m_totale.leeren();
    int nr = 0;
    // Walks every row of the query, independent of scrolling, and moves the query position as it
    // goes.
    for (bool weiter = m_daten.first(); weiter; weiter = m_daten.next()) {
        ++nr;
        for (const ListenElement& e : m_format.zeile) {
            // Only numeric data fields marked for a total are summed, as in the row pass.
            if (e.elementArt != ElementArt::Datenfeld || !e.totalBilden || e.datenTyp != DatenTyp::Zahl)
                continue;
            // Relies on the reader showing the query's current row.
            const QVariant wert = m_datenZeile.wert(e.datenFeldName);
            if (!wert.isNull())
                zumTotal(e, feldText(e, wert), nr);
        }
    }
    // The cache lets later screen passes skip this walk.
    m_liste.m_bildschirmTotale = m_liste.m_totale;
    // The footer's fields read the last row.
    m_datenZeile.setzeAufZeile(nr > 0 && m_daten.seek(nr - 1));
}

void ListenDurchlauf::zeile(int nr)
{
    // A text left pending by a row never leaks into the next one.
    m_anhang.clear();
    // Elements draw at the row's top; the cursor then moves below it.
    elemente(m_format.zeile, Teil::Zeile, m_datenZeile, nr);
    m_y += m_def.hoeheZeile;
    // Without a sub-list each row takes one row height.
    if (!mitUnterliste())
        return;
    // Sub-lists are fetched on paper always, on screen only near the scroll position.
    if (aufPapier() || unterlisteNahSichtbar()) {
        if (m_liste.holeUnterliste(m_unterAbfrage, m_liste.m_unterMaske, m_datenZeile)) {
            // Collected before the reader is replaced, so the unknown columns of the previous
            // sub-list are not lost.
            m_unbekannteSpalten.unite(m_unterZeile.unbekannteSpalten());
            m_unterZeile = ZeilenLeser(m_unterAbfrage);
            UnterListenZeilen();
        }
        m_y += m_def.hoeheZeile;
    } else {
        // Unfetched sub-lists take their full reserved height, keeping the rows below in place.
        m_y += m_liste.m_anzahlUnterZeilen * m_def.hoeheUnterZeile + m_def.hoeheZeile;
    }
}

bool ListenDurchlauf::unterlisteNahSichtbar() const
{
    // Bottom of this row's block minus the scroll position: with scroll 0, cursor 2000, 5 sub-rows
    // of 40 and rows of 50, v = 2000 + 200 + 100 = 2300, which lies inside the window.
    const int v = m_y + m_liste.m_anzahlUnterZeilen * m_def.hoeheUnterZeile + 2 * m_def.hoeheZeile
        - Masseinheiten::naechste(m_rollPixel * Masseinheiten::zehntelProPixel);
    return sichtbarOben < v && v < sichtbarUnten;
}

void ListenDurchlauf::UnterListenZeilen()
{
    beginnePass();
    bisGrafikFehler([&] {
        // Numbering restarts at 1 for each sub-list.
        int nr = 0;
        while (m_unterAbfrage.next()) {
            ++nr;
            m_unterZeile.setzeAufZeile(true);
            m_anhang.clear();
            elemente(m_format.unterzeile, Teil::Unterzeile, m_unterZeile, nr);
            m_y += m_def.hoeheUnterZeile;
        }
    });
}

void ListenDurchlauf::ListenFuss()
{
    beginnePass();
    // The list's overall totals overwrite any of the same name computed from the rows.
    for (auto it = m_liste.GesamtTotale.cbegin(); it != m_liste.GesamtTotale.cend(); ++it)
        m_liste.m_totale.SetzeTotal(it.key(), it.value());
    // On paper the footer needs the reserve on the current page, or a page break first.
    if (aufPapier()) {
        seitenPruefung(zeilenReserve);
        // No footer once the last allowed page is passed.
        if (m_seite > m_letzteSeite)
            return;
    }
    bisGrafikFehler([&] {
        elemente(m_format.fuss, Teil::Fuss, m_datenZeile, 0);
    });
    if (aufPapier()) {
        // A single-page list gets no page number.
        if (m_seite > 1)
            seitenNummer(QRect(m_links, m_seitenLaenge - seitenNummerHoehe, seitenNummerBreite,
                               seitenNummerHoehe));
        beendeAuftrag();
    }
}

void ListenDurchlauf::seitenPruefung(int reserve)
{
    // Room left: cursor plus bottom margin plus reserve still above the page length.
    if (m_y + m_def.untererRand + reserve < m_seitenLaenge)
        return;
    // The page number sits right under the last row of the full page.
    seitenNummer(QRect(m_links, m_y, seitenNummerBreite, seitenNummerHoehe));
    // `ListenKolTitel` puts the titles at the top; rows then continue below them.
    if (m_seite < m_letzteSeite) {
        m_flaeche.neueSeite();
        ++m_seite;
        m_y = m_oben;
        ListenKolTitel();
        m_y = m_oben + m_def.hoeheKolTitel;
    } else {
        // Past the last allowed page the job ends, and `m_seite` overruns the limit so that
        // further rows and the footer stop.
        beendeAuftrag();
        ++m_seite;
    }
}

void ListenDurchlauf::beendeAuftrag()
{
    // The flag makes a second call do nothing.
    if (m_auftragOffen)
        m_flaeche.beende();
    m_auftragOffen = false;
}

void ListenDurchlauf::seitenNummer(const QRect& kasten)
{
    TextArt art;
    art.ausrichtung = Qt::AlignHCenter;
    // Uses whatever font the last element or pass set.
    m_flaeche.text(kasten, QString::number(m_seite), m_schrift, art);
}

void ListenDurchlauf::elemente(const QVector<ListenElement>& liste, Teil teil, ZeilenLeser& zeile, int nr)
{
    // Tells the surface which part and row follow, before any element draws.
    m_flaeche.block(teil, nr);
    for (const ListenElement& e : liste)
        element(e, teil, zeile, nr);
}

void ListenDurchlauf::ausgeben(const ListenElement& e, const QString& text)
{
    // Joined elements only collect their text; the next element that is not joined draws all of it
    // in its own box.
    if (e.zusammenhaengen) {
        m_anhang += text;
        return;
    }
    m_zeichner.text(e, ElementZeichner::kaesten(e, ursprung()), m_anhang + text, m_def.basisFaktor());
    m_anhang.clear();
}

QString ListenDurchlauf::kopfText(const QString& fixtext) const
{
    // Only header texts are replaced: "&" is the extra heading, "&Titel1" and "&Titel2" come from
    // the ranking titles in the options.
    if (fixtext == u"&")
        return m_liste.ZusatzText;
    if (fixtext == u"&Titel1")
        return m_liste.m_optionen.ranglistentitel1;
    if (fixtext == u"&Titel2")
        return m_liste.m_optionen.ranglistentitel2;
    return fixtext;
}

void ListenDurchlauf::element(const ListenElement& e, Teil teil, ZeilenLeser& zeile, int nr)
{
    // Each element sets the font, which the page number later reuses.
    m_schrift = e.schrift(m_def.basisFaktor());
    const QString& art = e.elementArt;
    const bool zeilenTeil = teil == Teil::Zeile || teil == Teil::Unterzeile;

    if (art == ElementArt::FixerText) {
        ausgeben(e, teil == Teil::Kopf ? kopfText(e.fixtext) : e.fixtext);
    } else if (art == ElementArt::Datenfeld) {
        datenfeld(e, teil, zeile, nr);
    } else if (art == ElementArt::Barcode) {
        const QVariant wert = zeile.wert(e.datenFeldName);
        // A null value draws no barcode; an empty one encodes the fixed text instead.
        if (wert.isNull())
            return;
        const QString text = wert.toString().isEmpty() ? e.fixtext : wert.toString();
        for (const QString& meldung : m_zeichner.barcode(ElementZeichner::kaesten(e, ursprung()), text))
            m_liste.melde(meldung);
    } else if (art == ElementArt::Linie) {
        m_zeichner.linien(e, ursprung());
    } else if (art == ElementArt::Rechteck) {
        m_zeichner.rechtecke(e, ElementZeichner::kaesten(e, ursprung()));
    } else if (art == ElementArt::Ellipse) {
        m_zeichner.ellipsen(e, ElementZeichner::kaesten(e, ursprung()));
    } else if (art == ElementArt::Jahr || art == ElementArt::Datum || art == ElementArt::Zeit) {
        // When joined, it contributes its fixed text, not the current year, date or time.
        if (e.zusammenhaengen)
            m_anhang += e.fixtext;
        else
            ausgeben(e, art == ElementArt::Jahr    ? AktuelleAngaben::jahr()
                        : art == ElementArt::Datum ? AktuelleAngaben::datum()
                                                   : AktuelleAngaben::zeit());
    } else if (art == ElementArt::Grafik) {
        m_zeichner.grafik(e, ElementZeichner::kaesten(e, ursprung()));
    } else if (art == ElementArt::FortlaufendeNr) {
        // Row numbers start at the list's first number, so row 1 with a first number of 11 shows
        // 11; sub-rows count from 1.
        if (zeilenTeil)
            m_zeichner.text(e, ElementZeichner::kaesten(e, ursprung()),
                            QString::number(teil == Teil::Zeile ? nr + m_liste.ErsteNr - 1 : nr), m_def.basisFaktor());
    } else if (art == ElementArt::SqlSelect) {
        // Single shots draw in main rows, and in sub-rows only for this list variant.
        const bool inUnterliste = m_liste.m_variante == TSFList::Variante::Vovazidurarad;
        if (teil == Teil::Zeile || (teil == Teil::Unterzeile && inUnterliste))
            einzelschuesse(e, zeile);
    }
    // Any other kind draws nothing.
}

void ListenDurchlauf::datenfeld(const ListenElement& e, Teil teil, ZeilenLeser& zeile, int nr)
{
    const QVariant wert = zeile.wert(e.datenFeldName);
    const bool fuss = teil == Teil::Fuss;
    const bool zahl = e.datenTyp == DatenTyp::Zahl;
    // Null values draw nothing, except footer totals, which show the sum.
    if (wert.isNull() && !(fuss && e.totalBilden))
        return;
    QString text = feldText(e, wert);
    // Only main rows add to totals, never sub-rows.
    if (teil == Teil::Zeile && e.totalBilden && zahl)
        zumTotal(e, text, nr);
    // A footer total shows the sum with the element's decimals.
    if (fuss && e.totalBilden && zahl)
        text = QString::number(m_liste.m_totale.HoleTotal(e.datenFeldName), 'f', qMax(0, e.anzahlKommastellen));
    // A checkbox shows its fixed text for "1" and nothing for anything else.
    if (e.datenTyp == DatenTyp::Checkbox)
        text = text == u"1" ? e.fixtext : QString();
    ausgeben(e, text);
}

QString ListenDurchlauf::feldText(const ListenElement& e, const QVariant& wert)
{
    const QString text = wert.isNull() ? QString() : AnzeigeText(wert);
    // Decimals are applied only to numbers with at least one decimal place, so the total adds the
    // value as shown, not the raw column value.
    if (e.datenTyp == DatenTyp::Zahl && e.anzahlKommastellen > 0 && !text.isEmpty())
        return zahlText(wert, e.anzahlKommastellen);
    return text;
}

void ListenDurchlauf::zumTotal(const ListenElement& e, const QString& text, int nr)
{
    bool ok = false;
    const double betrag = text.toDouble(&ok);
    // A value that is no number is shown but not totalled.
    if (!ok)
        return;
    // In this variant the first row sets the total instead of adding to it.
    if (m_liste.m_variante == TSFList::Variante::Planwerk && nr == 1)
        m_liste.m_totale.SetzeTotal(e.datenFeldName, betrag);
    else
        m_liste.m_totale.AddiereZuTotal(e.datenFeldName, nr, betrag);
}

void ListenDurchlauf::einzelschuesse(const ListenElement& e, ZeilenLeser& zeile)
{
    const QStringList& einzel = m_liste.EinzelschussAbfrage;
    // Draws only for the marker text "&Einzelschuesse" and a single-shot query that is set.
    if (e.fixtext != u"&Einzelschuesse" || einzel.isEmpty() || einzel.first().isEmpty())
        return;
    const QVariant nummer = zeile.wert(e.datenFeldName);
    if (nummer.isNull())
        return;
    // A numeric shooter number is formatted with the element's decimals before it is quoted.
    const QString schuetze =
        e.datenTyp == DatenTyp::Zahl ? zahlText(nummer, e.anzahlKommastellen) : nummer.toString();
    const QString bedingung = QStringLiteral("AND SchuetzeNr = ") + sqlText(schuetze) + QStringLiteral(" ");
    const QPoint start(m_links + e.randX, m_y + e.randY);
    // Boxes step by element width plus gap, left to right from the element's origin.
    const int schritt = e.laenge + e.abstand;
    const double basis = m_def.basisFaktor();

    SqlQuery schuesse(m_liste.m_datenbank);
    try {
        schuesse.lines() = einzel;
        schuesse.add(bedingung);
        schuesse.add(QStringLiteral("ORDER BY SchussNr ;"));
        schuesse.open();
        // At most the element's repetition count of shots, fewer when the shooter has fewer.
        for (int k = 1; k <= e.wiederholungen() && schuesse.next(); ++k) {
            const QRect kasten(start.x() + schritt * (k - 1), start.y(), e.laenge, e.hoehe);
            m_zeichner.text(e, {kasten}, festText(schuesse.value(QStringLiteral("SchussWert")), e.anzahlKommastellen),
                            basis);
            // The running total is drawn 50 lower, widened 20 to the left.
            if (mitZwischentotal(k))
                m_zeichner.text(e, {QRect(kasten.x() - 20, kasten.y() + 50, kasten.width() + 20, kasten.height())},
                                festText(schuesse.value(QStringLiteral("AktTotal")), e.anzahlKommastellen), basis);
        }

        const QStringList& stechen = m_liste.StechschussAbfrage;
        // Without a shoot-off query only the single shots are drawn.
        if (stechen.isEmpty() || stechen.first().isEmpty())
            return;
        SqlQuery stich(m_liste.m_datenbank);
        stich.lines() = stechen;
        stich.add(bedingung);
        stich.add(QStringLiteral("ORDER BY SchussNr, StechSchussNr ;"));
        stich.open();
        while (stich.next()) {
            // The column follows shot and shoot-off number: shot 10, shoot-off 2 gives column 10;
            // missing numbers count as 8 and 1, giving column 7.
            const int spalte = zahlOder(stich.value(QStringLiteral("SchussNr")), 8)
                + zahlOder(stich.value(QStringLiteral("StechSchussNr")), 1) - 2;
            // Shoot-off shots are drawn 100 below the single shots.
            const QRect kasten(start.x() + schritt * spalte, start.y() + 100, e.laenge, e.hoehe);
            m_zeichner.text(e, {kasten}, festText(stich.value(QStringLiteral("SchussWert")), e.anzahlKommastellen),
                            basis);
        }
    } catch (const DatabaseError& fehler) {
        // A database error is reported and the list goes on drawing.
        m_liste.melde(DatenbankMeldung(fehler).text());
    }
}

void ListenDurchlauf::meldeUnbekannteSpalten()
{
    // Unknown columns from earlier sub-lists, the main rows and the current sub-list.
    QSet<QString> namen = m_unbekannteSpalten;
    namen.unite(m_datenZeile.unbekannteSpalten());
    namen.unite(m_unterZeile.unbekannteSpalten());
    // Sorted and deduplicated, so each name is reported once in alphabetical order.
    QStringList sortiert(namen.begin(), namen.end());
    sortiert.sort();
    for (const QString& name : sortiert)
        m_liste.melde(QStringLiteral("Unbekanntes Feld: %1").arg(name));
}
