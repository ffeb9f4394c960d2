#pragma once

#include <QString>
#include <QStringList>

// The printers the system offers, through Qt's print support: CUPS on Linux,
// the print spooler on Windows (Qt's windowsprintersupport plugin beside the
// programs). The one place that asks the system for them.
namespace InstallierteDrucker {

// The names of the installed printers; empty when there is none.
QStringList namen();

// The system's default printer; empty when none is set.
QString standard();

} // namespace InstallierteDrucker
