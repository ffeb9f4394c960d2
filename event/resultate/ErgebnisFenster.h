#pragma once

#include "db/Database.h"
#include "kern/SchuetzenResultate.h"
#include "kern/StichDefinition.h"
#include "registrierung/SchuetzenSuche.h"
#include "resultate/StichEintrag.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <array>
#include <initializer_list>
#include <optional>
#include <utility>

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QTableWidget;
class TSFSchuetzen;
struct DoppelRang;
struct KranzEingabe;
struct KranzErgebnis;
enum class Auszeichnung;

// What the result windows of a competition share: the weapon box, the award
// choice, the pick list of the shooter's doubles, the single-shot grid, the
// function keys and the search of a field. A window adds its own fields, the
// columns it stores and its rules for checking and saving.
class ErgebnisFenster : public QWidget
{
    Q_OBJECT
public:
    // Hides the window and empties the double shown; the window stands at double 1.
    void LeereStich();
    // The captions from the language table.
    virtual void ZeigeFelderInSpracheAn();
    // Validates and stores the double shown; false after the user was told
    // why nothing was written. Throws DatabaseError.
    virtual bool Speichern() = 0;
    // Every stored double of the shooter saved again, as a recompute of the
    // festival does, the first last. Throws DatabaseError.
    bool SpeichereJedesDoppel();
    // Deletes the double shown. Throws DatabaseError.
    virtual bool Loeschen() = 0;
    // A new double (F7); a window refuses beyond its number of doubles.
    virtual void EroeffneNeuesDoppel() = 0;
    // Renumbers the doubles of the pick list as last read best first; true
    // when numbers changed.
    bool SortiereDoppelInPickliste();
    // The doubles of the pick list as last read, for the best-first order.
    QList<DoppelRang> DoppelRaenge() const;
    // Loads the pick list's current row.
    void DBGridSF4DblClick();
    // The double in row `zeile` (from 1; beyond the last: the last) loaded.
    void WaehleDoppel(int zeile);
    // The number of the double in the fields; an F5 that was undone puts it
    // back, with the pick list as the database holds it again, and leaves the
    // fields as they are: the typed double is saved under its own number next.
    QString gezeigteDoppelNr() const;
    void NachVerworfenemSpeichern(const QString& doppelNr);
    void ButtonGruppenClick();
    // Lists the shooters whose entry in this competition compares with a
    // field of the window.
    void Suchen(QWidget* feld, SuchOperator suchOperator);

    // The competition's number in the shooter's programme.
    virtual int stichNr() const = 0;
    QString stichName() const { return windowTitle(); }
    QString distanz() const;
    virtual int dezimalen() const = 0;
    bool WaffeGewaehlt() const;
    // Selects the weapon of exactly this text; none when the list has no such item.
    void waehleWaffe(const QString& text);

protected:
    // What both windows read of a stored double.
    struct DoppelKopf
    {
        int nr = 0;
        QVariant resultat, tiefschuss, auszahlung, stufe, limite;
        QString waffe, art;
    };

    ErgebnisFenster(TSFSchuetzen& schuetzen, const char* name);

    // What each window adds.
    virtual void WaehleVorgabeWaffe() = 0;
    virtual void LeereDoppelFelder() = 0;
    // The fields of a double emptied, its shot grid at its first row.
    void LeereDoppel();
    // Keeps a double read into the pick list; forgets all of them.
    virtual void NimmDoppel(const ResultatZeile& query, const DoppelKopf& kopf) = 0;
    virtual void VergissDoppel() = 0;
    virtual int anzahlDoppel() const = 0;
    virtual const DoppelKopf& doppelKopf(int index) const = 0;
    // Shows the double at `index` of the pick list with its shots.
    virtual void ZeigeDoppel(int index, const QString& nr) = 0;
    // The cells being edited count as typed (before F5 saves).
    virtual void UebernimmEingaben() = 0;
    // The last double was deleted: the window is emptied next.
    virtual void LetztesDoppelGeloescht() {}

    // Building
    QLabel* beschriftung(const char* name, const QString& text, int x, int y, int breite = 56);
    QLineEdit* eingabe(const char* name, int x, int y, int breite = 50, bool nurLesen = false);
    QTableWidget* baueRaster(const char* name, int x, int y, int breite, int hoehe, int spalten);
    QTableWidget* bauePickliste(int x, int y, int breite, int hoehe, int breiteNr, int breiteResultat);
    // The hint above the doubles' pick list, in the pixels above the double's number.
    QLabel* baueDoppelHinweis(int x, int breite);
    // Rows with their numbers in column 0 and empty cells in the others; cells
    // beyond column 1 are filled by the scoring side and cannot be edited.
    static void nummeriere(QTableWidget* grid, int zeilen);
    void verbindeSteuerelemente();

