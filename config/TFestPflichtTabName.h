#pragma once

#include "EditorFenster.h"

// The names of the mandatory-result tables the organiser defines (table
// PflichtTabelleNamen); a competition names the table its club results follow.
class TFestPflichtTabName : public EditorFenster
{
    Q_OBJECT
public:
    TFestPflichtTabName(const QString& datenbankName, QWidget* hauptfenster);

    // Opens the rules per club category of the table in the mask.
    void ButtonKategorienClick();

signals:
    void kategorienZeigen(const QString& tabelleName);

protected:
    bool DatenOk() override;
    QString LoeschFrage() const override;
    QList<QStringList> LoeschAnweisungen(const Werte& schluessel) const override;
    void ZeigeEigeneFelderInSpracheAn(const SprachTabelle& sprache) override;
};
