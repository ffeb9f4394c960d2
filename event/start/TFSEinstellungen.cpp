/*
 * Settings dialog of the main window, built as a fixed form of named controls. The form holds the
 * backup folder, the network database folder, two check boxes, the print choice between two radio
 * buttons, printer setup and language. Each show started by the program fills the form from the
 * main window's configuration and hides the save button. Any toggle or folder choice shows that
 * button again, and saving copies every field back into the configuration and applies the scroll
 * bar setting. Controls are found again by object name, so the names used when building must match
 * those in every lookup.
 */
#include "start/TFSEinstellungen.h"

#include "start/FirebirdFernName.h"
#include "registrierung/TSFSchuetzen.h"

#include "db/FirebirdEnvironment.h"
#include "ui/Dialoge.h"
#include "ui/MaskenBausteine.h"
#include "ui/RollMaske.h"
#include "ui/SprachAnwendung.h"
#include "ui/SprachTabelleLaden.h"
#include "ui/SprachWahl.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

TFSEinstellungen::TFSEinstellungen(TSFSchuetzen* hauptfenster)
    : QDialog(hauptfenster)
    , m_hauptfenster(hauptfenster)
{
    setObjectName(QStringLiteral("TFSEinstellungen"));
    // The title is fixed in both languages and is not among the texts relabelled on a language
    // change.
    setWindowTitle(QStringLiteral("Einstellungen und Sonstiges / Paramètres et divers"));
    baueMaske();
}

void TFSEinstellungen::baueMaske()
{
    auto* maske = new QWidget;
    // The four numbers after each text place the control by x, y, width and height within this 560
    // by 400 form.
    maske->setFixedSize(560, 400);
    mitText<QLabel>(maske, "LabelLaufwerk", QStringLiteral("Laufwerk für Datensicherung"), 12, 12, 300, 22);
    eingabe(maske, "SaveDir", 12, 34, 300, 22);
    mitText<QPushButton>(maske, "ButtonSaveLaufwerk", QStringLiteral("Laufwerk / Ordner für Datensicherung wählen"), 320,
                         32, 228, 26);
    mitText<QLabel>(maske, "LabelNetzwerk1", QStringLiteral("Zugriff übers Netzwerk: Ordner der Datenbank via Netzwerk"),
                    12, 70, 536, 22);
    eingabe(maske, "NetzwerkOrdner", 12, 92, 300, 22);
    mitText<QPushButton>(maske, "ButtonNetzwerk", QStringLiteral("PC + Ordner für Netzwerkzugriff wählen"), 320, 90, 228,
                         26);
    auto* hinweis = mitText<QLabel>(
        maske, "LabelNetzwerk2",
        QStringLiteral("Für den Zugriff auf einen anderen PC muss dort der Firebird-Datenbankserver vollständig "
                       "installiert sein"),
        12, 118, 536, 34);
    hinweis->setWordWrap(true);
    mitText<QCheckBox>(maske, "ClearNachSpeichern",
                       QStringLiteral("Maske automatisch leeren nach Speichern + Stbl. drucken"), 12, 160, 536, 22);
    mitText<QCheckBox>(maske, "ScrollAktiv", QStringLiteral("Maske mit Rollbalken für kleinen Bildschirm"), 12, 186, 536,
                       22);
    mitText<QLabel>(maske, "LabelOpFs", QStringLiteral("Falls für Obligatorisch und Feldschiessen eingestellt:"), 12,
                    220, 536, 22);
    mitText<QRadioButton>(maske, "RadioOP", QStringLiteral("Standblatt / Karte drucken für Obligatorisch"), 12, 242, 536,
                          22);
    mitText<QRadioButton>(maske, "RadioFS", QStringLiteral("Standblatt / Karte drucken für Feldschiessen"), 12, 266, 536,
                          22);
    mitText<QPushButton>(maske, "ButtonDruckerEinrichten", QStringLiteral("Drucker einrichten"), 12, 310, 200, 26);
    // The button gets no text here; SprachWahl shows the current language on it in
    // ZeigeFelderInSpracheAn and calls ButtonSpracheClick with the chosen code.
    m_sprachWahl = new SprachWahl(mitText<QPushButton>(maske, "ButtonSprache", QString(), 220, 310, 120, 26),
                                  [this](int sprachCode) { ButtonSpracheClick(sprachCode); });
    mitText<QPushButton>(maske, "ButtonAendern", QStringLiteral("Aenderungen Speichern"), 348, 360, 200, 26);

    new RollMaske(this, maske, RollMaske::Lage::Frei);

    // The language button is not in this table because SprachWahl already carries its handler.
    const std::pair<const char*, void (TFSEinstellungen::*)()> knoepfe[] = {
        {"ButtonSaveLaufwerk", &TFSEinstellungen::ButtonSaveLaufwerkClick},
        {"ButtonNetzwerk", &TFSEinstellungen::ButtonNetzwerkClick},
        {"ButtonAendern", &TFSEinstellungen::ButtonAendernClick},
        {"ButtonDruckerEinrichten", &TFSEinstellungen::ButtonDruckerEinrichtenClick},
    };
    for (const auto& [name, handler] : knoepfe)
        connect(control<QPushButton>(name), &QPushButton::clicked, this, handler);
    // Checking one radio button unchecks the other, so both fire toggled; each call only shows the
    // save button.
    for (const char* name : {"ClearNachSpeichern", "ScrollAktiv", "RadioOP", "RadioFS"})
        connect(control<QAbstractButton>(name), &QAbstractButton::toggled, this,
                &TFSEinstellungen::AenderungVorhanden);
}

