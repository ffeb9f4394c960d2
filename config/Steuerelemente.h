#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>

// Controls of the configuration program's windows, named so that the language
// table and the tests find them.

template<class W>
W* neu(QWidget* eltern, const char* name)
{
    auto* widget = new W(eltern);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

inline QLabel* beschriftung(QWidget* eltern, const char* name, const QString& text)
{
    auto* label = neu<QLabel>(eltern, name);
    label->setText(text);
    return label;
}

inline QPushButton* knopf(QWidget* eltern, const char* name, const QString& text)
{
    auto* button = neu<QPushButton>(eltern, name);
    button->setText(text);
    return button;
}

template<class W>
W* steuerelement(const QObject* fenster, const char* name)
{
    return fenster->findChild<W*>(QLatin1String(name));
}
