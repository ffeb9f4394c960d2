#pragma once

#include <QMainWindow>

// The small main window of the configuration program: it opens the
// definitions hub and switches the language.
class PlanwerkHauptfenster : public QMainWindow
{
    Q_OBJECT
public:
    explicit PlanwerkHauptfenster(QWidget* parent = nullptr);
};
