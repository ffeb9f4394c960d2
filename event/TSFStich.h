#pragma once

#include "SchuetzenSuche.h"
#include "StichEintrag.h"

#include "regeln/Kumulierung.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <array>
#include <optional>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QTableWidget;
class TSFSchuetzen;
enum class Auszeichnung;

// The result window of one competition: weapon, result, single shots, award
// and prices of one double of the shooter loaded in the registration window,
// with the pick list of his doubles where the competition can be bought more
// than once. Created hidden by the registration window, which shows it while
// the competition is ticked and lets it save, load and clear its entry.
class TSFStich : public QWidget, public StichEintrag
{
    Q_OBJECT
public:
    explicit TSFStich(TSFSchuetzen& schuetzen);

    // Set-up from the competition's definition, once at start-up; the factor
    // weighs the result in the shooter's total. Throws DatabaseError, and
    // KonvertierungsFehler for a definition whose number of doubles, shots or
    // stage values is empty.
    void KonfiguriereStich(int stichNr, double faktor);
    // Hides the window and empties the double shown; the double number stays.
    void LeereStich();
    void ZeigeFelderInSpracheAn();

    // The registration desk's view; each throws DatabaseError.
    bool Speichern() override;
    bool Loeschen() override;
    WettkampfSummen beitrag() const override { return m_beitrag; }
    bool WaffeGewaehlt() const override;
    bool LadeSchuetze(const QString& nr) override { return HoleResultat(nr); }
    void Leeren() override { LeereStich(); }
    void FokusNachSuche() override;

    // Loads the shooter's first double and shows the window; false (window
    // hidden) when he has none.
    bool HoleResultat(const QString& nr);
    // Writes double 1 for a shooter with empty result values: the groups
    // window buys the competition for him.
    bool NachLoesen(const QString& nr);

    // The doubles: a new one (F7), renumbering the doubles of the pick list
    // as last read best first (true when numbers changed), and loading the
    // pick list's current row.
    void EroeffneNeuesDoppel();
    bool SortiereDoppelInPickliste();
    void DBGridSF4DblClick();
    // The double in row `zeile` (from 1; beyond the last: the last) loaded (Ctrl+digit).
    void WaehleDoppel(int zeile);
    // The N best doubles of this competition for the shooter in the mask.
    Kumulierung KumuliereDoppel(int n, StichwertModus modus);

    // Checks the fields and completes them before a save: result from the
    // shots, sorted shots, weapon preset, award, payout. False after the
    // user was shown the first problem. Throws DatabaseError and KonvertierungsFehler.
    bool DatenOk(QString& code, bool auszahlungErlaubt);
    void WaffeChange();
    void ButtonLoeschenClick();
    void ButtonGruppenClick();
    // Lists the shooters whose entry in this competition compares with a
    // field of the window.
    void Suchen(QWidget* feld, SuchOperator suchOperator);

    // What the registration window and the other result windows read.
    int stichNr() const { return m_stichNr; }
    QString stichName() const { return windowTitle(); }
    QString distanz() const;
    bool vorausGeloest() const { return m_vorausGeloest; }
    // The entry shown has a result above 0 or further doubles exist.
    bool hatResultatOderDoppel() const;
    // Selects the weapon of exactly this text; none when the list has no such item.
    void waehleWaffe(const QString& waffe);
    // The cursor into the result when a weapon is chosen, else into the weapon.
    void FokusEingabe();
    // In the row of competition windows below the registration window, by
    // its current place; every showing places the window.
    void Platziere();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;

private:
    // One row of the pick list: a stored double.
    struct Doppel
    {
        int nr = 0;
        QVariant resultat, tiefschuss, auszahlung, stufe, limite, doppelGeld, munition, wiederholungen, nuller;
        QString waffe, art;
        bool ak = false, akGedruckt = false, akSchicken = false, kaSchicken = false, figTreffer = false;
    };
    // The special saves of competitions 2 to 4 that the general parameters
    // make totals, accumulations or copies.
    enum class Sonderfall { Normal, Gesamt, KumuliertNaechster, KumuliertBester, KopieResultat, KopieTiefschuss };

    void baueMaske();
    void baueSuchMenue();
    void verbindeSteuerelemente();

    // Loading
    // The shooter's doubles read into the pick list; nothing is loaded yet.
    void ZeigeDoppelPicklisteNeuAn(const QString& nr);
    void LadeDoppel(const Doppel& doppel);
    void LadeEinzelschuesse(const QString& nr, int doppelNr);
    void LeereDoppelFelder();
    void WaehleVorgabeWaffe();

    // Checking
    void BestimmeKranz(const QString& waffe, double resultat, bool auszahlungErlaubt, QString& code);
    Auszeichnung gewaehlteAuszeichnung() const;
    void ZeigeAuszeichnung(Auszeichnung wahl);
    bool Abgelehnt(int eintrag, const char* eingebaut, QWidget* feld);
    QList<std::optional<double>> Schusswerte() const;
    bool KumulierenderStich() const;

    // Saving
    Sonderfall BestimmeSonderfall() const;
    TSFStich* QuellFenster(Sonderfall fall) const;
    bool SetzeSonderfall(Sonderfall fall, bool& auszahlungErlaubt);
    void BerechneBeitrag();
    void BerechneGebuehr();
    bool ZahlenDerFelderOk();
    void SpeichereDoppel(const QString& code);
    QStringList SchussAnweisungen(const QString& nr, int doppelNr);
    void ZeigeDoppelNachSpeichern();

    // Operating
    bool TasteGedrueckt(QWidget* feld, QKeyEvent* taste);
    void FeldVerlassen(QWidget* feld);
    void GeheZumNaechstenStich();
    // The cell being edited in the single-shot grid counts as typed.
    void UebernimmSchussEingabe();
    void SuchMenueAusloesen(SuchOperator suchOperator);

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
    int dezimalen() const;

    TSFSchuetzen& m_schuetzen;
    int m_stichNr = 0;
    double m_faktor = 1.0;
    std::array<double, 4> m_stufenWerte{};
    QString m_gabeName;
    double m_maxSchussWert = 10.0;
    int m_maxAnzahlDoppel = 1;
    bool m_schuesseObligatorisch = false;
    bool m_karteVorhanden = false;
    bool m_kranzVorhanden = false;
    bool m_gabeVorhanden = false;
    bool m_vorausGeloest = false;
    bool m_doppelSortiert = false;

    QList<Doppel> m_doppel;
    WettkampfSummen m_beitrag;
    // The field in which the mouse was last pressed: the field of a menu search.
    QWidget* m_suchFeld = nullptr;
    QMenu* m_suchMenue = nullptr;
};
