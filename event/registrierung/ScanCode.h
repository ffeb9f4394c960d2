#pragma once

#include <QString>

// A barcode scanned into the remarks field: "I" and ten characters of a shooter
// number, "C" and six of a licence number, "R" and thirteen of a register number.
// Characters beyond those are ignored; a shorter text is no code.
struct ScanCode
{
    enum class Art { Keiner, SchuetzenNr, LizenzNr, MatrikelNr };

    Art art = Art::Keiner;
    QString wert; // the register number grouped as 3.4.4.2 characters

    static ScanCode lese(const QString& text);
};
