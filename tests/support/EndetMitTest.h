#pragma once

#include <QProcess>

#include <csignal>
#include <sys/prctl.h>

// A process a test keeps running beside it (a server, a partner desk) goes
// when the test goes, also when the test crashes or is killed: an orphan
// would hold its port and folder, and the output it shares with the test
// would keep the test runner waiting for it.
inline void endetMitTest(QProcess& prozess)
{
    prozess.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}
