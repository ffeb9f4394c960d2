#include "db/TransaktionsStart.h"

#include <ibase.h>

#include <atomic>
#include <cstdarg>
#include <utility>
#include <vector>

namespace {

std::atomic<bool> alleNurLesen{false};
thread_local bool lesend = false;

const char lesenTpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version,
                         isc_tpb_nowait};

static_assert(TransaktionsStart::sperrWartezeit < 128);
const char schreibenTpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_concurrency, isc_tpb_wait,
                             isc_tpb_lock_timeout, 4, TransaktionsStart::sperrWartezeit, 0, 0, 0};

// One database of a transaction, as isc_start_multiple takes it.
struct TransaktionsTeil
{
    isc_db_handle* datenbank;
    int tpbLaenge;
    const char* tpb;
};

} // namespace

namespace TransaktionsStart {

void nurLesen()
{
    alleNurLesen = true;
}

bool liestNur()
{
    return alleNurLesen;
}

Lesend::Lesend()
    : m_vorher(std::exchange(lesend, true))
{
}

Lesend::~Lesend()
{
    lesend = m_vorher;
}

} // namespace TransaktionsStart

// Takes the place of the client library's function of the same name for the
// whole process: the same arguments, the parameters chosen here. A caller
// that gives its own parameters keeps them, unless the process only reads.
extern "C" ISC_STATUS ISC_EXPORT_VARARG isc_start_transaction(ISC_STATUS* status, isc_tr_handle* transaktion,
                                                              short anzahl, ...)
{
    const bool lesen = alleNurLesen || lesend;
    std::vector<TransaktionsTeil> teile;
    va_list argumente;
    va_start(argumente, anzahl);
    for (short i = 0; i < anzahl; ++i) {
        TransaktionsTeil teil;
        teil.datenbank = va_arg(argumente, isc_db_handle*);
        teil.tpbLaenge = va_arg(argumente, int);
        teil.tpb = va_arg(argumente, const char*);
        if (alleNurLesen || teil.tpbLaenge == 0) {
            teil.tpbLaenge = lesen ? int(sizeof lesenTpb) : int(sizeof schreibenTpb);
            teil.tpb = lesen ? lesenTpb : schreibenTpb;
        }
        teile.push_back(teil);
    }
    va_end(argumente);
    return isc_start_multiple(status, transaktion, anzahl, teile.data());
}
