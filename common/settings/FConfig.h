#pragma once

#include <QString>
#include <QStringList>

// FCONFIG.DAT: the eight lines of per-installation configuration in the
// working folder, read at start-up and written back when the event program closes.
struct FConfig
{
    int sprachCode = 0;                              // 1 German, 2 French, 3 Italian
    QString sicherungsOrdner = QStringLiteral("i:\\"); // folder of the autosave backups
    QString datenbankOrdner;                         // empty: sf.fdb in the working folder
    bool leerenNachSpeichern = false;                // clear the mask after save and print
    bool rollbalken = false;                         // main window scrolls on small screens
    int sicherungsNr = 0;                            // number of the next backup copy
    QString aktuellerWettkampf;                      // competition last selected in ISSF mode
    bool obligatorischDrucken = false;               // cards for the mandatory programme, else field shooting

    // Never fails: a missing or unreadable file, and every line missing at its
    // end, gives the defaults above. Line 1 takes the integer at the start of the
    // line (none: 0), line 6 an integer (malformed: 0); flags are yes only for
    // exactly "Y".
    static FConfig lese(const QString& pfad);

    // The lines of an existing file that do not fit what the program writes,
    // each named with its number, what was expected and what stands there; an
    // empty file counts as damaged, missing lines at its end do not. Lenient
    // reading would take such a file silently with defaults or shifted lines.
    static QStringList pruefe(const QString& pfad);

    // Replaces the file with all eight lines, CR LF ended, in Windows-1252 (UTF-8
    // when a text has characters beyond it). Returns false when the file cannot
    // be written.
    bool schreibe(const QString& pfad) const;
};
