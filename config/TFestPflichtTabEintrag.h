#pragma once

#include "EditorFenster.h"

// The participant bands of one mandatory-result table and club category
// (table PflichtTabellenEintraege): with so many participants, so many
// results are mandatory.
class TFestPflichtTabEintrag : public EditorFenster
{
    Q_OBJECT
public:
    TFestPflichtTabEintrag(const QString& datenbankName, QWidget* hauptfenster);

    // Shows the bands of that table and category.
    void ZeigeTabelle(const QString& tabelleName, int kategorie);

protected:
    // Each showing starts a new band.
    void FormShow() override;
    // Checks, then rewrites the band and its count as whole numbers.
    bool DatenOk() override;
    QStringList GridAbfrage() const override;
    QString LoeschFrage() const override;
    void ZeigeEigeneFelderInSpracheAn(const SprachTabelle& sprache) override;
};
