#include "NurLesen.h"

#include <ibase.h>

#include <atomic>
#include <cstdarg>
#include <vector>

namespace {

std::atomic<bool> nurLesen{false};

const char lesenTpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version,
                         isc_tpb_nowait};

// One database of a transaction, as isc_start_multiple takes it.
struct TransaktionsTeil
{
    isc_db_handle* datenbank;
    int tpbLaenge;
    const char* tpb;
};

} // namespace

namespace NurLesen {

void einschalten()
{
    nurLesen = true;
}

bool eingeschaltet()
{
    return nurLesen;
}

} // namespace NurLesen

// Takes the place of the client library's function of the same name for the
// whole process: the same arguments, every database started with the
// read-only parameters once they are switched on.
extern "C" ISC_STATUS ISC_EXPORT_VARARG isc_start_transaction(ISC_STATUS* status, isc_tr_handle* transaktion,
                                                              short anzahl, ...)
{
    std::vector<TransaktionsTeil> teile;
    va_list argumente;
    va_start(argumente, anzahl);
    for (short i = 0; i < anzahl; ++i) {
        TransaktionsTeil teil;
        teil.datenbank = va_arg(argumente, isc_db_handle*);
        teil.tpbLaenge = va_arg(argumente, int);
        teil.tpb = va_arg(argumente, const char*);
        if (nurLesen) {
            teil.tpbLaenge = sizeof lesenTpb;
            teil.tpb = lesenTpb;
        }
        teile.push_back(teil);
    }
    va_end(argumente);
    return isc_start_multiple(status, transaktion, anzahl, teile.data());
}
