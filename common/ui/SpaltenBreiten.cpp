#include "ui/SpaltenBreiten.h"

#include "text/SpaltenTitel.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>

namespace {

// A name column no wider than this before the width left over is shared:
// one long club name must not push the other columns out of view.
constexpr int hoechstensZeichen = 22;
constexpr int zellenRand = 12;
// A number column holds what rows further down hold: a result of four digits
// and a decimal, a year.
const QString breitesteZahl = QStringLiteral("8888.8");

} // namespace

SpaltenBreiten::SpaltenBreiten(QTableView* grid, int sichtbar, QStringList dehnbar)
    : QObject(grid)
    , m_grid(grid)
    , m_sichtbar(sichtbar)
    , m_dehnbar(std::move(dehnbar))
{
    m_grid->viewport()->installEventFilter(this);
}

int SpaltenBreiten::titelBreite(int spalte) const
{
    // The title with room for the sort arrow beside it.
    const QHeaderView* kopf = m_grid->horizontalHeader();
    return kopf->fontMetrics().horizontalAdvance(m_grid->model()->headerData(spalte, Qt::Horizontal).toString())
           + zellenRand + kopf->fontMetrics().height();
}

int SpaltenBreiten::inhaltsBreite(int spalte, int ersteZeile, int letzteZeile) const
{
    const QFontMetrics schrift = m_grid->fontMetrics();
    const QAbstractItemModel* modell = m_grid->model();
    int breite = titelBreite(spalte);
    for (int zeile = ersteZeile; zeile <= letzteZeile; ++zeile) {
        const QModelIndex zelle = modell->index(zeile, spalte);
        QString text = zelle.data().toString();
        if (const int typ = zelle.data(Qt::EditRole).typeId();
            typ == QMetaType::Double || typ == QMetaType::Int || typ == QMetaType::LongLong)
            text = std::max(text, breitesteZahl, [](const QString& a, const QString& b) { return a.size() < b.size(); });
        breite = std::max(breite, schrift.horizontalAdvance(text) + zellenRand);
    }
    return breite;
}

QStringList SpaltenBreiten::spaltenNamen() const
{
    const QAbstractItemModel* modell = m_grid->model();
    QStringList namen;
    for (int spalte = 0; modell && spalte < modell->columnCount(); ++spalte)
        namen.append(modell->headerData(spalte, Qt::Horizontal, SpaltenNameRolle).toString());
    return namen;
}

void SpaltenBreiten::passeAnNeueSpalten()
{
    if (spaltenNamen() != m_spaltenNamen)
        passeAn();
}

void SpaltenBreiten::passeAn()
{
    const QAbstractItemModel* modell = m_grid->model();
    if (!modell)
        return;
    const int spalten = modell->columnCount();
    m_spaltenNamen = spaltenNamen();
    // The rows a screen of this height shows, from the first on screen.
    const int zeilenHoehe = std::max(1, m_grid->verticalHeader()->defaultSectionSize());
    const int ersteZeile = std::max(0, m_grid->rowAt(0));
    const int letzteZeile =
        std::min(modell->rowCount() - 1, ersteZeile + m_grid->viewport()->height() / zeilenHoehe + 1);
    const int hoechstens = m_grid->fontMetrics().averageCharWidth() * hoechstensZeichen + zellenRand;

    // Each of the first `sichtbar` columns as wide as its title and rows need
    // (a name no wider than the cap); what the view has left over widens the
    // names alike. A view narrower than the columns need scrolls: no column is
    // cut to fit.
    QList<int> breiten;
    QList<int> namen;
    int bedarf = 0;
    for (int spalte = 0; spalte < spalten; ++spalte) {
        // The columns scrolled to keep their width: measuring them would cost
        // every save that switches lists more than it shows.
        if (spalte >= m_sichtbar) {
            breiten.append(m_grid->columnWidth(spalte));
            continue;
        }
        int breite = inhaltsBreite(spalte, ersteZeile, letzteZeile);
        if (m_dehnbar.contains(m_spaltenNamen.at(spalte), Qt::CaseInsensitive)) {
            breite = std::max(std::min(breite, hoechstens), titelBreite(spalte));
            namen.append(spalte);
        }
        bedarf += breite;
        breiten.append(breite);
    }
    const int rest = m_grid->viewport()->width() - bedarf;
    for (qsizetype i = 0; rest > 0 && i < namen.size(); ++i)
        breiten[namen.at(i)] += rest / int(namen.size()) + (i < rest % namen.size() ? 1 : 0);
    for (int spalte = 0; spalte < spalten; ++spalte)
        m_grid->setColumnWidth(spalte, breiten.at(spalte));
    m_gemesseneBreite = m_grid->viewport()->width();
}

bool SpaltenBreiten::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::Resize && m_grid->viewport()->width() != m_gemesseneBreite)
        passeAn();
    return QObject::eventFilter(objekt, ereignis);
}
