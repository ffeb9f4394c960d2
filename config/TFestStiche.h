#pragma once

#include "WettkampfEditor.h"

// The competitions of the festival (table StichDefinitionen). The event
// program builds one result window per competition from these rows.
class TFestStiche : public WettkampfEditor
{
    Q_OBJECT
public:
    TFestStiche(const QString& datenbankName, QWidget* hauptfenster);

    // Fills the mask from the chosen template; name, number and the price
    // without ammunition stay. Nothing is written.
    void ButtonKopierenClick();

protected:
    void FuelleAuswahllisten() override;
    bool SpeichernBestaetigt(const Werte& werte) override;
    bool LoeschenErlaubt(const Werte& schluessel) override;
    QString LoeschFrage() const override;
    QList<QStringList> LoeschAnweisungen(const Werte& schluessel) const override;
    void ZeigeEigeneFelderInSpracheAn(const SprachTabelle& sprache) override;
};
