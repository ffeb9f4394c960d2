/*
 * Runs the registration window from construction to closing: building the mask, start-up,
 * language, layout by mode, showing and closing. The constructor builds and wires the controls;
 * FormCreate must follow once every window exists, because it reads the configuration, opens the
 * database and reads the program-wide options. The modes read into m_optionen (ISSF, OpFS) decide
 * the selection box, the button suffixes and which controls show, so FormCreate refills and lays
 * these out only after the read. closeEvent writes the chosen competition and language back to the
 * configuration file.
 */
#include "registrierung/TSFSchuetzen.h"
#include "registrierung/TSFPrint.h"

#include "start/TFSEinstellungen.h"
#include "resultate/TSFStich.h"
#include "resultate/TSFWettkampf.h"
#include "gruppen/TSFGruppen.h"
#include "suche/TSFSuchen.h"
#include "vereine/TSFVereine.h"

#include "db/DatabaseError.h"
#include "db/SqlQuery.h"
#include "ui/EingabeWaechter.h"
#include "text/ProgrammSprache.h"
#include "ui/Dialoge.h"
#include "ui/FensterLage.h"
#include "ui/FestDatenbank.h"
#include "ui/KonfigurationLesen.h"
#include "ui/QtUebersetzung.h"
#include "ui/SprachAnwendung.h"
#include "ui/SprachTabelleLaden.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

TSFSchuetzen::TSFSchuetzen(const QString& arbeitsOrdner, QWidget* parent)
    : QMainWindow(parent)
    , m_arbeitsOrdner(arbeitsOrdner)
    , m_sprache(arbeitsOrdner)
{
    // The language table is registered before the mask is built; the destructor takes it out
    // again.
    setzeProgrammSprache(&m_sprache);
    setObjectName(QStringLiteral("TSFSchuetzen"));
    // The input watcher must exist before the building steps, since setzeStichFenster hands result
    // windows to it.
    m_eingabe = new EingabeWaechter(this);
    setWindowTitle(QStringLiteral("Vovazidurarad  /  Fête de tir    4.3"));
    baueMaske();
    baueSuchMenues();
    baueFenster();
    verbindeSteuerelemente();
    beobachteMaske();
    Dialoge::setzeHauptfenster(this);
    merkeFensterLage(this);
}

TSFSchuetzen::~TSFSchuetzen()
{
    vergissProgrammSprache(&m_sprache);
    // Only clears the registration if no other window took over as main window since.
    if (Dialoge::hauptfenster() == this)
        Dialoge::setzeHauptfenster(nullptr);
}

QString TSFSchuetzen::konfigurationsDatei() const
{
    return QDir(m_arbeitsOrdner).filePath(QStringLiteral("FCONFIG.DAT"));
}

bool TSFSchuetzen::FormCreate()
{
    // PasseLayoutAn shows this button again in ISSF mode.
    control<QPushButton>("ButtonAlleStblDrucken")->hide();

    const std::optional<FConfig> konfiguration = leseKonfiguration(konfigurationsDatei(), m_konfigurationBehalten);
    if (!konfiguration)
        return false;
    m_konfiguration = *konfiguration;
    // The old default "i:\\" cannot exist here: a new installation backs up beside its database.
    if (m_konfiguration.sicherungsOrdner.isEmpty() || m_konfiguration.sicherungsOrdner == QLatin1String("i:\\"))
        m_konfiguration.sicherungsOrdner = StandardSicherungsOrdner();
    setzeRollbalken(m_konfiguration.rollbalken);
    if (!VerbindeDatenbank())
        return false;

    ladeSprachTabelle(m_sprache, m_konfiguration.sprachCode);
    ZeigeFelderInSpracheAn();

    m_speicherFehler = false;
    control<QLabel>("LabelStatus")->clear();
    m_format = FormatEinstellungen();
    m_alfabetisch = true;
    m_timerSave->start();

    // A database error is shown, but start-up goes on with the options that m_optionen already
    // held.
    try {
        m_optionen = AllgEinstellungen::InitAllgEinstellungen(m_datenbank);
        m_print->AnzeigetafelAdresse = m_optionen.anzeigetafelAdresse;
        InitStiche();
        FuelleVereinsListe();
        // FuelleVereinsListe leaves no club selected; OpFS mode starts on the first club instead.
        if (m_optionen.opFsModus)
            control<QComboBox>("SchuetzeVerein")->setCurrentIndex(0);
    } catch (const DatabaseError& fehler) {
        Dialoge::aktuell().datenbankFehler(fehler);
    }
    // The selection box depends on the modes just read.
    FuelleAuswahlKriterium();
    Leeren();
    // With automatic numbering the operator cannot type a number.
    control<QLineEdit>("SchuetzeNr")->setReadOnly(m_optionen.automatischeNummerierung);
    PasseLayoutAn();
    return true;
}

