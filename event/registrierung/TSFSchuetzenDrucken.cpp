// Printing from the registration desk: the shooting card in every mode, the
// four save-and-print buttons, the once-only recognition cards, and the
// autosave every ten minutes: hourly the whole festival, in the runs between
// the pages changed since (SicherungsAblauf).
#include "start/Sicherung.h"
#include "start/SicherungsAblauf.h"
#include "start/TFSEinstellungen.h"
#include "registrierung/TSFPrint.h"
#include "registrierung/TSFSchuetzen.h"

#include "db/DatabaseError.h"
#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "druck/DruckAbfragen.h"
#include "druck/DruckFormat.h"
#include "ui/EingabeWaechter.h"
#include "ui/Dialoge.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QStatusBar>
#include <QTime>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace {

// The mask name handed to every PrintNormal and PrintEtiketten call in this file.
const QString maske = QStringLiteral("Schuetzen");

// The number is quoted with sqlText, and the clause ends in a space so that the following "AND"
// line joins it.
QString nrBedingung(const QString& nr)
{
    return QStringLiteral("WHERE Nr = ") + sqlText(nr) + QStringLiteral(" ");
}

// A left join keeps shooting-card rows even when no competition definition matches StichName1.
const QString mitStich = QStringLiteral("LEFT JOIN Stichdefinitionen ON ( StichName1 = StichName ) ");

// The card of the mandatory programme (competition 1) or of field shooting (competition 2).
struct OpFs
{
    int stichNr;
    QString stichName;
    // The print layout for the shooting card of this competition, passed to PrintNormal.
    QString standblatt;
    // The print layout for the recognition card, printed only once per shooter.
    QString anerkennungskarte;

    // The suffix of the competition's columns in the shooting card view.
    QString k() const { return QString::number(stichNr); }
};

// true selects competition 1 and false selects competition 2. For example, opFs(false).k() is "2",
// so the queries test StichName2 and DoppelNr2.
OpFs opFs(bool obligatorisch)
{
    if (obligatorisch)
        return {1, QStringLiteral("Obligatorisch"), QStringLiteral("Standblatt Obligatorisch"),
                QStringLiteral("Anerkennungskarte Obligatorisch")};
    return {2, QStringLiteral("Feldschiessen"), QStringLiteral("Standblatt Feldschiessen"),
            QStringLiteral("Anerkennungskarte Feldschiessen")};
}

} // namespace

// This needs m_timerSave from baueMaske. The backup run created here is the single
// SicherungsAblauf that TimerSaveTimer later finds with findChild.
void TSFSchuetzen::verbindeDrucken()
{
    const std::pair<const char*, void (TSFSchuetzen::*)()> knoepfe[] = {
        {"ButtonSpStblDrucken", &TSFSchuetzen::ButtonSpStblDruckenClick},
        {"ButtonSpeichernDrucken", &TSFSchuetzen::ButtonSpeichernDruckenClick},
        {"ButtonSpeichernDruckenSpezial", &TSFSchuetzen::ButtonSpeichernDruckenSpezialClick},
        {"ButtonAlleStblDrucken", &TSFSchuetzen::ButtonAlleStblDruckenClick},
    };
    for (const auto& [name, handler] : knoepfe)
        connect(control<QPushButton>(name), &QPushButton::clicked, this, handler);
    connect(m_timerSave, &QTimer::timeout, this, &TSFSchuetzen::TimerSaveTimer);
    auto* sicherung = new SicherungsAblauf(this);
    // Said beside the work, not over it (a box from the timer would swallow
    // the key in progress); the next run tries again.
    for (const auto signal : {&SicherungsAblauf::ganzeDatenbankFehlgeschlagen, &SicherungsAblauf::stufeFehlgeschlagen})
        connect(sicherung, signal, this, [this](const QString& meldung) { zeigeSicherungsStand(meldung.simplified()); });
}

// The method reuses the print object's query UniQuerySF2, replacing its text. It returns whether
// at least one row came back, and callers print only on true.
bool TSFSchuetzen::waehleStandblatt(const QStringList& sql)
{
    SqlQuery& satz = m_print->UniQuerySF2();
    satz.lines() = sql;
    satz.open();
    return satz.next();
}

// With no entry chosen, the index is -1 and the result is empty. Callers take an empty result as
// nothing to print.
QString TSFSchuetzen::gewaehlterWettkampf() const
{
    const auto* box = control<QComboBox>("WettkampfName");
    return box->currentIndex() >= 0 ? box->currentText() : QString();
}

