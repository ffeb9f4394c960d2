#pragma once

#include "EditorFenster.h"

// The group prices (table GruppenPreise): a price text for a range of ranks
// per group type and category, which the groups window hands out.
class TFestGruppenPreis : public EditorFenster
{
    Q_OBJECT
public:
    TFestGruppenPreis(const QString& datenbankName, QWidget* hauptfenster);

    // Deletes every price of every group type after a question.
    void ButtonAlleLoeschenClick();

protected:
    bool DatenOk() override;
    void FuelleAuswahllisten() override;
    void ZeigeEigeneFelderInSpracheAn(const SprachTabelle& sprache) override;
};
