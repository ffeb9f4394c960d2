/*
 * Maps each distance to a preset weapon, and each shortcut key at a distance to a weapon name. The
 * key tables are fixed and searched front to back, so for a repeated key the first entry would
 * win.
 */
#include "regeln/Waffen.h"

#include <utility>

QString VorgabeWaffe(const QString& distanz)
{
    if (distanz == QLatin1String("50 m KK") || distanz == QLatin1String("10 m G"))
        return QStringLiteral("Gewehr");
    if (distanz == QLatin1String("10 m P"))
        return QStringLiteral("Pistole");
    return {};
}

namespace {

using Kuerzel = std::pair<char, const char*>;

constexpr Kuerzel gewehr300[] = {{'2', "Stgw-57/02"}, {'3', "Stgw-57/03"}, {'9', "Stgw-90"}, {'K', "Kar"},
                                 {'M', "MQ"},         {'F', "Freigw"},     {'S', "Stagw"}};
constexpr Kuerzel pistole50[] = {{'F', "FP"}, {'O', "OP"}, {'9', "OP 9.00"}, {'7', "OP 7.65"}, {'R', "RF"}};
constexpr Kuerzel pistole25[] = {{'C', "CF"}, {'O', "OP"}, {'9', "OP 9.00"}, {'7', "OP 7.65"}, {'R', "RF"}};

// Searches one key table. The key is upper-cased, so 'k' at 300 m gives "Kar", while digits stay
// as they are.
template<std::size_t N>
QString suche(const Kuerzel (&tabelle)[N], QChar taste)
{
    for (const auto& [zeichen, waffe] : tabelle)
        if (taste.toUpper() == QLatin1Char(zeichen))
            return QString::fromUtf8(waffe);
    return {};
}

} // namespace

QString WaffeFuerTaste(const QString& distanz, QChar taste)
{
    if (distanz == QLatin1String("300 m"))
        return suche(gewehr300, taste);
    if (distanz == QLatin1String("50 m"))
        return suche(pistole50, taste);
    if (distanz == QLatin1String("25 m"))
        return suche(pistole25, taste);
    // Distances without a table, such as "50 m KK", give no weapon for any key.
    return {};
}
