// The indicator calculator of the tick chart: per-tick and per-minute
// entries of one indicator kind. The pane shows no indicator strip yet, so
// nothing is loaded and the entries stay empty.
#pragma once

#include "platform/afx.h"

#include <vector>

class CStockKey;

// One entry: up to three series values.
struct TickStatData {
    double dValues[3];
};

class CTickStatSeries {
public:
    CTickStatSeries(int nKind, int nSeriesCode, BOOL bPercent, BOOL bTickMode);
    virtual ~CTickStatSeries();

    BOOL Load(CStockKey* pKey, int nKind);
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

private:
    int m_nKind;
    int m_nSeriesCode;
    BOOL m_bPercent;
    BOOL m_bTickMode;
    int m_nProcessed = 0;
    int m_nLastMinute = -1;
    double m_dMax = 0;
    double m_dMin = 0;
    std::vector<TickStatData> m_ticks;
    std::vector<TickStatData> m_minutes;
};
