// The controls of the registration window, placed at fixed pixel positions:
// the competition windows stand in a row over the band from y = 190 on, and
// some modes move buttons by fixed offsets.
#include "ui/EingabeWaechter.h"
#include "ui/FensterHuelle.h"
#include "start/TFSEinstellungen.h"
#include "gruppen/TSFGruppen.h"
#include "registrierung/TSFPrint.h"
#include "registrierung/TSFSchuetzen.h"
#include "suche/TSFSuchen.h"
#include "vereine/TSFVereine.h"
#include "resultate/TSFWettkampf.h"

#include "liste/TSFList.h"
#include "ui/LeseListe.h"
#include "ui/GanzerTextTipp.h"
#include "ui/SpaltenBreiten.h"
#include "ui/ListenBlaettern.h"
#include "ui/SeitenGridModell.h"

#include "ui/MaskenBausteine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QTimer>

void TSFSchuetzen::baueMaske()
{
    // The mask sits in a scroll area so that, in a window smaller than the mask's minimum size,
    // the controls scroll instead of being squeezed together.
    m_rollbereich = new QScrollArea(this);
    m_maske = new QWidget;
    m_maske->setObjectName(QStringLiteral("Maske"));
    // The minimum fits the widest and lowest controls: the action buttons start at x = 816 and are
    // 190 wide, ending at 1006, and the shooter list ends at y = 420 + 236 = 656.
    m_maske->setMinimumSize(1010, 660);
    m_rollbereich->setWidget(m_maske);
    // With a resizable widget the mask stretches to fill a larger window, and scroll bars appear
    // only below the minimum size.
    m_rollbereich->setWidgetResizable(true);
    setCentralWidget(m_rollbereich);
    // Short alias for the mask, which is the parent of every control placed below; the search
    // menus and the length loop look controls up under it.
    QWidget* m = m_maske;

    // Left column: who the shooter is.
    mitText<QLabel>(m, "LabelSchuetzeNr", QStringLiteral("Schützen-Nr."), 8, 8, 110, 18);
    // Rows in the left column are 26 pixels apart (6, 32, 58, …). Each label sits 2 pixels lower
    // than its field so that the 18-high text meets the middle of the 22-high field. Labels span x
    // 8 to 118, and fields start at 120.
    platziere<QLineEdit>(m, "SchuetzeNr", 120, 6, 110, 22);
    mitText<QLabel>(m, "LabelLizenzNr", QStringLiteral("Lizenz-Nr."), 240, 8, 70, 18);
    platziere<QLineEdit>(m, "LizenzNr", 310, 6, 90, 22);
    mitText<QLabel>(m, "LabelVerein", QStringLiteral("Verein"), 8, 34, 110, 18);
    platziere<QComboBox>(m, "SchuetzeVerein", 120, 32, 280, 22);
    mitText<QLabel>(m, "LabelName", QStringLiteral("Name"), 8, 60, 110, 18);
    platziere<QLineEdit>(m, "SchuetzeName", 120, 58, 280, 22);
    mitText<QLabel>(m, "LabelVorname", QStringLiteral("Vorname"), 8, 86, 110, 18);
    platziere<QLineEdit>(m, "SchuetzeVorname", 120, 84, 280, 22);
    mitText<QLabel>(m, "LabelJahrgang", QStringLiteral("Jahrgang"), 8, 112, 110, 18);
    platziere<QLineEdit>(m, "SchuetzeJahrgang", 120, 110, 50, 22);
    // The age category follows the year, which ends at 120 + 50 = 170, after a 6-pixel gap. It is
    // read-only, so the operator cannot type into it, while the age rank beside it at 220 stays
    // editable.
    platziere<QLineEdit>(m, "SchuetzeAlterskategorie", 176, 110, 40, 22)->setReadOnly(true);
    platziere<QLineEdit>(m, "SchuetzeAltersrang", 220, 110, 40, 22);
    // This checkbox is one of the fields bound to the numeric search menu in baueSuchMenues, so it
    // must keep the name "Dame".
    mitText<QCheckBox>(m, "Dame", QStringLiteral("Dame"), 270, 110, 70, 22);
    mitText<QLabel>(m, "LabelGebDat", QStringLiteral("Geb.Dat."), 8, 138, 110, 18);
    platziere<QLineEdit>(m, "SchuetzeGebDat", 120, 136, 90, 22);
    mitText<QLabel>(m, "LabelDatum", QStringLiteral("Datum"), 220, 138, 50, 18);
    platziere<QLineEdit>(m, "SchuetzeDatum", 270, 136, 90, 22);
    mitText<QLabel>(m, "LabelMatrikelNr", QStringLiteral("Matrikel-Nr."), 8, 164, 110, 18);
    platziere<QLineEdit>(m, "MatrikelNr", 120, 162, 110, 22);
    mitText<QLabel>(m, "LabelGrad", QStringLiteral("Grad, Einteilung"), 240, 164, 100, 18);
    platziere<QLineEdit>(m, "Grad", 340, 162, 60, 22);
    platziere<QLineEdit>(m, "Einteilung", 404, 162, 90, 22);

    // Middle column: address and remarks.
    mitText<QLabel>(m, "LabelStrasse", QStringLiteral("Strasse"), 410, 8, 70, 18);
    // The middle column starts at x = 410 with 70-wide labels and fields from 480 to 680, which
    // leaves a 10-pixel gap before the competition column at 690.
    platziere<QLineEdit>(m, "SchuetzeStrasse", 480, 6, 200, 22);
    mitText<QLabel>(m, "LabelOrt", QStringLiteral("PLZ, Ort"), 410, 34, 70, 18);
    platziere<QLineEdit>(m, "SchuetzePLZ", 480, 32, 50, 22);
    platziere<QLineEdit>(m, "SchuetzeOrt", 534, 32, 146, 22);
    mitText<QLabel>(m, "LabelTel", QStringLiteral("Telefon"), 410, 60, 70, 18);
    platziere<QLineEdit>(m, "Tel", 480, 58, 200, 22);
    mitText<QLabel>(m, "LabelMail", QStringLiteral("Mail"), 410, 86, 70, 18);
    platziere<QLineEdit>(m, "Mail", 480, 84, 200, 22);
    mitText<QLabel>(m, "LabelBemerkungen", QStringLiteral("Bemerkungen"), 410, 112, 70, 18);
    platziere<QLineEdit>(m, "Bemerkungen", 480, 110, 200, 22);
    mitText<QLabel>(m, "LabelGesamtRes", QStringLiteral("Gesamtresultat"), 410, 138, 90, 18);
    // The result and the two totals are read-only: they are shown for the loaded shooter and never
    // typed.
    platziere<QLineEdit>(m, "GesamtResultat", 500, 136, 60, 22)->setReadOnly(true);
    mitText<QLabel>(m, "LabelTotalDoppel", QStringLiteral("Fr. Total"), 566, 138, 50, 18);
    platziere<QLineEdit>(m, "TotalDoppel", 616, 136, 64, 22)->setReadOnly(true);
    mitText<QLabel>(m, "LabelTotalMun", QStringLiteral("Patr."), 566, 164, 50, 18);
    platziere<QLineEdit>(m, "TotalMunition", 616, 162, 64, 22)->setReadOnly(true);

    // Right column: competitions and the actions.
    mitText<QLabel>(m, "LabelWettkampf", QStringLiteral("Wettkampf"), 690, 8, 100, 18);
    // Row i of this list goes with competition window i: the print code reads its check states by
    // index next to m_stichFenster.
    platziere<QListWidget>(m, "CheckListBoxStiche", 690, 26, 120, 130);
    platziere<QComboBox>(m, "WettkampfName", 690, 26, 120, 22);
    // The action buttons stack 28 pixels apart (6, 34, 62, …), each 190 wide. The F5 and F11 in
    // the captions are handled by the key filter in TasteGedrueckt, not by shortcuts on the
    // buttons.
    mitText<QPushButton>(m, "ButtonSpeichern", QStringLiteral("Speichern  [F5]"), 816, 6, 190, 26);
    mitText<QPushButton>(m, "ButtonSpStblDrucken", QStringLiteral("Speichern / Standblatt drucken"), 816, 34, 190, 26);
    mitText<QPushButton>(m, "ButtonSpeichernDrucken", QStringLiteral("Speichern / Karte drucken"), 816, 62, 190, 26);
    mitText<QPushButton>(m, "ButtonSpeichernDruckenSpezial", QStringLiteral("Speichern / Spezial-Druck"), 816, 90, 190,
                         26);
    mitText<QPushButton>(m, "ButtonLeeren", QStringLiteral("Leeren / Neuer Schütze  [F11]"), 816, 118, 190, 26);
    mitText<QPushButton>(m, "ButtonSchuetzeLoeschen", QStringLiteral("Schütze löschen"), 816, 146, 190, 26);
    // This button is 120 wide and sits under the competition column, outside the stack at 816.
    mitText<QPushButton>(m, "ButtonAlleStblDrucken", QStringLiteral("Alle Standblätter des Wettkampfs drucken"), 690,
                         160, 120, 26);

    // Bottom band, below the row of competition windows: the list of shooters.
    mitText<QLabel>(m, "LabelPickliste", QStringLiteral("Alfabetische Liste"), 8, 420, 160, 18);
    mitText<QLabel>(m, "LabelMausklick2", QStringLiteral("(Doppelklick oder max. 3"), 8, 440, 160, 18);
    mitText<QLabel>(m, "LabelMausklick3", QStringLiteral("Buchst. in Name eingeben)"), 8, 458, 160, 18);
    mitText<QLabel>(m, "LabelMausklick", QStringLiteral("Eintrag auswählen      ==>"), 8, 478, 160, 18);
    platziere<QComboBox>(m, "AuswahlKriterium", 8, 504, 160, 22);
    mitText<QPushButton>(m, "ButtonSortieren", QStringLiteral("Resultate -->"), 8, 530, 160, 26);
    mitText<QLabel>(m, "LabelAnzEintraege", QStringLiteral("Einträge"), 8, 560, 60, 18);
    // This label, with no text of its own, holds the entry count at x 70 to 160, right of its
    // caption.
    platziere<QLabel>(m, "AnzahlRecords", 70, 560, 90, 18);
    mitText<QPushButton>(m, "ButtonVereine", QStringLiteral("Vereine"), 8, 584, 160, 26);
    mitText<QPushButton>(m, "ButtonSuchen", QStringLiteral("Such-Anfrage stellen"), 8, 610, 160, 26);
    mitText<QPushButton>(m, "ButtonEinstellungen", QStringLiteral("Einstellungen"), 8, 636, 160, 26);
    // The grid is kept as a member because the key filter and the double-click connection compare
    // against it and use it directly.
    m_grid = platziere<QTableView>(m, "DBGridSF", 176, 420, 826, 236);
    // Thousands of shooters: the list reads the pages it shows, and finds the
    // saved shooter's row without reading the rows before it.
    m_listenModell = new SeitenGridModell(m_grid);
    // Namesakes in the order of the name index (name, first name, year, then
    // number), so that the alphabetical list and the searches by name walk it;
    // a shooter listed once per group keeps each of his rows.
    m_listenModell->setzeEindeutig({QStringLiteral("Jahrgang"), QStringLiteral("Nr"), QStringLiteral("GruppenNameGS")});
    richteLeseListeEin(m_grid, m_listenModell);
    holeBeimBlaettern(m_grid, m_listenModell);
    // The result, names, year and club are what the operator picks by.
    m_spaltenBreiten = new SpaltenBreiten(m_grid, 6, {QStringLiteral("Name"), QStringLiteral("Vorname"),
                                                   QStringLiteral("VereinOrt"), QStringLiteral("VereinName"),
                                                   QStringLiteral("GruppenNameGS"), QStringLiteral("StichName1")});
    // A club name longer than its column shows whole under the mouse.
    m_grid->setItemDelegate(new GanzerTextTipp(m_grid));
    erlaubeSortieren(m_grid);
    // A second grid of the same size at the same spot is created hidden.
    platziere<QTableView>(m, "DBGridSF2", 176, 420, 826, 236)->hide();
    mitText<QLabel>(m, "LabelSuche", QStringLiteral("Einfache Suche: Wert ins Feld, dann F8"), 176, 400,
                    400, 18);
    // The status label starts empty, right of the search hint: the hint spans 176 + 400 = 576, and
    // the status starts at 590.
    mitText<QLabel>(m, "LabelStatus", QString(), 590, 400, 410, 18);

    // No field takes more than its column holds, so a save never fails on length.
    const std::pair<const char*, int> laengen[] = {
        {"SchuetzeNr", 20}, {"LizenzNr", 20},    {"SchuetzeName", 40}, {"SchuetzeVorname", 40},
        {"SchuetzeStrasse", 40}, {"SchuetzePLZ", 10}, {"SchuetzeOrt", 40}, {"SchuetzeGebDat", 20},
        {"SchuetzeDatum", 20}, {"Bemerkungen", 80}, {"Tel", 40},   {"Mail", 40},
        {"MatrikelNr", 20}, {"Grad", 20},        {"Einteilung", 40}};
    // Each name in the table must match a line edit created above. For example, SchuetzeName gets
    // 40, so the line edit refuses a 41st character.
    for (const auto& [name, laenge] : laengen)
        m->findChild<QLineEdit*>(QLatin1String(name))->setMaxLength(laenge);

    // The autosave timer is owned by the window. Its interval is 10 × 60 × 1000 = 600000 ms, or
    // ten minutes. verbindeDrucken connects its timeout, so this method must run before that one.
    m_timerSave = new QTimer(this);
    m_timerSave->setObjectName(QStringLiteral("TimerSave"));
    m_timerSave->setInterval(10 * 60 * 1000);
}