    // Configuration
    void zeige(std::initializer_list<const char*> namen, bool sichtbar);
    // Payout field and award choices as the definition offers them.
    void UebernimmAuszeichnungen(const StichDefinition& definition);
    // The weapons of the distance, with an empty choice after them where wanted.
    void FuelleWaffen(bool leereWahl);
    void ZeigeGruppenKnopfFallsGruppen();

    // Loading
    // The shooter's stored doubles of this competition with the pick list's
    // columns, as the save or recompute running has them. Throws DatabaseError.
    QList<ResultatZeile> gespeicherteDoppel(const QString& nr) const;
    void ZeigeDoppelPicklisteNeuAn(const QString& nr);
    // The shooter's first double shown; false (window emptied) when he has none.
    bool ZeigeErstesDoppel(const QString& nr);
    void ZeigeDoppelNachSpeichern();
    // Numbers a new double after the last one stored and empties its fields;
    // false (the user told) when the competition allows no further double.
    // Throws DatabaseError.
    bool NummeriereNeuesDoppel();
    // A shooter's first purchase of the competition is double 1, whatever
    // number the window showed. Throws DatabaseError.
    void NummeriereErstenKauf(const QString& nr);

    // Checking
    Auszeichnung gewaehlteAuszeichnung() const;
    void ZeigeAuszeichnung(Auszeichnung wahl);
    bool Abgelehnt(int eintrag, const char* eingebaut, QWidget* feld);
    // A typed number that a field of `dezimalen` decimals (0: whole) holds as it
    // stands; else the user is told which field holds what, and false. The
    // field is named by the caption of its label.
    bool ZahlGetippt(const char* name, const char* label, int dezimalen, bool leerErlaubt);
    // Every cell typed into a grid's column 1 such a number, named by the
    // label's caption and the row.
    bool ZellenGetippt(QTableWidget* grid, const char* label, int dezimalen);
    // A message about this competition, led by its name.
    QString stichMeldung(const QString& text) const;
    QList<std::optional<double>> Schusswerte() const;
    // The sum of the shots typed; none while no shot is typed.
    std::optional<double> SummeGetippterSchuesse() const;
    // Every typed shot from 0 to the highest shot value and, when `resultatPruefen`,
    // a typed result from 0 to every shot at it; false after the user was told.
    bool WerteImRahmen(bool resultatPruefen);
    KranzEingabe KranzEingabeFuer(const QString& gewaehlteWaffe, double resultat) const;
    // Limit, stage value, award and payout of the award found.
    void ZeigeKranz(const KranzErgebnis& kranz, const QString& gewaehlteWaffe, double resultat, bool auszahlungErlaubt,
                    bool limiteZeigen, QString& code);

    // Saving and deleting
    // Result and deep shot typed, as SQL values in `stellen` decimals (0: the
    // rounded result); both NULL while no result is typed. Throw KonvertierungsFehler.
    std::pair<QString, QString> ResultatSql(int stellen) const;
    QString dezimalSql(const char* name, int stellen) const;
    // The statements that store the single shots of the double shown; none
    // while the grid is hidden or no double is numbered.
    QList<Database::Statement> SchussAnweisungen(const QString& nr, int doppelNr);
    // The cells of the single-shot grid, none while it is hidden or no double is numbered.
    std::optional<QStringList> SchussZellen() const;
    // In a recompute, the pick list loaded in the same transaction holds only
    // this double: nothing else of the competition is stored.
    bool nurDiesesDoppelGespeichert(int doppelNr) const;
    // After a save: the pick list renumbered and the groups told.
    void ZeigeGespeichertesDoppel(const QString& nr);
    void LoescheGezeigtesDoppel();
    // Asks, deletes the double shown and shows the next; true when deleted.
    bool LoescheDoppelNachFrage();

    // Operating
    bool FunktionsTaste(QWidget* feld, QKeyEvent* taste);
    static void UebernimmZellEingabe(QTableWidget* grid);
    virtual void ButtonLoeschenClick() = 0;
    virtual void ButtonEinzelRanglisteClick() = 0;

    QString schuetzeNr() const;
    QString doppelBedingung(const QString& nr) const;
    template<class W>
    W* control(const char* name) const
    {
        return findChild<W*>(QLatin1String(name));
    }
    QLineEdit* feld(const char* name) const;
    QComboBox* waffe() const;
    QTableWidget* einzelschuesse() const;
    QTableWidget* pickliste() const;

    TSFSchuetzen& m_schuetzen;
    StichDefinition m_definition;
    std::array<double, 4> m_stufenWerte{};
    QString m_gabeName;
    double m_maxSchussWert = 10.0;
    int m_maxAnzahlDoppel = 1;
    bool m_schuesseObligatorisch = false;
    bool m_karteVorhanden = false;
    bool m_kranzVorhanden = false;
    bool m_gabeVorhanden = false;
    bool m_doppelSortiert = false;
    WettkampfSummen m_beitrag;
    // The window's own columns of Resultate that the pick list reads; decimal
    // ones are read as such.
    QStringList m_zusatzSpalten;
    QStringList m_zusatzDezimalSpalten;
};