// This selects only the shooter's first pass (DoppelNr1 = 1) of the chosen competition; without a
// chosen competition it returns false and nothing is printed.
bool TSFSchuetzen::issfStandblatt(const QString& nr)
{
    const QString wettkampf = gewaehlterWettkampf();
    if (wettkampf.isEmpty())
        return false;
    return waehleStandblatt({QStringLiteral("SELECT * FROM Standblatt "), mitStich, nrBedingung(nr),
                             QStringLiteral("AND   StichName1 = ") + sqlText(wettkampf) + QStringLiteral(" "),
                             QStringLiteral("AND   DoppelNr1  = 1 ;")});
}

// The first group name is set as ZusatzText before the row is selected. Card printing calls this
// without the competition join, and sheet printing calls it with the join.
bool TSFSchuetzen::standblattMitGruppe(const QString& nr, bool mitStichDefinition)
{
    m_print->ZusatzText = DruckAbfragen::ersterGruppenName(m_datenbank, nr);
    QStringList sql{QStringLiteral("SELECT * FROM Standblatt ")};
    if (mitStichDefinition)
        sql.append(mitStich);
    sql.append(QStringLiteral("WHERE Nr = ") + sqlText(nr) + QStringLiteral(" ;"));
    return waehleStandblatt(sql);
}

// The modes are checked in order: ISSF, then mandatory/field shooting, then the normal sheets. The
// first mode that applies ends the method.
void TSFSchuetzen::StandblattDrucken()
{
    const QString nr = feld("SchuetzeNr")->text();
    fuehreAus([&] {
        if (m_optionen.issfModus) {
            if (issfStandblatt(nr))
                m_print->PrintNormal(maske, 0, AktivSpalte::Print.toString(), m_optionen.querformatStandblatt);
            return;
        }
        if (m_optionen.opFsModus) {
            // obligatorischDrucken decides between competition 1 and competition 2.
            const OpFs karte = opFs(m_konfiguration.obligatorischDrucken);
            const QString k = karte.k();
            if (waehleStandblatt({QStringLiteral("SELECT * FROM Standblatt "), nrBedingung(nr),
                                  QStringLiteral("AND   StichName%1 = ").arg(k) + sqlText(karte.stichName)
                                      + QStringLiteral(" "),
                                  QStringLiteral("AND   DoppelNr%1  = 1 ;").arg(k)}))
                m_print->PrintNormal(maske, 1, karte.standblatt, false);
            return;
        }
        // If no shooting-card row is found for the number, nothing is printed.
        if (!standblattMitGruppe(nr, true))
            return;
        if (m_optionen.nurEinStandblatt) {
            m_print->PrintNormal(maske, 0, AktivSpalte::Print.toString(), m_optionen.querformatStandblatt);
            return;
        }
        // One perforated sheet per pass of the first four competitions bought.
        const auto* liste = control<QListWidget>("CheckListBoxStiche");
        // k runs from 1 to 4 and maps to index k - 1. For example, k = 3 checks window 2, list row
        // 2 and standblattProStich[2], then prints "Standblatt mittelperforiert Passe 3".
        for (int k = 1; k <= 4; ++k) {
            const QListWidgetItem* eintrag = liste->item(k - 1);
            // A competition counts as bought only if its window exists, its list row exists and
            // that row is checked.
            const bool geloest = m_stichFenster.at(k - 1) && eintrag && eintrag->checkState() == Qt::Checked;
            if (m_optionen.standblattProStich.at(k - 1) && geloest)
                m_print->PrintNormal(maske, 1, QStringLiteral("Standblatt mittelperforiert Passe %1").arg(k), false);
        }
    });
}

// ISSF mode needs no weapon. Otherwise every checked competition that has a window must have a
// weapon chosen; the first one without a weapon shows one message and returns false.
bool TSFSchuetzen::WaffeEingegeben()
{
    if (m_optionen.issfModus)
        return true;
    const auto* liste = control<QListWidget>("CheckListBoxStiche");
    for (int i = 0; i < anzahlStichFenster; ++i) {
        const StichEintrag* fenster = m_stichFenster.at(i);
        const QListWidgetItem* eintrag = liste->item(i);
        if (!fenster || !eintrag || eintrag->checkState() != Qt::Checked || fenster->WaffeGewaehlt())
            continue;
        Dialoge::aktuell().fehler(
            m_sprache.text(334, QStringLiteral("Bitte für jeden gelösten Stich eine Waffe wählen")));
        return false;
    }
    return true;
}

