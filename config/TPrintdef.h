#pragma once

#include "FormatDefFenster.h"

// "Definition der Druckformate": the print formats of the print engine
// (table PrintDefinitionen). Each activity flag marks at most one format of
// a mask; saving a format with a flag takes it from the others.
class TPrintdef : public FormatDefFenster
{
    Q_OBJECT
public:
    TPrintdef(const QString& datenbankName, QWidget* hauptfenster);

    // Repeats every element of the format once, moved by label width and
    // height, for a second label on the same sheet.
    void ButtonDupliziereClick();

protected:
    bool DatenOk() override;
    QList<QStringList> VorSpeicherAnweisungen(const Werte& werte) const override;
    bool KopieBestaetigt(bool zielHatElemente, bool& ersetzen) override;
    void MaskeGewaehlt(const QString& maske) override;
    void ZeigeEigeneFelderInSpracheAn(const SprachTabelle& sprache) override;
};
