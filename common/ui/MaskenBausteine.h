#pragma once

#include "ui/Platzierung.h"

#include <QLineEdit>
#include <QString>

// The small building blocks of the office's masks, each at a fixed pixel place
// and named so that code and tests find it.

// A control that shows a text: label, push button, check box or radio button.
template<class W>
W* mitText(QWidget* eltern, const char* name, const QString& text, int x, int y, int breite, int hoehe)
{
    auto* widget = platziere<W>(eltern, name, x, y, breite, hoehe);
    widget->setText(text);
    return widget;
}

// A line edit; one that only shows a value is read-only.
inline QLineEdit* eingabe(QWidget* eltern, const char* name, int x, int y, int breite, int hoehe,
                          bool nurLesen = false)
{
    auto* edit = platziere<QLineEdit>(eltern, name, x, y, breite, hoehe);
    edit->setReadOnly(nurLesen);
    return edit;
}
