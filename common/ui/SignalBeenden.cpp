#include "ui/SignalBeenden.h"

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>

#ifdef Q_OS_UNIX
#include <csignal>
#include <pthread.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

int g_pipe[2] = {-1, -1};
bool g_stopp = false;

sigset_t stoppSignale()
{
    sigset_t signale;
    sigemptyset(&signale);
    sigaddset(&signale, SIGTERM);
    sigaddset(&signale, SIGINT);
    return signale;
}

} // namespace

void fangeStoppSignaleAb()
{
    if (g_pipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_pipe) != 0)
        return;
    const sigset_t signale = stoppSignale();
    // Threads started later inherit the mask, the engine's included.
    pthread_sigmask(SIG_BLOCK, &signale, nullptr);
    std::thread([signale] {
        for (;;) {
            int signal = 0;
            if (sigwait(&signale, &signal) != 0)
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
