#include "ui/SignalBeenden.h"

#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_pipe[2] = {-1, -1};

void signalHandler(int)
{
    const char byte = 1;
    // Only async-signal-safe work here; the notifier does the rest.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
}

} // namespace

void schliesseBeiSignal(QWidget* hauptfenster)
{
    if (g_pipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_pipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, hauptfenster);
    QPointer<QWidget> fenster(hauptfenster);
    QObject::connect(notifier, &QSocketNotifier::activated, hauptfenster, [fenster] {
        char byte;
        [[maybe_unused]] const ssize_t gelesen = ::read(g_pipe[0], &byte, 1);
        if (fenster)
            fenster->close();
    });
    struct sigaction action = {};
    action.sa_handler = signalHandler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}
#else
void schliesseBeiSignal(QWidget*)
{
}
#endif
