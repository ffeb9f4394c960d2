#pragma once

#include "FormatElementFenster.h"

class TDruckbild;

// "Druck-Element": the elements of one print format (table PrintElemente),
// with the preview TDruckbild switched on and off by "Druckbild einschalten".
class TPrintElement : public FormatElementFenster
{
    Q_OBJECT
public:
    TPrintElement(const QString& datenbankName, QWidget* hauptfenster);

    void setzeDruckbild(TDruckbild* druckbild);
    // Shows or hides the preview as the box says.
    void CheckBoxDruckbildClick();
    // A right-click in the preview: that element is loaded, or for none the
    // grid returns to the element the mask shows.
    void ElementAngeklickt(const QString& reihenfolgeNr);

protected:
    void ElementGeladen(const FormatEditor::ElementZeile&) override { VorschauNeu(); }
    void VorschauNeu() override;
    // An open preview shows the new format with its own sample record.
    void FormatUebernommen() override { CheckBoxDruckbildClick(); }
    void ZeigeEigeneFelderInSpracheAn(const SprachTabelle& sprache) override;

private:
    bool vorschauAn() const;

    TDruckbild* m_druckbild = nullptr;
};
