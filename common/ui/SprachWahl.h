#pragma once

#include <QObject>

#include <functional>

class QActionGroup;
class QPushButton;

// The three languages of the programs offered by name on a button's menu, each
// named in its own language so that an operator who landed in a language he
// cannot read finds his own. The language in force is ticked and names the
// button; choosing one calls back with its code (1 German, 2 French, 3 Italian).
class SprachWahl : public QObject
{
public:
    SprachWahl(QPushButton* knopf, std::function<void(int sprachCode)> gewaehlt);

    // Ticks the language in force and names the button after it.
    void zeige(int sprachCode);

private:
    QPushButton* m_knopf;
    QActionGroup* m_sprachen;
};
