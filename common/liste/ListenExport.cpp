/*
 * Builds the spreadsheet text for a list format's export: the separator and file ending chosen by
 * format name, the four header lines, and one line of cells per row. titelZelle and datenZelle
 * decide, by element kind, whether an element gives a cell and what it holds. kopfZeilen and zeile
 * append each cell that is present, followed by the separator, and end the line with CR LF.
 * Elements that give no cell add nothing to the line.
 */
#include "liste/ListenExport.h"

#include "text/AnzeigeText.h"
#include "zeichnen/AktuelleAngaben.h"

namespace ListenExport {

namespace {

const QString zeilenEnde = QStringLiteral("\r\n");

bool istFigur(const ListenElement& e)
{
    return e.elementArt == ElementArt::Linie || e.elementArt == ElementArt::Rechteck
        || e.elementArt == ElementArt::Ellipse || e.elementArt == ElementArt::Grafik;
}

// A line of anzahl separators and CR LF; with three elements and ';' that is ";;;\r\n".
QString leereZeile(qsizetype anzahl, QChar trenner)
{
    return QString(anzahl, trenner) + zeilenEnde;
}

} // namespace

QChar trenner(const QString& format)
{
    // Only the vvaImport format gets semicolons; every other format name gets tabs.
    return format == vvaImport ? QLatin1Char(';') : QLatin1Char('\t');
}

QString endung(const QString& format)
{
    return format == vvaImport ? QStringLiteral("CSV") : QStringLiteral("XLS");
}

std::optional<QString> titelZelle(const ListenElement& e)
{
    const QString& art = e.elementArt;
    if (art == ElementArt::FixerText)
        return e.fixtext;
    if (art == ElementArt::Datenfeld || art == ElementArt::Barcode)
        return e.datenFeldName;
    if (art == ElementArt::Jahr)
        return QStringLiteral("Jahr");
    if (art == ElementArt::Datum)
        return QStringLiteral("Datum");
    if (art == ElementArt::Zeit)
        return QStringLiteral("Zeit");
    // Figures, pictures and running numbers give an empty title cell; kinds not listed above give
    // no cell at all.
    if (istFigur(e) || art == ElementArt::FortlaufendeNr)
        return QString();
    return std::nullopt;
}

std::optional<QString> datenZelle(const ListenElement& e, const ZeilenWert& zeile, int nr)
{
    const QString& art = e.elementArt;
    if (art == ElementArt::FixerText)
        return e.fixtext;
    if (art == ElementArt::Datenfeld) {
        const QVariant wert = zeile(e.datenFeldName);
        // A null value still gives a cell, an empty one, so the line keeps that element's place.
        if (wert.isNull())
            return QString();
        // A checkbox shows its fixed text only when its value reads "1"; any other value gives an
        // empty cell.
        if (e.datenTyp == DatenTyp::Checkbox)
            return wert.toString() == u"1" ? e.fixtext : QString();
        if (e.datenTyp == DatenTyp::Zahl)
            return zahlText(wert, e.anzahlKommastellen);
        return AnzeigeText(wert);
    }
    if (art == ElementArt::Barcode) {
        const QVariant wert = zeile(e.datenFeldName);
        if (wert.isNull())
            return QString();
        const QString text = wert.toString();
        // An empty barcode text falls back to the fixed text, while a null value stays empty.
        return text.isEmpty() ? e.fixtext : text;
    }
    if (art == ElementArt::Jahr)
        return AktuelleAngaben::jahr();
    if (art == ElementArt::Datum)
        return AktuelleAngaben::datum();
    if (art == ElementArt::Zeit)
        return AktuelleAngaben::zeit();
    if (art == ElementArt::FortlaufendeNr)
        return QString::number(nr);
    // Figures, pictures, the select kind and unknown kinds have no cell.
    return std::nullopt;
}

QString kopfZeilen(const QString& format, const QVector<ListenElement>& zeilenElemente, QChar trenner)
{
    if (zeilenElemente.isEmpty())
        return QString();
    const qsizetype n = zeilenElemente.size();
    QString text = format + leereZeile(n, trenner) + leereZeile(n, trenner);
    for (const ListenElement& e : zeilenElemente)
        if (const auto zelle = titelZelle(e))
            text += *zelle + trenner;
    return text + zeilenEnde + leereZeile(n, trenner);
}

QString zeile(const QVector<ListenElement>& elemente, const ZeilenWert& werte, int nr, QChar trenner)
{
    QString text;
    for (const ListenElement& e : elemente)
        if (const auto zelle = datenZelle(e, werte, nr))
            text += *zelle + trenner;
    // With no elements giving a cell, the line is just CR LF.
    return text + zeilenEnde;
}

} // namespace ListenExport
