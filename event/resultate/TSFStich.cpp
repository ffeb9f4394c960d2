// The controls of a result window at fixed pixel positions: the left column
// holds weapon, result, award and prices, the right column the pick list of
// doubles and the single-shot grid. The mandatory-programme boxes share the
// place of the award choices, which that mode hides.
#include "resultate/StichFensterLage.h"
#include "resultate/TSFStich.h"
#include "registrierung/TSFSchuetzen.h"

#include "kern/DoppelSpeicher.h"
#include "ui/MaskenBausteine.h"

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

TSFStich::TSFStich(TSFSchuetzen& schuetzen)
    : ErgebnisFenster(schuetzen, "TSFStich")
{
    m_zusatzSpalten = StichZusatzSpalten();
    m_zusatzDezimalSpalten = StichZusatzDezimalSpalten();
    // baueSuchMenue looks its fields up by name, so the mask must exist first.
    baueMaske();
    baueSuchMenue();
    verbindeSteuerelemente();
    // Only the operator's choice spreads to the other competitions.
    connect(waffe(), &QComboBox::activated, this, &TSFStich::WaffeChange);
    // The height 380 is where the last of the three buttons ends: 364 plus 16.
    resize(170, 380);
}

void TSFStich::baueMaske()
{
    QWidget* m = this;
    // Positions are pixels from the window's top left. A caption beside its field stands two
    // pixels lower, as at 200 and 198.
    beschriftung("LabelDistanz", QString(), 4, 2, 112);
    beschriftung("LabelWaffe", QStringLiteral("Waffe"), 4, 18);
    platziere<QComboBox>(m, "Waffe", 4, 32, 112, 22);
    beschriftung("LabelResultat", QStringLiteral("Resultat"), 4, 56);
    eingabe("Resultat", 4, 70);
    beschriftung("LabelTiefschuss", QStringLiteral("Tiefschuss"), 60, 56);
    eingabe("Tiefschuss", 60, 70);
    beschriftung("LabelLimite", QStringLiteral("Kranzlimite"), 4, 96);
    eingabe("Kranzlimite", 66, 94, 50, true);

    // The group spans y 116 to 196, the same rows that the six check boxes below fill from 116 to
    // 196.
    auto* gruppe = platziere<QGroupBox>(m, "GroupBoxAuszeichnung", 4, 116, 112, 80);
    gruppe->setTitle(QStringLiteral("Auszeichnung"));
    mitText<QRadioButton>(gruppe, "RadioKK", QStringLiteral("Kranzkarte"), 4, 14, 104, 16);
    mitText<QRadioButton>(gruppe, "RadioKranz", QStringLiteral("Kranz"), 4, 30, 104, 16);
    mitText<QRadioButton>(gruppe, "RadioNatural", QString(), 4, 46, 104, 16);
    mitText<QRadioButton>(gruppe, "RadioNichts", QStringLiteral("nichts"), 4, 62, 104, 16);
    // The same place in the mandatory-programme and field-shooting mode.
    mitText<QCheckBox>(m, "BoxKarte", QStringLiteral("Karte"), 4, 116, 56, 16);
    mitText<QCheckBox>(m, "BoxKranz", QStringLiteral("Kranz"), 60, 116, 56, 16);
    mitText<QCheckBox>(m, "BoxFigTreffer", QStringLiteral("18 Fig. Treffer"), 4, 132, 112, 16);
    mitText<QCheckBox>(m, "BoxAKGedruckt", QStringLiteral("Karte gedruckt"), 4, 148, 112, 16);
    mitText<QCheckBox>(m, "BoxAKSchicken", QStringLiteral("Karte nachschicken"), 4, 164, 112, 16);
    mitText<QCheckBox>(m, "BoxKranzSchicken", QStringLiteral("Kranz nachschicken"), 4, 180, 112, 16);

    beschriftung("LabelWertKK", QStringLiteral("Wert"), 4, 200, 58);
    eingabe("KKWert", 62, 198, 38, true);
    beschriftung("LabelFrKK", QStringLiteral("Fr."), 102, 200, 14);
    beschriftung("LabelAuszahlung", QStringLiteral("Auszahlung"), 4, 222, 58);
    eingabe("Auszahlung", 62, 220, 38, true);
    beschriftung("LabelFrAuszahlung", QStringLiteral("Fr."), 102, 222, 14);
    // The zero count and repetition fields take the same rows, 198 and 220, as the card value and
    // the payout.
    beschriftung("LabelNuller", QStringLiteral("Nuller (OP)"), 4, 200);
    eingabe("AnzahlNuller", 70, 198, 46);
    beschriftung("LabelWiederholungen", QStringLiteral("x wiederholt"), 4, 222, 66);
    eingabe("Wiederholungen", 70, 220, 46);

    // The prices in a smaller print: their captions are long and the column is narrow.
    const std::tuple<const char*, const char*, const char*, int> preise[] = {
        {"LabelDoppelGeld", "Fr. Doppel", "DoppelGeld", 246},
        {"LabelMunition", "Patronen", "Munition", 268},
        {"LabelReduktionJunioren", "Fr. Redukt. J+JJ", "ReduktionJunioren", 290},
        {"LabelDoppelOhneMun", "Fr. ohne Mun.", "DoppelOhneMun", 312},
    };
    // Each price caption takes the 72 pixels left of its 40-pixel field at x 76. That field ends
    // at 116, like the other fields of the column.
    for (const auto& [label, text, name, y] : preise) {
        QLabel* beschriftet = beschriftung(label, QString::fromUtf8(text), 4, y, 72);
        QFont klein = beschriftet->font();
        klein.setPointSize(7);
        beschriftet->setFont(klein);
        eingabe(name, 76, y - 2, 40);
    }

    // Three buttons in the height the window has always had.
    mitText<QPushButton>(m, "ButtonLoeschen", QStringLiteral("Passe löschen"), 4, 332, 112, 16);
    mitText<QPushButton>(m, "ButtonGruppen", QStringLiteral("Gruppen"), 4, 348, 112, 16);
    mitText<QPushButton>(m, "ButtonEinzelRangliste", QStringLiteral("Einzelrangliste"), 4, 364, 112, 16);

    // Right column.
    baueDoppelHinweis(121, 90);
    // The right column starts at x 121, five pixels right of the left column's edge at 116.
    eingabe("DoppelNr", 121, 34, 40, true);
    bauePickliste(121, 58, 90, 276, 20, 30);

    beschriftung("LabelEinzelschuesse", QStringLiteral("Einzelschüsse"), 121, 84, 90);
    // Shots go into column 1, where LadeEinzelschuesse writes them. Widths of 30 and 40 pixels fit
    // in the 90-pixel grid.
    auto* schuesse = baueRaster("Einzelschuesse", 121, 100, 90, 235, 2);
    schuesse->horizontalHeader()->hide();
    schuesse->setColumnWidth(0, 30);
    schuesse->setColumnWidth(1, 40);
    // With the grid's own Tab moving off, the event filter receives Tab. It sends the cursor to
    // the next row's column 1 or on to the next competition.
    schuesse->setTabKeyNavigation(false);

    // These two fields are kept hidden here: they carry the sorted shots and the competition
    // number as text, not input.
    auto* sortiert = eingabe("SchuesseSortiert", 0, 0);
    sortiert->hide();
    auto* nummer = eingabe("StichNr", 0, 0);
    nummer->hide();
}

