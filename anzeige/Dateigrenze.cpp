/*
 * On Unix, raises the open-file soft limit to the hard limit and returns the limit then in force,
 * capped at INT_MAX. If the raise fails, the old limit stays; if the limit cannot be read, 1,024
 * is returned.
 */
#include "Dateigrenze.h"

#include <QtGlobal>

#include <algorithm>
#include <climits>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace Dateigrenze {

int hebeAn()
{
#ifdef Q_OS_UNIX
    rlimit grenze{};
    if (getrlimit(RLIMIT_NOFILE, &grenze) != 0)
        return 1024;
    if (grenze.rlim_cur < grenze.rlim_max) {
        rlimit hoeher = grenze;
        hoeher.rlim_cur = grenze.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &hoeher) == 0)
            grenze = hoeher;
    }
    return int(std::min<rlim_t>(grenze.rlim_cur, INT_MAX));
#else
    // Windows has no such limit for sockets.
    return INT_MAX;
#endif
}

} // namespace Dateigrenze
