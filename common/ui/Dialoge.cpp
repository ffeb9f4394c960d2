#include "ui/Dialoge.h"

#include "ui/QtDialoge.h"

#include "text/DatenbankMeldung.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

Dialoge* g_aktuell = nullptr;
QWidget* g_hauptfenster = nullptr;

// Remembers the window in which the operator last pressed a key or a mouse
// button. A tool window (a result window) counts as part of its parent's
// activation, so the active window alone does not say which window asked.
class EingabeBeobachter : public QObject
{
public:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        const QEvent::Type art = ereignis->type();
        if (art == QEvent::KeyPress || art == QEvent::MouseButtonPress || art == QEvent::ShortcutOverride)
            if (auto* widget = qobject_cast<QWidget*>(objekt))
                letztesFenster = widget->window();
        return false;
    }

    QPointer<QWidget> letztesFenster;
};

QPointer<EingabeBeobachter> beobachter()
{
    static QPointer<EingabeBeobachter> beobachter;
    if (!beobachter && qApp) {
        beobachter = new EingabeBeobachter;
        beobachter->setParent(qApp);
        qApp->installEventFilter(beobachter);
    }
    return beobachter;
}

} // namespace

Dialoge& Dialoge::aktuell()
{
    static QtDialoge standard;
    return g_aktuell ? *g_aktuell : standard;
}

void Dialoge::setzeAktuell(Dialoge* dialoge)
{
    g_aktuell = dialoge;
}

void Dialoge::setzeHauptfenster(QWidget* fenster)
{
    g_hauptfenster = fenster;
    beobachter();
}

QWidget* Dialoge::hauptfenster()
{
    return g_hauptfenster;
}

QWidget* Dialoge::fragendesFenster()
{
    const QPointer<EingabeBeobachter> eingabe = beobachter();
    for (QWidget* fenster : {QApplication::activeModalWidget(), eingabe ? eingabe->letztesFenster.data() : nullptr,
                             QApplication::activeWindow(),
                             QApplication::focusWidget() ? QApplication::focusWidget()->window() : nullptr})
        if (fenster && fenster->isVisible())
            return fenster;
    return g_hauptfenster;
}

void Dialoge::datenbankFehler(const DatabaseError& fehler)
{
    this->fehler(DatenbankMeldung(fehler).text());
}
