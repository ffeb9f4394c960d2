#include "ui/FensterLage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMargins>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace {

QString schluessel(const QWidget* fenster)
{
    return QStringLiteral("Fenster/") + fenster->objectName();
}

QString bildschirmSchluessel(const QWidget* fenster)
{
    return schluessel(fenster) + QStringLiteral("/Bildschirm");
}

QSettings einstellungen()
{
    return QSettings(QStringLiteral("Schuetzenfest"), QCoreApplication::applicationName());
}

// Title bar and borders come from the window manager and are not known
// before the first showing; this much is left for them (some window managers
// add a handle below the window).
constexpr QMargins geschaetzterRahmen(4, 32, 4, 8);

QSize bildschirmGroesse(const QWidget* fenster)
{
    const QScreen* bildschirm = fenster->screen();
    return bildschirm ? bildschirm->geometry().size() : QSize();
}

// The stored place, when it was stored on a screen of the size the window is
// on now: a place from another screen (or from a run without one) would put
// it off the screen or shrink it to nothing.
QByteArray gueltigeLage(const QWidget* fenster)
{
    const QSettings gespeichert = einstellungen();
    if (gespeichert.value(bildschirmSchluessel(fenster)).toSize() != bildschirmGroesse(fenster))
        return {};
    return gespeichert.value(schluessel(fenster)).toByteArray();
}

// Restores at the first showing, stores at every hiding and closing.
class LageWaechter : public QObject
{
public:
    explicit LageWaechter(QWidget* fenster)
        : QObject(fenster)
        , m_fenster(fenster)
    {
    }

    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (objekt != m_fenster)
            return false;
        if (ereignis->type() == QEvent::Show && !m_hergestellt) {
            m_hergestellt = true;
            stelleHer();
        } else if ((ereignis->type() == QEvent::Hide || ereignis->type() == QEvent::Close) && m_hergestellt
                   && !ereignis->spontaneous()) {
            QSettings gespeichert = einstellungen();
            gespeichert.setValue(schluessel(m_fenster), m_fenster->saveGeometry());
            gespeichert.setValue(bildschirmSchluessel(m_fenster), bildschirmGroesse(m_fenster));
        }
        return false;
    }

private:
    void stelleHer()
    {
        if (const QByteArray lage = gueltigeLage(m_fenster); !lage.isEmpty())
            m_fenster->restoreGeometry(lage);
    }

    QWidget* m_fenster;
    bool m_hergestellt = false;
};

} // namespace

void merkeFensterLage(QWidget* fenster)
{
    fenster->installEventFilter(new LageWaechter(fenster));
}

bool fensterLageGespeichert(const QWidget* fenster)
{
    return !gueltigeLage(fenster).isEmpty();
}

bool setzePassendeGroesse(QWidget* fenster, const QSize& bedarf)
{
    const QSize rahmen(geschaetzterRahmen.left() + geschaetzterRahmen.right(),
                       geschaetzterRahmen.top() + geschaetzterRahmen.bottom());
    const QScreen* bildschirm = fenster->screen();
    const QSize platz = bildschirm ? bildschirm->availableGeometry().size() - rahmen : bedarf;
    fenster->resize(bedarf.boundedTo(platz));
    return bedarf.width() <= platz.width() && bedarf.height() <= platz.height();
}

void holeAufBildschirm(QWidget* fenster)
{
    const QScreen* bildschirm = fenster->screen();
    const QRect innen = fenster->geometry();
    const QRect aussen = fenster->frameGeometry();
    // A window that has no place yet gets one from the window manager.
    const bool gerahmt = aussen != innen;
    if (!bildschirm || (!gerahmt && !fenster->testAttribute(Qt::WA_Moved)))
        return;
    const QMargins rahmen = !gerahmt ? geschaetzterRahmen
                                     : QMargins(innen.left() - aussen.left(), innen.top() - aussen.top(),
                                                aussen.right() - innen.right(), aussen.bottom() - innen.bottom());
    // Where the inner area may lie so that the frame lies on the free area;
    // left and top win over right and bottom, so that a window larger than
    // the screen keeps its title bar on it.
    const QRect erlaubt = bildschirm->availableGeometry().marginsRemoved(rahmen);
    const int x = qMax(erlaubt.left(), qMin(innen.left(), erlaubt.right() + 1 - innen.width()));
    const int y = qMax(erlaubt.top(), qMin(innen.top(), erlaubt.bottom() + 1 - innen.height()));
    // Moved by the difference: before the window manager has framed a new
    // window, its position is that of its inner area, afterwards of its frame.
    if (const QPoint verschiebung = QPoint(x, y) - innen.topLeft(); !verschiebung.isNull())
        fenster->move(fenster->pos() + verschiebung);
}
