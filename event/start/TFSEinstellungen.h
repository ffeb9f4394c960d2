#pragma once

#include <QDialog>

class SprachWahl;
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
    void AenderungVorhanden();
    void ButtonSaveLaufwerkClick();
    void ButtonNetzwerkClick();
    void ButtonAendernClick();
    // The language chosen by name on the language button's menu.
    void ButtonSpracheClick(int sprachCode);
    void ButtonDruckerEinrichtenClick();

    template<class W>
    W* control(const char* name) const
    {
        return findChild<W*>(QLatin1String(name));
    }

    TSFSchuetzen* m_hauptfenster;
    SprachWahl* m_sprachWahl = nullptr;
};
