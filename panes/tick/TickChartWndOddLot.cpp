#include "panes/tick/TickChartWnd.h"

#include "outside/muStock/StockKey.h"

BOOL CTickChartWnd::FindOddTick(CStockKey* pKey, int* pSeconds, int* pIndex)
{
    return FindMinuteEntry(pKey, MU_TICKLIST_ODDPRICE, pSeconds, pIndex);
}

BOOL CTickChartWnd::FindOddDiffTick(CStockKey* pKey, int* pSeconds, int* pIndex)
{
    return FindMinuteEntry(pKey, MU_TICKLIST_ODDDIF, pSeconds, pIndex);
}

// No odd-lot line or bars are drawn yet.

void CTickChartWnd::SetOddDifRect(CRect, CRect, CRect) {}

void CTickChartWnd::DoDrawOddPriceDif(CDC*, CRect) {}

void CTickChartWnd::DoDrawOddPriceData(CDC*, CRect, int) {}
