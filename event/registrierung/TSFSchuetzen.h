#pragma once

#include "registrierung/SchuetzenListen.h"
#include "registrierung/SchuetzenSuche.h"
#include "resultate/StichEintrag.h"

#include "db/Database.h"
#include "regeln/Altersrang.h"
#include "regeln/Kranz.h"
#include "kern/SchuetzenResultate.h"
#include "kern/SchuetzenSchuesse.h"
#include "kern/SchuetzenZeile.h"
#include "kern/VorgangsRegeln.h"
#include "settings/AllgEinstellungen.h"
#include "settings/FConfig.h"
#include "text/FormatEinstellungen.h"
#include "text/SprachTabelle.h"

#include <QHash>
#include <QMainWindow>
#include <QMap>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class EingabeWaechter;
class ErgebnisFenster;
class GruppenAnbindung;
class QLineEdit;
class QListWidgetItem;
class QMenu;
class QPrinter;
class QPushButton;
class QScrollArea;
class QTableView;
class SpaltenBreiten;
class QTimer;
class SeitenGridModell;
class TFSEinstellungen;
class TSFPrint;
class TSFStich;
class TSFWettkampf;

// The registration desk: main window of the event program. It owns the one
// database connection, the configuration values and the program-wide options
// that every other window of the program uses.
class TSFSchuetzen : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int anzahlStichFenster = 50;

    explicit TSFSchuetzen(const QString& arbeitsOrdner, QWidget* parent = nullptr);
    ~TSFSchuetzen() override;

    // Start-up of the window once all windows exist. False when the event
    // database cannot be opened; the user has been told why.
    bool FormCreate();

    void ZeigeFelderInSpracheAn();
    // After a language switch: the table again on every window built.
    void WechsleSprache();

    // The shooter record. The check shows its message and moves the cursor at
    // the first failure; the save writes the shooter, asks the competitions to
    // save his entries and stores his totals; with `alles` off (recomputing
    // every shooter) no new number is made and the list stays.
    bool SchuetzenDatenOk();
    // True when every competition saved its entry.
    bool SchuetzeSpeichern(bool alles);
    void Leeren();
    // The club whose town, a blank and name make the text; empty when none.
    Verein BestimmeVerein(const QString& text);
    void SchuetzePLZExit();

    // The grid of shooters and the lookups that load one into the mask.
    void SchuetzenListeAlfabetisch();
    void SchuetzenRangliste();
    void DBGridSFDblClick();
    void SucheSchuetzeMitNr();
    void SucheSchuetzeMitLizenz();
    void SucheSchuetzeMitMatrikelNr();
    void Suchen(QWidget* feld, SuchOperator suchOperator);

    // The result window of competition 1 to 50 takes part in the shooter's
    // save from now on; null takes it out. The window stays the caller's.
    void setzeStichFenster(int stichNr, StichEintrag* fenster);
    // The totals of the last save.
    const WettkampfSummen& summen() const { return m_summen; }
    // Every ticked competition has its weapon; else the message of entry 334 and false.
    bool WaffeEingegeben();

    // The competition list and its result windows, built once at start-up.
    void InitStiche();
    // The operator ticked or unticked item `index` (competition index + 1):
    // its window shows, hides, or the tick comes back where the shooter has a
    // result, further doubles or a group in that competition.
    void CheckListBoxSticheClickCheck(int index);
    // Ticks or unticks a competition without the checks of the operator's tick.
    void setzeStichGeloest(int stichNr, bool geloest);
    // The result window of competition 1 to 50; null when there is none.
    TSFStich* stichFenster(int stichNr) const;
    // Top left corner (of the frame) of competition n's result window, on the screen.
    QPoint stichPosition(int stichNr) const;
    // Where the row of result windows is measured from: the mask's top left
    // corner on the screen, so the row stands below the mask wherever the
    // window manager put the window and however high its title bar is.
    QPoint stichUrsprung() const;
    // The weapon of a shortcut key for every ticked competition, saved at once.
    void SetzeWaffe(QChar taste);
    // ISSF mode: the one result window, and the competition chosen in the
    // box WettkampfName becoming its caption and configuration.
    TSFWettkampf* wettkampf() const { return m_wettkampf; }
    void WettkampfNameChange();
    // Buys double 1 of a competition for a shooter; false without its window.
    bool LoeseStich(const QString& nr, int stichNr);
    // Every shooter of the alphabetical list loaded and saved again, so that
    // his age category, entries and totals are computed anew.
    void AlleNeuSpeichern();
    // True while every shooter is recomputed: the result windows leave out
    // what only their display needs, as the next shooter replaces it.
    bool rechnetAlleNeu() const { return m_alleNeu; }
    // The rules of the save or recompute batch running; outside one, read
    // afresh at each call. Its reads throw DatabaseError.
    VorgangsRegeln& regeln();
    // The stored shots and doubles of the shooter in the mask, as the save or
    // recompute batch running has them; outside one, read afresh at each call.
    SchuetzenSchuesse& gespeicherteSchuesse();
    SchuetzenResultate& gespeicherteResultate();
    // Names the shooters whose stored club the club list lacks, once per run.
    void MeldeUnbekannteVereine();
    // Where a new installation keeps its backups: a folder "Sicherung" beside
    // the database (the working folder's for a server database).
    QString StandardSicherungsOrdner() const;
    // The status line's word on the backups: the last one, or why none is made.
    void zeigeSicherungsStand(const QString& text);
    // Remembers the stored version of the shooter in the mask: the one his
    // save's write gave, else as stored.
    void MerkeVersion(const QVariant& geschrieben = {});
    // The double each result window shows, by its number, to put back after
    // an F5 that was undone.
    using GezeigteDoppel = QList<std::pair<ErgebnisFenster*, QString>>;
    GezeigteDoppel MerkeGezeigteDoppel() const;
    void StelleGezeigteDoppelWiederHer(const GezeigteDoppel& gezeigt);
    // The shooter in the mask was saved elsewhere since he was loaded here.
    bool GeaendertSeitLaden();
    // The club choice again from SFVereine, after the clubs window changed clubs.
    void VereinsListeNeuLaden() { FuelleVereinsListe(); }

    // What the result windows read of the shooter in the mask.
    QString schuetzeNr() const;
    // The number of a shooter registered elsewhere (the federation take-over).
    void setzeSchuetzeNr(const QString& nr);
    QString alterskategorie() const;
    // The selection box's text, and the selection it stands for.
    QString auswahlText() const;
    Auswahl auswahl() const { return kriterium(); }
    QString altersrang() const;
    Verein gewaehlterVerein();
    // Lists the shooters of a search condition on the shooting card view
    // ("WHERE ..."); an empty condition only refreshes the grid's columns and count.
    void SucheInStandblatt(const QString& bedingung);
    // The groups window once it exists; null until then.
    void setzeGruppen(GruppenAnbindung* gruppen) { m_gruppen = gruppen; }
    GruppenAnbindung* gruppen() const { return m_gruppen; }

    // The buttons and keys that the result windows share with the mask.
    void ButtonSpeichernClick();
    // The F5: the mask and every result window saved whole or not at all;
    // true when saved.
    bool SpeichereMaske();
    void ButtonLeerenClick();
    void LeerenMitCursorInBemerkungen();
    // Before the mask and its result windows take other data: input the
    // operator has not saved is saved, discarded or kept as he chooses.
    // False when he goes back to it.
    bool DarfEingabeErsetzen();
    // Runs an operation and shows a database or conversion error instead of
    // letting it through; false after an error.
    bool fuehreAus(const std::function<void()>& operation);

    Database& datenbank() { return m_datenbank; }
    FConfig& konfiguration() { return m_konfiguration; }
    SprachTabelle& sprache() { return m_sprache; }
    const AllgEinstellungen& optionen() const { return m_optionen; }
    const FormatEinstellungen& format() const { return m_format; }
    QString arbeitsOrdner() const { return m_arbeitsOrdner; }
    // The printer chosen in the printer set-up; every print of the program uses it.
    QPrinter& drucker();

    // Scroll bars for small screens, on or off at once.
    void setzeRollbalken(bool an);

    // Printing: the shooting card of the shooter in the mask as the mode asks
    // for it, the print engine that every window prints through, and the
    // autosave that the timer runs every ten minutes.
    void StandblattDrucken();
    TSFPrint& print() { return *m_print; }
    void TimerSaveTimer();

