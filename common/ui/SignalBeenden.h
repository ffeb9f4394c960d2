#pragma once

class QWidget;

// A stop asked of the process (SIGTERM, SIGINT) ends the program as if the
// user had closed its windows: the main window writes what it writes at a
// normal close, the event loop ends, and the connections close as the windows
// go. The database engine would take these signals for itself and shut its
// connections down from a thread of its own, racing the program's end, so
// the program keeps them from the engine altogether.

// Call first in main, before any thread exists: the signals are blocked in
// every thread and a thread of their own waits for them, so that no handler
// of the engine ever runs. A stop that comes before the event loop runs is
// kept until it does.
void fangeStoppSignaleAb();

// Call before the main window's start-up. A stop signal closes every window,
// the main window included, and ends the event loop. During the start-up it
// closes only an open dialog, so that the start-up ends, and leaves the rest
// to the caller (see stoppAngefordert).
void schliesseBeiSignal(QWidget* hauptfenster);

// True once a stop signal has come; after the start-up the caller closes the
// main window and ends instead of entering the event loop.
bool stoppAngefordert();
