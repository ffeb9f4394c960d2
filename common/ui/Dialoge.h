#pragma once

#include <QString>

class DatabaseError;
class QPrinter;
class QWidget;

// Every message box, question and file, folder or printer dialog of both
// programs goes through this seam: production shows Qt dialogs, tests script
// the answers and read the texts shown.
class Dialoge
{
public:
    virtual ~Dialoge() = default;

    virtual void fehler(const QString& text) = 0;
    // A refusal of the database, explained in the program's language with
    // the database's words below: the one way both programs show one.
    void datenbankFehler(const DatabaseError& fehler);
    virtual void information(const QString& text) = 0;
    // A Yes/No question; anything but Yes is no.
    virtual bool frage(const QString& text) = 0;
    // Input not yet saved would be replaced: save it, discard it, or go back to it.
    enum class Ungespeichert { Speichern, Verwerfen, Zurueck };
    virtual Ungespeichert frageUngespeichert(const QString& text) = 0;

    // Each answers the empty text when the user cancels.
    virtual QString ordnerWaehlen(const QString& titel, const QString& start) = 0;
    virtual QString dateiOeffnen(const QString& titel, const QString& filter) = 0;
    virtual QString dateiSpeichern(const QString& titel, const QString& vorschlag, const QString& filter) = 0;

    // The printer set-up and print dialogs; false when cancelled.
    virtual bool druckerEinrichten(QPrinter& drucker) = 0;
    virtual bool drucken(QPrinter& drucker) = 0;

    // The implementation in force; the Qt dialogs unless a test installed its own.
    static Dialoge& aktuell();
    static void setzeAktuell(Dialoge* dialoge);

    // The program's main window; may be null.
    static void setzeHauptfenster(QWidget* fenster);
    static QWidget* hauptfenster();
    // The window that asks: the open modal dialog, else the window in which
    // the operator last pressed a key or a mouse button, else the active
    // window, else the main window. A dialog stands on it and centred on it, so
    // one asked from a window that stays on top is never hidden behind it.
    static QWidget* fragendesFenster();
};
