#include "regeln/ZahlPruefung.h"

#include <QLocale>

#include <cmath>

std::optional<double> StrengeZahl(const QString& text)
{
    bool ok = false;
    const QLocale c = QLocale::c();
    const QString getrimmt = text.trimmed();
    // No group separators: "1,5" is no number here.
    const double wert = getrimmt.contains(QLatin1Char(',')) ? 0.0 : c.toDouble(getrimmt, &ok);
    if (!ok || !std::isfinite(wert))
        return std::nullopt;
    return wert;
}

std::optional<int> StrengeGanzzahl(const QString& text)
{
    bool ok = false;
    const int wert = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return wert;
}

double HoechstesResultat(int anzahlSchuesse, double maxSchussWert)
{
    return anzahlSchuesse * maxSchussWert;
}

bool ImRahmen(double wert, double hoechstens)
{
    constexpr double toleranz = 1e-6;
    return wert >= 0 && wert <= hoechstens + toleranz;
}
