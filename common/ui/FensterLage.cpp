#include "ui/FensterLage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace {

QString schluessel(const QWidget* fenster)
{
    return QStringLiteral("Fenster/") + fenster->objectName();
}

QSettings einstellungen()
{
    return QSettings(QStringLiteral("Schuetzenfest"), QCoreApplication::applicationName());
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
            const QByteArray lage = einstellungen().value(schluessel(m_fenster)).toByteArray();
            if (!lage.isEmpty())
                m_fenster->restoreGeometry(lage);
        } else if ((ereignis->type() == QEvent::Hide || ereignis->type() == QEvent::Close) && m_hergestellt
                   && !ereignis->spontaneous()) {
            einstellungen().setValue(schluessel(m_fenster), m_fenster->saveGeometry());
        }
        return false;
    }

private:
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
    return einstellungen().contains(schluessel(fenster));
}

bool setzePassendeGroesse(QWidget* fenster, const QSize& bedarf)
{
    // Title bar and borders come from the window manager and are not known
    // before the first showing; this much is left for them.
    const QSize rahmen(8, 40);
    const QScreen* bildschirm = fenster->screen();
    const QSize platz = bildschirm ? bildschirm->availableGeometry().size() - rahmen : bedarf;
    fenster->resize(bedarf.boundedTo(platz));
    return bedarf.width() <= platz.width() && bedarf.height() <= platz.height();
}
