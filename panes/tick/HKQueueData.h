// The Hong Kong bid/ask queue of a key: buy and sell entries with their
// brokers. The quote server delivers no queue yet, so a load finds none and
// the object stays empty.
#pragma once

#include "platform/afx.h"

class CStockKey;

class CHKQueueData {
public:
    CHKQueueData() = default;
    virtual ~CHKQueueData() = default;

    BOOL Load(CStockKey* pKey, int nArray);
    void Reset();
    int GetBuyCount() const { return m_nBuyCount; }
    int GetSellCount() const { return m_nSellCount; }
    // Side 0 the buy entries, 1 the sell entries.
    int GetLevelCount(int nSide) const;
    // The brokers of entry i of a side; 0 for an entry that does not exist.
    int GetEntryCount(int i, int nSide) const;

private:
    int m_nBuyCount = 0;
    int m_nSellCount = 0;
};