bool TSFSchuetzen::SpeichereVorDruck(bool mitDatum)
{
    // The day of registration: a reprint on a later day keeps it.
    QLineEdit* datum = feld("SchuetzeDatum");
    // The date is filled only when asked for and the field is blank. The card button passes false,
    // so it never sets the date.
    const bool heute = mitDatum && datum->text().trimmed().isEmpty();
    if (heute)
        datum->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    // A card is printed only of what was stored.
    if (SpeichereMaske())
        return true;
    // If the save fails, the filled-in date is taken back, so the mask shows what the operator
    // typed.
    if (heute)
        datum->clear();
    return false;
}

void TSFSchuetzen::ButtonSpStblDruckenClick()
{
    if (!SpeichereVorDruck(true))
        return;
    // A missing weapon is to be mended first: the mask stays for it.
    if (!WaffeEingegeben())
        return;
    // The order is: save, check the weapon, print, then clear the mask if configured.
    StandblattDrucken();
    if (m_konfiguration.leerenNachSpeichern)
        ButtonLeerenClick();
}

void TSFSchuetzen::ButtonSpeichernDruckenClick()
{
    // The || stops early, so the weapon check runs only after a successful save.
    if (!SpeichereVorDruck(false) || !WaffeEingegeben())
        return;
    const QString nr = feld("SchuetzeNr")->text();
    fuehreAus([&] {
        if (!m_optionen.opFsModus) {
            // When the option demands a Kranzkarte, a shooter without one gets no card.
            if (m_optionen.karteVerlangtKranzkarte && !m_summen.karte) {
                Dialoge::aktuell().fehler(QStringLiteral("Keine Kranzkarte angegeben"));
                return;
            }
            // The card uses the group name but not the competition join.
            if (standblattMitGruppe(nr, false))
                m_print->PrintNormal(maske, 0, AktivSpalte::SpezPrint.toString(), m_optionen.querformatKarte);
            return;
        }
        // A recognition card is printed once: while its result carries the
        // card and it has not been printed.
        const OpFs karte = opFs(m_konfiguration.obligatorischDrucken);
        const QString k = karte.k();
        // The row must belong to the chosen competition, carry the recognition card (AK = 1), be
        // unprinted (AKGedruckt = 0) and be pass 1.
        const bool offen = waehleStandblatt(
            {QStringLiteral("SELECT * FROM Standblatt "), nrBedingung(nr),
             QStringLiteral("AND   StichName%1 = ").arg(k) + sqlText(karte.stichName) + QStringLiteral(" "),
             QStringLiteral("AND   AK%1  = 1 ").arg(k), QStringLiteral("AND   AKGedruckt%1  = 0 ").arg(k),
             QStringLiteral("AND   DoppelNr%1  = 1 ;").arg(k)});
        if (!offen) {
            Dialoge::aktuell().fehler(QStringLiteral("Keine Karte oder Karte bereits gedruckt"));
            return;
        }
        // Marked only once it is on paper, so a cancelled print can be repeated.
        if (!m_print->PrintNormal(maske, 1, karte.anerkennungskarte, false))
            return;
        // Only the shooter's pass-1 result row for competition k is marked. For mandatory printing
        // this is StichNr = 1.
        SqlQuery gedruckt(m_datenbank);
        gedruckt.add(QStringLiteral("UPDATE Resultate"));
        gedruckt.add(QStringLiteral("SET   AKGedruckt = 1 "));
        gedruckt.add(QStringLiteral("WHERE SchuetzeNr = ") + sqlText(nr) + QStringLiteral(" "));
        gedruckt.add(QStringLiteral("AND   StichNr    = %1 ").arg(k));
        gedruckt.add(QStringLiteral("AND   DoppelNr   = 1 ;"));
        gedruckt.execute();
    });
}

// In ISSF mode there is no weapon check, and the sheet orientation applies. Otherwise the weapon
// is checked first and the card orientation applies; both use the EtikPrint layout.
void TSFSchuetzen::ButtonSpeichernDruckenSpezialClick()
{
    if (!SpeichereVorDruck(true))
        return;
    const QString nr = feld("SchuetzeNr")->text();
    if (m_optionen.issfModus) {
        fuehreAus([&] {
            if (issfStandblatt(nr))
                m_print->PrintNormal(maske, 0, AktivSpalte::EtikPrint.toString(), m_optionen.querformatStandblatt);
        });
        return;
    }
    if (!WaffeEingegeben())
        return;
    fuehreAus([&] {
        if (standblattMitGruppe(nr, false))
            m_print->PrintNormal(maske, 0, AktivSpalte::EtikPrint.toString(), m_optionen.querformatKarte);
    });
}

