#pragma once

// Captions wider than their controls: what a label, button, check box or
// radio button needs to show its text whole (a word-wrapped label: its
// height), against what it has, in the fonts and style the program runs with.
#include <QStringList>

#include <optional>
#include <utility>

class QWidget;

// What the control needs and what it has, in pixels; none for controls
// that show no plain text.
std::optional<std::pair<int, int>> textBedarf(const QWidget* control);

// The controls of a window (as shown) whose caption does not fit, named by
// window, control, text and widths.
QStringList abgeschnitten(QWidget* fenster);

// Every window of the program shown once (as the operator opens it), measured, hidden again.
QStringList abgeschnittenInAllenFenstern();
