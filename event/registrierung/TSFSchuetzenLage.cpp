// Where the registration window and the row of result windows stand: the row
// below the mask, the list of shooters beside the row, the window as large as
// its mask and the screen allow.
#include "registrierung/TSFSchuetzen.h"
#include "resultate/StichFensterLage.h"
#include "resultate/TSFStich.h"
#include "resultate/TSFWettkampf.h"

#include "ui/FensterLage.h"

#include <QListWidget>
#include <QScreen>
#include <QWindow>
#include <QScrollArea>
#include <QTableView>
#include <QTimer>

#include <functional>
#include <limits>
#include <numeric>

namespace {

// The controls of the list: where they stand beside the row (from the band's
// top left corner), and where they stand when the row leaves no room beside
// it (in two columns above the list, right of the mask's fields).
struct ListenSteuerelement
{
    const char* name;
    QPoint neben;
    QPoint oben;
};
constexpr ListenSteuerelement listenSpalte[] = {
    {"LabelPickliste", {0, 0}, {0, 8}},       {"LabelMausklick2", {0, 20}, {0, 26}},
    {"LabelMausklick3", {0, 38}, {0, 44}},    {"LabelMausklick", {0, 58}, {0, 62}},
    {"AuswahlKriterium", {0, 84}, {0, 84}},   {"ButtonSortieren", {0, 110}, {0, 110}},
    {"LabelAnzEintraege", {0, 140}, {0, 142}}, {"AnzahlRecords", {62, 140}, {62, 142}},
    {"ButtonVereine", {0, 164}, {166, 84}},   {"ButtonSuchen", {0, 190}, {166, 112}},
    {"ButtonEinstellungen", {0, 216}, {166, 140}}};
constexpr int spaltenBreite = 160;
// Where the mask's own fields end on the right.
constexpr int felderRechts = 1006;
constexpr int bandLinks = 8;
// Borders the window manager puts around a result window.
constexpr int stichRahmen = 4;
constexpr int titelLeiste = 28;
constexpr int abstand = 4;
constexpr int gridMindestBreite = 330;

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

QPoint TSFSchuetzen::stichPosition(int stichNr) const
{
    return stichUrsprung() + QPoint(m_stichLinks.value(stichNr - 1, stichReihenAnfang.x()), stichReihenAnfang.y());
}

void TSFSchuetzen::OrdneListeNebenStiche()
{
    QList<int> breiten(anzahlStichFenster, 0);
    for (int nr = 1; nr <= anzahlStichFenster; ++nr)
        if (const TSFStich* fenster = stichFenster(nr))
            breiten[nr - 1] = fenster->width() + stichRahmen;
    if (m_optionen.issfModus && m_wettkampf)
        breiten[0] = m_wettkampf->width() + stichRahmen;
    const int reihe = stichReihenAnfang.x() + std::accumulate(breiten.cbegin(), breiten.cend(), 0);

    // The mask as wide as this screen lets it be; the list's controls beside
    // the row where they fit, else above the list, so that the row keeps its
    // room. Only a row too wide even then is pushed together.
    const QScreen* bildschirm = screen();
    const int raum = bildschirm ? bildschirm->availableGeometry().width() - 8 - 2 * m_rollbereich->frameWidth()
                                : std::numeric_limits<int>::max();
    // (The ISSF window's buttons are laid out from the list's controls beside it.)
    const bool daneben = m_optionen.issfModus || reihe + 2 * abstand + spaltenBreite + abstand + gridMindestBreite <= raum;
    m_stichLinks = StichReihenLinks(breiten, daneben ? reihe : raum - 2 * abstand - gridMindestBreite);
    int reiheRechts = 0;
    for (int i = 0; i < breiten.size(); ++i)
        if (breiten.at(i) > 0)
            reiheRechts = qMax(reiheRechts, m_stichLinks.at(i) + breiten.at(i));

    const int oben = stichReihenAnfang.y();
    const QPoint ecke = daneben ? QPoint(qMax(bandLinks, reiheRechts + abstand), oben)
                                : QPoint(felderRechts + abstand, 0);
    for (const ListenSteuerelement& steuerelement : listenSpalte)
        control<QWidget>(steuerelement.name)->move(ecke + (daneben ? steuerelement.neben : steuerelement.oben));
    const int gridLinks = daneben ? ecke.x() + spaltenBreite + 2 * abstand : reiheRechts + abstand;
    const int steuerRechts = daneben ? 0 : ecke.x() + listenSpalte[std::size(listenSpalte) - 1].oben.x() + spaltenBreite;
    const int rechts = qMax(qMax(m_maske->minimumWidth(), steuerRechts + abstand), gridLinks + gridMindestBreite + abstand);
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
        m_wettkampf->move(stichPosition(1));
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