signals:
    // A shooter picked in the view of one club with its groups, for the groups window.
    void GruppenMitgliedGewaehlt(const QString& nr, const QString& vereinOrt, const QString& vereinName);
    // The operator wants the federation club of this section taken over with
    // its shooters; the clubs window does it before the licence is looked up again.
    void VVAVereinUebernehmen(const QString& ssvSektNr);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // Building and start-up
    void baueMaske();
    void baueSuchMenues();
    void baueFenster();
    void verbindeSteuerelemente();
    void beobachteMaske();
    bool VerbindeDatenbank();
    void FuelleAuswahlKriterium();
    void HaengeModusSuffixeAn();
    void FuelleVereinsListe();
    void StichHakenGeaendert(QListWidgetItem* eintrag);
    // A result, further doubles or a group of the shooter keep a competition ticked.
    bool StichBleibtGeloest(TSFStich& fenster);
    // Sets a tick as the program does, without the checks of the operator's tick.
    void SetzeStichHaken(int index, bool geloest);
    void PasseLayoutAn();
    // The list of shooters beside the row of result windows, where none of
    // them covers its controls or its first columns.
    void OrdneListeNebenStiche();
    // The size the mask needs at the first start, never more than the screen.
    void PasseGroesseAn();
    // The mask with the scroll area's frame.
    QSize maskenBedarf() const;
    // The shown result windows placed again after the window moved.
    void PlatziereStichFenster();
    // From the first showing on, every move of the window places them again.
    void FolgeDemFenster();
    // The windows of the competitions ticked before the window was shown.
    void ZeigeGeloesteStichFenster();
    QString konfigurationsDatei() const;

    // Saving, clearing, deleting
    // The clear button's work once unsaved input may go: the mask emptied,
    // the cursor where the next shooter starts.
    void LeereMaske();
    void ButtonSchuetzeLoeschenClick();
    // Each false when a competition refused its entry.
    bool SpeichereWettkaempfe();
    // The totals of the competitions saved, shown in the mask; the columns of his row.
    SchuetzenSpaltenWerte ZeigeSummen();
    // ISSF mode: the one window's entry gives the shooter's totals.
    bool SpeichereWettkampf();
    // Whether the shooter has an entry in any competition. Throws DatabaseError.
    bool HatEintraege(const QString& nr);
    // A recompute in ISSF mode: every double of every competition of the shooter.
    bool SpeichereJedenWettkampf(const QString& nr);
    // The ISSF window back on the competition the box shows.
    void KonfiguriereGewaehltenWettkampf();
    bool SchuetzeVorhanden(const QString& nr);

    // The grid
    Auswahl kriterium() const;
    void LadeAktuelleListe();
    // Throws DatabaseError.
    void ZeigeImGrid(const QString& sql);
    void ZeigeAnzahl();
    void SetzeGridSpalten();
    void ZeigeListenArt();
    void ButtonSortierenClick();
    void AuswahlKriteriumChange();
    void SchuetzeVereinChange();
    void WaehleVerein(const QString& ort, const QString& name);
    void LadeZeileInMaske(int zeile);
    // Shooters in batches of one transaction each: far fewer commits to wait
    // for, while the desks' own saves are held up by a batch at most.
    static constexpr int neuRechnungsStapel = 50;
    struct StapelArbeit
    {
        int anzahl = 0;
        std::function<void(int anfang)> stapelBeginn; // inside the batch's transaction
        std::function<bool(int index)> schuetze; // false: refused, to be left as he was
        std::function<QString()> wer; // the shooter an error names
    };
    void RechneInStapeln(const StapelArbeit& arbeit);
    int aktuelleZeile() const;
    void GeheZuZeile(int zeile);
    int findeZeile(const QString& name, const QString& vorname) const;
    void GeheZuSchuetze(const QString& name, const QString& vorname);
    // Whether the list shows him.
    bool GeheZuSchuetzeNr(const QString& nr);
    bool SchuetzeInZeile(int zeile, const QString& nr) const;
    void GeheZuNamensAnfang(const QString& name);

    // Printing
    void verbindeDrucken();
    // Check and save before a print; false when either did not pass.
    bool SpeichereVorDruck(bool mitDatum);
    void ButtonSpStblDruckenClick();
    void ButtonSpeichernDruckenClick();
    void ButtonSpeichernDruckenSpezialClick();
    void ButtonAlleStblDruckenClick();
    QString gewaehlterWettkampf() const;
    // Selects shooting card rows into the print engine; true when there is one. Throws DatabaseError.
    bool waehleStandblatt(const QStringList& sql);
    bool issfStandblatt(const QString& nr);
    bool standblattMitGruppe(const QString& nr, bool mitStichDefinition);

    // Lookups and searches
    void FokusNachSuche();
    bool SucheLizenzInSchuetzen();
    void LeseScan();
    void SuchMenueAusloesen(SuchOperator suchOperator);
    void ButtonSuchenClick();

    // Keys and mouse in the mask
    bool TasteGedrueckt(QWidget* feld, QKeyEvent* taste);
    void TasteLosgelassen(QWidget* feld, QKeyEvent* taste);
    void FeldVerlassen(QWidget* feld);

    template<class W>
    W* control(const char* name) const
    {
        return findChild<W*>(QLatin1String(name));
    }
    QLineEdit* feld(const char* name) const;

    QString m_arbeitsOrdner;
    Database m_datenbank;
    FConfig m_konfiguration;
    // The configuration file did not fit and the desk runs on defaults: the
    // file stays as it was, for the office to mend.
    bool m_konfigurationBehalten = false;
    SprachTabelle m_sprache;
    AllgEinstellungen m_optionen;
    FormatEinstellungen m_format;
    bool m_speicherFehler = false;
    // Left edges of the result windows in the row, from the mask's left edge, by competition.
    QList<int> m_stichLinks;
    bool m_alfabetisch = true;
    // Captions before the mode suffixes, so a language switch does not repeat them.
    QMap<QPushButton*, QString> m_suffixBasis;
    WettkampfSummen m_summen;
    // What recomputing every shooter reads once per batch instead of once per
    // shooter: the batch is one transaction, so a second read would find the same.
    bool m_alleNeu = false;
    // Read once per F5 or batch of the recompute; `m_regelnEinzeln` serves a
    // save outside them.
    std::optional<VorgangsRegeln> m_regelnDesVorgangs;
    std::optional<VorgangsRegeln> m_regelnEinzeln;
    std::optional<SchuetzenSchuesse> m_schuesseDesVorgangs;
    std::optional<SchuetzenSchuesse> m_schuesseEinzeln;
    std::optional<SchuetzenResultate> m_resultateDesVorgangs;
    std::optional<SchuetzenResultate> m_resultateEinzeln;
    // Shooters saved without a club of the club list since the last report.
    QStringList m_unbekannteVereine;
    // The stored version of the shooter in the mask as it was loaded or last
    // saved here: another desk's save in between makes it differ.
    QString m_geladeneNr;
    QVariant m_geladeneVersion;
    // The club of the shooter in the mask as it was loaded.
    Verein m_geladenerVerein;
    // The number the F5's check found stored: its save need not look again.
    QString m_gefundenImF5;
    std::array<StichEintrag*, anzahlStichFenster> m_stichFenster{};
    // What the operator typed into the mask and the result windows since the
    // shooter was loaded, saved or cleared.
    EingabeWaechter* m_eingabe = nullptr;
    // The mask field in which the mouse was last pressed: the field of a menu search.
    QWidget* m_suchFeld = nullptr;
    std::unique_ptr<QPrinter> m_drucker;

    QScrollArea* m_rollbereich = nullptr;
    QWidget* m_maske = nullptr;
    QTableView* m_grid = nullptr;
    SpaltenBreiten* m_spaltenBreiten = nullptr;
    SeitenGridModell* m_listenModell = nullptr;
    QMenu* m_suchMenueText = nullptr;
    QMenu* m_suchMenueZahl = nullptr;
    QTimer* m_timerSave = nullptr;
    // The missing backup folder was reported; once is enough until a backup succeeds.
    bool m_sicherungsOrdnerGemeldet = false;
    TFSEinstellungen* m_einstellungen = nullptr;
    TSFPrint* m_print = nullptr;
    GruppenAnbindung* m_gruppen = nullptr;
    TSFWettkampf* m_wettkampf = nullptr;
};
