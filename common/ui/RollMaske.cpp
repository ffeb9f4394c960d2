#include "ui/RollMaske.h"

#include "ui/FensterLage.h"

#include <QEvent>
#include <QMainWindow>
#include <QStyle>
#include <QVBoxLayout>

RollMaske::RollMaske(QWidget* fenster, QWidget* maske, Lage lage)
    : QScrollArea(fenster)
    , m_fenster(fenster)
{
    setObjectName(QStringLiteral("RollMaske"));
    // Without a frame of its own the mask stands where it stood without scroll area.
    setFrameShape(QFrame::NoFrame);
    setWidget(maske);
    setWidgetResizable(true);
    // The window's own background shows through, as it did behind the mask.
    viewport()->setAutoFillBackground(false);
    maske->setAutoFillBackground(false);
    if (auto* hauptfenster = qobject_cast<QMainWindow*>(fenster)) {
        hauptfenster->setCentralWidget(this);
    } else {
        auto* aufbau = new QVBoxLayout(fenster);
        aufbau->setContentsMargins(0, 0, 0, 0);
        aufbau->addWidget(this);
    }
    // A mask of a fixed size leaves nothing to show in a larger window but
    // the scroll bars of a smaller screen.
    const auto hoechstens = [balken = balkenBreite()](int masse) {
        return masse < QWIDGETSIZE_MAX ? masse + balken : masse;
    };
    fenster->setMaximumSize(hoechstens(maske->maximumWidth()), hoechstens(maske->maximumHeight()));
    // Installed before the stored place's keeper, this filter sees a showing
    // after that place is back.
    fenster->installEventFilter(this);
    if (lage == Lage::Gemerkt)
        merkeFensterLage(fenster);
}

QSize RollMaske::bedarf() const
{
    const QWidget* maske = widget();
    return maske->minimumSize().expandedTo(maske->minimumSizeHint());
}

void RollMaske::passeFensterAn()
{
    // A window whose size neither its code nor an earlier start set takes
    // the size its mask would give it without the scroll area.
    const QSize vorher = m_fenster->size();
    const QSize groesse = m_fenster->testAttribute(Qt::WA_Resized) ? vorher : widget()->sizeHint();
    QSize gewuenscht = groesse.expandedTo(bedarf());
    if (!setzePassendeGroesse(m_fenster, gewuenscht)) {
        // The scroll bar one way takes no room from the mask the other way.
        const int balken = balkenBreite();
        const QSize zuKlein = m_fenster->size();
        if (zuKlein.height() < gewuenscht.height())
            gewuenscht.rwidth() += balken;
        if (zuKlein.width() < gewuenscht.width())
            gewuenscht.rheight() += balken;
        setzePassendeGroesse(m_fenster, gewuenscht);
    }
    // A place from an earlier start lay on this screen at the size it had then.
    if (!fensterLageGespeichert(m_fenster) || m_fenster->size() != vorher)
        holeAufBildschirm(m_fenster);
}

int RollMaske::balkenBreite() const
{
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

bool RollMaske::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == m_fenster && ereignis->type() == QEvent::Show && !ereignis->spontaneous())
        passeFensterAn();
    return QScrollArea::eventFilter(objekt, ereignis);
}
