#pragma once

#include "resultate/ErgebnisFenster.h"

#include "regeln/IssfWertung.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <array>

class QKeyEvent;
class QTableWidget;
class TSFSchuetzen;

// The one result window of ISSF mode. The registration window names the
// competition by the caption it sets from its competition box; the window
// then works as a competition window with scores in tenths, passes of ten
// shots, inner tens, and finals with running totals and shoot-off shots.
class TSFWettkampf : public ErgebnisFenster
{
    Q_OBJECT
public:
    explicit TSFWettkampf(TSFSchuetzen& schuetzen);

    // Set-up from the definition of the competition in the caption; without
    // such a definition the window stays unconfigured and saves nothing.
    // Throws DatabaseError.
    void KonfiguriereStich();

    // Loads the shooter's first double and shows the window; false (window
    // hidden) when he has none. Throws DatabaseError.
    bool HoleResultat(const QString& nr);
    bool Speichern() override;
    // Deletes the double shown. Throws DatabaseError.
    bool Loeschen() override;
    // Writes double 1 with empty result values for a shooter (buying on
    // behalf of the groups window). Throws DatabaseError.
    bool NachLoesen(const QString& nr);

    void EroeffneNeuesDoppel() override;
    bool DatenOk(QString& code);
    void ButtonLoeschenClick() override;
    void ButtonEinzelRanglisteClick() override;

    // What the registration window reads.
    int stichNr() const override { return 1; }
    bool konfiguriert() const { return m_konfiguriert; }
    bool istFinal() const { return m_final; }
    bool zehntel() const { return m_zehntel; }
    int dezimalen() const override { return IssfDezimalen(m_maxSchussWert); }
    // Result and deep shot of the last save; no amount, no cartridges.
    WettkampfSummen beitrag() const { return m_beitrag; }
    // Set while the registration window saves after a double was deleted:
    // the window is then not saved and the shooter's totals become 0.
    bool doppelGeloescht() const { return m_doppelGeloescht; }
    // The shooter has no entry in the competition shown and nothing is typed
    // into it: the operator only looked at it.
    bool nurAngesehen() const;
    void FokusNachSuche();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    struct Doppel : DoppelKopf
    {
        QVariant innenZehner;
        QString zusatzText;
        std::array<QVariant, maxAnzahlPassen> passen;
    };

    void baueMaske();

    // Configuration and clearing
    void WaehleVorgabeWaffe() override;
    void LeereDoppelFelder() override;

    // Loading
    void NimmDoppel(const ResultatZeile& query, const DoppelKopf& kopf) override;
    void VergissDoppel() override { m_doppel.clear(); }
    int anzahlDoppel() const override { return int(m_doppel.size()); }
    const DoppelKopf& doppelKopf(int index) const override { return m_doppel.at(index); }
    void ZeigeDoppel(int index, const QString& nr) override;
    void LadeDoppel(const Doppel& doppel);
    void LadeSchuesse(const QString& nr, int doppelNr);

    // Checking
    void BestimmeKranz(const QString& waffe, double resultat, QString& code);

    // Saving
    bool ZahlenDerFelderOk();
    void SpeichereDoppel(const QString& code);
    QVariantList PassenWerte() const;

    // Operating
    // The cells being edited in the shot and pass grids count as typed.
    void UebernimmEingaben() override;

    QTableWidget* passen() const;
    // The column of Resultate that holds the total of a pass (from 1).
    static QString passenSpalte(int passe);

    bool m_konfiguriert = false;
    bool m_final = false;
    bool m_zehntel = false;
    bool m_doppelGeloescht = false;

    QList<Doppel> m_doppel;
};
