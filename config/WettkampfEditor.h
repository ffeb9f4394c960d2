#pragma once

#include "EditorFenster.h"

// The mask of a competition, shared by the competition editor (table
// StichDefinitionen) and the template editor (table StichVorlagen): the same
// controls, checks, cleared values and distance list.
class WettkampfEditor : public EditorFenster
{
    Q_OBJECT
public:
    enum class Art { Stich, Vorlage };

    // The columns the editor writes, in the order of its insert statement.
    static EditorTabelle tabelle(Art art);

protected:
    WettkampfEditor(Art art, const char* name, const QString& titel, const QString& datenbankName,
                    QWidget* hauptfenster);

    bool DatenOk() override;
    void FuelleAuswahllisten() override;
    void ZeigeEigeneFelderInSpracheAn(const SprachTabelle& sprache) override;

private:
    // The competition editor's captions name ISSF where the template's do not.
    Art m_art;
};
