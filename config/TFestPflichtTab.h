#pragma once

#include "EditorFenster.h"

// The rule of one mandatory-result table for each club category (table
// PflichtTabellen): the minimum of mandatory results, one more per so many
// participants beyond the last band, and the share of the other results.
class TFestPflichtTab : public EditorFenster
{
    Q_OBJECT
public:
    TFestPflichtTab(const QString& datenbankName, QWidget* hauptfenster);

    // Shows the categories of that table.
    void ZeigeTabelle(const QString& tabelleName);
    // Opens the bands of the table and category in the mask.
    void ButtonEintraegeClick();

signals:
    void eintraegeZeigen(const QString& tabelleName, int kategorie);

protected:
    // Checks, then rewrites the fields in the form that is stored.
    bool DatenOk() override;
    QStringList GridAbfrage() const override;
    void NormiereLoeschSchluessel() override;
    QString LoeschFrage() const override;
    QList<QStringList> LoeschAnweisungen(const Werte& schluessel) const override;
    void ZeigeEigeneFelderInSpracheAn(const SprachTabelle& sprache) override;
};
