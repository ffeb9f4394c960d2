#pragma once

#include <QWidget>

// A window of the program that exists from the start with its name and
// caption, shown on demand; its content is built by its own class once that
// part of the program is there.
class FensterHuelle : public QWidget
{
    Q_OBJECT
public:
    FensterHuelle(const QString& name, const QString& titel, QWidget* hauptfenster);
};
