/*
 * Wraps Nettle's stepwise SHA-256. Sha256Init comes first, then Sha256Update for each piece, then
 * one closing call; Sha256HexDigest closes through Sha256Final. The closing call zeroes the state,
 * so a context needs Sha256Init before it is used again.
 */
#include "base/Sha256.h"

#include <cstring>

namespace {

void Wipe(void* p, size_t n)
{
    // A volatile pointer keeps the compiler from dropping a store to memory it sees no more reads of.
    volatile unsigned char* q = static_cast<volatile unsigned char*>(p);
    while (n-- > 0)
        *q++ = 0;
}

} // namespace

void Sha256Init(SHA256_CONTEXT* pContext)
{
    sha256_init(&pContext->state);
}

void Sha256Update(SHA256_CONTEXT* pContext, const void* pData, size_t nLength)
{
    // An empty piece adds nothing to the digest, so pData may be null when nLength is 0.
    if (nLength > 0)
        sha256_update(&pContext->state, nLength, static_cast<const uint8_t*>(pData));
}

void Sha256Final(SHA256_CONTEXT* pContext, uint8_t* pDigest)
{
    uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&pContext->state, sizeof digest, digest);
    if (pDigest != nullptr)
        std::memcpy(pDigest, digest, sizeof digest);
    Wipe(digest, sizeof digest);
    Wipe(&pContext->state, sizeof pContext->state);
}

CString Sha256HexDigest(SHA256_CONTEXT* pContext)
{
    uint8_t digest[SHA256_DIGEST_SIZE];
    Sha256Final(pContext, digest);
    CString strHex;
    // Two digits for each byte keep the leading zero: 0x0a becomes "0a".
    for (uint8_t b : digest)
        strHex.AppendFormat("%02x", b);
    return strHex;
}

CString Sha256Hex(const void* pData, size_t nLength)
{
    SHA256_CONTEXT context;
    Sha256Init(&context);
    Sha256Update(&context, pData, nLength);
    return Sha256HexDigest(&context);
}
