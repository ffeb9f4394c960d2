#pragma once

#include "gruppen/GruppenAnbindung.h"

#include "regeln/GruppenAbfragen.h"

#include "ui/SprachBeschriftungen.h"

#include <QSet>
#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableView;
class SqlGridModell;
class TSFList;
class TSFSchuetzen;

// The groups window: a club's groups of one competition with their members,
// the group chief, the computation of a group's result, and from here the
// group ranking, the prices, the chiefs' labels and the members' shooting
// cards. Opened beside the registration desk by a result window.
class TSFGruppen : public QWidget, public GruppenAnbindung
{
    Q_OBJECT
public:
    explicit TSFGruppen(TSFSchuetzen& schuetzen);

    void OeffneFuerStich(const QString& stichName, int stichNr, const QString& distanz, int dezimalen) override;
    void PasseGruppeAn(const QString& stichName, int stichNr, const QString& vereinName, const QString& vereinOrt,
                       const QString& schuetzeNr) override;

    // Membership: a shooter double-clicked in the main list joins the
    // current group when every rule allows it; otherwise nothing changes.
    void LadeSchuetze(const QString& nr, const QString& vereinOrt, const QString& vereinName);
    void HoleGruppeDesSchuetzen(const QString& nr);
    void MitgliedEntfernen();
    void MitgliedWaffeSetzen(QChar taste);
    void ChefMarkieren();

    // The buttons.
    void ButtonSpeichernClick();
    void ButtonClearClick();
    void ButtonLoeschenClick();
    void ButtonNameAendernClick();
    void ButtonNeuRechnenClick();
    void ButtonRanglisteClick();
    void ButtonStandblattClick();
    void ButtonNur1StandblattClick();
    void ButtonEtiketteClick();
    void ButtonAlleEtikettenClick();
    void ButtonSuchenClick();

    void GruppenArtChange();
    void DBGridGruppenDblClick();
    // F8 in a field: the groups of every club that match it.
    void Schnellsuche(QWidget* feld);

    // Every group of the type shown computed again, without the button's question.
    void NeuRechnen();
    // Prices by rank for every category of the type; run after recomputing.
    void WeiseGruppenPreiseZu(const QString& art);

    QString stichName() const { return m_stichName; }
    int stichNr() const { return m_stichNr; }

    // The captions in the festival's language, at every change of it.
    void ZeigeFelderInSpracheAn();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void baueMaske();
    void verbinde();

    // The main window's selection criterion by its text, with a fresh list.
    void setzeKriterium(const QString& text);
    QString kriteriumText() const;
    QString vereinMitGruppenText() const;

    // Fields and lists of the current group.
    GruppenSchluessel schluessel() const;
    bool GruppeOk();
    // A group name outside the 8-bit character set of the group columns is refused with a message.
    bool NameOk(const QString& name);
    void FuelleKategorien(const GruppenArt& art);
    void LadeGruppenListe();
    // Group list rows of any SELECT on Gruppen; counted. Throws DatabaseError.
    void ZeigeGruppen(const QString& sql);
    void PositioniereAufName(const QString& name);
    void LadeGruppe(int zeile);
    void ZeigeGruppe(const std::function<QVariant(const char*)>& wert);
    // Reads the group of the key afresh into the window; false when it does not exist.
    bool LadeGruppeAusDatenbank(const GruppenSchluessel& gruppe);
    void LadeMitglieder(bool nachResultat);
    void FuelleChef(const QString& nr);
    void LeereChef();
    void SchreibeChefAdresse();
    // Writes at once, or gathers while all groups are recomputed.
    void schreibe(const Database::Statement& anweisung);
    void LeereMaske();

    // Computes the group from its members and writes its row. Throws DatabaseError, KonvertierungsFehler.
    void GruppeSpeichern();
    // The ranked groups of a category in the order of the list format. Throws DatabaseError.
    QList<GruppenSchluessel> RangierteGruppen(const QString& art, const QString& kategorie);
    QString ranglistenFormat(bool kurz) const;
    void DruckeStandblaetter(const QList<int>& zeilen);
    bool GruppeExistiert(const GruppenSchluessel& gruppe);

    bool TasteGedrueckt(QWidget* feld, QKeyEvent* taste);

    template<class W>
    W* control(const char* name) const
    {
        return findChild<W*>(QLatin1String(name));
    }
    QLineEdit* feld(const char* name) const;
    TSFList& liste() const;

    TSFSchuetzen& m_schuetzen;
    QString m_stichName;
    int m_stichNr = 1;
    QString m_distanz;
    int m_dezimalen = 0;
    QString m_gemerktesKriterium;
    bool m_offen = false;
    // While all groups are recomputed the group list stays as it is.
    bool m_neuRechnen = false;
    // After a ranking the group list shows it until the type changes or the window opens again.
    bool m_ranglisteGezeigt = false;
    QString m_gruppenSql;
    std::optional<WaffenKategorienSuche> m_waffenSuche;
    // The type a recomputation runs over, read once for all its groups.
    std::optional<GruppenArt> m_rechenArt;
    // While recomputing, the rows are gathered and written in one transaction at the end.
    QList<Database::Statement>* m_gesammelt = nullptr;
    QSet<QLineEdit*> m_chefGeaendert;

    SprachBeschriftungen m_beschriftungen;
    QTableView* m_gruppenGrid = nullptr;
    SqlGridModell* m_gruppenModell = nullptr;
    QTableView* m_mitgliederGrid = nullptr;
    SqlGridModell* m_mitgliederModell = nullptr;
};
