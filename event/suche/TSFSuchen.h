#pragma once

#include "suche/SuchAbfrage.h"
#include "ui/SprachBeschriftungen.h"

#include <QHash>
#include <QList>
#include <QWidget>

#include <functional>

class Database;
class SprachTabelle;
struct AllgEinstellungen;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;
class RollMaske;
class SqlGridModell;
class TSFList;
class TSFPrint;

// What an opener fixes: the data source searched, the list mask with its
// sub-list, and the competition the list is for.
struct SuchAufruf
{
    QString suchMaske;
    QString listenMaske;
    QString unterMaske;
    int anzahlUnterZeilen = 0;
    int stichNr = 1;
    QString stichName;

    // The registration desk: shooters by their shooting card.
    static SuchAufruf schuetzen();
    // The groups window: groups with their members, as many sub-rows as a
    // group has members at most (1 when that is no number).
    static SuchAufruf gruppen(const QString& maxSchuetzen, int stichNr, const QString& stichName);
    // The clubs window: club results of a competition (slot 1 when none is chosen).
    static SuchAufruf vereine(int stichNr, const QString& stichName);
};

// The query window: up to sixteen rows of search and sort criteria on the
// fields of one data source, shown through the list engine or printed as
// labels, saved and reloaded under a name.
class TSFSuchen : public QWidget
{
    Q_OBJECT
public:
    static constexpr int maxZeilen = 16;

    TSFSuchen(Database& datenbank, const SprachTabelle& sprache, const AllgEinstellungen& optionen, TSFList& liste,
              TSFPrint& print, QWidget* hauptfenster);
    // The captions in the festival's language, at every change of it.
    void ZeigeFelderInSpracheAn();

    // Sets the opener's values and shows the window at the opener's left
    // edge, abstandOben pixels below its top.
    void Oeffnen(const SuchAufruf& aufruf, const QWidget* oeffner, int abstandOben);
    const SuchAufruf& aufruf() const { return m_aufruf; }

    // Empties the grid, leaves sort mode and reads fields, formats and saved queries.
    void FormShow();
    void ButtonEinfuegenClick();
    void ButtonUndClick();
    void ButtonOderClick();
    void ButtonSortierKritClick();
    void ButtonStartenClick();
    void ButtonDruckenClick();
    void ButtonSpeichernClick();
    void BUttonLoeschenClick();
    void ButtonLeerenClick();
    // Loads the saved query of that row of the saved-query list.
    void AbfrageLaden(int zeile);

    // The counted rows of the grid, search rows first.
    QList<SuchKriterium> kriterien() const;
    int anzahlZeilen() const { return m_anzahlZeilen; }
    int anzahlSortierZeilen() const { return m_anzahlSortierZeilen; }
    // The statement of the counted rows. Throws SuchFehler.
    QStringList DatenAbfrage(SuchZiel ziel) const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void baueMaske();
    void verbinde();
    void LeereGrid();
    void SetzeSuchModus(bool sortieren);
    // The captions that change between search and sort mode.
    void SetzeSuchModusTexte();
    void FuelleFelder();
    void FuelleListenFormate();
    void LadeGespeicherteAbfragen(const QString& positioniereAuf = {});
    SuchKriterium zeile(int index) const;
    void setzeZeile(int index, const SuchKriterium& zeile);
    void ersetzeVerknuepfung(const QString& alt, const QString& neu);
    // Runs an operation; a rejected statement or criterion is shown and false returned.
    bool fuehreAus(const std::function<void()>& operation);

    Database& m_datenbank;
    const SprachTabelle& m_sprache;
    const AllgEinstellungen& m_optionen;
    SprachBeschriftungen m_beschriftungen;
    TSFList& m_liste;
    TSFPrint& m_print;
    SuchAufruf m_aufruf;
    QHash<QString, FeldArt> m_feldArten;
    // The fields' titles in words, by their names.
    QHash<QString, QString> m_feldTitel;
    int m_anzahlZeilen = 0;
    int m_anzahlSortierZeilen = 0;
    bool m_sortierModus = false;

    QTableWidget* m_grid = nullptr;
    QComboBox* m_feldName = nullptr;
    QComboBox* m_suchKrit = nullptr;
    QLineEdit* m_suchWert = nullptr;
    QComboBox* m_listenFormat = nullptr;
    QLineEdit* m_zusatzText = nullptr;
    QLineEdit* m_abfrageName = nullptr;
    QLabel* m_labelFeld = nullptr;
    QLabel* m_labelKrit = nullptr;
    QLabel* m_labelWert = nullptr;
    QPushButton* m_einfuegen = nullptr;
    QPushButton* m_sortierKrit = nullptr;
    QTableView* m_abfragen = nullptr;
    RollMaske* m_rollMaske = nullptr;
    SqlGridModell* m_abfragenModell = nullptr;
};
