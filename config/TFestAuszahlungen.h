#pragma once

#include "StichWaffenEditor.h"

// The payout tables per competition, distance and weapon (table
// AuszahlungsDefinitionen): the amount paid for a range of points.
class TFestAuszahlungen : public StichWaffenEditor
{
    Q_OBJECT
public:
    TFestAuszahlungen(const QString& datenbankName, QWidget* hauptfenster);

    // Writes the rows of the chosen weapon once more for the target weapon
    // (CopyWaffe); target rows of the same first points are replaced.
    void ButtonTabelleKopierenClick();
    // Deletes every payout row of the chosen competition, all distances and weapons.
    void ButtonStichLoeschenClick();

protected:
    bool DatenOk() override;
    void SetzeEigeneLeerwerte() override;
    void ZeigeEigeneFelderInSpracheAn(const SprachTabelle& sprache) override;
};
