#pragma once

#include "EditorFenster.h"

// Which weapons of which distance belong to a weapon category (table
// WaffenKategorien); the group results count members by these assignments.
class TFestWaffenkat : public EditorFenster
{
    Q_OBJECT
public:
    TFestWaffenkat(const QString& datenbankName, QWidget* hauptfenster);

protected:
    bool DatenOk() override;
    void FuelleAuswahllisten() override;

private:
    // The weapons of the selected distance; a new choice of distance or
    // category loses the selected weapon.
    void FuelleWaffen(bool auswahlBehalten);
    void ZeigeEigeneFelderInSpracheAn(const SprachTabelle& sprache) override;
};
