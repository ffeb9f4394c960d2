/*
 * Prints one record by a print format. PrintEintrag takes the elements in order and draws through
 * ElementZeichner and the shot drawer, while PrintPlausi handles "&" commands. A chained element
 * adds its text to m_anhang instead of drawing. The next element drawn prints that text in front
 * of its own and clears it, so element order matters. The shot commands keep the competition and a
 * list position in members that later elements read. PrintEintrag clears only m_anhang, so these
 * carry over to later elements and records.
 */
#include "druck/DruckEintrag.h"

#include "druck/DruckAbfragen.h"

#include "liste/ZeilenLeser.h"
#include "regeln/SchuetzenLink.h"
#include "text/AnzeigeText.h"
#include "zeichnen/AktuelleAngaben.h"

namespace {

// The rows of a weapon form: the cross goes 3 mm lower for a 57, 6 mm for a carbine.
int waffenVersatz(const QString& waffe)
{
    // The 30 and 60 match the 3 and 6 mm named above, in units ten to the millimetre.
    if (waffe == u"57")
        return 30;
    if (waffe == u"Kar" || waffe == u"MQ")
        return 60;
    return 0;
}

// Passed as the last argument of text drawing for elements that are not horizontal; horizontal
// ones pass 0.
constexpr int nachUnten = 90;

} // namespace

DruckEintrag::DruckEintrag(Database& datenbank, ZeichenFlaeche& flaeche, const QString& arbeitsOrdner)
    : m_datenbank(datenbank)
    , m_zeichner(flaeche, arbeitsOrdner)
    , m_schuesse(datenbank, flaeche)
{
}

QPoint DruckEintrag::position(const FormatElement& e) const
{
    // m_ursprung is set at the start of PrintEintrag, so positions are for the record being
    // printed.
    return m_ursprung + QPoint(e.randX, e.randY);
}

DruckAbfragen::SchussAuswahl DruckEintrag::schussAuswahl(const FormatElement& e, const QString& schuetze) const
{
    // The element's line width and element count serve as the first and last shot numbers.
    return {m_schussbildStich, schuetze, e.linienDicke, e.anzahlElemente};
}

void DruckEintrag::PrintEintrag(const QVector<FormatElement>& elemente, ZeilenLeser& satz, const QPoint& ursprung,
                                double basisFaktor)
{
    m_ursprung = ursprung;
    m_basisFaktor = basisFaktor;
    // Text chained at the end of an earlier record must not lead this record's first text.
    m_anhang.clear();
    // Each element as a copy: a command moves it for this record only.
    for (FormatElement e : elemente) {
        const QString& art = e.elementArt;
        if (art == ElementArt::FixerText) {
            QString fixtext = e.fixtext;
            // A fixed text command gets the element's field name as its value, not a value read
            // from the record.
            if (fixtext.startsWith(QLatin1Char('&')))
                PrintPlausi(e, e.datenFeldName, fixtext);
            ausgeben(e, fixtext);
        } else if (art == ElementArt::Datenfeld) {
            datenfeld(e, satz);
        } else if (art == ElementArt::Barcode) {
            barcode(e, satz);
        } else if (art == ElementArt::Linie) {
            m_zeichner.linien(e, m_ursprung);
        } else if (art == ElementArt::Rechteck) {
            m_zeichner.rechtecke(e, ElementZeichner::kaesten(e, m_ursprung));
        } else if (art == ElementArt::Ellipse) {
            m_zeichner.ellipsen(e, ElementZeichner::kaesten(e, m_ursprung));
        } else if (art == ElementArt::Jahr || art == ElementArt::Datum || art == ElementArt::Zeit) {
            // A chained date element adds its fixed text, not the current date.
            if (e.zusammenhaengen) {
                m_anhang += e.fixtext;
                continue;
            }
            const QString heute = art == ElementArt::Jahr    ? AktuelleAngaben::jahr()
                                  : art == ElementArt::Datum ? AktuelleAngaben::datum()
                                                             : AktuelleAngaben::zeit();
            // The chained text comes before the date and is then used up.
            m_zeichner.text(e, ElementZeichner::kaesten(e, m_ursprung), m_anhang + heute, m_basisFaktor);
            m_anhang.clear();
        } else if (art == ElementArt::Grafik) {
            m_zeichner.grafik(e, ElementZeichner::kaesten(e, m_ursprung));
        }
        // The list engine's row number and single-shot kinds have no meaning on a print.
    }
}