bool TSFSchuetzen::VerbindeDatenbank()
{
    return oeffneFestDatenbank(m_datenbank, m_konfiguration.datenbankOrdner, m_arbeitsOrdner);
}

QLineEdit* TSFSchuetzen::feld(const char* name) const
{
    return control<QLineEdit>(name);
}

QPrinter& TSFSchuetzen::drucker()
{
    // Created on first use; every later call returns the same printer, so a set-up choice stays
    // for all prints.
    if (!m_drucker)
        m_drucker = std::make_unique<QPrinter>();
    return *m_drucker;
}

void TSFSchuetzen::setzeStichFenster(int stichNr, StichEintrag* fenster)
{
    // Numbers outside 1 to 50 are ignored; competition 1 goes to slot 0, 50 to slot 49.
    if (stichNr < 1 || stichNr > anzahlStichFenster)
        return;
    m_stichFenster[stichNr - 1] = fenster;
    // A null window clears the slot without being watched; only windows that are QWidgets are
    // watched.
    if (auto* widget = dynamic_cast<QWidget*>(fenster))
        m_eingabe->beobachte(widget);
}

void TSFSchuetzen::setzeRollbalken(bool an)
{
    // On: bars appear only when the mask exceeds the area; off: never, even if part is cut off.
    const Qt::ScrollBarPolicy policy = an ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    m_rollbereich->setHorizontalScrollBarPolicy(policy);
    m_rollbereich->setVerticalScrollBarPolicy(policy);
}

void TSFSchuetzen::ZeigeFelderInSpracheAn()
{
    ladeQtUebersetzung(m_sprache.sprachCode());
    // Puts back the captions without their suffixes, so that where the table leaves a caption as
    // it is, the suffix is not read into the base and appended twice.
    for (auto it = m_suffixBasis.cbegin(); it != m_suffixBasis.cend(); ++it)
        it.key()->setText(it.value());
    wendeSpracheAn(this, m_sprache,
                   {{98, "LabelWettkampf"},         {304, "LabelSchuetzeNr"},
                    {321, "ButtonLeeren"},          {352, "ButtonSortieren"},
                    {354, "LabelName"},             {355, "LabelVorname"},
                    {356, "LabelStrasse"},          {357, "LabelOrt"},
                    {358, "LabelJahrgang"},         {359, "LabelVerein"},
                    {376, "ButtonEinstellungen"},   {398, "ButtonSpeichernDrucken"},
                    {399, "ButtonSchuetzeLoeschen"}, {401, "LabelMausklick2"},
                    {402, "LabelMausklick"},        {434, "ButtonSpStblDrucken"},
                    {450, "LabelBemerkungen"},      {453, "ButtonSpeichern"},
                    {456, "LabelMausklick3"},       {457, "LabelLizenzNr"},
                    {458, "LabelDatum"},            {459, "LabelGebDat"},
                    {460, "LabelGesamtRes"},        {465, "LabelTel"},
                    {466, "LabelAnzEintraege"},     {467, "LabelPickliste"},
                    {469, "ButtonVereine"},         {470, "LabelSuche"},
                    {471, "ButtonSuchen"},          {487, "LabelMail"},
                    {498, "ButtonSpeichernDruckenSpezial"}, {499, "ButtonAlleStblDrucken"},
                    {500, "LabelMatrikelNr"},       {501, "LabelGrad"}});
    // The translated captions become the new bases before the suffixes are added again.
    for (auto it = m_suffixBasis.begin(); it != m_suffixBasis.end(); ++it)
        it.value() = it.key()->text();
    FuelleAuswahlKriterium();
    HaengeModusSuffixeAn();
}

