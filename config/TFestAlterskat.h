#pragma once

#include "EditorFenster.h"

// Age categories (table Alterskategorien): code, name and age range; the
// registration takes the first row whose range holds the shooter's age.
class TFestAlterskat : public EditorFenster
{
    Q_OBJECT
public:
    TFestAlterskat(const QString& datenbankName, QWidget* hauptfenster);

protected:
    bool DatenOk() override;
    void ZeigeEigeneFelderInSpracheAn(const SprachTabelle& sprache) override;
};
