/*
 * Reads element rows from a query into FormatElement, builds the element SELECT, and derives font,
 * text layout and number text. Each field read takes its current value as the fallback for a
 * missing column or NULL. A freshly constructed element therefore keeps the struct defaults, while
 * a reused one keeps its previous values.
 */
#include "zeichnen/FormatElement.h"

#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "text/AnzeigeText.h"

namespace {

QString textSpalte(const SqlQuery& abfrage, const QString& spalte, const QString& vorgabe)
{
    if (!abfrage.hasColumn(spalte))
        return vorgabe;
    const QVariant wert = abfrage.value(spalte);
    return wert.isNull() ? vorgabe : wert.toString();
}

int zahlSpalte(const SqlQuery& abfrage, const QString& spalte, int vorgabe)
{
    if (!abfrage.hasColumn(spalte))
        return vorgabe;
    const QVariant wert = abfrage.value(spalte);
    bool ok = false;
    const int zahl = wert.toInt(&ok);
    // A value that is present but not a number also falls back to the default.
    return wert.isNull() || !ok ? vorgabe : zahl;
}

bool schalter(const SqlQuery& abfrage, const QString& spalte, bool vorgabe)
{
    // Only a non-NULL value decides. The stored number 1 gives true, and 2, 0 or non-numeric text
    // give false, not the default.
    if (!abfrage.hasColumn(spalte) || abfrage.value(spalte).isNull())
        return vorgabe;
    return zahlSpalte(abfrage, spalte, 0) == 1;
}

} // namespace

void FormatElement::lese(const SqlQuery& a)
{
    reihenfolgeNr = textSpalte(a, QStringLiteral("ReihenfolgeNr"), reihenfolgeNr);
    elementArt = textSpalte(a, QStringLiteral("ElementArt"), elementArt);
    // Surrounding spaces are cut from the field name only.
    datenFeldName = textSpalte(a, QStringLiteral("DatenFeldName"), datenFeldName).trimmed();
    datenTyp = textSpalte(a, QStringLiteral("DatenTyp"), datenTyp);
    grafikDateiName = textSpalte(a, QStringLiteral("GrafikDateiName"), grafikDateiName);
    fixtext = textSpalte(a, QStringLiteral("Fixtext"), fixtext);
    justierung = textSpalte(a, QStringLiteral("Justierung"), justierung);
    mehrzeilig = schalter(a, QStringLiteral("Mehrzeilig"), mehrzeilig);
    horizontal = schalter(a, QStringLiteral("Horizontal"), horizontal);
    fett = schalter(a, QStringLiteral("Fett"), fett);
    kursiv = schalter(a, QStringLiteral("Kursiv"), kursiv);
    zusammenhaengen = schalter(a, QStringLiteral("Zusammenhaengen"), zusammenhaengen);
    linienDicke = zahlSpalte(a, QStringLiteral("LinienDicke"), linienDicke);
    anzahlElemente = zahlSpalte(a, QStringLiteral("AnzahlElemente"), anzahlElemente);
    abstand = zahlSpalte(a, QStringLiteral("Abstand"), abstand);
    anzahlKommastellen = zahlSpalte(a, QStringLiteral("AnzahlKommastellen"), anzahlKommastellen);
    randX = zahlSpalte(a, QStringLiteral("RandX"), randX);
    randY = zahlSpalte(a, QStringLiteral("RandY"), randY);
    laenge = zahlSpalte(a, QStringLiteral("Laenge"), laenge);
    hoehe = zahlSpalte(a, QStringLiteral("Hoehe"), hoehe);
    if (a.hasColumn(QStringLiteral("SchriftGroesse")) && !a.value(QStringLiteral("SchriftGroesse")).isNull())
        schriftGroesse = a.value(QStringLiteral("SchriftGroesse")).toDouble();
}

QStringList formatElementeSql(const QString& tabelle, const QString& maske, const QString& format)
{
    // maske and format pass through sqlText, while the table name is inserted unchanged.
    return {QStringLiteral("SELECT * FROM ") + tabelle,
            QStringLiteral("WHERE MaskenName = ") + sqlText(maske) + QStringLiteral(" "),
            QStringLiteral("AND   FormatName = ") + sqlText(format) + QStringLiteral(" "),
            QStringLiteral("ORDER BY ReihenfolgeNr ;")};
}

double gueltigerFaktor(double faktor)
{
    // Negative values and 0 also count as 1.0. For example, 0.05 gives 1.0, while 0.1 stays 0.1.
    return faktor < 0.1 ? 1.0 : faktor;
}

Schrift FormatElement::schrift(double basisFaktor) const
{
    Schrift s;
    // For example, base factor 1.5 with a stored size of 0 gives 1.5 × 1.0 = 1.5.
    s.faktor = gueltigerFaktor(basisFaktor) * gueltigerFaktor(schriftGroesse);
    s.fett = fett;
    // The flag asks for italics, and italics it gets.
    s.kursiv = kursiv;
    return s;
}

TextArt FormatElement::textArt() const
{
    TextArt art;
    // The comparison is exact. Any other text, including an empty one or a different spelling,
    // aligns left.
    if (justierung == u"zentriert")
        art.ausrichtung = Qt::AlignHCenter;
    else if (justierung == u"rechtsbündig")
        art.ausrichtung = Qt::AlignRight;
    else
        art.ausrichtung = Qt::AlignLeft;
    // drehung stays 0; ElementZeichner::text sets the angle.
    art.umbruch = mehrzeilig;
    return art;
}

QString zahlText(const QVariant& wert, int kommastellen)
{
    if (wert.isNull())
        return QString();
    // For example, 2 decimals and " 3.14159 " give "3.14". Text that is not a number, such as
    // "3,5", falls through to AnzeigeText.
    if (kommastellen > 0) {
        bool ok = false;
        const double zahl = wert.toString().trimmed().toDouble(&ok);
        if (ok)
            return QString::number(zahl, 'f', kommastellen);
    }
    return AnzeigeText(wert);
}
