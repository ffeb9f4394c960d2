/*
 * Compresses a whole buffer in one deflate call with gzip framing. An empty array is returned when
 * setup or compression fails.
 */
#include "Gzip.h"

#include <zlib.h>

QByteArray gzip(const QByteArray& daten)
{
    z_stream strom{};
    // 15 window bits plus 16: a gzip header and trailer instead of zlib's.
    if (deflateInit2(&strom, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    // deflateBound gives the worst-case size for this input, so the single Z_FINISH call below has
    // room to finish the stream.
    QByteArray ergebnis(qsizetype(deflateBound(&strom, uLong(daten.size()))), Qt::Uninitialized);
    strom.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(daten.constData()));
    strom.avail_in = uInt(daten.size());
    strom.next_out = reinterpret_cast<Bytef*>(ergebnis.data());
    strom.avail_out = uInt(ergebnis.size());
    const bool fertig = deflate(&strom, Z_FINISH) == Z_STREAM_END;
    // Shrinks the buffer to the bytes actually written.
    ergebnis.resize(qsizetype(strom.total_out));
    deflateEnd(&strom);
    return fertig ? ergebnis : QByteArray();
}
