#pragma once

#include <QString>
#include <QWidget>

// A control at a fixed pixel place, named so that code and tests find it:
// the windows of the office keep the layout the operators know.
template<class W>
W* platziere(QWidget* eltern, const char* name, int x, int y, int breite, int hoehe)
{
    auto* widget = new W(eltern);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(x, y, breite, hoehe);
    return widget;
}
