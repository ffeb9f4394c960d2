#pragma once

#include <QSize>

class QWidget;

// Size and place of a window kept between starts of the program, in the
// program's settings under the window's name: the window's first showing
// takes what its last hiding left on a screen of the same size; a window
// never stored, or stored on another screen, keeps the size and place its
// code gives it.
void merkeFensterLage(QWidget* fenster);
// Whether the window's size and place come from an earlier start on this screen.
bool fensterLageGespeichert(const QWidget* fenster);

// Gives a window the size its content needs, but never more than the available
// area of its screen; false when it had to be made smaller (its content then scrolls).
bool setzePassendeGroesse(QWidget* fenster, const QSize& bedarf);
// Moves a window so that its whole frame lies on the available area of its
// screen, as far as its size allows; a window not yet shown is only moved
// when its code or an earlier start gave it a place (otherwise the window
// manager places it).
void holeAufBildschirm(QWidget* fenster);
