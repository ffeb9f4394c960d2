#pragma once

#include "EditorFenster.h"

// Distances of the festival (table Distanzen): free names, key only.
class TFestDistanzen : public EditorFenster
{
    Q_OBJECT
public:
    TFestDistanzen(const QString& datenbankName, QWidget* hauptfenster);

protected:
    bool DatenOk() override;
    void ZeigeEigeneFelderInSpracheAn(const SprachTabelle& sprache) override;
};
