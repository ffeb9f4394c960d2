#include "ui/HochBlaettern.h"

#include "ui/SeitenGridModell.h"

#include <QItemSelectionModel>
#include <QScrollBar>
#include <QTableView>

namespace {

void holeDavor(QTableView* grid, SeitenGridModell* modell)
{
    const int dazu = modell->holeDavor();
    if (dazu == 0)
        return;
    // The scroll range grows only with the next layout: now, so that the rows
    // shown before stay at the top.
    grid->doItemsLayout();
    grid->scrollTo(modell->index(dazu, 0), QAbstractItemView::PositionAtTop);
}

} // namespace

void holeBeimHochblaettern(QTableView* grid, SeitenGridModell* modell)
{
    // Queued: an operation that loads the list and places the cursor finishes
    // with the rows it counted on; the grid still at the top then reads on.
    QObject::connect(
        grid->verticalScrollBar(), &QScrollBar::valueChanged, modell,
        [grid, modell] {
            if (grid->verticalScrollBar()->value() == grid->verticalScrollBar()->minimum())
                holeDavor(grid, modell);
        },
        Qt::QueuedConnection);
    QObject::connect(
        grid->selectionModel(), &QItemSelectionModel::currentRowChanged, modell,
        [grid, modell] {
            if (grid->currentIndex().isValid() && grid->currentIndex().row() == 0)
                holeDavor(grid, modell);
        },
        Qt::QueuedConnection);
}
