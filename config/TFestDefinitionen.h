#pragma once

#include "SprachFenster.h"

#include <QWidget>

// The definitions hub: one button per definition, editor and maintenance
// window. F7 in the distance box shows the buttons kept for maintenance.
class TFestDefinitionen : public QWidget, public SprachFenster
{
    Q_OBJECT
public:
    explicit TFestDefinitionen(QWidget* hauptfenster);

    void ZeigeFelderInSpracheAn(const SprachTabelle& sprache) override;
    void FormShow();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    // Shows the window of that name among the program's windows.
    void zeigeFenster(const QString& name);
};
