// The indicator calculator of the tick chart: per-tick and per-minute
// entries of one indicator kind, read from the key's tick lists a few new
// ticks at a time. The line kinds fill the tick entries and fold them into
// minutes; the bar kinds (74 to 78) write the minutes themselves.
#pragma once

#include "platform/afx.h"

#include <vector>

class CStockKey;

// One entry: its time (0 for none), the two counts of the count-pair kinds,
// up to three series values (a single series in element 2) and two raw inputs.
struct TickStatData {
    int nTime;
    int nCount1;
    int nCount2;
    double dValue[3];
    double dRaw1;
    double dRaw2;
};

class CTickStatSeries {
public:
    CTickStatSeries(int nKind, int nSeriesCode, BOOL bPercent, BOOL bTickMode);
    virtual ~CTickStatSeries();

    // Virtual so that a chart can be shown given entries.
    virtual BOOL Load(CStockKey* pKey, int nKind);
    BOOL GetRange(int nFirst, int nLast, BOOL* pbChanged);
    TickStatData** GetTickData(TickStatData** pp);
    TickStatData** GetMinuteData(TickStatData** pp);
    int GetTickDataCount() const { return static_cast<int>(m_ticks.size()); }
    int GetMinuteCount() const { return m_nLastMinute + 1; }
    BOOL IsPercentScale() const { return m_bPercent; }
    void GetKind(int* pnOut) const { *pnOut = m_nKind; }
    void GetSeriesCode(int* pnOut) const { *pnOut = m_nSeriesCode; }
    void GetValueRange(double* pdMax, double* pdMin) const;
    static int GetSeriesCount(int nCode);
    void ClearMinutes();
    void SetProcessedCount(int n) { m_nProcessed = n; }
    int GetProcessedCount() const { return m_nProcessed; }
    // A full rebuild's first two steps.
    void ResetEntries();
    // The trading minute of a time over the key's sessions; -1 without a key
    // or for an invalid time.
    static int GetMinuteIndex(CStockKey* pKey, int* pnTime);

    // The value of "no value" in an entry.
    static constexpr double kNoValue = -2147483648.0;

protected:
    // What the kinds' loaders fill.
    std::vector<TickStatData> m_ticks;
    std::vector<TickStatData> m_minutes;
    int m_nLastMinute = -1;

private:
    // The line kinds' readers and value steps; FALSE for a failed reader.
    BOOL LoadLineKind(CStockKey* pKey, int nKind, BOOL* pbKnown);
    // The bar kinds' loaders, one per kind.
    BOOL InsertBigBuySell(CStockKey* pKey, int nList);
    BOOL InsertRetailBuySell(CStockKey* pKey, int nList);
    BOOL InsertBigBuySellOver(CStockKey* pKey, int nList);
    BOOL InsertRetailBuySellOver(CStockKey* pKey, int nList);
    BOOL InsertLendingSellValue(CStockKey* pKey, int nList);
    BOOL InsertLevels(CStockKey* pKey, int nList, const int* pSellFields, const int* pBuyFields);
    BOOL InsertIncreases(CStockKey* pKey, int nList, const int* pSellFields, const int* pBuyFields);
    // The trading-day test of kinds 74 to 77: FALSE (minutes cleared) while
    // the Taiwan market counts as closed in trading time.
    BOOL PassTradingDay(CStockKey* pKey);
    BOOL FoldMinutes(CStockKey* pKey, int nFrom, int nTo);

    int m_nKind;
    int m_nSeriesCode;
    BOOL m_bPercent;
    BOOL m_bTickMode;
    int m_nProcessed = 0;
    double m_dMax;
    double m_dMin;
};
