// The Hong Kong bid/ask queue of a key, decoded from the plain integers of a
// tick array into buy and sell rows with their broker numbers. List 9 comes
// as entries that share one broker list; every other array as price levels
// with their own.
#pragma once

#include "platform/afx.h"

class CStockKey;

// One buy or sell row: an entry of list 9 (its two values and its share of
// the broker list) or a price level (its price, first value and brokers).
class CHKQueueRow {
public:
    virtual ~CHKQueueRow() = default;

    int m_nPrice = 0;
    int m_nValue = 0;
    int m_nStart = 0;
    int m_nCount = 0;
    CUIntArray m_arrBrokers;
};

class CHKQueueData {
public:
    CHKQueueData() = default;
    virtual ~CHKQueueData();
    CHKQueueData(const CHKQueueData&) = delete;
    CHKQueueData& operator=(const CHKQueueData&) = delete;

    // FALSE, and the object empty, for a key of another exchange or an array
    // whose counts do not fit its rows.
    BOOL Load(CStockKey* pKey, int nArray);
    // The layout, the next index and the level values stay: each load writes
    // the ones its layout uses.
    void Reset();

    int GetBuyCount() const { return m_nBuyCount; }
    int GetSellCount() const { return m_nSellCount; }
    int GetTotal() const { return m_nTotal; }
    int GetBuyTotal() const { return m_nBuyTotal; }
    int GetSellTotal() const { return m_nSellTotal; }
    int GetNextIndex() const { return m_nNextIndex; }
    // 0 the entries of list 9, 1 price levels.
    int GetLayout() const { return m_nLayout; }

    // Side 0 buy, 1 sell; NULL for a row that does not exist.
    const CHKQueueRow* GetRow(int i, int nSide) const;
    // The no-value mark for a row that does not exist.
    int GetEntryStart(int i, int nSide) const;
    // 0 for a row that does not exist.
    int GetEntryCount(int i, int nSide) const;
    int GetBroker(int i, int nSide, int k) const;
    // The row's value as "%d"; "--" and the no-value mark without the row.
    int GetRowValueText(int i, int nSide, CString* pOut) const;
    // Price levels: the second value of level i; list 9: the tail entry i. 0 past the end.
    int GetLevelValue(int i, int nSide) const;
    // The key's best bid (side 0) or ask (side 1) and its text, "--" without a price.
    int GetBestPriceText(CStockKey* pKey, int nSide, CString* pOut) const;

private:
    BOOL LoadEntries(CStockKey* pKey, int nList, int n);
    BOOL LoadLevels(CStockKey* pKey, int nList, int n);

    int m_nBuyCount = 0;
    int m_nSellCount = 0;
    int m_nTotal = 0;
    int m_nBuyTotal = 0;
    int m_nSellTotal = 0;
    int m_nNextIndex = 0;
    int m_nLayout = 0;
    CPtrArray m_arrBuyRows;
    CPtrArray m_arrSellRows;
    CUIntArray m_arrBrokers;
    CUIntArray m_arrBuyValues;
    CUIntArray m_arrSellValues;
    CUIntArray m_arrBuyTail;
    CUIntArray m_arrSellTail;
};
