/*
 * Collects the texts the list engine draws into blocks, one per block() call, and tabelle() turns
 * them into a table. Columns come from row blocks only: each distinct left edge of a row text
 * starts a column, widened to the rightmost edge drawn from it and aligned like the first text
 * seen there. Titles, row texts and sub-row texts then go to the column their box overlaps most.
 * Header and footer texts are grouped into lines by their top edge. Texts drawn before the first
 * block() call go into a default block of art Kopf.
 */
#include "HtmlFlaeche.h"

#include "FormatTexte.h"

#include <QMap>

#include <algorithm>
#include <climits>

namespace {

// The horizontal extent of a column: from a left edge to the furthest right edge of the row texts
// that start there.
struct Spalte
{
    int links = 0;
    int rechts = 0;
    bool rechtsBuendig = false;
};

// The column a text belongs to: the one its box overlaps most, else the
// nearest by centre.
int spalteVon(const QVector<Spalte>& spalten, const QRect& kasten)
{
    // Column 0 is chosen when no column overlaps the box and none is nearer by centre.
    int beste = 0;
    int besteUeberlappung = 0;
    int besterAbstand = INT_MAX;
    for (int i = 0; i < spalten.size(); ++i) {
        const Spalte& s = spalten.at(i);
        const int ueberlappung = std::min(kasten.right(), s.rechts) - std::max(kasten.left(), s.links);
        // Twice the distance between centres; doubling both sides avoids halving.
        const int abstand = std::abs((kasten.left() + kasten.right()) - (s.links + s.rechts));
        // Once some column overlaps, distance no longer counts: a box from 10 to 30 against
        // columns 0..20 (overlap 10) and 25..60 (overlap 5) picks the first.
        if (ueberlappung > besteUeberlappung || (besteUeberlappung <= 0 && ueberlappung <= 0 && abstand < besterAbstand)) {
            beste = i;
            besteUeberlappung = std::max(ueberlappung, 0);
            besterAbstand = abstand;
        }
    }
    return beste;
}

void haengeAn(QString& zelle, const QString& text)
{
    // An empty text adds neither text nor a blank.
    if (text.isEmpty())
        return;
    if (!zelle.isEmpty())
        zelle += QLatin1Char(' ');
    zelle += text;
}

} // namespace

void HtmlFlaeche::text(const QRect& kasten, const QString& text, const Schrift&, const TextArt& art)
{
    // A box without width or height shows nothing on paper either. An empty
    // field is kept: its box still makes a column, though no row of a part
    // of the list has a value there.
    if (art.drehung == 0 && (kasten.width() <= 0 || kasten.height() <= 0))
        return;
    // Texts drawn before any block() call land in a default header block.
    if (m_bloecke.isEmpty())
        m_bloecke.append(Block{});
    Block& b = m_bloecke.last();
    // Values of rows and sub-rows are shown as drawn; only header, title and footer texts go
    // through the translation.
    const bool wert = b.art == ListenBlock::Zeile || b.art == ListenBlock::Unterzeile;
    b.texte.append({kasten, m_texte && !wert ? m_texte->text(text.trimmed()) : text.trimmed(),
                    (art.ausrichtung & Qt::AlignRight) != 0});
}

int HtmlFlaeche::seitenLaenge() const
{
    // No page ever ends.
    return INT_MAX / 4;
}

void HtmlFlaeche::block(ListenBlock art, int)
{
    m_bloecke.append(Block{art, {}});
}

ListenTabelle HtmlFlaeche::tabelle() const
{
    ListenTabelle tabelle;
    QMap<int, Spalte> nachLinks;
    for (const Block& b : m_bloecke)
        if (b.art == ListenBlock::Zeile)
            for (const Text& t : b.texte) {
                // Keyed by the exact left edge, so texts starting one unit apart make two columns.
                Spalte& s = nachLinks[t.kasten.left()];
                // A right edge of 0 marks a fresh entry; the first text at an edge sets the
                // column's alignment.
                if (s.rechts == 0) {
                    s.links = t.kasten.left();
                    s.rechtsBuendig = t.rechts;
                }
                s.rechts = std::max(s.rechts, t.kasten.right());
            }
    // QMap iteration yields the columns sorted by left edge.
    const QVector<Spalte> spalten(nachLinks.begin(), nachLinks.end());
    const int n = spalten.size();
    // One empty title per column, filled below.
    tabelle.titel = QStringList(QList<QString>(n));
    for (const Spalte& s : spalten)
        tabelle.rechts.append(s.rechtsBuendig);

    // Header and footer: one line per height, texts left to right.
    const auto zeilenText = [](const QVector<Text>& texte, QStringList& ziel) {
        // Nested maps sort lines by top edge and texts by left edge; texts at the same spot are
        // joined by a blank, and texts at different spots are joined by two blanks.
        QMap<int, QMap<int, QString>> nachHoehe;
        for (const Text& t : texte)
            if (!t.text.isEmpty())
                haengeAn(nachHoehe[t.kasten.top()][t.kasten.left()], t.text);
        for (const auto& zeile : nachHoehe)
            ziel.append(QStringList(zeile.begin(), zeile.end()).join(QStringLiteral("  ")));
    };

    for (const Block& b : m_bloecke) {
        switch (b.art) {
        case ListenBlock::Kopf:
            zeilenText(b.texte, tabelle.kopf);
            break;
        case ListenBlock::Fuss:
            zeilenText(b.texte, tabelle.fuss);
            break;
        case ListenBlock::KolonnenTitel:
            // Without row columns there is nowhere to place titles, so they become a header line.
            if (n == 0) {
                zeilenText(b.texte, tabelle.kopf);
                break;
            }
            for (const Text& t : b.texte)
                haengeAn(tabelle.titel[spalteVon(spalten, t.kasten)], t.text);
            break;
        case ListenBlock::Zeile:
        case ListenBlock::Unterzeile: {
            ListenTabelle::Zeile zeile;
            zeile.unter = b.art == ListenBlock::Unterzeile;
            // At least one cell, so a list without columns still puts each row's texts in cell 0.
            zeile.zellen = QStringList(QList<QString>(std::max(n, 1)));
            if (zeile.unter)
                zeile.benannt.resize(zeile.zellen.size());
            // Texts of a row in reading order: line by line, left to right.
            QVector<Text> texte = b.texte;
            // The stable sort keeps the draw order of texts at the same position.
            std::stable_sort(texte.begin(), texte.end(), [](const Text& a, const Text& c) {
                return std::pair(a.kasten.top(), a.kasten.left()) < std::pair(c.kasten.top(), c.kasten.left());
            });
            for (const Text& t : texte) {
                const int i = n == 0 ? 0 : spalteVon(spalten, t.kasten);
                haengeAn(zeile.zellen[i], t.text);
                if (zeile.unter && !t.text.isEmpty())
                    zeile.benannt[i].append({m_unterNamen.value(t.kasten.left()), t.text});
            }
            tabelle.zeilen.append(zeile);
            break;
        }
        }
    }
    return tabelle;
}
