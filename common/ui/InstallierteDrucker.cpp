/*
 * Thin wrappers over QPrinterInfo for the installed printer names and the default printer name.
 */
#include "ui/InstallierteDrucker.h"

#include <QPrinterInfo>

namespace InstallierteDrucker {

QStringList namen()
{
    return QPrinterInfo::availablePrinterNames();
}

QString standard()
{
    return QPrinterInfo::defaultPrinterName();
}

} // namespace InstallierteDrucker
