#pragma once

#include "db/Database.h"
#include "settings/AllgEinstellungen.h"
#include "settings/FConfig.h"
#include "text/FormatEinstellungen.h"
#include "text/SprachTabelle.h"

#include <QMainWindow>
#include <QMap>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QTableView;
class QTimer;
class SqlGridModell;
class TFSEinstellungen;

// The registration desk: main window of the event program. It owns the one
// database connection, the configuration values and the program-wide options
// that every other window of the program uses.
class TSFSchuetzen : public QMainWindow
{
    Q_OBJECT
public:
    explicit TSFSchuetzen(const QString& arbeitsOrdner, QWidget* parent = nullptr);
    ~TSFSchuetzen() override;

    // Start-up of the window once all windows exist. False when the event
    // database cannot be opened; the user has been told why.
    bool FormCreate();

    void ZeigeFelderInSpracheAn();
    void SchuetzenListeAlfabetisch();

    Database& datenbank() { return m_datenbank; }
    FConfig& konfiguration() { return m_konfiguration; }
    SprachTabelle& sprache() { return m_sprache; }
    const AllgEinstellungen& optionen() const { return m_optionen; }
    const FormatEinstellungen& format() const { return m_format; }
    QString arbeitsOrdner() const { return m_arbeitsOrdner; }

    // Scroll bars for small screens, on or off at once.
    void setzeRollbalken(bool an);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void baueMaske();
    void baueFenster();
    bool VerbindeDatenbank();
    void FuelleAuswahlKriterium();
    void HaengeModusSuffixeAn();
    void FuelleVereinsListe();
    void FuelleWettkaempfe();
    void Leeren();
    void PasseLayoutAn();
    QString konfigurationsDatei() const;

    QString m_arbeitsOrdner;
    Database m_datenbank;
    FConfig m_konfiguration;
    SprachTabelle m_sprache;
    AllgEinstellungen m_optionen;
    FormatEinstellungen m_format;
    bool m_speicherFehler = false;
    int m_breitenReduktion = 0;
    bool m_alfabetisch = true;
    // Captions before the mode suffixes, so a language switch does not repeat them.
    QMap<QPushButton*, QString> m_suffixBasis;

    QScrollArea* m_rollbereich = nullptr;
    QWidget* m_maske = nullptr;
    SqlGridModell* m_listenModell = nullptr;
    QTimer* m_timerSave = nullptr;
    TFSEinstellungen* m_einstellungen = nullptr;
};
