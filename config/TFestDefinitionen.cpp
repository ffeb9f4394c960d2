/*
 * Builds the hub of the definition windows. It is a grid of buttons: most raise a sibling window
 * found by object name among the main window's direct children, and the others run operations on
 * the event database. The database handle is opened when first needed through verbunden, which
 * reports a failed open and stops the action. A distance box sets the distance for the VVA import
 * and is reset to 300m on each show the program requests. Pressing F7 in that box reveals three
 * hidden maintenance buttons. The language switch renames the buttons and replaces the postal code
 * dialog texts.
 */
#include "TFestDefinitionen.h"

#include "DatenbankInit.h"
#include "Postleitzahlen.h"
#include "Steuerelemente.h"
#include "VVADaten.h"
#include "Wiederherstellung.h"

#include "db/DatabaseError.h"
#include "text/DatenbankMeldung.h"
#include "text/SprachTabelle.h"
#include "ui/Dialoge.h"
#include "ui/SprachAnwendung.h"
#include "text/ProgrammSprache.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QShowEvent>

namespace {

// One hub entry: its object name, its built-in caption (read as UTF-8), and the object name of the
// window to raise.
struct HubKnopf
{
    const char* name;
    const char* text;
    const char* fenster; // null: an operation that a later part of the program brings
};

// In the order of the hub, two columns.
constexpr HubKnopf knoepfe[] = {
    {"ButtonStiche", "Stiche / Wettkämpfe", "TFestStiche"},
    {"ButtonVorlagen", "Wettkampf-Vorlagen", "TFestVorlagen"},
    {"ButtonKranzlimiten", "Kranzlimiten", "TFestKranzLimiten"},
    {"ButtonAuszahlungen", "Auszahlungen", "TFestAuszahlungen"},
    {"ButtonDistanzen", "Distanzen", "TFestDistanzen"},
    {"ButtonWaffen", "Waffenarten", "TFestWaffen"},
    {"ButtonKatNamen", "Kategorie-Namen", "TFestWaffenkatName"},
    {"ButtonKategorien", "Waffen-Kategorien", "TFestWaffenkat"},
    {"ButtonAltersKat", "Alters-Kategorien", "TFestAlterskat"},
    {"ButtonPflichtTabellen", "Pflicht-Tabellen", "TFestPflichtTabName"},
    {"ButtonGruppenArten", "Gruppen-Arten", "TFestGruppenArt"},
    {"ButtonGruppenPreise", "Gruppen-Preise", "TFestGruppenPreis"},
    {"ButtonAllgEinst", "Allgemeine Einstellungen", "TFestAllgEinst"},
    {"ButtonDruckformate", "Druckformate", "TPrintdef"},
    {"ButtonListenformate", "Listenformate", "TListDef"},
    {"ButtonLeeren", "Vovazidurarad leeren", "TFestLeeren"},
    {"ButtonRecovery", "Datenbank Schützenfest aus Sicherungskopie wiederherstellen", nullptr},
    {"ButtonVVALoeschen", "VVA-Daten löschen", nullptr},
    {"ButtonSchiesszeiten", "Schiesszeiten", "TFestSchiesszeiten"},
    {"ButtonPortal", "Online-Anmeldung", "TFestPortal"},
};

// Kept for maintenance; F7 in the distance box shows them.
constexpr HubKnopf versteckteKnoepfe[] = {
    {"ButtonInit", "Datenbank initialisieren", nullptr},
    {"ButtonTabellen", "Tabellen", "TOstraTabelle"},
    {"ButtonFelder", "Felder", "TOstraItem"},
};

// The box returns to this distance on every show the program requests. FormShow must find it among
// the items added in the constructor.
const QString ersteDistanz = QStringLiteral("300m");

const QString eingebauterPlzTitel = QStringLiteral("PLZ-Verzeichnis wählen (Spalten PLZ und Ort, mit \";\" getrennt)");
const QString eingebautesPlzGeladen = QStringLiteral("%1 Postleitzahlen geladen");
const QString eingebautesPlzUnveraendert = QStringLiteral("Die Postleitzahlen bleiben, wie sie waren.");

} // namespace

