#include "ui/EingabeWaechter.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>

void EingabeWaechter::beobachte(QWidget* wurzel, const QStringList& ausgenommen)
{
    const auto beobachtet = [&](const QObject* control) { return !ausgenommen.contains(control->objectName()); };
    // Only the signals that the operator's own input sends.
    for (QLineEdit* feld : wurzel->findChildren<QLineEdit*>())
        if (beobachtet(feld) && !qobject_cast<QComboBox*>(feld->parentWidget()))
            connect(feld, &QLineEdit::textEdited, this, &EingabeWaechter::markiere);
    for (QComboBox* box : wurzel->findChildren<QComboBox*>())
        if (beobachtet(box)) {
            connect(box, &QComboBox::activated, this, &EingabeWaechter::markiere);
            if (box->lineEdit())
                connect(box->lineEdit(), &QLineEdit::textEdited, this, &EingabeWaechter::markiere);
        }
    for (QAbstractButton* knopf : wurzel->findChildren<QAbstractButton*>())
        if (knopf->isCheckable() && beobachtet(knopf))
            connect(knopf, &QAbstractButton::clicked, this, &EingabeWaechter::markiere);
    // Grids whose cells take input; headers and the lists of drop-down boxes take none.
    for (QAbstractItemView* raster : wurzel->findChildren<QAbstractItemView*>())
        if (beobachtet(raster) && raster->itemDelegate() && !qobject_cast<QHeaderView*>(raster)
            && raster->editTriggers() != QAbstractItemView::NoEditTriggers) {
            connect(raster->itemDelegate(), &QAbstractItemDelegate::commitData, this, &EingabeWaechter::markiere);
            m_raster.append(raster);
        }
}

bool EingabeWaechter::geaendert() const
{
    if (m_geaendert)
        return true;
    // A cell being edited has its editor on the view's viewport; a closed
    // editor is hidden at once and deleted later.
    for (const QPointer<QAbstractItemView>& raster : m_raster)
        if (raster)
            for (const QWidget* editor : raster->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (!editor->isHidden())
                    return true;
    return false;
}
