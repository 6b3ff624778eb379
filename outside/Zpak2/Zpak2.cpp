#include "outside/Zpak2/Zpak2.h"

#include "platform/kernel/Error.h"

#include <zlib.h>

#include <cstring>
#include <new>
#include <vector>

namespace {

const int kGzipWindowBits = 16 + MAX_WBITS;
const size_t kChunk = 64 * 1024;

DWORD Fail(DWORD error, LPBYTE* ppDst)
{
    if (ppDst != NULL)
        *ppDst = NULL;
    SetLastError(error);
    return 0;
}

bool StartsMember(const z_stream& zs)
{
    return zs.avail_in >= 2 && zs.next_in[0] == 0x1f && zs.next_in[1] == 0x8b;
}

// Inflates into out, stopping as soon as the result would pass maxSize.
DWORD InflateAll(const BYTE* pSrc, DWORD dwSrcLen, DWORD dwMaxSize, std::vector<BYTE>& out)
{
    z_stream zs;
    std::memset(&zs, 0, sizeof(zs));
    if (inflateInit2(&zs, kGzipWindowBits) != Z_OK)
        return ERROR_NOT_ENOUGH_MEMORY;
    zs.next_in = const_cast<Bytef*>(pSrc);
    zs.avail_in = dwSrcLen;

    DWORD error = ERROR_SUCCESS;
    BYTE chunk[kChunk];
    for (;;) {
        zs.next_out = chunk;
        zs.avail_out = sizeof(chunk);
        int rc = inflate(&zs, Z_NO_FLUSH);
        size_t produced = sizeof(chunk) - zs.avail_out;
        if (produced > dwMaxSize - out.size()) {
            error = ERROR_FILE_TOO_LARGE;
            break;
        }
        out.insert(out.end(), chunk, chunk + produced);
        if (rc == Z_STREAM_END) {
            // Bytes after the last member that do not start another one are
            // padding, as gzip itself treats them.
            if (!StartsMember(zs))
                break;
            inflateReset(&zs);
            continue;
        }
        if (rc == Z_MEM_ERROR) {
            error = ERROR_NOT_ENOUGH_MEMORY;
            break;
        }
        if (rc != Z_OK || (zs.avail_in == 0 && zs.avail_out != 0)) {
            error = ERROR_INVALID_DATA;
            break;
        }
    }
    inflateEnd(&zs);
    return error;
}

DWORD HandOut(const std::vector<BYTE>& data, LPBYTE* ppDst)
{
    LPBYTE buffer = new (std::nothrow) BYTE[data.size() + 1];
    if (buffer == NULL)
        return Fail(ERROR_NOT_ENOUGH_MEMORY, ppDst);
    if (!data.empty())
        std::memcpy(buffer, data.data(), data.size());
    buffer[data.size()] = 0;
    *ppDst = buffer;
    return static_cast<DWORD>(data.size());
}

} // namespace

DWORD Zpak2A(const BYTE* pSrc, DWORD dwSrcLen, LPBYTE* ppDst, DWORD dwMaxSize)
{
    if (ppDst == NULL || pSrc == NULL || dwSrcLen == 0)
        return Fail(ERROR_INVALID_PARAMETER, ppDst);
    *ppDst = NULL;
    try {
        std::vector<BYTE> out;
        DWORD error = InflateAll(pSrc, dwSrcLen, dwMaxSize, out);
        if (error != ERROR_SUCCESS)
            return Fail(error, ppDst);
        if (out.empty())
            return Fail(ERROR_NO_DATA, ppDst);
        return HandOut(out, ppDst);
    } catch (const std::bad_alloc&) {
        return Fail(ERROR_NOT_ENOUGH_MEMORY, ppDst);
    }
}

DWORD A2Zpak(const BYTE* pSrc, DWORD dwSrcLen, LPBYTE* ppDst)
{
    if (ppDst == NULL || (pSrc == NULL && dwSrcLen != 0))
        return Fail(ERROR_INVALID_PARAMETER, ppDst);
    *ppDst = NULL;
    z_stream zs;
    std::memset(&zs, 0, sizeof(zs));
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return Fail(ERROR_NOT_ENOUGH_MEMORY, ppDst);
    // The gzip header and trailer come on top of deflate's own bound.
    uLong bound = deflateBound(&zs, dwSrcLen) + 32;
    LPBYTE buffer = new (std::nothrow) BYTE[bound];
    if (buffer == NULL) {
        deflateEnd(&zs);
        return Fail(ERROR_NOT_ENOUGH_MEMORY, ppDst);
    }
    zs.next_in = const_cast<Bytef*>(pSrc);
    zs.avail_in = dwSrcLen;
    zs.next_out = buffer;
    zs.avail_out = static_cast<uInt>(bound);
    int rc = deflate(&zs, Z_FINISH);
    DWORD length = static_cast<DWORD>(zs.total_out);
    deflateEnd(&zs);
    if (rc != Z_STREAM_END) {
        delete[] buffer;
        return Fail(ERROR_GEN_FAILURE, ppDst);
    }
    *ppDst = buffer;
    return length;
}

void Zpak2Free(LPBYTE pBuffer)
{
    delete[] pBuffer;
}
