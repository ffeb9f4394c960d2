#pragma once

#include "SprachFenster.h"

#include <QWidget>

// The field-shooting ranking server of the import: host, port, database, user
// and password, kept as FSServerEinstellungen describes. Opened from the
// clearing window, beside the import's button.
class TFSServerEinstellungen : public QWidget, public SprachFenster
{
    Q_OBJECT
public:
    TFSServerEinstellungen(const QString& cconfigPfad, QWidget* parent);

    // Shows the stored settings, and which environment variables override them.
    void FormShow();
    // Checks the port and stores the settings; the window closes when they are stored.
    void ButtonSpeichernClick();
    void ZeigeFelderInSpracheAn(const SprachTabelle& sprache) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Names the environment variables that override the settings, in the language shown.
    void zeigeUmgebung();

    QString m_cconfigPfad;
    QString m_umgebungVorrang;
};
