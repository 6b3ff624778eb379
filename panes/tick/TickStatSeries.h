// The indicator calculator of the tick chart: per-tick and per-minute
// entries of one indicator kind. The pane shows no indicator strip yet and
// no kind has a loader, so loading fills nothing.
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
    // The trading minute of a time over the key's sessions; -1 without a key
    // or for an invalid time.
    static int GetMinuteIndex(CStockKey* pKey, int* pnTime);

protected:
    // What the kinds' loaders fill.
    std::vector<TickStatData> m_ticks;
    std::vector<TickStatData> m_minutes;
    int m_nLastMinute = -1;

private:
    int m_nKind;
    int m_nSeriesCode;
    BOOL m_bPercent;
    BOOL m_bTickMode;
    int m_nProcessed = 0;
    double m_dMax = 0;
    double m_dMin = 0;
};