void TSFSchuetzen::WechsleSprache()
{
    ZeigeFelderInSpracheAn();
    for (int nr = 1; nr <= anzahlStichFenster; ++nr)
        if (TSFStich* fenster = stichFenster(nr))
            fenster->ZeigeFelderInSpracheAn();
    if (m_wettkampf)
        m_wettkampf->ZeigeFelderInSpracheAn();
    if (auto* vereine = findChild<TSFVereine*>())
        vereine->ZeigeFelderInSpracheAn();
    if (auto* gruppen = findChild<TSFGruppen*>())
        gruppen->ZeigeFelderInSpracheAn();
    if (auto* suchen = findChild<TSFSuchen*>())
        suchen->ZeigeFelderInSpracheAn();
    // The selection box starts again on its first item; the grid follows it,
    // and its captions and column titles come in the new language.
    LadeAktuelleListe();
}

void TSFSchuetzen::FuelleAuswahlKriterium()
{
    const QStringList eingebaut = {QStringLiteral("Alle Schützen"), QStringLiteral("Nur Wettkampf"),
                                   QStringLiteral("Nur 1 Verein"), QStringLiteral("1 Verein + Gruppen")};
    // Empty entries 461 to 464 get the built-in texts, so no item of the box is blank.
    for (int i = 0; i < eingebaut.size(); ++i)
        if (m_sprache.eintrag(461 + i).isEmpty())
            m_sprache.setzeEintrag(461 + i, eingebaut.at(i));

    auto* box = control<QComboBox>("AuswahlKriterium");
    // The box is cleared and refilled without sending change signals.
    const QSignalBlocker still(box);
    box->clear();
    box->addItem(m_sprache.eintrag(461));
    // Item 462 exists only in ISSF mode, so the indexes shift: without it, index 1 is "Nur 1
    // Verein".
    if (m_optionen.issfModus)
        box->addItem(m_sprache.eintrag(462));
    box->addItem(m_sprache.eintrag(463));
    box->addItem(m_sprache.eintrag(464));
    // OpFS mode starts on index 1, else on the first item.
    box->setCurrentIndex(m_optionen.opFsModus ? 1 : 0);
}

void TSFSchuetzen::HaengeModusSuffixeAn()
{
    // Suffixes apply only in OpFS mode without ISSF.
    if (m_optionen.issfModus || !m_optionen.opFsModus)
        return;
    const bool op = m_konfiguration.obligatorischDrucken;
    // Entries 489 and 491 when printing is obligatory, else 490 and 492.
    const std::pair<const char*, int> knoepfe[] = {{"ButtonSpStblDrucken", op ? 489 : 490},
                                                   {"ButtonSpeichernDrucken", op ? 491 : 492}};
    for (const auto& [name, eintrag] : knoepfe) {
        auto* knopf = control<QPushButton>(name);
        // The caption is stored only the first time, so each call starts from the same base: base
        // "Drucken" with suffix "X" gives "Drucken X" however often it runs.
        if (!m_suffixBasis.contains(knopf))
            m_suffixBasis.insert(knopf, knopf->text());
        const QString suffix = m_sprache.eintrag(eintrag);
        // An empty suffix leaves the bare caption.
        knopf->setText(suffix.isEmpty() ? m_suffixBasis.value(knopf)
                                        : m_suffixBasis.value(knopf) + QLatin1Char(' ') + suffix);
    }
}

void TSFSchuetzen::FuelleVereinsListe()
{
    auto* box = control<QComboBox>("SchuetzeVerein");
    box->clear();
    SqlQuery query(m_datenbank);
    // Items read "town name", sorted by town, then name; BestimmeVerein takes this form apart
    // again.
    query.add(QStringLiteral("SELECT * FROM SFVereine ORDER BY VereinOrt, VereinName ;"));
    query.open();
    while (query.next())
        box->addItem(query.value(QStringLiteral("VereinOrt")).toString() + QLatin1Char(' ')
                     + query.value(QStringLiteral("VereinName")).toString());
    // No club selected until the operator or the mode picks one.
    box->setCurrentIndex(-1);
}

