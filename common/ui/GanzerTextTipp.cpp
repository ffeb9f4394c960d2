/*
 * Shows a tooltip with a cell's full text only when the cell's size hint is wider than its
 * rectangle.
 */
#include "ui/GanzerTextTipp.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

bool GanzerTextTipp::abgeschnitten(const QStyleOptionViewItem& option, const QModelIndex& zelle) const
{
    return sizeHint(option, zelle).width() > option.rect.width();
}

bool GanzerTextTipp::helpEvent(QHelpEvent* ereignis, QAbstractItemView* ansicht, const QStyleOptionViewItem& option,
                               const QModelIndex& zelle)
{
    // Other help events, and places without a cell, go to the base class unchanged.
    if (ereignis->type() != QEvent::ToolTip || !zelle.isValid())
        return QStyledItemDelegate::helpEvent(ereignis, ansicht, option, zelle);
    if (abgeschnitten(option, zelle))
        QToolTip::showText(ereignis->globalPos(), zelle.data().toString(), ansicht->viewport(), option.rect);
    else
        QToolTip::hideText();
    return true;
}