TFestDefinitionen::TFestDefinitionen(const QString& datenbankName, const QString& arbeitsOrdner,
                                     QWidget* hauptfenster)
    : QWidget(hauptfenster, Qt::Window)
    , m_datenbank(datenbankName)
    , m_arbeitsOrdner(arbeitsOrdner)
    , m_plzTitel(eingebauterPlzTitel)
    , m_plzGeladen(eingebautesPlzGeladen)
    , m_plzUnveraendert(eingebautesPlzUnveraendert)
{
    setObjectName(QStringLiteral("TFestDefinitionen"));
    setWindowTitle(QStringLiteral("SCHUETZENFEST  Definitionen / Définitions"));
    auto* raster = new QGridLayout(this);
    // Buttons with a window name are wired here. Those without one are connected by object name
    // once the layout is built.
    const auto platziere = [this, raster](const HubKnopf& eintrag, int zeile, int spalte) {
        auto* button = knopf(this, eintrag.name, QString::fromUtf8(eintrag.text));
        raster->addWidget(button, zeile, spalte);
        if (eintrag.fenster)
            connect(button, &QPushButton::clicked, this,
                    [this, fenster = QLatin1String(eintrag.fenster)] { zeigeFenster(fenster); });
        return button;
    };
    int nummer = 0;
    for (const HubKnopf& eintrag : knoepfe) {
        // Example: index 4 lands in row 2, column 0, and index 5 in row 2, column 1.
        platziere(eintrag, nummer / 2, nummer % 2);
        ++nummer;
    }
    // Rounding up puts the next row below the table's last row for an odd or an even count. With
    // the 20 entries it is row 10.
    const int zeile = (nummer + 1) / 2;
    platziere({"ButtonVVALaden", "VVA-Daten aus CSV-File laden für", nullptr}, zeile, 0);
    auto* distanz = neu<QComboBox>(this, "Distanz");
    distanz->addItems({ersteDistanz, QStringLiteral("50/25m Pistole"), QStringLiteral("50m KK"),
                       QStringLiteral("10m Gewehr"), QStringLiteral("10m Pistole")});
    // The filter passes key presses in this box to eventFilter, which looks for F7.
    distanz->installEventFilter(this);
    raster->addWidget(distanz, zeile, 1);
    platziere({"ButtonPLZLaden", "PLZ-Verzeichnis laden", nullptr}, zeile + 1, 0);
    int spalte = 0;
    // The hidden buttons are created and named now so that eventFilter can find them by name. Each
    // takes its own column in the row below the postal code button.
    for (const HubKnopf& eintrag : versteckteKnoepfe)
        platziere(eintrag, zeile + 2, spalte++)->hide();
    // ButtonInit is one of the hidden buttons, so its connection waits until F7 shows it.
    connect(steuerelement<QPushButton>(this, "ButtonInit"), &QPushButton::clicked, this,
            &TFestDefinitionen::ButtonInitClick);
    connect(steuerelement<QPushButton>(this, "ButtonRecovery"), &QPushButton::clicked, this,
            &TFestDefinitionen::ButtonRecoveryClick);
    connect(steuerelement<QPushButton>(this, "ButtonVVALaden"), &QPushButton::clicked, this,
            &TFestDefinitionen::ButtonVVALadenClick);
    connect(steuerelement<QPushButton>(this, "ButtonVVALoeschen"), &QPushButton::clicked, this,
            &TFestDefinitionen::ButtonVVALoeschenClick);
    connect(steuerelement<QPushButton>(this, "ButtonPLZLaden"), &QPushButton::clicked, this,
            &TFestDefinitionen::ButtonPLZLadenClick);
}

void TFestDefinitionen::ZeigeFelderInSpracheAn(const SprachTabelle& sprache)
{
    wendeSpracheAn(this, sprache,
                   {{602, "ButtonStiche"},        {603, "ButtonKranzlimiten"}, {604, "ButtonAuszahlungen"},
                    {605, "ButtonVorlagen"},      {606, "ButtonPflichtTabellen"}, {607, "ButtonDistanzen"},
                    {608, "ButtonWaffen"},        {609, "ButtonAltersKat"},    {610, "ButtonKatNamen"},
                    {611, "ButtonKategorien"},    {612, "ButtonGruppenArten"}, {613, "ButtonAllgEinst"},
                    {614, "ButtonDruckformate"},  {615, "ButtonListenformate"}, {616, "ButtonRecovery"},
                    {617, "ButtonVVALaden"},      {618, "ButtonVVALoeschen"},  {619, "ButtonLeeren"},
                    {620, "ButtonGruppenPreise"}, {758, "ButtonPLZLaden"},
                    {1128, "ButtonSchiesszeiten"}, {1151, "ButtonPortal"}});
    // The texts are kept for the next postal code load. m_plzGeladen keeps its %1 for the count.
    m_plzTitel = sprache.text(759, eingebauterPlzTitel);
    m_plzGeladen = sprache.text(760, eingebautesPlzGeladen);
    m_plzUnveraendert = sprache.text(761, eingebautesPlzUnveraendert);
}

