#pragma once

#include "KranzLimitenAbleitung.h"
#include "StichWaffenEditor.h"

#include <optional>

// The wreath limits per competition, distance, weapon and age category
// (table KranzLimiten); the event program looks them up at every result.
class TFestKranzLimiten : public StichWaffenEditor
{
    Q_OBJECT
public:
    TFestKranzLimiten(const QString& datenbankName, QWidget* hauptfenster);

    // Saves the limits of "S", "J", "V", "JJ" and "SV" derived from the
    // limits of "E" in the mask, then shows the "E" row again.
    void ButtonErgaenzenClick();

protected:
    bool DatenOk() override;
    void FuelleAuswahllisten() override;
    void ZeigeEigeneFelderInSpracheAn(const SprachTabelle& sprache) override;

private:
    // The four limits as whole numbers; nothing after a shown error.
    std::optional<KranzLimiten4> limitenAlsZahlen();
};
