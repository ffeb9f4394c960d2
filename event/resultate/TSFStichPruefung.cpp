// Checking and completing a double before it is saved: the result from the
// single shots, the sorted shots, the weapon preset, the award with its
// stage value and limit, the payout; and the weapon shared between windows.
#include "resultate/TSFStich.h"
#include "registrierung/TSFSchuetzen.h"

#include "regeln/Kranz.h"
#include "regeln/KranzAbfragen.h"
#include "regeln/SchuesseSortiert.h"
#include "regeln/Waffen.h"
#include "text/Konverter.h"
#include "ui/Dialoge.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

namespace {

// The competition whose caption keeps a tie value in its limit field.
const QString saustichTotal = QStringLiteral("Saustich Total");

} // namespace

int TSFStich::dezimalen() const
{
    return SchussDezimalen(m_maxSchussWert);
}

bool TSFStich::hatResultatOderDoppel() const
{
    const QString doppelNr = feld("DoppelNr")->text();
    return DezimalAusText(feld("Resultat")->text(), m_schuetzen.format()) > 0
        || !(doppelNr.isEmpty() || doppelNr == QLatin1String("1"));
}

bool TSFStich::KumulierenderStich() const
{
    const AllgEinstellungen& o = m_schuetzen.optionen();
    return (m_stichNr == 2 && o.stich2KumuliertStich1) || (m_stichNr == 3 && o.stich3KumuliertStich2);
}

bool TSFStich::DatenOk(QString& code, bool auszahlungErlaubt, bool resultatGetippt)
{
    const FormatEinstellungen& format = m_schuetzen.format();
    code.clear();
    QLineEdit* resultatFeld = feld("Resultat");
    double resultat = resultatFeld->text().isEmpty() ? -1 : DezimalAusText(resultatFeld->text(), format);
    const bool kumulierend = KumulierenderStich();
    if (!kumulierend)
        feld("SchuesseSortiert")->clear();

    QTableWidget* grid = einzelschuesse();
    if (!grid->isHidden()) {
        const QList<std::optional<double>> werte = Schusswerte();
        double summe = 0;
        bool alleGefuellt = true;
        for (const std::optional<double>& wert : werte) {
            if (!wert) {
                alleGefuellt = false;
                break;
            }
            summe += *wert;
        }
        if (!alleGefuellt && m_schuesseObligatorisch && !resultatFeld->text().isEmpty())
            return Abgelehnt(322, "Bitte alle Einzelschüsse eingeben (Einzelschüsse sind obligatorisch)", grid);
        // Shots typed without a result: the result is their sum.
        const std::optional<double> getippt = SummeGetippterSchuesse();
        if (!m_schuesseObligatorisch && resultatGetippt && resultatFeld->text().isEmpty() && getippt) {
            resultat = *getippt;
            resultatFeld->setText(QString::number(resultat, 'f', dezimalen()));
        }
        if (m_schuesseObligatorisch) {
            if (alleGefuellt) {
                resultat = summe;
                resultatFeld->setText(QString::number(summe, 'f', dezimalen()));
                feld("SchuesseSortiert")->setText(SchuesseAbsteigend(werte, m_maxSchussWert));
            }
        } else if (m_schuetzen.optionen().einzelschuesse) {
            feld("SchuesseSortiert")->setText(SchuesseAbsteigend(werte, m_maxSchussWert));
        } else if (!kumulierend) {
            feld("SchuesseSortiert")->setText(SchuesseInEingabefolge(werte, m_maxSchussWert));
        }
    }

    if (!WerteImRahmen(resultatGetippt))
        return false;

    if (resultat > 0) {
        QLineEdit* tiefschuss = feld("Tiefschuss");
        if (tiefschuss->text().isEmpty() && !tiefschuss->isHidden())
            return Abgelehnt(325, "Bitte den Tiefschuss eingeben", tiefschuss);
        QLineEdit* nuller = feld("AnzahlNuller");
        if (m_schuetzen.optionen().opFsModus && m_stichNr == 1 && nuller->text().isEmpty() && !nuller->isHidden())
            return Abgelehnt(496, "Bitte die Anzahl Nuller (OP) eingeben", nuller);
    }

    QString gewaehlteWaffe = WaffeGewaehlt() ? waffe()->currentText() : QString();
    if (!resultatFeld->text().isEmpty() && gewaehlteWaffe.isEmpty()) {
        gewaehlteWaffe = VorgabeWaffe(distanz());
        if (gewaehlteWaffe.isEmpty())
            return Abgelehnt(334, "Bitte eine Waffe auswählen", waffe());
        waehleWaffe(gewaehlteWaffe);
    }

    BestimmeKranz(gewaehlteWaffe, resultat, auszahlungErlaubt, code);
    if (feld("DoppelNr")->text().isEmpty())
        feld("DoppelNr")->setText(QStringLiteral("1"));
    return true;
}

void TSFStich::BestimmeKranz(const QString& gewaehlteWaffe, double resultat, bool auszahlungErlaubt, QString& code)
{
    KranzEingabe eingabe = KranzEingabeFuer(gewaehlteWaffe, resultat);
    eingabe.opFsModus = m_schuetzen.optionen().opFsModus;
    eingabe.stichNr = m_stichNr;
    eingabe.distanz = distanz();
    eingabe.figTreffer = control<QCheckBox>("BoxFigTreffer")->isChecked();
    const KranzErgebnis kranz = ::BestimmeKranz(eingabe);

    control<QCheckBox>("BoxKarte")->setChecked(kranz.karte);
    control<QCheckBox>("BoxKranz")->setChecked(kranz.kranz);
    control<QCheckBox>("BoxFigTreffer")->setChecked(kranz.figTreffer);
    // The accumulated total keeps its tie value in the limit field.
    const bool limiteZeigen = !(stichName() == saustichTotal && m_schuetzen.optionen().stich3KumuliertStich2);
    ZeigeKranz(kranz, gewaehlteWaffe, resultat, auszahlungErlaubt, limiteZeigen, code);
}

void TSFStich::WaffeChange()
{
    if (m_stichNr != 1)
        return;
    const QString gewaehlt = waffe()->currentText();
    for (int nr = 2; nr <= 5; ++nr) {
        TSFStich* anderes = m_schuetzen.stichFenster(nr);
        if (!anderes || !anderes->isVisible())
            continue;
        if (m_schuetzen.optionen().waffeUebertragen || anderes->waffe()->currentIndex() < 0)
            anderes->waehleWaffe(gewaehlt);
    }
}
