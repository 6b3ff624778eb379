// The maker's gzip library, over zlib. Buffers it hands out belong to the
// caller, who frees them with Zpak2Free.
#pragma once

#include "platform/core/Types.h"

#ifndef ERROR_FILE_TOO_LARGE
#define ERROR_FILE_TOO_LARGE 223
#endif

// A reply is refused rather than grown past this, so that a small hostile
// body cannot take all memory.
#define ZPAK2_DEFAULT_MAX_SIZE (64u * 1024u * 1024u)

// Inflates a gzip body (RFC 1952; members one after another are joined) into
// a new buffer with a NUL after the last byte. Returns the inflated length and
// sets *ppDst; 0 on failure with *ppDst NULL and the last error set:
// ERROR_INVALID_DATA for a damaged or cut stream, ERROR_FILE_TOO_LARGE when the
// result would pass dwMaxSize, ERROR_INVALID_PARAMETER for missing arguments.
DWORD Zpak2A(const BYTE* pSrc, DWORD dwSrcLen, LPBYTE* ppDst, DWORD dwMaxSize = ZPAK2_DEFAULT_MAX_SIZE);

// Compresses into a new gzip body; returns its length, 0 on failure.
DWORD A2Zpak(const BYTE* pSrc, DWORD dwSrcLen, LPBYTE* ppDst);

void Zpak2Free(LPBYTE pBuffer);
