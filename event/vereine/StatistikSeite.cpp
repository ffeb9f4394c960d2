// One statistics page: title, the participants table, the fee total and the
// award sections whose grand total is above 0, in tenths of a millimetre.
#include "vereine/StatistikSeite.h"

#include "regeln/Statistik.h"
#include "zeichnen/PapierFlaeche.h"

#include <functional>

namespace {

const Schrift titelSchrift{55.0 / PapierFlaeche::grundSchrift, true, false};
const Schrift fett{1.0, true, false};
const Schrift normal{1.0, false, false};
const TextArt links{Qt::AlignLeft, false, 0};
const TextArt rechts{Qt::AlignRight, false, 0};
const TextArt zentriert{Qt::AlignHCenter, false, 0};
// Each table row is 40 tenths of a millimetre, that is 4 mm, high.
constexpr int zeilenAbstand = 40;

QString zahl(double wert, int dezimalen)
{
    return QString::number(wert, 'f', dezimalen);
}

// One table: the header row at y, then the weapon rows and the total; the
// y of the last row is returned.
int zeichneTabelle(ZeichenFlaeche& f, const StatistikRaster& r, int y,
                   const std::function<QString(const StatistikRaster::Zelle&)>& wert, bool breit)
{
    // Column c starts at x = 100 + 250·c, so class column 1 starts at 350. The headers are
    // right-aligned, like the values below them.
    f.text(QRect(100, y, 300, zeilenAbstand), QStringLiteral("Waffe / Arme"), fett, links);
    for (int c = 1; c <= StatistikRaster::totalSpalte; ++c)
        f.text(QRect(100 + 250 * c, y, 150, zeilenAbstand), StatistikRaster::klassenTitel(c), fett, rechts);
    QList<int> zeilen;
    // Entries without a weapon count in the totals only.
    for (int z = 1; z <= r.waffen().size(); ++z)
        if (!r.waffen().at(z - 1).isEmpty())
            zeilen << z;
    // The Total row is always drawn last, even when no weapon row is drawn.
    zeilen << StatistikRaster::totalZeile;
    for (int z : zeilen) {
        y += zeilenAbstand;
        const QString name = z == StatistikRaster::totalZeile ? QStringLiteral("Total") : r.waffen().at(z - 1);
        f.text(QRect(100, y, 200, zeilenAbstand), name, normal, links);
        for (int c = 1; c <= StatistikRaster::totalSpalte; ++c) {
            // The wide box starts 50 further left than the narrow one, and both end at x = 250·c +
            // 250 (50 + 200 and 100 + 150 more than 250·c). Values with decimals get more room
            // while staying right-aligned on the same edge.
            const QRect kasten = breit ? QRect(50 + 250 * c, y, 200, zeilenAbstand)
                                       : QRect(100 + 250 * c, y, 150, zeilenAbstand);
            f.text(kasten, wert(r.zelle(z, c)), normal, rechts);
        }
    }
    // This is the y of the last row's top, not its bottom, so callers add spacing before they draw
    // below it.
    return y;
}

} // namespace

void ZeichneStatistikSeite(ZeichenFlaeche& f, const StatistikRaster& r, const QString& titel,
                           const QString& untertitel, const double* doppelgelder)
{
    f.text(QRect(100, 100, 1800, 80), titel, titelSchrift, zentriert);
    f.text(QRect(100, 200, 1800, 50), untertitel, fett, links);
    // The entries table starts at y = 250, just below the subtitle, and shows whole counts.
    int y = zeichneTabelle(f, r, 250, [](const auto& z) { return QString::number(z.eintraege); }, false);
    // When doppelgelder is null, the fee row is left out and the sections follow the entries table
    // directly.
    if (doppelgelder) {
        y += zeilenAbstand;
        f.text(QRect(100, y, 700, zeilenAbstand), QStringLiteral("Total Doppelgelder Fr. / Total des taxes Fr."),
               normal, links);
        f.text(QRect(800, y, 200, zeilenAbstand), zahl(*doppelgelder, 2), normal, rechts);
    }
    using Z = StatistikRaster::Zelle;
    const std::tuple<const char*, std::function<double(const Z&)>, int> abschnitte[] = {
        {"Kränze / Médailles", [](const Z& z) { return double(z.kraenze); }, 0},
        {"Kranzkarten / Cartes couronnes", [](const Z& z) { return double(z.kranzkarten); }, 0},
        {"Naturalgaben / Dons en nature", [](const Z& z) { return double(z.gaben); }, 0},
        {"Auszeichungen gesamthaft / Distinctions total", [](const Z& z) { return double(z.auszeichnungen); }, 0},
        {"Auszahlungen / Répartitions", [](const Z& z) { return z.auszahlungen; }, 2},
        {"Kranzquoten / Distinctions en %", [](const Z& z) { return z.quote; }, 1},
    };
    for (const auto& [abschnitt, wert, dezimalen] : abschnitte) {
        // A section is drawn only when its grand-total cell (Total row, Total column) is above 0.
        // With no payouts at all, for example, the payouts section is skipped.
        if (wert(r.zelle(StatistikRaster::totalZeile, StatistikRaster::totalSpalte)) <= 0)
            continue;
        // The gap is 100 to the section heading, then 50 more to the table's header row.
        y += 100;
        f.text(QRect(100, y, 1800, 50), QString::fromUtf8(abschnitt), fett, links);
        // Each section's table formats its value function with the section's decimals. Payouts (2
        // decimals) and rates (1 decimal) use the wide boxes; the count sections use the narrow
        // ones.
        y = zeichneTabelle(
            f, r, y + 50, [&, d = dezimalen](const Z& z) { return zahl(wert(z), d); }, dezimalen > 0);
    }
}
