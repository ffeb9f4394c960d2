#pragma once

#include "FormatEditorBasis.h"

class FormatElementFenster;
class QComboBox;

// What the format window hands to its element window.
struct FormatKontext
{
    QString maske;
    QString format;
    QString tabelle;
    QString unterTabelle;
    // The base font factor as typed, 0 when it is no number.
    double basisFaktor = 0;
};

// The format window of both editors: mask, name and table of a format, the
// element window of the format, deleting a format with its elements and
// copying all elements of another format, optionally from the event database
// of another folder.
class FormatDefFenster : public FormatEditorBasis
{
    Q_OBJECT
public:
    FormatDefFenster(const char* name, const QString& titel, EditorTabelle tabelle, FormatEditor::Art art,
                     const QString& datenbankName, QWidget* hauptfenster);

    void setzeElementFenster(FormatElementFenster* elemente) { m_elemente = elemente; }
    FormatKontext kontext() const;

    void ButtonElementeClick();
    void ButtonKopierenClick();
    void ButtonDirectoryClick();

protected:
    // The copy's questions before anything is read; true when the copy may
    // go on. Elements the target has are replaced only when ersetzen is set.
    virtual bool KopieBestaetigt(bool zielHatElemente, bool& ersetzen) = 0;
    // The tables of the mask chosen.
    virtual void MaskeGewaehlt(const QString& maske) = 0;

    // Mask and format name first, then the number fields.
    bool pruefeFormat(const QList<const char*>& ganzzahlen, const QList<const char*>& faktoren);
    // Mask and format name filled in; else the message at the empty field and false.
    bool MaskeUndFormatGegeben();
    QList<QStringList> LoeschAnweisungen(const Werte& schluessel) const override;
    void SetzeEigeneLeerwerte() override;
    // The copy and element buttons under the editor's own fields.
    void baueKopierZeilen(const char* elementeText);
    void zeigeGemeinsameTexte(const SprachTabelle& sprache);
    // The elements of a format of the current mask, in their order. Throws DatabaseError.
    QList<FormatEditor::ElementZeile> elemente(Database& datenbank, const QString& format);

private:
    FormatElementFenster* m_elemente = nullptr;
};
