/*
 * On Unix, blocks SIGTERM and SIGINT, takes them synchronously with sigwait, and unblocks them in
 * a started child; elsewhere nothing happens and waiting gives false. sigwait receives them only
 * while they are blocked, so blockiere comes first.
 */
#include "db/StoppSignale.h"

#include <QProcess>

#ifdef Q_OS_UNIX
#include <csignal>
#include <pthread.h>

namespace {

sigset_t stoppSignale()
{
    sigset_t signale;
    sigemptyset(&signale);
    sigaddset(&signale, SIGTERM);
    sigaddset(&signale, SIGINT);
    return signale;
}

} // namespace

namespace StoppSignale {

void blockiere()
{
    const sigset_t signale = stoppSignale();
    pthread_sigmask(SIG_BLOCK, &signale, nullptr);
}

bool warteAufEines()
{
    const sigset_t signale = stoppSignale();
    int signal = 0;
    return sigwait(&signale, &signal) == 0;
}

void gibFreiIn(QProcess& prozess)
{
    // The modifier runs in the child before its program starts, where the inherited blocked mask
    // would otherwise survive the exec.
    prozess.setChildProcessModifier([] {
        const sigset_t signale = stoppSignale();
        sigprocmask(SIG_UNBLOCK, &signale, nullptr);
    });
}

} // namespace StoppSignale
#else
namespace StoppSignale {

void blockiere()
{
}

bool warteAufEines()
{
    return false;
}

void gibFreiIn(QProcess&)
{
}

} // namespace StoppSignale
#endif
