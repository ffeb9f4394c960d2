#pragma once

#include "ui/SprachBeschriftungen.h"

#include <QVariantMap>
#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;
class QTableView;
class SqlGridModell;
class SqlQuery;
class TSFAnmeldungen;
class TSFList;
class TSFSchuetzen;

// The clubs window: the festival's clubs and the federation's, taking a
// federation club over with its shooters, and the outputs per club and
// competition — club results, rankings, press ranking, statistics and the
// mandatory-programme export.
class TSFVereine : public QWidget
{
    Q_OBJECT
public:
    explicit TSFVereine(TSFSchuetzen& schuetzen);

    void ZeigeFelderInSpracheAn();

    // The record (TSFVereineBearbeiten.cpp)
    bool DatenOk();
    void ButtonSpeichernClick();
    void ButtonLeerenClick();
    void ButtonLoeschenClick();
    void DBGridSFDblClick();
    void ButtonListenArtClick();
    void LadeVereinsListe();
    bool federationsModus() const { return m_vvaModus; }
    bool hatStammsektion() const { return m_hatStammsektion; }

    // The federation data (TSFVereineVVA.cpp)
    void SpeichereVVAVerein(bool mehrere);
    void SpeichereVVASchuetzen(const QString& ssvSektNr);
    // The federation club of a section number with its shooters, as the
    // registration desk asks for it.
    void UebernimmVVAVerein(const QString& ssvSektNr);
    void ButtonAlleVereineAktualisierenClick();
    void ButtonAlleNeuRechnenClick();

    // Labels and search (TSFVereineDrucken.cpp)
    void ButtonEtiketteClick();
    void ButtonAlleEtikettenClick();
    void ButtonSuchenClick();

    // Club results and rankings (TSFVereineResultate.cpp, TSFVereineRanglisten.cpp)
    void ButtonVereinsResBerechnenClick();
    void SpeichereVereinsResultat(const QString& vereinName, const QString& vereinOrt, const QString& bemerkungen,
                                  int auszeichnungen, int kategorie, int pflichtresultate, int teilnehmer,
                                  double resultat, const QString& distanz, int stammsektion,
                                  const QString& stichName, const QString& ssvSektNr);
    void ButtonVereinsRanglisteClick();
    void ButtonRanglisteProVereinClick();
    void ButtonPresseranglisteClick();

    // Statistics and export (TSFVereineStatistik.cpp, TSFVereineExport.cpp)
    void ButtonStatistikClick();
    void ButtonStatistikDatumClick();
    void ButtonGesamtStatistikClick();
    void ButtonOPCSVClick();

    // The clubs' online registrations, opened from here.
    void ButtonAnmeldungenClick();
    TSFAnmeldungen* anmeldungen() const { return m_anmeldungen; }

protected:
    void showEvent(QShowEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void baueMaske();
    void verbinde();
    void LadeStiche();
    void ZeigeListenModus();
    // Whether SFVereine has Stammsektion and Kat50mG, as saving needs to know.
    void LerneSpalten();
    // A new shooter enters every competition that new shooters enter by default.
    void LoeseVorgabeStiche(const QString& nr);
    void PositioniereAufOrt(const QString& anfang);
    // A row of either list, by upper-case column name.
    void FuelleFelder(const QVariantMap& zeile, bool ausVVA);
    bool VereinVorhanden(const QString& name, const QString& ort);
    // Runs an operation; a database, conversion or file error is shown. False after one.
    bool fuehreAus(const std::function<void()>& operation);
    QLineEdit* feld(const char* name) const;
    QString text(const char* name) const;

    // The competition chosen: name, slot, distance and rule set; none after
    // the message that none is chosen, or when it is not found.
    struct Stich
    {
        QString name;
        int nr = 0;
        QString distanz;
        QString pflichtTabelle;
        double doppelGeld = 0;
        double doppelGeldOhneMun = 0;
        double reduktionJunioren = 0;
        int maxAnzahlDoppel = 1;
    };
    std::optional<Stich> gewaehlterStich();
    TSFList& liste();

    // Statistics: one job of one or two pages.
    void DruckeStatistik(const QString& datumSortierbar, const QString& titel);

    TSFSchuetzen& m_schuetzen;
    SprachBeschriftungen m_beschriftungen;
    QTableView* m_grid = nullptr;
    SqlGridModell* m_liste = nullptr;
    QComboBox* m_stiche = nullptr;
    TSFAnmeldungen* m_anmeldungen = nullptr;
    bool m_vvaModus = false;
    bool m_hatStammsektion = false;
    bool m_hatKat50mG = false;
};
