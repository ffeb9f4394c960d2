#pragma once

#include "db/Database.h"
#include "settings/AllgEinstellungen.h"
#include "settings/FConfig.h"
#include "text/FormatEinstellungen.h"
#include "text/SprachTabelle.h"

#include <QList>
#include <QMainWindow>

#include <memory>

class SprachFenster;
class SprachWahl;
class TSFList;

// The small main window of the configuration program: it opens the
// definitions hub and switches the language. It creates every window of the
// program and applies the language table to all of them.
class PlanwerkHauptfenster : public QMainWindow
{
    Q_OBJECT
public:
    explicit PlanwerkHauptfenster(const QString& arbeitsOrdner, QWidget* parent = nullptr);
    ~PlanwerkHauptfenster() override;

    // Reads FCONFIG.DAT (never written here), connects to the event database,
    // loads the language table and creates the other windows. False when the
    // database cannot be opened; the user has been told why.
    bool FormCreate();
    // Applies the language table to every window and records the code in CCONFIG.DAT.
    void SetzeSprache();
    // The language chosen by name on the language button's menu.
    void ButtonSpracheClick(int sprachCode);

    Database& datenbank() { return m_datenbank; }
    const FConfig& konfiguration() const { return m_konfiguration; }
    SprachTabelle& sprache() { return m_sprache; }
    const FormatEinstellungen& format() const { return m_format; }
    QString arbeitsOrdner() const { return m_arbeitsOrdner; }
    // The list engine of the list-format preview; it exists after FormCreate().
    TSFList& liste() { return *m_liste; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool VerbindeDatenbank();
    // In the order the program has always created them; each stays until the end.
    void baueFenster();

    QString m_arbeitsOrdner;
    Database m_datenbank;
    FConfig m_konfiguration;
    // CCONFIG.DAT did not fit: it is not rewritten.
    bool m_cconfigBehalten = false;
    SprachTabelle m_sprache;
    FormatEinstellungen m_format;
    QList<SprachFenster*> m_sprachFenster;
    SprachWahl* m_sprachWahl = nullptr;
    // The ranking titles of the preview, read once at start like the event program does.
    AllgEinstellungen m_optionen;
    // Ends before the connection it reads through.
    std::unique_ptr<TSFList> m_liste;
};
