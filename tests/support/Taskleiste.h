#pragma once

#include <QWidget>

// A task bar along the bottom of the test's own screen (EigenerBildschirm),
// as an office laptop has one: the window manager keeps windows off it, so
// the screen's available area is that much lower.
class Taskleiste : public QWidget
{
public:
    explicit Taskleiste(int hoehe);
};
