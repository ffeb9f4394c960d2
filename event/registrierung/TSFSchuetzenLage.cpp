// Where the registration window and the row of result windows stand: the row
// below the mask, the list of shooters beside the row, the window as large as
// its mask and the screen allow.
#include "registrierung/TSFSchuetzen.h"
#include "resultate/StichFensterLage.h"
#include "resultate/TSFStich.h"
#include "resultate/TSFWettkampf.h"

#include "ui/FensterLage.h"

#include <QListWidget>
#include <QWindow>
#include <QScrollArea>
#include <QTableView>
#include <QTimer>

#include <functional>

namespace {

// The controls of the list and where they stood in the band below the row.
constexpr int bandOben = 420;
constexpr int bandLinks = 8;
constexpr const char* listenSpalte[] = {"LabelPickliste", "LabelMausklick2", "LabelMausklick3", "LabelMausklick",
                                        "AuswahlKriterium", "ButtonSortieren", "LabelAnzEintraege", "AnzahlRecords",
                                        "ButtonVereine", "ButtonSuchen", "ButtonEinstellungen"};
// Borders the window manager puts around a result window.
constexpr int stichRahmen = 4;
constexpr int titelLeiste = 28;
constexpr int abstand = 4;
constexpr int gridMindestBreite = 360;

// Calls back whenever the widget it watches moves, or changes its size.
class FensterBewegung : public QObject
{
public:
    FensterBewegung(QObject* eltern, QEvent::Type art, std::function<void()> rueckruf)
        : QObject(eltern)
        , m_art(art)
        , m_rueckruf(std::move(rueckruf))
    {
    }

    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == m_art)
            m_rueckruf();
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    QEvent::Type m_art;
    std::function<void()> m_rueckruf;
};

} // namespace

QPoint TSFSchuetzen::stichUrsprung() const
{
    return m_maske->mapToGlobal(QPoint(0, 0));
}

void TSFSchuetzen::OrdneListeNebenStiche()
{
    int reiheRechts = 0;
    for (int nr = 1; nr <= anzahlStichFenster; ++nr)
        if (const TSFStich* fenster = stichFenster(nr))
            reiheRechts = qMax(reiheRechts, StichFensterPosition(QPoint(), nr, m_breitenReduktion).x()
                                                + fenster->width() + stichRahmen);
    if (m_optionen.issfModus && m_wettkampf)
        reiheRechts = qMax(reiheRechts, StichFensterPosition(QPoint(), 1, 0).x() + m_wettkampf->width() + stichRahmen);

    const int oben = StichFensterPosition(QPoint(), 1, 0).y();
    const int links = qMax(bandLinks, reiheRechts + abstand);
    for (const char* name : listenSpalte) {
        QWidget* steuerelement = control<QWidget>(name);
        steuerelement->move(steuerelement->x() - bandLinks + links, steuerelement->y() - bandOben + oben);
    }
    const int gridLinks = links + control<QWidget>("AuswahlKriterium")->width() + 2 * abstand;
    const int rechts = qMax(m_maske->minimumWidth(), gridLinks + gridMindestBreite + abstand);
    // The grid as high as the row, at least as high as a row of the highest windows.
    int reiheUnten = oben + 420 + titelLeiste;
    for (int nr = 1; nr <= anzahlStichFenster; ++nr)
        if (const TSFStich* fenster = stichFenster(nr))
            reiheUnten = qMax(reiheUnten, oben + fenster->height() + titelLeiste);
    if (m_optionen.issfModus && m_wettkampf)
        reiheUnten = qMax(reiheUnten, oben + m_wettkampf->height() + titelLeiste);
    for (QWidget* grid : {control<QWidget>("DBGridSF"), control<QWidget>("DBGridSF2")})
        grid->setGeometry(gridLinks, oben, std::max(rechts, m_maske->width()) - abstand - gridLinks, reiheUnten - oben);
    // The search hint and the status line below the row and the grid.
    QWidget* suche = control<QWidget>("LabelSuche");
    suche->move(bandLinks, reiheUnten + abstand);
    control<QWidget>("LabelStatus")->move(suche->geometry().right() + 1 + abstand, suche->y());
    m_maske->setMinimumHeight(qMax(m_maske->minimumHeight(), suche->geometry().bottom() + 1 + abstand));
    m_maske->setMinimumWidth(rechts);
    // A wider window widens the list, which shows more of the names.
    if (!m_maske->property("listeFolgtBreite").toBool()) {
        m_maske->setProperty("listeFolgtBreite", true);
        m_maske->installEventFilter(new FensterBewegung(m_maske, QEvent::Resize, [this] {
            for (QWidget* grid : {control<QWidget>("DBGridSF"), control<QWidget>("DBGridSF2")})
                grid->resize(std::max(gridMindestBreite, m_maske->width() - abstand - grid->x()), grid->height());
        }));
    }
}

QSize TSFSchuetzen::maskenBedarf() const
{
    const int rahmen = 2 * m_rollbereich->frameWidth();
    return m_maske->minimumSize() + QSize(rahmen, rahmen);
}

void TSFSchuetzen::PasseGroesseAn()
{
    // A screen smaller than the mask: the window scrolls whatever the
    // scroll-bar setting says, until the operator sets it anew.
    if (!setzePassendeGroesse(this, maskenBedarf()))
        setzeRollbalken(true);
}

void TSFSchuetzen::ZeigeGeloesteStichFenster()
{
    const auto* liste = control<QListWidget>("CheckListBoxStiche");
    for (int nr = 1; nr <= anzahlStichFenster; ++nr) {
        TSFStich* fenster = stichFenster(nr);
        const QListWidgetItem* eintrag = liste->item(nr - 1);
        if (fenster && eintrag && eintrag->checkState() == Qt::Checked && !fenster->isVisible()) {
            fenster->show();
            fenster->raise();
            // A window manager may take the first place of a new window for its
            // inner area; once it stands, its frame is put where it belongs.
            QTimer::singleShot(300, fenster, [fenster] { fenster->Platziere(); });
        }
    }
}

void TSFSchuetzen::PlatziereStichFenster()
{
    for (int nr = 1; nr <= anzahlStichFenster; ++nr)
        if (TSFStich* fenster = stichFenster(nr); fenster && fenster->isVisible())
            fenster->Platziere();
    if (m_wettkampf && m_wettkampf->isVisible())
        m_wettkampf->move(StichFensterPosition(stichUrsprung(), 1, 0));
}

void TSFSchuetzen::FolgeDemFenster()
{
    // The native window reports every move of the mask on the screen, also
    // the one when the window manager adds its title bar, which moves no frame.
    QWindow* fenster = windowHandle();
    if (!fenster || fenster->property("stichFensterFolgen").toBool())
        return;
    fenster->setProperty("stichFensterFolgen", true);
    fenster->installEventFilter(new FensterBewegung(fenster, QEvent::Move, [this] { PlatziereStichFenster(); }));
}
