// SHA-256 digests in steps (over Nettle); the context holds nothing of the
// message once the digest is taken.
#pragma once

#include "platform/core/String.h"

#include <nettle/sha2.h>

#include <cstddef>
#include <cstdint>

struct SHA256_CONTEXT {
    sha256_ctx state;
};

void Sha256Init(SHA256_CONTEXT* pContext);
void Sha256Update(SHA256_CONTEXT* pContext, const void* pData, size_t nLength);
// Writes the 32 bytes when pDigest is given; the context is wiped either way.
void Sha256Final(SHA256_CONTEXT* pContext, uint8_t* pDigest);
// The digest as 64 lower-case hex digits; the context is wiped.
CString Sha256HexDigest(SHA256_CONTEXT* pContext);
CString Sha256Hex(const void* pData, size_t nLength);
