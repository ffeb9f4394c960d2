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
// before the first showing; this much is left for them.
constexpr QMargins geschaetzterRahmen(4, 36, 4, 4);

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
    // A window never placed is placed by the window manager, on the screen.
    if (!bildschirm || !fenster->testAttribute(Qt::WA_Moved))
        return;
    const QRect platz = bildschirm->availableGeometry();
    const QRect innen = fenster->geometry();
    const QRect aussen = fenster->frameGeometry();
    const QMargins rahmen = aussen == innen ? geschaetzterRahmen
                                            : QMargins(innen.left() - aussen.left(), innen.top() - aussen.top(),
                                                       aussen.right() - innen.right(), aussen.bottom() - innen.bottom());
    const QSize gesamt = innen.size().grownBy(rahmen);
    // Right and bottom first, so that a window larger than the screen keeps its title bar on it.
    const int x = qMax(platz.left(), qMin(fenster->x(), platz.right() + 1 - gesamt.width()));
    const int y = qMax(platz.top(), qMin(fenster->y(), platz.bottom() + 1 - gesamt.height()));
    if (QPoint(x, y) != fenster->pos())
        fenster->move(x, y);
}
