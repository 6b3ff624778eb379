// The newest bars of a key's history at one frequency, with the history's
// acknowledged date and length: what a title's live bars are built on.
#pragma once

#include "outside/muStock/muStockConstants.h"

class CStockKey;

struct CHistDataBuffer {
    MUHistData* pBars = nullptr;
    int nCount = 0;
    int nAckDate = 0;
    int nTotal = 0;

    CHistDataBuffer() = default;
    CHistDataBuffer(const CHistDataBuffer&) = delete;
    CHistDataBuffer& operator=(const CHistDataBuffer&) = delete;
    ~CHistDataBuffer() { Clear(); }

    void Clear();
    // Emptied, then the key's nBars newest bars up to nDate (-1 the newest).
    void Load(CStockKey* pKey, int nFreq, int nDate, int nBars);
};
