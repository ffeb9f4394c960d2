#pragma once

#include "EditorTabelle.h"
#include "SprachFenster.h"

#include "db/Database.h"

#include <QHash>
#include <QVariant>
#include <QWidget>

#include <optional>

class QComboBox;
class QGridLayout;
class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;
class QTableView;
class SqlGridModell;
class SqlQuery;

// The one pattern of the definition windows: a read-only grid of the table,
// double-click loads a row into the mask, save validates and then inserts or
// updates the row named by the key controls, delete asks first, clear returns
// the mask to its defaults; F5 saves and F11 clears whichever control has the
// focus. Each editor has its own connection to the event database.
//
// An editor builds its controls in its constructor, binds each to a column of
// its table, and is started with FormCreate().
class EditorFenster : public QWidget, public SprachFenster
{
    Q_OBJECT
public:
    EditorFenster(const char* name, const QString& titel, EditorTabelle tabelle, const QString& datenbankName,
                  QWidget* hauptfenster);
    ~EditorFenster() override;

    // Fills the pick lists and empties the mask, the connection opening at its
    // first statement; once, after construction.
    void FormCreate();
    // Refills the pick lists and the grid; after every save and clear.
    void InitDaten();
    void DBGridSFDblClick();
    void ButtonSpeichernClick();
    void ButtonLoeschenClick();
    void ButtonClearClick();
    void ZeigeFelderInSpracheAn(const SprachTabelle& sprache) override;

    Database& datenbank() { return m_datenbank; }
    const EditorTabelle& tabelle() const { return m_tabelle; }

protected:
    // What showing the window does: by default InitDaten().
    virtual void FormShow() { InitDaten(); }
    // The editor's checks in their order; the first failure is shown with fehler().
    virtual bool DatenOk() = 0;
    // Pick lists filled from other tables. Throws DatabaseError.
    virtual void FuelleAuswahllisten() {}
    // A last word before a valid row is written; false writes nothing.
    virtual bool SpeichernBestaetigt(const Werte&) { return true; }
    // Rewrites key controls into the form the delete looks for; the key
    // controls are not empty when it is called.
    virtual void NormiereLoeschSchluessel() {}
    // Checks of other tables before the delete question; false deletes nothing.
    virtual bool LoeschenErlaubt(const Werte&) { return true; }
    virtual QString LoeschFrage() const;
    // What a confirmed delete runs, in order.
    virtual QList<QStringList> LoeschAnweisungen(const Werte& schluessel) const;
    // Texts of the editor's own controls beyond the three buttons.
    virtual void ZeigeEigeneFelderInSpracheAn(const SprachTabelle&) {}
    // The grid's SELECT, as its lines; by default all rows of the table.
    virtual QStringList GridAbfrage() const;
    // Clear of the controls that edit no column.
    virtual void SetzeEigeneLeerwerte() {}
    // Rewrites literals that the bound controls do not hold as they are stored.
    virtual void PasseWerteAn(Werte&) {}
    // Statements that belong to a save, run before it in the same transaction.
    virtual QList<QStringList> VorSpeicherAnweisungen(const Werte&) const { return {}; }
    // After every reading of the grid (show, save, delete, clear).
    virtual void GridGeladen() {}

    // Shows the window in front, or does what showing does when it is open already.
    void zeigeVorne();

    // The window's title from the language entry, or the title built in.
    void zeigeTitel(const SprachTabelle& sprache, int eintrag);

    // Where the editor places its controls.
    QGridLayout* maske() const { return m_maske; }
    // A label and a text field in the next row of the mask.
    QLineEdit* textZeile(const char* labelName, const QString& label, const char* name);
    // A label and a multi-line text field in the next row of the mask.
    QPlainTextEdit* memoZeile(const char* labelName, const QString& label, const char* name);
    static void nurZiffern(QLineEdit* feld);

    // The control edits the column; Clear sets it to leerWert (text for a text
    // or memo field, bool for a check box, the item index for a pick list), or
    // leaves it as it is when leerWert is null.
    void binde(QWidget* control, const QString& spalte, const QVariant& leerWert);
    // The control's value as text: the field's text, the selected item ("" for
    // none), "1" or "0" for a check box.
    static QString eingabe(const QWidget* control);
    QString eingabe(const char* name) const;
    // Writes a text field's new contents (a normalised number, a derived value).
    void setzeText(const char* name, const QString& text);
    // Selects the pick list's item of that text; none when there is no such item.
    void waehle(const char* name, const QString& eintrag);

    // A row's values by upper-case column name, as Firebird names them.
    using Zeile = QHash<QString, QVariant>;
    // The current row of an open query. The driver reads a column's
    // description from the system tables whenever a name is resolved, so a
    // row is read by position once its names are known.
    static Zeile aktuelleZeile(const SqlQuery& abfrage);
    // Puts the values of a row into the bound controls, except the columns
    // named; a column the row does not have leaves its control alone.
    void ladeWerte(const Zeile& zeile, const QStringList& ausser = {});
    // One column of a query's rows, in order. Throws DatabaseError.
    QStringList spaltenWerte(const QString& sql, const QString& spalte);
    // Replaces the items and keeps the selected text when it is still there.
    static void fuelleAuswahl(QComboBox* box, const QStringList& eintraege);
    // Fills the list from one column of the query unless the query returns
    // no rows; then the items it has stay. Throws DatabaseError.
    void fuelleAuswahlWennZeilen(QComboBox* box, const QString& sql, const QString& spalte);
    // The weapons of a distance by name; none for no distance. Throws DatabaseError.
    QStringList waffenDerDistanz(const QString& distanz);
    void setzeSpaltenBreiten(const QList<int>& breiten) { m_spaltenBreiten = breiten; }
    // Grid columns the mask shows elsewhere or not at all.
    void setzeVersteckteSpalten(const QStringList& spalten) { m_versteckteSpalten = spalten; }

    // Shows an error, puts the focus on the control named and answers false.
    bool fehler(const QString& text, const QString& feldName);
    bool hatZeile(const QStringList& abfrage);
    void fuehreAus(const QStringList& anweisung);

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    struct Bindung
    {
        QWidget* control = nullptr;
        QVariant leerWert;
    };

    // The literals of all columns, or of the key only; nothing after a shown error.
    std::optional<Werte> leseWerte(bool nurSchluessel);
    void zeigeWert(QWidget* control, const EditorFeld& feld, const QVariant& wert);
    void setzeLeerwerte();
    void ladeGrid();
    bool FeldKeyUp(QKeyEvent* taste);

    EditorTabelle m_tabelle;
    Database m_datenbank;
    QString m_titel;
    QHash<QString, Bindung> m_bindungen;
    QList<int> m_spaltenBreiten;
    QStringList m_versteckteSpalten;
    QGridLayout* m_maske = nullptr;
    QTableView* m_grid = nullptr;
    SqlGridModell* m_modell = nullptr;
};
