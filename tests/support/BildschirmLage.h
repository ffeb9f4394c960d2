#pragma once

// Where a window's controls stand on the screen, as the operator sees them.
#include <QCoreApplication>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>

// The widget's area in screen coordinates.
inline QRect globalRechteck(const QWidget* w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

// Scrolls the control into view where its window scrolls, as the operator
// does before using it; the part of the screen that the scroll areas show.
inline QRect rolleInSicht(QWidget* steuerelement)
{
    // A window just shown lays its mask out first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QRect sichtbar = globalRechteck(steuerelement->window());
    for (QWidget* w = steuerelement->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (auto* rollbereich = qobject_cast<QScrollArea*>(w)) {
            rollbereich->ensureWidgetVisible(steuerelement, 0, 0);
            sichtbar = sichtbar.intersected(globalRechteck(rollbereich->viewport()));
        }
    return sichtbar;
}

// The control scrolled into view; false when the operator could still not
// see all of it within `platz` (the screen's free area).
inline bool erreichbar(QWidget* steuerelement, const QRect& platz)
{
    const QRect sichtbar = platz.intersected(rolleInSicht(steuerelement));
    return steuerelement->isVisible() && sichtbar.contains(globalRechteck(steuerelement));
}

// The window `abstand` pixels below its opener's top left corner, or higher
// where the screen's free area would cut it there, and on that area.
inline bool unterDemOeffner(const QWidget* fenster, const QWidget* oeffner, int abstand)
{
    const QRect platz = fenster->screen()->availableGeometry();
    return fenster->x() == oeffner->x() && fenster->y() <= oeffner->y() + abstand
           && (fenster->y() == oeffner->y() + abstand || fenster->frameGeometry().bottom() > platz.bottom() - 16)
           && platz.contains(fenster->frameGeometry());
}
