#pragma once

#include "EditorFenster.h"

// The group types (table GruppenArten): which competition a group shoots,
// how many members it has, how many results are dropped and which weapon
// categories it can fall into.
class TFestGruppenArt : public EditorFenster
{
    Q_OBJECT
public:
    TFestGruppenArt(const QString& datenbankName, QWidget* hauptfenster);

protected:
    bool DatenOk() override;
    void FuelleAuswahllisten() override;
    bool LoeschenErlaubt(const Werte& schluessel) override;
    void ZeigeEigeneFelderInSpracheAn(const SprachTabelle& sprache) override;
};
