#pragma once

class QProcess;

// The signals a process is asked to stop with (SIGTERM, SIGINT on Unix), kept
// from the database engine, which would otherwise take them for itself: the
// one place that names them. Windows sends console control events instead,
// which the engine leaves alone; there these functions do nothing and a
// console handler (SetConsoleCtrlHandler) would take the place of waiting.
namespace StoppSignale {

// Blocks them in the calling thread and in every thread it starts later.
void blockiere();

// Waits in the calling thread, which keeps them blocked, for the next one;
// false when the wait failed.
bool warteAufEines();

// The started program gets them again, so that it stays stoppable although
// its parent keeps them blocked (a gbak started by a program).
void gibFreiIn(QProcess& prozess);

} // namespace StoppSignale
