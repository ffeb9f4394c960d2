#pragma once

#include "EditorFenster.h"

// The general parameters (table AllgEinstellungen): one row per key with a
// text, two values, four options and their captions; the event program reads
// them at its start.
class TFestAllgEinst : public EditorFenster
{
    Q_OBJECT
public:
    TFestAllgEinst(const QString& datenbankName, QWidget* hauptfenster);

protected:
    // Rewrites the two values in their stored form, then checks the key and
    // the results server's address.
    bool DatenOk() override;
    QString LoeschFrage() const override;
    void ZeigeEigeneFelderInSpracheAn(const SprachTabelle& sprache) override;

private:
    QString m_schluesselLeer;
    QString m_loeschFrage;
    QString m_adresseUngueltig;
};
