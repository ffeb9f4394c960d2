#pragma once

class QWidget;

// Closes the main window, as if the user had closed it, when the process is
// asked to stop (SIGTERM, SIGINT): the database engine catches these signals
// for itself, so without this the program would not end, and closing the
// window properly writes the configuration back.
void schliesseBeiSignal(QWidget* hauptfenster);
