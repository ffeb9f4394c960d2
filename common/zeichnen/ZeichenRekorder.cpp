/*
 * Writes each drawing call as an Eintrag into eintraege. Each entry is stamped with the current
 * page and the list block named last. alle and texte filter the record afterwards.
 */
#include "zeichnen/ZeichenRekorder.h"

ZeichenRekorder::ZeichenRekorder(int seitenLaenge)
    : m_seitenLaenge(seitenLaenge)
{
}

void ZeichenRekorder::notiere(Art art, const QRect& kasten, const QString& text, int dicke)
{
    Eintrag e;
    e.art = art;
    e.seite = m_seite;
    e.kasten = kasten;
    e.text = text;
    e.dicke = dicke;
    e.block = m_block;
    e.blockNr = m_blockNr;
    eintraege.append(e);
}

bool ZeichenRekorder::beginne(const QString& titel)
{
    // Resets the page only; earlier entries and the current block stay.
    m_seite = 1;
    notiere(Art::Beginn, {}, titel);
    return true;
}

void ZeichenRekorder::block(ListenBlock art, int nr)
{
    // Records nothing itself. It only stamps the entries that follow.
    m_block = art;
    m_blockNr = nr;
}

void ZeichenRekorder::neueSeite()
{
    // The page is counted first, so the NeueSeite entry carries the new page number.
    ++m_seite;
    notiere(Art::NeueSeite);
}

void ZeichenRekorder::beende()
{
    notiere(Art::Ende);
}

void ZeichenRekorder::text(const QRect& kasten, const QString& text, const Schrift& schrift,
                           const TextArt& art)
{
    notiere(Art::Text, kasten, text);
    // The font and layout go onto the entry just appended.
    eintraege.last().schrift = schrift;
    eintraege.last().textArt = art;
}

void ZeichenRekorder::linie(const QPoint& von, const QPoint& bis, int dicke)
{
    // The start and end points are kept as the rectangle's top left and bottom right corners.
    notiere(Art::Linie, QRect(von, bis), {}, dicke);
}

void ZeichenRekorder::rechteck(const QRect& kasten, int dicke)
{
    notiere(Art::Rechteck, kasten, {}, dicke);
}

void ZeichenRekorder::ellipse(const QRect& kasten, int dicke)
{
    notiere(Art::Ellipse, kasten, {}, dicke);
}

void ZeichenRekorder::gestrichelteEllipse(const QRect& kasten, int dicke)
{
    // Dashed ellipses keep Art::Ellipse with a flag, so alle(Art::Ellipse) returns both kinds.
    notiere(Art::Ellipse, kasten, {}, dicke);
    eintraege.last().gestrichelt = true;
}

void ZeichenRekorder::bild(const QRect& kasten, const QImage& bild)
{
    notiere(Art::Bild, kasten);
    // Only the picture's size is kept, not its pixels.
    eintraege.last().bildGroesse = bild.size();
}

void ZeichenRekorder::barcode(const QRect& kasten, const BarcodeSymbol& symbol)
{
    notiere(Art::Barcode, kasten, symbol.text);
    eintraege.last().symbol = symbol;
}

QVector<ZeichenRekorder::Eintrag> ZeichenRekorder::alle(Art art) const
{
    QVector<Eintrag> auswahl;
    for (const Eintrag& e : eintraege)
        if (e.art == art)
            auswahl.append(e);
    return auswahl;
}

// Barcode texts are not included; only Art::Text entries are.
QStringList ZeichenRekorder::texte() const
{
    QStringList liste;
    for (const Eintrag& e : eintraege)
        if (e.art == Art::Text)
            liste.append(e.text);
    return liste;
}
