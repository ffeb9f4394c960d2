#include "ui/ListenBlaettern.h"

#include "db/DatabaseError.h"
#include "ui/SeitenGridModell.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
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

// Before the grid moves its cursor to the first or last row held, the list's
// own first or last page is read in place of the rows held.
class AnfangUndEnde : public QObject
{
public:
    AnfangUndEnde(QTableView* grid, SeitenGridModell* modell)
        : QObject(modell)
        , m_modell(modell)
    {
        grid->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        const auto* taste = ereignis->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(ereignis) : nullptr;
        try {
            if (taste && taste->modifiers() == Qt::ControlModifier && taste->key() == Qt::Key_Home)
                m_modell->zeigeAnfang();
            else if (taste && taste->modifiers() == Qt::ControlModifier && taste->key() == Qt::Key_End)
                m_modell->zeigeEnde();
        } catch (const DatabaseError&) {
            // The cursor goes to the first or last row held; the grid has no way to report it.
        }
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    SeitenGridModell* m_modell;
};

} // namespace

void holeBeimBlaettern(QTableView* grid, SeitenGridModell* modell)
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
    new AnfangUndEnde(grid, modell);
}
