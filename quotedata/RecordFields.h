// Fields of the feeds' packed records, read without alignment.
#pragma once

#include "platform/win32.h"

#include <cstring>

inline short ShortAt(const void* pRecord, int nOffset)
{
    short nValue;
    memcpy(&nValue, static_cast<const BYTE*>(pRecord) + nOffset, sizeof(nValue));
    return nValue;
}

inline int IntAt(const void* pRecord, int nOffset)
{
    int nValue;
    memcpy(&nValue, static_cast<const BYTE*>(pRecord) + nOffset, sizeof(nValue));
    return nValue;
}
