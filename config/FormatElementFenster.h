#pragma once

#include "FormatDefFenster.h"

class QTableView;

// The element window of both editors: the elements of one format, handed
// over by its format window, with the field names of the format's table
// from the field dictionary. The kind decides what an element stores: the
// field name and the data type only where the kind uses them.
class FormatElementFenster : public FormatEditorBasis
{
    Q_OBJECT
public:
    FormatElementFenster(const char* name, const QString& titel, FormatEditor::Art art, const QString& datenbankName,
                         QWidget* hauptfenster);

    // Takes the format, empties the mask and shows the window.
    void ZeigeFormat(const FormatKontext& kontext);
    const FormatKontext& kontext() const { return m_kontext; }
    // Loads the element of that number as a double-click on its grid row
    // does; false when the grid has no such element.
    bool LadeElement(const QString& reihenfolgeNr);
    // The number of the element last loaded; empty after Clear and delete.
    QString geladenesElement() const { return m_geladen; }

protected:
    bool DatenOk() override;
    void PasseWerteAn(Werte& werte) override;
    void FuelleAuswahllisten() override;
    QStringList GridAbfrage() const override;
    void GridGeladen() override;
    void SetzeEigeneLeerwerte() override;
    // The mask's texts common to both element windows.
    void zeigeGemeinsameTexte(const SprachTabelle& sprache);

    // The field-name list that fits the element (the sub-list's for sub-list rows).
    virtual const char* feldListe() const { return "DatenFeldName"; }
    // After another format was handed over and shown.
    virtual void FormatUebernommen() {}
    // After an element has been loaded into the mask.
    virtual void ElementGeladen(const FormatEditor::ElementZeile&) {}
    // What the preview shows again after the grid was read; nothing when it is off.
    virtual void VorschauNeu() {}
    // Puts the grid's cursor on the element whose number the mask shows.
    void positioniereGrid();
    // The field names of a table from the field dictionary. Throws DatabaseError.
    QStringList feldNamen(const QString& tabelle);

private:
    void nachLaden();
    QTableView* grid() const;
    int gridZeile(const QString& reihenfolgeNr) const;

    FormatKontext m_kontext;
    QString m_geladen;
};
