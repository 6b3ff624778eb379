// A trading day of one or two sessions laid across a chart's columns, the
// searches of a stock key's trades by column and by time, and the stateless
// mappings of prices and volumes to rows. Copied by value into every part
// of the module chart's engine.
#pragma once

#include "platform/afx.h"
#include "platform/core/Rect.h"

class CStockKey;

class CTickTimeMap {
public:
    CTickTimeMap() = default;
    virtual ~CTickTimeMap() = default;
    CTickTimeMap(const CTickTimeMap&) = default;
    CTickTimeMap& operator=(const CTickTimeMap&) = default;

    // Seconds of the day; the second session 0 to 0 for a day of one.
    void Set(int nOpen1, int nOpen2, int nClose1, int nClose2);
    BOOL IsSet() const { return m_nOpen1 != -1 && m_nClose1 != -1; }
    int GetOpen2() const { return m_nOpen2; }

    int TimeToX(CRect rc, int nTime) const;
    int XToTime(double x, CRect rc) const;
    // The trade nearest to column x; a tie goes to the later one.
    BOOL XToTickIndex(CStockKey* pKey, CRect rc, int x, int* pIndex) const;
    // The trade at nTime, or the last one before it.
    BOOL TickIndexAtTime(CStockKey* pKey, CRect rc, int x, int nTime, int* pIndex) const;
    // The first trade drawn at or right of column x.
    BOOL TickIndexAtX(CStockKey* pKey, CRect rc, int x, int* pIndex) const;
    // Moves the bounds towards nTime in coarse steps; FALSE when neither moved.
    BOOL NarrowTickRange(CStockKey* pKey, int nTime, int* pLow, int* pHigh) const;

    // nTop and nBottom are the values at the scale's ends, nMid the value at
    // the seam of the two panels; bSingle maps into rcUpper alone.
    static int PriceToY(int nValue, CRect rcUpper, CRect rcLower, int nMid, int nTop, int nBottom, BOOL bSingle);
    static double PriceToYExact(
        double dValue, CRect rcUpper, CRect rcLower, int nMid, int nTop, int nBottom, BOOL bSingle);
    static double YToPrice(double y, CRect rcUpper, CRect rcLower, int nMid, int nTop, int nBottom, BOOL bSingle);
    static int VolumeToY(int nVolume, CRect rc, BOOL bValid, int nMax);
    static double YToVolume(double y, CRect rc, BOOL bValid, int nMax);

    // A trade's time or price holds a value.
    static BOOL HasValue(int nValue);
    static int TickTime(CStockKey* pKey, int nIndex);
    static int TickPrice(CStockKey* pKey, int nIndex);
    static BOOL IsTimed(CStockKey* pKey, int nIndex);
    static BOOL IsValidTick(CStockKey* pKey, int nIndex);

private:
    int Total() const;
    // The first valid row and the last row; FALSE without a valid row.
    static BOOL FindBounds(CStockKey* pKey, int* pFirst, int* pLast);
    // *pIndex -1 and the bounds; FALSE without a trade to find.
    static BOOL StartSearch(CStockKey* pKey, int* pIndex, int* pFirst, int* pLast);
    // From nLow down, the first valid row left of column x; nLow for none.
    int LastValidLeftOf(CStockKey* pKey, CRect rc, int x, int nFirst, int nLow) const;
    void Narrow(CStockKey* pKey, int nTime, int* pLow, int* pHigh) const;

    int m_nOpen1 = -1;
    int m_nOpen2 = -1;
    int m_nClose1 = -1;
    int m_nClose2 = -1;
};
