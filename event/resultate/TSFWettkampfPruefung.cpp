// Checking and completing a double of the ISSF window before it is saved:
// the result from the shots with the passes of ten, the weapon preset, the
// award with stage value, limit and payout, and the inner tens of the option.
#include "registrierung/TSFSchuetzen.h"
#include "resultate/TSFWettkampf.h"

#include "regeln/Kranz.h"
#include "regeln/KranzAbfragen.h"
#include "text/Konverter.h"
#include "ui/Dialoge.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

bool TSFWettkampf::DatenOk(QString& code)
{
    code.clear();
    const int stellen = dezimalen();
    QLineEdit* resultatFeld = feld("Resultat");
    double resultat = resultatFeld->text().isEmpty() ? -1 : DezimalAusText(resultatFeld->text(), m_schuetzen.format());

    std::optional<double> bestePasse;
    QTableWidget* grid = einzelschuesse();
    if (!grid->isHidden() && m_schuesseObligatorisch) {
        const bool passenSichtbar = !passen()->isHidden();
        const PassenAuswertung a = WertePassenAus(Schusswerte(), passenSichtbar ? passen()->rowCount() : 0);
        if (!a.alleGefuellt && !resultatFeld->text().isEmpty())
            return Abgelehnt(322, "Bitte alle Einzelschüsse eingeben (Einzelschüsse sind obligatorisch)", grid);
        for (int zeile = 0; zeile < a.passen.size(); ++zeile)
            if (a.passen.at(zeile))
                passen()->item(zeile, 1)->setText(QString::number(*a.passen.at(zeile), 'f', stellen));
        bestePasse = a.bestePasse;
        if (a.alleGefuellt) {
            resultat = a.summe;
            resultatFeld->setText(QString::number(a.summe, 'f', stellen));
        }
    } else if (!grid->isHidden() && resultatFeld->text().isEmpty()) {
        // Shots typed without a result: the result is their sum.
        if (const std::optional<double> summe = SummeGetippterSchuesse()) {
            resultat = *summe;
            resultatFeld->setText(QString::number(resultat, 'f', stellen));
        }
    }
    if (!WerteImRahmen(true))
        return false;

    if (resultat > 0) {
        QLineEdit* tiefschuss = feld("Tiefschuss");
        if (tiefschuss->text().isEmpty() && !tiefschuss->isHidden())
            return Abgelehnt(325, "Bitte den Tiefschuss eingeben", tiefschuss);
    }

    QString gewaehlteWaffe = WaffeGewaehlt() ? waffe()->currentText() : QString();
    if (!resultatFeld->text().isEmpty() && gewaehlteWaffe.isEmpty()) {
        if (distanz() != QLatin1String("50 m KK"))
            return Abgelehnt(334, "Bitte eine Waffe auswählen", waffe());
        gewaehlteWaffe = QStringLiteral("Gewehr");
        waehleWaffe(gewaehlteWaffe);
    }

    BestimmeKranz(gewaehlteWaffe, resultat, code);
    if (feld("DoppelNr")->text().isEmpty())
        feld("DoppelNr")->setText(QStringLiteral("1"));
    if (m_schuetzen.optionen().issf2InnenzehnerUeberschreiben)
        feld("InnenZehner")->setText(InnenZehnerNachOption(stichName(), waffe()->currentText(), bestePasse));
    return true;
}

void TSFWettkampf::BestimmeKranz(const QString& gewaehlteWaffe, double resultat, QString& code)
{
    KranzEingabe eingabe = KranzEingabeFuer(gewaehlteWaffe, resultat);
    // At every stage an award left unchosen becomes the card, whatever the
    // competition offers: the card is taken as the first award available.
    eingabe.karteVorhanden = true;
    ZeigeKranz(::BestimmeKranz(eingabe), gewaehlteWaffe, resultat, true, true, code);
}
