#pragma once

#include "EditorFenster.h"

// Weapons per distance (table WaffenArten), saved with one UPDATE OR INSERT.
class TFestWaffen : public EditorFenster
{
    Q_OBJECT
public:
    TFestWaffen(const QString& datenbankName, QWidget* hauptfenster);

protected:
    bool DatenOk() override;
    void FuelleAuswahllisten() override;
    void ZeigeEigeneFelderInSpracheAn(const SprachTabelle& sprache) override;
};
