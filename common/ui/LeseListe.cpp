#include "ui/LeseListe.h"

#include "ui/SqlGridModell.h"

#include <QHeaderView>
#include <QTableView>

SqlGridModell* richteLeseListeEin(QTableView* grid)
{
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->verticalHeader()->hide();
    auto* modell = new SqlGridModell(grid);
    grid->setModel(modell);
    return modell;
}
