#pragma once

#include <QDialog>

class TSFSchuetzen;

// Settings and miscellany of the festival office: backup and database
// folders, clearing, scroll bars, card printing mode, language, printer. The
// values are the main window's; the dialog keeps none of its own.
class TFSEinstellungen : public QDialog
{
    Q_OBJECT
public:
    explicit TFSEinstellungen(TSFSchuetzen* hauptfenster);

    void ZeigeFelderInSpracheAn();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void baueMaske();
    void FormShow();
    void ZeigeSprachKnopf();
    void AenderungVorhanden();
    void ButtonSaveLaufwerkClick();
    void ButtonNetzwerkClick();
    void ButtonAendernClick();
    void ButtonSpracheClick();
    void ButtonDruckerEinrichtenClick();

    template<class W>
    W* control(const char* name) const
    {
        return findChild<W*>(QLatin1String(name));
    }

    TSFSchuetzen* m_hauptfenster;
};
