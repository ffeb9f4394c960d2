#pragma once

#include <QStyledItemDelegate>

// Draws cells as usual; a cell whose text the column cuts shows it whole as
// a tip under the mouse. Cells shown whole show no tip.
class GanzerTextTipp : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* ereignis, QAbstractItemView* ansicht, const QStyleOptionViewItem& option,
                   const QModelIndex& zelle) override;
    // True when the cell's text does not fit its column.
    bool abgeschnitten(const QStyleOptionViewItem& option, const QModelIndex& zelle) const;
};
