#pragma once

#include "WettkampfEditor.h"

// Competition templates (table StichVorlagen), copied into competitions by the
// competition editor; the event program never reads them.
class TFestVorlagen : public WettkampfEditor
{
    Q_OBJECT
public:
    TFestVorlagen(const QString& datenbankName, QWidget* hauptfenster);

protected:
    QString LoeschFrage() const override;
};
