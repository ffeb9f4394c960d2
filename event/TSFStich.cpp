// The controls of a result window at fixed pixel positions: the left column
// holds weapon, result, award and prices, the right column the pick list of
// doubles and the single-shot grid. The mandatory-programme boxes share the
// place of the award choices, which that mode hides.
#include "StichFensterLage.h"
#include "TSFStich.h"
#include "TSFSchuetzen.h"

#include "ui/Platzierung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTableWidget>

namespace {

// Places a label 16 px high, 56 px wide unless given. It returns the label so a caller can go on
// shaping it, as the double hint does with word wrap and a fixed height.
QLabel* beschriftung(QWidget* eltern, const char* name, const QString& text, int x, int y, int breite = 56)
{
    auto* label = platziere<QLabel>(eltern, name, x, y, breite, 16);
    label->setText(text);
    return label;
}

// Places a line edit 20 px high. Read-only fields (limit, card value, payout, double number) are
// shown to the operator and never typed into.
QLineEdit* eingabe(QWidget* eltern, const char* name, int x, int y, int breite = 50, bool nurLesen = false)
{
    auto* edit = platziere<QLineEdit>(eltern, name, x, y, breite, 20);
    edit->setReadOnly(nurLesen);
    return edit;
}

// Serves both QRadioButton and QCheckBox, since both take setText. The box is 16 px high and 104
// px wide by default.
template<class B>
B* wahl(QWidget* eltern, const char* name, const QString& text, int x, int y, int breite = 104)
{
    auto* box = platziere<B>(eltern, name, x, y, breite, 16);
    box->setText(text);
    return box;
}

} // namespace

// A Qt::Tool window parented to the registration window, so it floats on its own but belongs to
// that window. baueMaske must run first: the search menu and the connections look their controls
// up by object name, and findChild finds nothing before the controls exist.
TSFStich::TSFStich(TSFSchuetzen& schuetzen)
    : QWidget(&schuetzen, Qt::Tool)
    , m_schuetzen(schuetzen)
{
    setObjectName(QStringLiteral("TSFStich"));
    setAutoFillBackground(true);
    baueMaske();
    baueSuchMenue();
    verbindeSteuerelemente();
    // The height holds the lowest control, the groups button (356 + 20 = 376).
    resize(170, 380);
}

