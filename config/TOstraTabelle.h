#pragma once

#include "db/Database.h"

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QTableView;
class SqlGridModell;
class TOstraItem;

// The tables window of the field dictionary: the described tables and views
// with their creation order and description, and the copy of one table's
// items onto another, also from another festival's database. German only,
// no function keys, its own connection.
class TOstraTabelle : public QWidget
{
    Q_OBJECT
public:
    TOstraTabelle(const QString& datenbankName, QWidget* hauptfenster);

    // Empties the mask, the connection left to open at its first statement; once, after construction.
    void FormCreate();
    // The items window that the copy fills.
    void setzeItemFenster(TOstraItem* items) { m_items = items; }

    void DBGridOstraDblClick();
    void ButtonSpeichernClick();
    void ButtonLoeschenClick();
    void ButtonClearClick();
    void ButtonDirectoryClick();
    void ButtonKopierenClick();

    Database& datenbank() { return m_datenbank; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void baueMaske();
    // Throws DatabaseError.
    void LadeTabellen();
    bool tabelleVorhanden(const QString& name);

    Database m_datenbank;
    TOstraItem* m_items = nullptr;

    QLineEdit* m_name = nullptr;
    QLineEdit* m_reihenfolge = nullptr;
    QPlainTextEdit* m_bemerkungen = nullptr;
    QLineEdit* m_kopierTabelle = nullptr;
    QLineEdit* m_kopierDirectory = nullptr;
    QTableView* m_grid = nullptr;
    SqlGridModell* m_modell = nullptr;
};
