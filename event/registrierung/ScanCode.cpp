/*
 * Reads a scanned text by its first letter, testing I, C and R in that order.
 */
#include "registrierung/ScanCode.h"

ScanCode ScanCode::lese(const QString& text)
{
    if (text.startsWith(QLatin1Char('I')) && text.size() >= 11)
        return {Art::SchuetzenNr, text.mid(1, 10)};
    if (text.startsWith(QLatin1Char('C')) && text.size() >= 7)
        return {Art::LizenzNr, text.mid(1, 6)};
    if (text.startsWith(QLatin1Char('R')) && text.size() >= 14) {
        const QString ziffern = text.mid(1, 13);
        // For example, R followed by 1234567890123 gives 123.4567.8901.23.
        return {Art::MatrikelNr, ziffern.left(3) + QLatin1Char('.') + ziffern.mid(3, 4) + QLatin1Char('.')
                                     + ziffern.mid(7, 4) + QLatin1Char('.') + ziffern.mid(11, 2)};
    }
    return {};
}