void DruckEintrag::datenfeld(FormatElement& e, ZeilenLeser& satz)
{
    const QVariant wert = satz.wert(e.datenFeldName);
    // A null field draws nothing and leaves earlier chained text waiting for the next element.
    if (wert.isNull())
        return;
    QString text = AnzeigeText(wert);
    QString fixtext = e.fixtext;
    // A command returning true has drawn itself or has nothing to print, so the value is dropped.
    // Otherwise fixtext now holds the command's result for the branches below.
    if (fixtext.startsWith(QLatin1Char('&')) && PrintPlausi(e, text, fixtext))
        text.clear();
    if (e.datenTyp == DatenTyp::Zahl) {
        // The formatted number is used only when decimals are asked for and the field gave text.
        if (e.anzahlKommastellen > 0 && !text.isEmpty())
            text = zahlText(wert, e.anzahlKommastellen);
    } else if (e.datenTyp == DatenTyp::Checkbox) {
        // A checkbox prints its fixed text only for the value "1".
        text = text == u"1" ? fixtext : QString();
    } else if (!fixtext.isEmpty() && !text.isEmpty()) {
        // A data field with a fixed text prints the text whenever the field has a value.
        text = fixtext;
    }
    ausgeben(e, text);
}

void DruckEintrag::barcode(const FormatElement& e, ZeilenLeser& satz)
{
    // Without a field name, the fixed text itself is encoded.
    QString text = e.datenFeldName.isEmpty() ? e.fixtext : satz.wert(e.datenFeldName).toString();
    int typ = BarcodeKomponente::typCode128;
    if (e.fixtext == u"&Anzeigetafel") {
        text = SchuetzenLink(anzeigetafelAdresse, text);
        // No link for the shooter means no code is drawn.
        if (text.isEmpty())
            return;
        typ = BarcodeKomponente::typQrCode;
    }
    // Messages gathered across elements keep one copy each.
    for (const QString& meldung : m_zeichner.barcode(ElementZeichner::kaesten(e, m_ursprung), text, typ))
        if (!m_meldungen.contains(meldung))
            m_meldungen.append(meldung);
}

void DruckEintrag::ausgeben(const FormatElement& e, const QString& text)
{
    if (e.zusammenhaengen) {
        m_anhang += text;
        return;
    }
    // The box is measured as if horizontal; the turn is passed to the text drawing separately.
    FormatElement nachRechts = e;
    nachRechts.horizontal = true;
    // The last argument is 0 for a horizontal element, else nachUnten.
    m_zeichner.text(e, ElementZeichner::kaesten(nachRechts, m_ursprung), m_anhang + text, m_basisFaktor,
                    e.horizontal ? 0 : nachUnten);
    m_anhang.clear();
}

bool DruckEintrag::PrintPlausi(FormatElement& e, const QString& wert, QString& fixtext)
{
    if (fixtext == u"&") {
        // A lone "&" prints zusatzText.
        fixtext = zusatzText;
    } else if (fixtext == u"&Gruppe") {
        // Without a group the card shows a blank, not the command.
        fixtext = DruckAbfragen::ersterGruppenName(m_datenbank, wert);
    } else if (fixtext == u"&AnzahlPassen1" || fixtext == u"&AnzahlPassen2") {
        // Example: "&AnzahlPassen1" counts competition 1; "&AnzahlPassen2" counts competition 2.
        const int stichNr = fixtext.endsWith(QLatin1Char('1')) ? 1 : 2;
        fixtext = QString::number(DruckAbfragen::anzahlPassen(m_datenbank, stichNr, wert));
    } else if (fixtext == u"&WaffeOPFS") {
        fixtext = QStringLiteral("X");
        // e is this record's copy, so the shift moves the cross only for this record.
        e.randY += waffenVersatz(wert);
    } else if (fixtext == u"&Schussbild Stich" || fixtext == u"&Schussbild 300m Stich") {
        // The later "&Schussbild 10m" adds this remembered position to its own.
        m_schussbildStich = wert;
        m_schussbildListe = position(e);
    } else if (fixtext == u"&Einzelschüsse Stich") {
        m_schussbildStich = wert;
    } else if (fixtext == u"&Einzelschüsse") {
        // Without a competition set by an earlier element, nothing is drawn.
        if (!m_schussbildStich.isEmpty())
            m_schuesse.einzelschuesse(schussAuswahl(e, wert), position(e), e.schrift(m_basisFaktor));
        fixtext.clear();
        // True lets a data field drop its value. The other shot commands below return false with
        // an empty fixed text, so a data field then prints its value as usual.
        return true;
    } else if (fixtext == u"&Schussbild 10m") {
        if (!m_schussbildStich.isEmpty())
            m_schuesse.schussbild10m(schussAuswahl(e, wert), position(e), e.schriftGroesse,
                                     m_schussbildListe + position(e));
        fixtext.clear();
    } else if (fixtext == u"&Schussbild 300m") {
        if (!m_schussbildStich.isEmpty())
            m_schuesse.schussbild300m(schussAuswahl(e, wert), position(e), e.schriftGroesse);
        fixtext.clear();
    } else if (fixtext == u"&PassenListe1a" || fixtext == u"&PassenListe2a") {
        const int stichNr = fixtext == u"&PassenListe1a" ? 1 : 2;
        fixtext = DruckAbfragen::passenListe(m_datenbank, stichNr, wert, e.linienDicke);
        // The element's line width picks the block. An empty list returns true, so the data field
        // prints nothing.
        return fixtext.isEmpty();
    }
    return false;
}
