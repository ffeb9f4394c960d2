#pragma once

#include "db/Database.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTableView;
class SqlGridModell;

// Runs an operation of the dictionary windows; a statement the database
// refuses ends it with the database's message, and false.
bool mitDatenbankMeldung(const std::function<void()>& operation);

// The items window of the field dictionary: the fields of one described
// table with type, length, decimals, key position, condition and creation
// order. Its first connection reads the dictionary (during a copy, another
// festival's); the second always reaches the current event database. German
// only, no function keys. Two hidden maintenance functions create the
// described table in the database and drop it.
class TOstraItem : public QWidget
{
    Q_OBJECT
public:
    TOstraItem(const QString& datenbankName, QWidget* hauptfenster);

    // Fills the table list and empties the mask, each connection opening at its first statement; once.
    void FormCreate();
    // The table list anew from the dictionary (otherwise read once at start).
    void LadeTabellenListe();
    // Chooses a table of the list by name; false when the list has none of that name.
    bool WaehleTabelle(const QString& tabelle);
    QString gewaehlteTabelle() const;
    // The chosen table's items into the list; nothing without a table. Throws DatabaseError.
    void LadeItems();
    // Items of the chosen table, read into the list. Throws DatabaseError.
    int anzahlItems();

    void DBGridOstraDblClick();
    void ButtonSpeichernClick();
    void ButtonLoeschenClick();
    void ButtonClearClick();
    void ButtonTabelleErzeugenClick();
    void ButtonTabelleLoeschenClick();

    // Copies the items of the source table, read from the event database in
    // the folder (the current one when empty), onto the chosen table of the
    // current event database. False when the source has no items. Throws DatabaseError.
    bool DupliziereTabelle(const QString& quelle, const QString& ordner);

    Database& datenbank() { return m_datenbank; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void baueMaske();
    bool itemVorhanden(const QString& tabelle, const QString& item);

    Database m_datenbank;
    Database m_aktuelleDatenbank;

    QComboBox* m_tabelle = nullptr;
    QLineEdit* m_itemName = nullptr;
    QComboBox* m_typ = nullptr;
    QLineEdit* m_laenge = nullptr;
    QLineEdit* m_dezimalen = nullptr;
    QLineEdit* m_pmkNr = nullptr;
    QComboBox* m_bedingung = nullptr;
    QLineEdit* m_reihenfolge = nullptr;
    QPlainTextEdit* m_queryInhalt = nullptr;
    QTableView* m_grid = nullptr;
    SqlGridModell* m_modell = nullptr;
};
