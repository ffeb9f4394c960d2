#include "ui/SignalBeenden.h"

#include "db/StoppSignale.h"

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>

// The wake-up of the event loop is a Unix socket pair; Windows would post the
// stop from its console handler's thread to the main window instead.
#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

int g_pipe[2] = {-1, -1};
bool g_stopp = false;

} // namespace

void fangeStoppSignaleAb()
{
    if (g_pipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_pipe) != 0)
        return;
    // Threads started later inherit the mask, the engine's included.
    StoppSignale::blockiere();
    std::thread([] {
        for (;;) {
            if (!StoppSignale::warteAufEines())
                continue;
            const char byte = 1;
            [[maybe_unused]] const ssize_t geschrieben = ::write(g_pipe[1], &byte, 1);
        }
    }).detach();
}

void schliesseBeiSignal(QWidget* hauptfenster)
{
    if (g_pipe[0] < 0)
        return;
    auto* notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, hauptfenster);
    QPointer<QWidget> fenster(hauptfenster);
    QObject::connect(notifier, &QSocketNotifier::activated, hauptfenster, [fenster] {
        char byte;
        [[maybe_unused]] const ssize_t gelesen = ::read(g_pipe[0], &byte, 1);
        g_stopp = true;
        // The main window first, so that its close writes back what it
        // holds; an open dialog closes too, and its event loop ends. A main
        // window not yet shown is still starting: its close would write back
        // half of its state.
        if (fenster && fenster->isVisible())
            fenster->close();
        QApplication::closeAllWindows();
        // exit, not quit: quit would ask the windows again and stay when one refuses.
        QCoreApplication::exit(0);
    });
}

bool stoppAngefordert()
{
    return g_stopp;
}
#else
bool stoppAngefordert()
{
    return false;
}

void fangeStoppSignaleAb()
{
}

void schliesseBeiSignal(QWidget*)
{
}
#endif
