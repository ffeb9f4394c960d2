// How the ISSF window is worked: Tab out of the grids, the cursor after a
// lookup and the individual ranking.
#include "registrierung/TSFSchuetzen.h"
#include "resultate/TSFWettkampf.h"

#include "liste/Einzelrangliste.h"
#include "liste/TSFList.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

// Tab with no modifier in either grid first commits the cell being edited. The row test reads the
// shots grid: on its last row (10 rows, current row 9, 9 + 1 >= 10) focus goes to the result
// field. Otherwise the shots grid moves one row down into column 1, and the passes grid leaves Tab
// to default handling. Returning true consumes the key.
bool TSFWettkampf::eventFilter(QObject* objekt, QEvent* ereignis)
{
    auto* widget = qobject_cast<QWidget*>(objekt);
    if (widget && ereignis->type() == QEvent::KeyPress) {
        auto* taste = static_cast<QKeyEvent*>(ereignis);
        QTableWidget* grid = einzelschuesse();
        const bool tab = taste->key() == Qt::Key_Tab && taste->modifiers() == Qt::NoModifier;
        if (tab && (widget == grid || widget == passen())) {
            UebernimmZellEingabe(qobject_cast<QTableWidget*>(widget));
            if (grid->currentRow() + 1 >= grid->rowCount())
                feld("Resultat")->setFocus(Qt::TabFocusReason);
            else if (widget == grid)
                grid->setCurrentCell(grid->currentRow() + 1, 1);
            else
                return QWidget::eventFilter(objekt, ereignis);
            return true;
        }
        // Any other key press goes to FunktionsTaste; true there means the key was handled and is
        // consumed.
        if (FunktionsTaste(widget, taste))
            return true;
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void TSFWettkampf::UebernimmEingaben()
{
    // Commits any cell still being edited in both grids, so their text is current before it is
    // read.
    UebernimmZellEingabe(einzelschuesse());
    UebernimmZellEingabe(passen());
}

void TSFWettkampf::FokusNachSuche()
{
    // A hidden window is left alone. A visible one is raised and activated before the result field
    // takes focus.
    if (!isVisible())
        return;
    raise();
    activateWindow();
    feld("Resultat")->setFocus(Qt::TabFocusReason);
}

void TSFWettkampf::ButtonEinzelRanglisteClick()
{
    auto* liste = m_schuetzen.findChild<TSFList*>(QStringLiteral("TSFList"));
    // Without the list window or a configured competition there is nothing to rank.
    if (!liste || !m_konfiguriert)
        return;
    WettkampfRanglistenWahl wahl;
    wahl.wettkampf = stichName();
    wahl.final = m_final;
    wahl.zehntel = m_zehntel;
    wahl.kriteriumText = m_schuetzen.auswahlText();
    // Everything from reading the chosen club to showing the ranking runs inside fuehreAus.
    m_schuetzen.fuehreAus([&] {
        const Verein verein = m_schuetzen.gewaehlterVerein();
        wahl.verein = {verein.ort, verein.name};
        if (const auto auftrag = WettkampfRangliste(wahl))
            ZeigeRangliste(*liste, *auftrag, stichName(), 1);
    });
}