void TSFSchuetzen::PasseLayoutAn()
{
    OrdneListeNebenStiche();
    // ISSF mode hides the totals and stacks the buttons at the notes' left edge, below
    // LabelMausklick2: with the label at y 400 they stand at 450, 500, 550 and 580.
    if (m_optionen.issfModus) {
        control<QPushButton>("ButtonAlleStblDrucken")->show();
        for (const char* name : {"LabelGesamtRes", "GesamtResultat", "TotalDoppel", "LabelTotalDoppel",
                                 "TotalMunition", "LabelTotalMun"})
            control<QWidget>(name)->hide();
        const QWidget* bemerkungen = control<QWidget>("Bemerkungen");
        const int oben = control<QWidget>("LabelMausklick2")->y();
        const std::pair<const char*, int> knoepfe[] = {{"ButtonSpeichern", 50},
                                                       {"ButtonSpStblDrucken", 100},
                                                       {"ButtonSpeichernDrucken", 150},
                                                       {"ButtonSpeichernDruckenSpezial", 180}};
        for (const auto& [name, abstand] : knoepfe)
            control<QWidget>(name)->move(bemerkungen->x(), oben + abstand);
        // The clear button goes 50 pixels above the notes.
        control<QWidget>("ButtonLeeren")->move(bemerkungen->x(), bemerkungen->y() - 50);
        auto* box = control<QComboBox>("WettkampfName");
        // A stored competition not in the box gives index -1, leaving none selected.
        box->setCurrentIndex(box->findText(m_konfiguration.aktuellerWettkampf, Qt::MatchExactly));
    } else if (m_optionen.opFsModus) {
        HaengeModusSuffixeAn();
        for (const char* name : {"LabelTotalDoppel", "LabelTotalMun", "TotalDoppel", "TotalMunition"})
            control<QWidget>(name)->hide();
    }
    const bool op = m_optionen.opFsModus;
    // These fields show only in OpFS mode.
    for (const char* name : {"MatrikelNr", "Grad", "Einteilung", "LabelMatrikelNr", "LabelGrad"})
        control<QWidget>(name)->setVisible(op);
}

void TSFSchuetzen::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Window-system showings, such as a restore after minimising, leave size, places and focus as
    // they were.
    if (event->spontaneous())
        return;
    // Without a stored window position the mask gets the size it needs, limited to the screen.
    if (!fensterLageGespeichert(this))
        PasseGroesseAn();
    else
        // A stored size never hides part of the mask where the screen has room for it.
        setzePassendeGroesse(this, size().expandedTo(maskenBedarf()));
    FolgeDemFenster();
    PlatziereStichFenster();
    // Once the window stands on the screen, so that they stand above it.
    QMetaObject::invokeMethod(this, &TSFSchuetzen::ZeigeGeloesteStichFenster, Qt::QueuedConnection);
    control<QWidget>("DBGridSF2")->hide();
    control<QWidget>("SchuetzeAltersrang")->hide();
    SchuetzenListeAlfabetisch();
    control<QWidget>("SchuetzeName")->setFocus();
}

void TSFSchuetzen::closeEvent(QCloseEvent* event)
{
    const auto* box = control<QComboBox>("WettkampfName");
    // No selection stores an empty competition, so none is chosen at the next start.
    m_konfiguration.aktuellerWettkampf = box->currentIndex() >= 0 ? box->currentText() : QString();
    m_konfiguration.sprachCode = m_sprache.sprachCode();
    // A configuration that did not fit is never overwritten; a write failure is shown, yet the
    // window still closes.
    if (!m_konfigurationBehalten && !m_konfiguration.schreibe(konfigurationsDatei()))
        Dialoge::aktuell().fehler(
            QStringLiteral("Die Konfiguration %1 kann nicht geschrieben werden.").arg(konfigurationsDatei()));
    event->accept();
}