void TSFSchuetzen::ButtonAlleStblDruckenClick()
{
    // The question comes before the competition check, so a "yes" with no competition chosen
    // quietly does nothing.
    if (!Dialoge::aktuell().frage(QStringLiteral("Wollen Sie wirklich alle Standblätter drucken ?")))
        return;
    const QString wettkampf = gewaehlterWettkampf();
    if (wettkampf.isEmpty())
        return;
    fuehreAus([&] {
        // This selects pass 1 of every shooter in the competition, sorted by name and first name
        // for printing labels.
        if (waehleStandblatt({QStringLiteral("SELECT * FROM Standblatt "), mitStich,
                              QStringLiteral("WHERE StichName1 = ") + sqlText(wettkampf) + QStringLiteral(" "),
                              QStringLiteral("AND   DoppelNr1  = 1 "), QStringLiteral("ORDER BY Name, Vorname ;")}))
            m_print->PrintEtiketten(maske, 0, AktivSpalte::Print.toString());
    });
}

void TSFSchuetzen::zeigeSicherungsStand(const QString& text)
{
    // The label is created on the first call and found by its object name afterwards. As a
    // permanent widget, it is not covered by temporary status messages.
    auto* stand = statusBar()->findChild<QLabel*>(QStringLiteral("LetzteSicherung"));
    if (!stand) {
        stand = new QLabel(statusBar());
        stand->setObjectName(QStringLiteral("LetzteSicherung"));
        statusBar()->addPermanentWidget(stand);
    }
    stand->setText(text);
}

QString TSFSchuetzen::StandardSicherungsOrdner() const
{
    const QString datenbank = m_konfiguration.datenbankOrdner;
    // An empty or remote database folder sends the backup into the working folder. For example, an
    // empty datenbankOrdner yields m_arbeitsOrdner/Sicherung.
    const QString neben = datenbank.isEmpty() || Database::isRemote(datenbank) ? m_arbeitsOrdner : datenbank;
    return QDir(neben).filePath(QStringLiteral("Sicherung"));
}

void TSFSchuetzen::TimerSaveTimer()
{
    m_konfiguration.sicherungsNr = Sicherung::naechsteNummer(m_konfiguration.sicherungsNr);
    const QString ordner = m_konfiguration.sicherungsOrdner;
    // Only the default folder is created here; a folder chosen in the settings must already exist.
    if (ordner == StandardSicherungsOrdner())
        QDir().mkpath(ordner);
    if (ordner.isEmpty() || !QDir(ordner).exists()) {
        // Said once: a message every ten minutes would catch the operator's typing each time.
        if (m_sicherungsOrdnerGemeldet)
            return;
        m_sicherungsOrdnerGemeldet = true;
        // Said beside the work, not over it: a message box would swallow the
        // key or click in progress, so the settings open without taking it.
        zeigeSicherungsStand(m_sprache.text(
            380, QStringLiteral("Der Ordner für die Datensicherung existiert nicht. Bitte in den Einstellungen "
                                "ein Laufwerk / einen Ordner für die Datensicherung wählen.")));
        if (!m_einstellungen->isVisible()) {
            // The settings window appears without taking focus from the field being typed in. The
            // attribute is reset afterwards so that later shows activate normally.
            m_einstellungen->setAttribute(Qt::WA_ShowWithoutActivating);
            m_einstellungen->show();
            m_einstellungen->setAttribute(Qt::WA_ShowWithoutActivating, false);
        }
        // The folder field in the settings is emptied, leaving the choice to the operator.
        m_einstellungen->findChild<QLineEdit*>(QStringLiteral("SaveDir"))->clear();
        return;
    }
    // This is the backup run created in verbindeDrucken.
    findChild<SicherungsAblauf*>()->sichere(m_datenbank, ordner, m_konfiguration.sicherungsNr);
    // The flag is cleared so that a folder missing later is reported again once.
    m_sicherungsOrdnerGemeldet = false;
    // The status shows the translated caption followed by the time as hours and minutes.
    zeigeSicherungsStand(m_sprache.text(202, QStringLiteral("Letzte Sicherung:")) + QLatin1Char(' ')
                         + QTime::currentTime().toString(QStringLiteral("HH:mm")));
}