void TSFStich::baueSuchMenue()
{
    // Labels and operators are matched by index: entry i triggers operatoren[i], so both lists
    // must keep the same order and length.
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
    // The suchFeld property lets the event filter remember a field on a mouse press. A right click
    // also remembers the field and opens the menu at the click.
    for (const char* name : {"Resultat", "Tiefschuss", "Auszahlung", "Waffe", "RadioKK", "RadioKranz",
                             "RadioNatural", "RadioNichts"}) {
        QWidget* suchFeld = control<QWidget>(name);
        suchFeld->setProperty("suchFeld", true);
        suchFeld->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(suchFeld, &QWidget::customContextMenuRequested, this, [this, suchFeld](const QPoint& stelle) {
            m_suchFeld = suchFeld;
            m_suchMenue->popup(suchFeld->mapToGlobal(stelle));
        });
    }
}


void TSFStich::Platziere()
{
    // The place comes from the registration window by competition number, so the window stands
    // where that window puts competition m_stichNr.
    move(m_schuetzen.stichPosition(m_stichNr));
}

void TSFStich::showEvent(QShowEvent* ereignis)
{
    // Spontaneous show events come from the window system, such as restoring a minimised window.
    // Only a show by the program moves the window; a restore leaves it where it is.
    if (!ereignis->spontaneous())
        Platziere();
    QWidget::showEvent(ereignis);
}