void TFSEinstellungen::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, such as restoring a minimized window;
    // refilling then would overwrite edits not yet saved.
    if (!event->spontaneous())
        FormShow();
}

void TFSEinstellungen::FormShow()
{
    const FConfig& konfiguration = m_hauptfenster->konfiguration();
    control<QLineEdit>("SaveDir")->setText(konfiguration.sicherungsOrdner);
    control<QLineEdit>("NetzwerkOrdner")->setText(konfiguration.datenbankOrdner);
    control<QCheckBox>("ClearNachSpeichern")->setChecked(konfiguration.leerenNachSpeichern);
    control<QCheckBox>("ScrollAktiv")->setChecked(konfiguration.rollbalken);
    // The two radio buttons share a parent, so checking one leaves the other unchecked.
    control<QRadioButton>(konfiguration.obligatorischDrucken ? "RadioOP" : "RadioFS")->setChecked(true);
    ZeigeFelderInSpracheAn();
    // Hidden after the fields are filled, because the setChecked calls above fire toggled and
    // would have shown it.
    control<QPushButton>("ButtonAendern")->hide();

    // With the Firebird client library next to the program the database is local.
    const bool lokal =
        QFileInfo::exists(QDir(m_hauptfenster->arbeitsOrdner()).filePath(FirebirdEnvironment::clientLibraryName()));
    // The network controls are shown only when the database is not local.
    for (const char* name : {"NetzwerkOrdner", "ButtonNetzwerk", "LabelNetzwerk1", "LabelNetzwerk2"})
        control<QWidget>(name)->setVisible(!lokal);
}

void TFSEinstellungen::ZeigeFelderInSpracheAn()
{
    // SaveDir and NetzwerkOrdner are not in the list, and ButtonSprache is handled by SprachWahl
    // on the next line.
    wendeSpracheAn(this, m_hauptfenster->sprache(),
                   {{426, "LabelLaufwerk"},
                    {427, "ButtonSaveLaufwerk"},
                    {429, "ButtonDruckerEinrichten"},
                    {430, "ButtonAendern"},
                    {440, "LabelNetzwerk1"},
                    {441, "ButtonNetzwerk"},
                    {442, "LabelNetzwerk2"},
                    {443, "ClearNachSpeichern"},
                    {446, "ScrollAktiv"},
                    {493, "LabelOpFs"},
                    {494, "RadioOP"},
                    {495, "RadioFS"}});
    m_sprachWahl->zeige(m_hauptfenster->sprache().sprachCode());
}

void TFSEinstellungen::AenderungVorhanden()
{
    control<QPushButton>("ButtonAendern")->show();
}

void TFSEinstellungen::ButtonSaveLaufwerkClick()
{
    QLineEdit* ordner = control<QLineEdit>("SaveDir");
    const QString gewaehlt =
        Dialoge::aktuell().ordnerWaehlen(QStringLiteral("Wählen Sie ein Laufwerk / Ordner für die Datensicherung"),
                                         ordner->text());
    // A cancelled dialog changes nothing.
    if (gewaehlt.isEmpty())
        return;
    ordner->setText(gewaehlt);
    // Written to the configuration at once, so the choice holds even when the dialog is closed
    // without saving; ButtonAendernClick writes the same field again from the line edit.
    m_hauptfenster->konfiguration().sicherungsOrdner = gewaehlt;
    AenderungVorhanden();
}

void TFSEinstellungen::ButtonNetzwerkClick()
{
    QLineEdit* ordner = control<QLineEdit>("NetzwerkOrdner");
    const QString gewaehlt =
        Dialoge::aktuell().ordnerWaehlen(QStringLiteral("Wählen Sie den Haupt-PC im Netzwerk"), ordner->text());
    // A cancelled dialog must not point the next start at an empty local database.
    if (gewaehlt.isEmpty())
        return;
    // The configuration takes the field's text, so it holds the name as FirebirdFernName made it,
    // not the raw choice.
    ordner->setText(FirebirdFernName(gewaehlt));
    m_hauptfenster->konfiguration().datenbankOrdner = ordner->text();
    AenderungVorhanden();
}

void TFSEinstellungen::ButtonAendernClick()
{
    FConfig& konfiguration = m_hauptfenster->konfiguration();
    konfiguration.sicherungsOrdner = control<QLineEdit>("SaveDir")->text();
    konfiguration.datenbankOrdner = control<QLineEdit>("NetzwerkOrdner")->text();
    konfiguration.leerenNachSpeichern = control<QCheckBox>("ClearNachSpeichern")->isChecked();
    konfiguration.rollbalken = control<QCheckBox>("ScrollAktiv")->isChecked();
    // RadioFS need not be read: FormShow leaves exactly one of the two checked, so false here
    // means RadioFS.
    konfiguration.obligatorischDrucken = control<QRadioButton>("RadioOP")->isChecked();
    m_hauptfenster->setzeRollbalken(konfiguration.rollbalken);
    // Closing only hides the dialog; its next show refills the form from the configuration just
    // written.
    close();
}

void TFSEinstellungen::ButtonSpracheClick(int sprachCode)
{
    // The table is loaded into the main window's language object first, so the main window and
    // then this dialog relabel from the new language.
    ladeSprachTabelle(m_hauptfenster->sprache(), sprachCode);
    m_hauptfenster->WechsleSprache();
    ZeigeFelderInSpracheAn();
}

void TFSEinstellungen::ButtonDruckerEinrichtenClick()
{
    Dialoge::aktuell().druckerEinrichten(m_hauptfenster->drucker());
}