// Every control gets an object name because the rest of the class reaches it only through
// control<>() by that name. Renaming one here silently breaks those lookups. Positions are fixed
// pixels.
void TSFStich::baueMaske()
{
    QWidget* m = this;
    // The label starts empty and is given its text after construction.
    beschriftung(m, "LabelDistanz", QString(), 4, 2, 112);
    beschriftung(m, "LabelWaffe", QStringLiteral("Waffe"), 4, 18);
    platziere<QComboBox>(m, "Waffe", 4, 32, 112, 22);
    beschriftung(m, "LabelResultat", QStringLiteral("Resultat"), 4, 56);
    eingabe(m, "Resultat", 4, 70);
    beschriftung(m, "LabelTiefschuss", QStringLiteral("Tiefschuss"), 60, 56);
    eingabe(m, "Tiefschuss", 60, 70);
    beschriftung(m, "LabelLimite", QStringLiteral("Kranzlimite"), 4, 96);
    eingabe(m, "Kranzlimite", 66, 94, 50, true);

    // The radio buttons share this group as parent, so Qt keeps exactly one of them checked. Their
    // coordinates are relative to the group box.
    auto* gruppe = platziere<QGroupBox>(m, "GroupBoxAuszeichnung", 4, 116, 112, 80);
    gruppe->setTitle(QStringLiteral("Auszeichnung"));
    wahl<QRadioButton>(gruppe, "RadioKK", QStringLiteral("Kranzkarte"), 4, 14);
    wahl<QRadioButton>(gruppe, "RadioKranz", QStringLiteral("Kranz"), 4, 30);
    // Created without a caption. A search on this button uses m_gabeName as its award code.
    wahl<QRadioButton>(gruppe, "RadioNatural", QString(), 4, 46);
    wahl<QRadioButton>(gruppe, "RadioNichts", QStringLiteral("nichts"), 4, 62);
    // The same place in the mandatory-programme and field-shooting mode.
    wahl<QCheckBox>(m, "BoxKarte", QStringLiteral("Karte"), 4, 116, 56);
    wahl<QCheckBox>(m, "BoxKranz", QStringLiteral("Kranz"), 60, 116, 56);
    wahl<QCheckBox>(m, "BoxFigTreffer", QStringLiteral("18 Fig. Treffer"), 4, 132, 112);
    wahl<QCheckBox>(m, "BoxAKGedruckt", QStringLiteral("Karte gedruckt"), 4, 148, 112);
    wahl<QCheckBox>(m, "BoxAKSchicken", QStringLiteral("Karte nachschicken"), 4, 164, 112);
    wahl<QCheckBox>(m, "BoxKranzSchicken", QStringLiteral("Kranz nachschicken"), 4, 180, 112);

    // The value and payout rows take exactly the places of the zero-count and repeat rows placed
    // just below (y 200 and 222). Nothing in baueMaske hides either pair.
    beschriftung(m, "LabelWertKK", QStringLiteral("Wert"), 4, 200);
    eingabe(m, "KKWert", 60, 198, 40, true);
    beschriftung(m, "LabelFrKK", QStringLiteral("Fr."), 102, 200, 14);
    beschriftung(m, "LabelAuszahlung", QStringLiteral("Auszahlung"), 4, 222);
    eingabe(m, "Auszahlung", 60, 220, 40, true);
    beschriftung(m, "LabelFrAuszahlung", QStringLiteral("Fr."), 102, 222, 14);
    beschriftung(m, "LabelNuller", QStringLiteral("Nuller (OP)"), 4, 200);
    eingabe(m, "AnzahlNuller", 70, 198, 46);
    beschriftung(m, "LabelWiederholungen", QStringLiteral("x wiederholt"), 4, 222, 66);
    eingabe(m, "Wiederholungen", 70, 220, 46);

    // The price fields follow in 22 px steps, with the label at x 4 and the input at x 70.
    beschriftung(m, "LabelDoppelGeld", QStringLiteral("Fr. Doppel"), 4, 246, 66);
    eingabe(m, "DoppelGeld", 70, 244, 46);
    beschriftung(m, "LabelMunition", QStringLiteral("Patronen"), 4, 268, 66);
    eingabe(m, "Munition", 70, 266, 46);
    beschriftung(m, "LabelReduktionJunioren", QStringLiteral("Fr. Redukt. J+JJ"), 4, 290, 66);
    eingabe(m, "ReduktionJunioren", 70, 288, 46);
    beschriftung(m, "LabelDoppelOhneMun", QStringLiteral("Fr. ohne Mun."), 4, 312, 66);
    eingabe(m, "DoppelOhneMun", 70, 310, 46);

    auto* loeschen = platziere<QPushButton>(m, "ButtonLoeschen", 4, 334, 112, 20);
    loeschen->setText(QStringLiteral("Passe löschen"));
    auto* gruppen = platziere<QPushButton>(m, "ButtonGruppen", 4, 356, 112, 20);
    gruppen->setText(QStringLiteral("Gruppen"));

    // Right column.
    auto* hinweis = beschriftung(m, "LabelND", QStringLiteral("Mehrere Doppel möglich (neues Doppel: F7)"), 121, 2,
                                 90);
    // Word wrap with a fixed height of 30 lets the long hint take two lines in the 90 px column.
    hinweis->setWordWrap(true);
    hinweis->setFixedHeight(30);
    // Shows the number of the double in the fields; EroeffneNeuesDoppel writes the next number
    // into it.
    eingabe(m, "DoppelNr", 121, 34, 40, true);
    // The pick list has one row per entry of m_doppel, in the same order, so a row index is an
    // index into m_doppel. It cannot be edited and selects one whole row at a time.
    auto* pickliste = platziere<QTableWidget>(m, "DBGridSF4", 121, 58, 90, 276);
    pickliste->setColumnCount(2);
    pickliste->setHorizontalHeaderLabels({QStringLiteral("Nr."), QStringLiteral("Res.")});
    pickliste->setColumnWidth(0, 20);
    pickliste->setColumnWidth(1, 30);
    pickliste->verticalHeader()->hide();
    pickliste->verticalHeader()->setDefaultSectionSize(18);
    pickliste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pickliste->setSelectionBehavior(QAbstractItemView::SelectRows);
    pickliste->setSelectionMode(QAbstractItemView::SingleSelection);

    // The single-shot caption and grid lie inside the area of the pick list (y 58 to 334).
    beschriftung(m, "LabelEinzelschuesse", QStringLiteral("Einzelschüsse"), 121, 84, 90);
    auto* schuesse = platziere<QTableWidget>(m, "Einzelschuesse", 121, 100, 90, 235);
    schuesse->setColumnCount(2);
    schuesse->horizontalHeader()->hide();
    schuesse->verticalHeader()->hide();
    schuesse->verticalHeader()->setDefaultSectionSize(18);
    schuesse->setColumnWidth(0, 30);
    schuesse->setColumnWidth(1, 40);
    // With the table's own Tab handling off, Tab is handled by eventFilter. There it commits the
    // cell, moves to the next row's value column and leaves for the next competition after the
    // last row.
    schuesse->setTabKeyNavigation(false);

    // These invisible fields at 0,0 keep values that code reaches by object name, as with every
    // other control.
    auto* sortiert = eingabe(m, "SchuesseSortiert", 0, 0);
    sortiert->hide();
    auto* nummer = eingabe(m, "StichNr", 0, 0);
    nummer->hide();
}

