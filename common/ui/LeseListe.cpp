/*
 * Sets up a table view as a read-only list for picking single rows, and optionally enables sorting
 * by clicking a column title.
 */
#include "ui/LeseListe.h"

#include "ui/SqlGridModell.h"

#include <QHeaderView>
#include <QTableView>

void richteLeseListeEin(QTableView* grid, QAbstractItemModel* modell)
{
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->verticalHeader()->hide();
    // Reparenting hands the model to the grid, so it is deleted with the grid; setModel alone does
    // not take ownership.
    modell->setParent(grid);
    grid->setModel(modell);
}

void erlaubeSortieren(QTableView* grid)
{
    // No column chosen yet: enabling sorting then keeps the statement's order.
    grid->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    grid->setSortingEnabled(true);
}

SqlGridModell* richteLeseListeEin(QTableView* grid)
{
    // The grid is the model's parent from construction on.
    auto* modell = new SqlGridModell(grid);
    richteLeseListeEin(grid, modell);
    return modell;
}
