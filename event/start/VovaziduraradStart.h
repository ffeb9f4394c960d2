#pragma once

#include <QString>

#include <memory>

class TSFSchuetzen;

// Start-up of the event program up to its main window, shared by main(), the
// tests and the start-up benchmark. Null when the database cannot be opened
// (the user has been told); nothing has been changed then.
std::unique_ptr<TSFSchuetzen> starteVovazidurarad(const QString& arbeitsOrdner);
