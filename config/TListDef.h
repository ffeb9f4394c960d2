#pragma once

#include "FormatDefFenster.h"

// "Definition der Listenformate": the list formats of the list engine
// (table ListDefinitionen), their geometry, and the way to their elements.
class TListDef : public FormatDefFenster
{
    Q_OBJECT
public:
    TListDef(const QString& datenbankName, QWidget* hauptfenster);

protected:
    bool DatenOk() override;
    bool KopieBestaetigt(bool zielHatElemente, bool& ersetzen) override;
    void MaskeGewaehlt(const QString& maske) override;
    void ZeigeEigeneFelderInSpracheAn(const SprachTabelle& sprache) override;
};
