#pragma once

// How many files and connections the process may hold open at once. A server
// raises the limit the system sets by default (often 1,024) to the most it
// allows, so that many visitors find room; the one platform call of it.
namespace Dateigrenze {

// Raises the limit as far as allowed; the limit in force afterwards.
int hebeAn();

} // namespace Dateigrenze