// Two context menus are built from one table. The text menu gets all 11 entries, and the number
// menu gets only the 7 marked auchZahl, without the beginning, ending, containing and
// not-containing operators. Each searchable field is then bound to one of the two menus.
void TSFSchuetzen::baueSuchMenues()
{
    struct Eintrag
    {
        const char* name;
        const char* text;
        SuchOperator suchOperator;
        bool auchZahl; // offered on numeric and date fields too
    };
    const Eintrag eintraege[] = {
        {"sb_eq", "=    gleich (F8)", SuchOperator::Gleich, true},
        {"sb_noteq", "<>  ungleich", SuchOperator::Ungleich, true},
        {"sb_gt", ">    grösser", SuchOperator::Groesser, true},
        {"sb_gteq", ">=  grösser oder gleich", SuchOperator::GroesserGleich, true},
        {"sb_less", "<    kleiner", SuchOperator::Kleiner, true},
        {"sb_lesseq", "<=  kleiner oder gleich", SuchOperator::KleinerGleich, true},
        {"sb_beg", "[     beginnend mit", SuchOperator::BeginntMit, false},
        {"sb_end", "]     endend mit", SuchOperator::EndetMit, false},
        {"sb_cont", "[]    enthaltend", SuchOperator::Enthaelt, false},
        {"sb_notcont", "][    nicht enthaltend", SuchOperator::EnthaeltNicht, false},
        {"sb_empty", "...   leer", SuchOperator::Leer, true},
    };
    // The menus belong to the mask whose fields they search.
    m_suchMenueText = new QMenu(m_maske);
    m_suchMenueText->setObjectName(QStringLiteral("PopupSuchkritText"));
    m_suchMenueZahl = new QMenu(m_maske);
    m_suchMenueZahl->setObjectName(QStringLiteral("PopupSuchkritNum"));
    for (const Eintrag& eintrag : eintraege) {
        for (QMenu* menue : {m_suchMenueText, m_suchMenueZahl}) {
            // Text-only operators are left out of the numeric menu.
            if (menue == m_suchMenueZahl && !eintrag.auchZahl)
                continue;
            QAction* aktion = menue->addAction(QString::fromUtf8(eintrag.text));
            aktion->setObjectName(QLatin1String(eintrag.name));
            // The operator is copied out of the table because the table is local to this method,
            // while the lambda runs long after the method returns.
            const SuchOperator suchOperator = eintrag.suchOperator;
            // Each action passes only its operator. The field to search is the one eventFilter
            // remembered in m_suchFeld on the last mouse press.
            connect(aktion, &QAction::triggered, this, [this, suchOperator] { SuchMenueAusloesen(suchOperator); });
        }
    }

    const char* const textFelder[] = {"SchuetzeNr", "SchuetzeName", "SchuetzeVorname", "SchuetzeAlterskategorie",
                                      "SchuetzeStrasse", "SchuetzePLZ", "SchuetzeOrt", "LizenzNr", "Bemerkungen",
                                      "Tel", "Mail", "MatrikelNr", "Grad", "Einteilung"};
    // These fields get the reduced menu; the checkbox counts among them.
    const char* const zahlFelder[] = {"SchuetzeJahrgang", "Dame", "SchuetzeGebDat", "GesamtResultat",
                                      "SchuetzeDatum", "TotalDoppel", "TotalMunition"};
    // The "suchFeld" property is what eventFilter reads to remember the clicked field, and what F8
    // needs before it runs the simple search.
    auto bindeMenue = [this](const char* name, QMenu* menue) {
        QWidget* feld = control<QWidget>(name);
        feld->setProperty("suchFeld", true);
        feld->setContextMenuPolicy(Qt::CustomContextMenu);
        // The menu is the context object, so the connection ends with the menu. The click position
        // is mapped from the field to screen coordinates for popup.
        connect(feld, &QWidget::customContextMenuRequested, menue,
                [feld, menue](const QPoint& stelle) { menue->popup(feld->mapToGlobal(stelle)); });
    };
    for (const char* name : textFelder)
        bindeMenue(name, m_suchMenueText);
    for (const char* name : zahlFelder)
        bindeMenue(name, m_suchMenueZahl);
}

void TSFSchuetzen::baueFenster()
{
    // In the order the program has always created them; each stays until the end.
    m_einstellungen = new TFSEinstellungen(this);
    // The clubs window is not kept in a member; the Vereine button finds it with findChild by
    // object name.
    new TSFVereine(*this);
    m_print = new TSFPrint(m_datenbank, drucker(), m_arbeitsOrdner, this);
    // The list engine is no window; its display window TListDisplay is one of this window's.
    auto* liste = new TSFList(m_datenbank, m_optionen, m_arbeitsOrdner, TSFList::Variante::Vovazidurarad, this);
    liste->setParent(this);
    liste->setObjectName(QStringLiteral("TSFList"));
    // Lists print where the printer set-up of the settings points, as cards do.
    liste->druckeAuf(drucker());
    setzeGruppen(new TSFGruppen(*this));
    // TSFSuchen takes references to the list and to *m_print, so both must be created before this
    // line.
    new TSFSuchen(m_datenbank, m_sprache, m_optionen, *liste, *m_print, this);
    m_wettkampf = new TSFWettkampf(*this);
    // The input watcher can observe the competition window only once it exists, so this comes
    // last.
    m_eingabe->beobachte(m_wettkampf);
}