void TFestDefinitionen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFestDefinitionen::FormShow()
{
    auto* distanz = steuerelement<QComboBox>(this, "Distanz");
    // If the text is not found, findText gives -1 and the box shows no selection.
    distanz->setCurrentIndex(distanz->findText(ersteDistanz));
}

bool TFestDefinitionen::eventFilter(QObject* objekt, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(event);
        constexpr auto umschalter = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
        // F7 pressed together with Shift, Ctrl or Alt is ignored. A plain F7 is consumed, so the
        // box does not handle it as well.
        if (taste->key() == Qt::Key_F7 && !(taste->modifiers() & umschalter)) {
            for (const HubKnopf& eintrag : versteckteKnoepfe)
                steuerelement<QWidget>(this, eintrag.name)->show();
            return true;
        }
    }
    return QWidget::eventFilter(objekt, event);
}

void TFestDefinitionen::zeigeFenster(const QString& name)
{
    // Only direct children of the parent are searched. A window created under another parent, or
    // with a different object name, is never found, and the click then does nothing.
    QWidget* fenster = parentWidget() ? parentWidget()->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly) : nullptr;
    if (!fenster)
        return;
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}

bool TFestDefinitionen::verbunden()
{
    try {
        // The open happens once; later calls find the database already open.
        if (!m_datenbank.isOpen())
            m_datenbank.open();
    } catch (const DatabaseError& fehler) {
        Dialoge::aktuell().datenbankFehler(fehler);
        return false;
    }
    return true;
}

void TFestDefinitionen::ButtonInitClick()
{
    if (verbunden())
        DatenbankInit::fuehreAus(m_datenbank);
}

void TFestDefinitionen::ButtonRecoveryClick()
{
    if (verbunden())
        Wiederherstellung::fuehreAus(m_datenbank, m_arbeitsOrdner);
}

void TFestDefinitionen::ButtonVVALadenClick()
{
    // The question comes before the connection, so answering no never opens the database.
    if (!Dialoge::aktuell().frage(programmText(1048, QStringLiteral("Wollen Sie wirklich neue VVA-Daten laden ?"))) || !verbunden())
        return;
    try {
        // The distance is the box's current text. The counts returned are turned into the message
        // by VVADaten::meldung.
        const auto anzahlen = VVADaten::lade(m_datenbank, m_arbeitsOrdner, steuerelement<QComboBox>(this, "Distanz")->currentText());
        Dialoge::aktuell().information(VVADaten::meldung(anzahlen));
    } catch (const ImportDateiFehler& fehler) {
        // Both failure paths add the note that no VVA data were loaded.
        Dialoge::aktuell().fehler(fehler.meldung() + QStringLiteral("\nEs wurden keine VVA-Daten geladen."));
    } catch (const DatabaseError& fehler) {
        Dialoge::aktuell().fehler(DatenbankMeldung(fehler).text(QStringLiteral("\nEs wurden keine VVA-Daten geladen.")));
    }
}

void TFestDefinitionen::ButtonVVALoeschenClick()
{
    if (!Dialoge::aktuell().frage(programmText(1049, QStringLiteral("Wollen Sie wirklich die VVA-Daten löschen ?"))) || !verbunden())
        return;
    try {
        VVADaten::loesche(m_datenbank);
        Dialoge::aktuell().information(QStringLiteral("VVA-Daten wurden gelöscht. Bitte Programm beenden und neu starten!"));
    } catch (const DatabaseError& fehler) {
        Dialoge::aktuell().datenbankFehler(fehler);
    }
}

void TFestDefinitionen::ButtonPLZLadenClick()
{
    // An empty file name, as from a cancelled dialog, ends the action before connecting.
    const QString datei = Dialoge::aktuell().dateiOeffnen(
        m_plzTitel, QStringLiteral("PLZ-Verzeichnis (*.csv *.txt);;Alle Dateien (*)"));
    if (datei.isEmpty() || !verbunden())
        return;
    try {
        // The %1 in m_plzGeladen receives the count returned by Postleitzahlen::lade.
        Dialoge::aktuell().information(m_plzGeladen.arg(Postleitzahlen::lade(m_datenbank, datei)));
    } catch (const ImportDateiFehler& fehler) {
        // File errors and database errors both add the note that the postal codes stay as they
        // were.
        Dialoge::aktuell().fehler(fehler.meldung() + QLatin1Char('\n') + m_plzUnveraendert);
    } catch (const DatabaseError& fehler) {
        Dialoge::aktuell().fehler(DatenbankMeldung(fehler).text(QLatin1Char('\n') + m_plzUnveraendert));
    }
}
