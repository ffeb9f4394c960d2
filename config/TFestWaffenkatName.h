#pragma once

#include "EditorFenster.h"

// Names of the weapon categories (table WaffenKategorieNamen), key only.
class TFestWaffenkatName : public EditorFenster
{
    Q_OBJECT
public:
    TFestWaffenkatName(const QString& datenbankName, QWidget* hauptfenster);

protected:
    bool DatenOk() override;
    void ZeigeEigeneFelderInSpracheAn(const SprachTabelle& sprache) override;
};
