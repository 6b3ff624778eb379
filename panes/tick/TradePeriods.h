// The trading periods of a symbol's day as the intraday charts lay their time
// axis over them: up to three (start, end) pairs in seconds of the day, read
// from the key's packed HHMMhhmm trade times, with the last period padded by
// a few minutes past its close; and the x of a time with the periods joined
// end to start, without the breaks between them.
#pragma once

#include "platform/mfc.h"

class CStockAttr;

#define TRADE_PERIODS_MAX 3

class CTradePeriods {
public:
    // Periods 1 and 2 start on their hour; only the last keeps nPadMinutes.
    void Load(const CStockAttr* pKey, int nPadMinutes);
    void Set(int nCount, const int* pStarts, const int* pEnds);
    int GetCount() const { return m_nCount; }
    int GetStart(int i) const { return m_nStart[i]; }
    int GetEnd(int i) const { return m_nEnd[i]; }
    // The seconds of the periods together.
    int GetLength() const;
    // The seconds from the first start to t over the joined periods.
    int GetOffset(int t) const;

    static BOOL IsTradeTime(int nPacked);
    // The opening and closing seconds of a packed trade time.
    static int OpenSeconds(int nPacked);
    static int CloseSeconds(int nPacked);
    // t over [s, e] into rc's width, held within rc.
    static int TimeToX(int t, int s, int e, const CRect& rc);

private:
    int m_nCount = 0;
    int m_nStart[TRADE_PERIODS_MAX] = {};
    int m_nEnd[TRADE_PERIODS_MAX] = {};
};
