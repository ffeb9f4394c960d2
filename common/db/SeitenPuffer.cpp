#include "db/SeitenPuffer.h"

#include "db/Database.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>

#include <ibase.h>

#include <dlfcn.h>

#include <algorithm>

namespace {

constexpr qint64 seitenGroesse = 8192;

// The parameter block with the page count added, unless the caller set one.
QByteArray mitSeitenPuffer(const char* dpb, short laenge, int seiten)
{
    QByteArray block(dpb, std::max<int>(laenge, 0));
    if (block.isEmpty())
        block.append(char(isc_dpb_version1));
    for (qsizetype i = 1; i + 1 < block.size(); i += 2 + static_cast<unsigned char>(block.at(i + 1)))
        if (block.at(i) == isc_dpb_num_buffers)
            return block;
    block.append(char(isc_dpb_num_buffers));
    block.append(char(4));
    for (int byte = 0; byte < 4; ++byte)
        block.append(static_cast<char>((seiten >> (8 * byte)) & 0xff));
    return block;
}

using AnschlussFunktion = ISC_STATUS (*)(ISC_STATUS*, short, const ISC_SCHAR*, isc_db_handle*, short,
                                         const ISC_SCHAR*);

} // namespace

int SeitenPuffer::fuerDateiGroesse(qint64 bytes)
{
    return int(std::clamp<qint64>(bytes / seitenGroesse, wenigstens, hoechstens));
}

// Takes the place of the client library's function for the whole process, as
// the transaction start does: Qt's driver offers no page count of its own.
// The original is the next definition in the dynamic linker's order; Windows
// has no such order: there the driver must be linked into the program and the
// original taken from fbclient.dll with GetProcAddress.
extern "C" ISC_STATUS ISC_EXPORT isc_attach_database(ISC_STATUS* status, short laenge, const ISC_SCHAR* name,
                                                     isc_db_handle* datenbank, short dpbLaenge, const ISC_SCHAR* dpb)
{
    static const auto original = reinterpret_cast<AnschlussFunktion>(dlsym(RTLD_NEXT, "isc_attach_database"));
    const QString pfad = laenge > 0 ? QString::fromLocal8Bit(name, laenge) : QString::fromLocal8Bit(name);
    if (Database::isRemote(pfad) || !QFileInfo(pfad).isFile())
        return original(status, laenge, name, datenbank, dpbLaenge, dpb);
    const QByteArray block = mitSeitenPuffer(dpb, dpbLaenge, SeitenPuffer::fuerDateiGroesse(QFileInfo(pfad).size()));
    return original(status, laenge, name, datenbank, short(block.size()), block.constData());
}
