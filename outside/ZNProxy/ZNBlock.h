// Blocks of records handed to callers, who free them with ZNFreeBuffer.
#pragma once

#include "platform/core/Types.h"

#include <cstdlib>
#include <cstring>
#include <vector>

template <class T>
BOOL ZNHandOut(const std::vector<T>& records, char** ppRecords, int* pnCount)
{
    if (ppRecords == nullptr || pnCount == nullptr)
        return FALSE;
    *ppRecords = nullptr;
    *pnCount = 0;
    if (records.empty())
        return TRUE;
    char* block = static_cast<char*>(malloc(records.size() * sizeof(T)));
    if (block == nullptr)
        return FALSE;
    memcpy(block, records.data(), records.size() * sizeof(T));
    *ppRecords = block;
    *pnCount = static_cast<int>(records.size());
    return TRUE;
}