// Entry i of the text table belongs to operator i, so both arrays must keep the same order and
// length. The operator is copied into each lambda, so each action keeps its own.
void TSFStich::baueSuchMenue()
{
    const std::pair<const char*, const char*> eintraege[] = {
        {"sb_eq", "=    gleich (F8)"},      {"sb_noteq", "<>  ungleich"}, {"sb_gt", ">    grösser"},
        {"sb_gteq", ">=  grösser oder gleich"}, {"sb_less", "<    kleiner"}, {"sb_lesseq", "<=  kleiner oder gleich"}};
    const SuchOperator operatoren[] = {SuchOperator::Gleich,         SuchOperator::Ungleich,
                                       SuchOperator::Groesser,       SuchOperator::GroesserGleich,
                                       SuchOperator::Kleiner,        SuchOperator::KleinerGleich};
    m_suchMenue = new QMenu(this);
    m_suchMenue->setObjectName(QStringLiteral("PopupSuchkrit"));
    m_suchMenue->setTitle(QStringLiteral("Suche"));
    for (std::size_t i = 0; i < std::size(eintraege); ++i) {
        QAction* aktion = m_suchMenue->addAction(QString::fromUtf8(eintraege[i].second));
        aktion->setObjectName(QLatin1String(eintraege[i].first));
        const SuchOperator suchOperator = operatoren[i];
        connect(aktion, &QAction::triggered, this, [this, suchOperator] { SuchMenueAusloesen(suchOperator); });
    }
    // These names must match the table in Suchen. A name not built in baueMaske gives a null
    // control and the property call fails. The property marks the field for the mouse-press
    // handling in eventFilter.
    for (const char* name : {"Resultat", "Tiefschuss", "Auszahlung", "Waffe", "RadioKK", "RadioKranz",
                             "RadioNatural", "RadioNichts"}) {
        QWidget* suchFeld = control<QWidget>(name);
        suchFeld->setProperty("suchFeld", true);
        suchFeld->setContextMenuPolicy(Qt::CustomContextMenu);
        // The field is remembered before the menu opens because the chosen action only knows its
        // operator. SuchMenueAusloesen takes the field from m_suchFeld.
        connect(suchFeld, &QWidget::customContextMenuRequested, this, [this, suchFeld](const QPoint& stelle) {
            m_suchFeld = suchFeld;
            m_suchMenue->popup(suchFeld->mapToGlobal(stelle));
        });
    }
}

void TSFStich::verbindeSteuerelemente()
{
    connect(control<QPushButton>("ButtonLoeschen"), &QPushButton::clicked, this, &TSFStich::ButtonLoeschenClick);
    connect(control<QPushButton>("ButtonGruppen"), &QPushButton::clicked, this, &TSFStich::ButtonGruppenClick);
    // Only the operator's choice spreads to the other competitions.
    connect(waffe(), &QComboBox::activated, this, &TSFStich::WaffeChange);
    connect(pickliste(), &QTableWidget::cellDoubleClicked, this, &TSFStich::DBGridSF4DblClick);
    // Only the children that exist at this point and can take focus get the filter; top-level
    // windows among them are skipped.
    for (QWidget* widget : findChildren<QWidget*>())
        if (!widget->isWindow() && widget->focusPolicy() != Qt::NoFocus)
            widget->installEventFilter(this);
}

// The place is derived from the registration window's current position, this competition's number
// and that window's width reduction.
void TSFStich::Platziere()
{
    move(StichFensterPosition(m_schuetzen.pos(), m_stichNr, m_schuetzen.breitenReduktion()));
}

void TSFStich::showEvent(QShowEvent* ereignis)
{
    // Spontaneous shows come from the window system, for example when restoring a minimised
    // window. Only shows caused by the program move the window, so a restore leaves it where it
    // was.
    if (!ereignis->spontaneous())
        Platziere();
    QWidget::showEvent(ereignis);
}

// Looks the field up by object name on each call; a name not built in baueMaske yields null.
QLineEdit* TSFStich::feld(const char* name) const
{
    return control<QLineEdit>(name);
}

QComboBox* TSFStich::waffe() const
{
    return control<QComboBox>("Waffe");
}

QTableWidget* TSFStich::einzelschuesse() const
{
    return control<QTableWidget>("Einzelschuesse");
}

QTableWidget* TSFStich::pickliste() const
{
    return control<QTableWidget>("DBGridSF4");
}
