/*
 * Hashes the text in one pass with nettle and hands out as much of the digest as the caller asks
 * for.
 */
#include "base/Md5Digest.h"

#include <nettle/md5.h>

#include <algorithm>
#include <cstring>

BOOL GetMd5Digest(LPCSTR lpszText, BYTE* pOut, int nSize)
{
    if (lpszText == NULL || pOut == NULL || nSize < 1)
        return FALSE;
    md5_ctx ctx;
    md5_init(&ctx);
    md5_update(&ctx, std::strlen(lpszText), reinterpret_cast<const uint8_t*>(lpszText));
    // The whole digest lands here first, so a short pOut is not overrun: nSize 8 copies 8 bytes.
    uint8_t digest[MD5_DIGEST_SIZE];
    md5_digest(&ctx, sizeof digest, digest);
    std::memcpy(pOut, digest, std::min<size_t>(sizeof digest, static_cast<size_t>(nSize)));
    return TRUE;
}
