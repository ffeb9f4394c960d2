/*
 * Lenient conversion of edit-field text to numbers, and of date strings between two orders. Both
 * number converters first pass the input through bereinigt, which keeps only the digits, the first
 * minus and, for decimals, the first point. They then parse the result and throw
 * KonvertierungsFehler when it is still no number.
 */
#include "text/Konverter.h"

#include <QLocale>

namespace {

// The converters work in a fixed buffer of this many characters.
constexpr qsizetype pufferLaenge = 80;

enum class Punkt { GanzzahlAbschneiden, ErstenBehalten };

QString bereinigt(const QString& text, Punkt punkt)
{
    QString ergebnis;
    bool minusGesehen = false;
    bool punktGesehen = false;
    // Only the first 80 characters are looked at; the rest is ignored.
    for (const QChar c : text.left(pufferLaenge)) {
        // The first minus is kept wherever it stands, so "5-" stays "5-" and then fails to parse.
        if (c == QLatin1Char('-')) {
            if (!minusGesehen)
                ergebnis.append(c);
            minusGesehen = true;
        } else if (c == QLatin1Char('.')) {
            if (!punktGesehen && punkt == Punkt::ErstenBehalten)
                ergebnis.append(c);
            punktGesehen = true;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            // For integers every digit after the first point is dropped: "12.7" keeps "12", and
            // "1.2.3" keeps "1".
            if (!(punktGesehen && punkt == Punkt::GanzzahlAbschneiden))
                ergebnis.append(c);
        }
    }
    // Input that keeps no character, such as "abc", becomes "0".
    return ergebnis.isEmpty() ? QStringLiteral("0") : ergebnis;
}

} // namespace

KonvertierungsFehler::KonvertierungsFehler(const QString& meldung)
    : std::runtime_error(meldung.toStdString())
{
}

qint16 ZahlAusText(const QString& text)
{
    const QString zahl = bereinigt(text, Punkt::GanzzahlAbschneiden);
    bool ok = false;
    const int wert = zahl.toInt(&ok);
    if (!ok)
        throw KonvertierungsFehler(QStringLiteral("'%1' ist kein gültiger ganzzahliger Wert.").arg(zahl));
    // The cast narrows any int to 16 bits: 40000 becomes 40000 − 65536 = −25536.
    return static_cast<qint16>(wert);
}

double DezimalAusText(const QString& text, const FormatEinstellungen& format)
{
    const QString zahl = bereinigt(text, Punkt::ErstenBehalten);
    double wert = 0.0;
    bool ok = false;
    // A kept point marks decimals only when it is the separator of the given format.
    if (format.dezimalTrenner == QLatin1Char('.') || !zahl.contains(QLatin1Char('.')))
        wert = QLocale::c().toDouble(zahl, &ok);
    if (!ok)
        throw KonvertierungsFehler(QStringLiteral("'%1' ist kein gültiger Gleitkommawert.").arg(zahl));
    return wert;
}

double DezimalAusTextSystem(const QString& text)
{
    const QString trenner = QLocale::system().decimalPoint();
    // An empty system separator falls back to the point; only the separator's first character is
    // used.
    return DezimalAusText(text, FormatEinstellungen{trenner.isEmpty() ? QLatin1Char('.') : trenner.front()});
}

QString DatumAnzeige(const QString& text)
{
    if (text.size() < 10)
        return {};
    // Positions 0–3, 5–6 and 8–9 give year, month and day, so "2024-03-15 10:00" gives
    // "15.03.2024"; the separators are not checked.
    return text.mid(8, 2) + QLatin1Char('.') + text.mid(5, 2) + QLatin1Char('.') + text.left(4);
}

QString DatumSortierbar(const QString& text)
{
    if (text.size() < 10)
        return {};
    // Day, month and year come from positions 0–1, 3–4 and 6–9, so "15.03.2024" gives
    // "2024.03.15", which sorts as text in date order.
    return text.mid(6, 4) + QLatin1Char('.') + text.mid(3, 2) + QLatin1Char('.') + text.left(2);
}
