#pragma once

#include <QWidget>

// The field-shooting ranking server of the import: host, port, database, user
// and password, kept as FSServerEinstellungen describes. Opened from the
// clearing window, beside the import's button.
class TFSServerEinstellungen : public QWidget
{
    Q_OBJECT
public:
    TFSServerEinstellungen(const QString& cconfigPfad, QWidget* parent);

    // Shows the stored settings, and which environment variables override them.
    void FormShow();
    // Checks the port and stores the settings; the window closes when they are stored.
    void ButtonSpeichernClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString m_cconfigPfad;
};
