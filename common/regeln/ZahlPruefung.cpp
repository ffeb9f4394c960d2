/*
 * Checks typed numbers strictly. StrengeZahl reads C-locale decimals, and StrengeGanzzahl accepts
 * an int or a whole StrengeZahl. PruefeGetippteZahl uses both to classify a text for a field with
 * a given number of decimals.
 */
#include "regeln/ZahlPruefung.h"

#include <QLocale>

#include <cmath>
#include <limits>

std::optional<double> StrengeZahl(const QString& text)
{
    bool ok = false;
    // The C locale fixes '.' as the decimal point, whatever the user's locale is.
    const QLocale c = QLocale::c();
    const QString getrimmt = text.trimmed();
    // No group separators: "1,5" is no number here.
    const double wert = getrimmt.contains(QLatin1Char(',')) ? 0.0 : c.toDouble(getrimmt, &ok);
    // isfinite refuses infinite and NaN values, so only finite numbers come back.
    if (!ok || !std::isfinite(wert))
        return std::nullopt;
    return wert;
}

std::optional<int> StrengeGanzzahl(const QString& text)
{
    bool ok = false;
    const int wert = text.trimmed().toInt(&ok);
    if (ok)
        return wert;
    // "12.0" is the whole number 12 too.
    const std::optional<double> zahl = StrengeZahl(text);
    if (!zahl || *zahl != std::trunc(*zahl) || std::abs(*zahl) > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*zahl);
}

GetippteZahl PruefeGetippteZahl(const QString& text, int dezimalen)
{
    const std::optional<double> wert = StrengeZahl(text);
    if (!wert)
        return GetippteZahl::KeineZahl;
    if (dezimalen == 0)
        return StrengeGanzzahl(text) ? GetippteZahl::Passt : GetippteZahl::KeineGanzeZahl;
    // Scales to whole units of the last allowed decimal. With 1 decimal, "9.50" gives 95.0 and
    // fits, while "9.55" gives 95.5 and has too many decimals.
    const double skaliert = *wert * std::pow(10.0, dezimalen);
    if (std::abs(skaliert - std::round(skaliert)) < 1e-6)
        return GetippteZahl::Passt;
    return GetippteZahl::ZuVieleDezimalen;
}

double HoechstesResultat(int anzahlSchuesse, double maxSchussWert)
{
    return anzahlSchuesse * maxSchussWert;
}

bool ImRahmen(double wert, double hoechstens)
{
    // The tolerance absorbs binary rounding in sums, e.g. ten shots of 10.9 compared against 109.
    constexpr double toleranz = 1e-6;
    return wert >= 0 && wert <= hoechstens + toleranz;
}
