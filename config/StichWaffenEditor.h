#pragma once

#include "EditorFenster.h"

class QComboBox;

// The head of the wreath-limit and payout editors: the pick lists of
// competition, distance and weapon, whose first three columns are StichName,
// Distanz and WaffenName. The weapon lists follow the chosen distance.
class StichWaffenEditor : public EditorFenster
{
    Q_OBJECT
public:
    // A new distance: the weapon lists lose their items and selection and take
    // the weapons of that distance.
    void DistanzChange();

protected:
    StichWaffenEditor(const char* name, const QString& titel, EditorTabelle tabelle, const QString& datenbankName,
                      QWidget* hauptfenster);

    // Competitions and distances (each list only replaced when its query
    // returns rows), then the weapons of the chosen distance.
    void FuelleAuswahllisten() override;
    // The first checks of both editors: competition, distance, weapon chosen.
    bool StichDistanzWaffeOk();
    // A further pick list of the distance's weapons.
    void folgtDerDistanz(QComboBox* waffenListe);
    void ZeigeEigeneFelderInSpracheAn(const SprachTabelle& sprache) override;

private:
    void fuelleWaffen(bool auswahlBehalten);

    QList<QComboBox*> m_waffenListen;
};
