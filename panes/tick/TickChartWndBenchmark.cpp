/*
 * Draws another symbol's price line over this chart, either from minute records or from single
 * ticks. Both methods first gather everything that can fail (mapping, reference price, record
 * count, pen) and return before they touch the device context. Each price is then converted from
 * the compare symbol's reference price to the chart's own and turned into pixels through the
 * chart's TickPriceMapping. The pen stays selected only during the point loop and is swapped out
 * before it is destroyed.
 */
#include "panes/tick/TickChartWnd.h"

#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"

#include <algorithm>

namespace {

// The flat stretch ahead of the first minute, as the own line has it.
const int kBenchLeadIn = 10;
const int kFirstBenchColor = 79;
const int kBenchColors = 10;
const int kCloseField = 514;

} // namespace

void CTickChartWnd::DoDrawMinBenchmark(CDC* pDC, CRect rcPrice, CStockKey* pBench, int nPos)
{
    CStockKey* pKey = GetStockKey();
    TickPriceMapping map;
    if (pDC == NULL || pBench == NULL || pKey == NULL || GetSessionCount() == 0
        || !GetPriceMapping(pKey, rcPrice, &map))
        return;
    BOOL bValid = FALSE;
    const int nBenchBase = GetBasePrice(pBench, &bValid);
    const int nCount = GetTickCurrentIndex(pBench, m_nTickSeries);
    if (!bValid || nBenchBase == 0 || nCount <= 0)
        return;
    CTickModeData* pData = GetModeData();
    CColorSet* pColors = GetColorSet();
    CPen pen;
    // Positions past the tenth share the last colour: nPos 3 gives index 82, while nPos 12 is cut
    // to 9 and gives 88.
    const COLORREF cr = pColors != NULL ? pColors->GetColor(kFirstBenchColor + std::min(nPos, kBenchColors - 1)) : 0;
    if (!pen.CreatePen(PS_SOLID, pData != NULL ? pData->GetLineWidth() : 1, cr))
        return;
    CPen* pOld = pDC->SelectObject(&pen);
    CRect rcUpper = map.rcUpper;
    // The compare symbol's prices, moved by its own reference onto the own scale.
    auto yOf = [&](int nPrice) {
        return map.ToY(static_cast<int>(ConvertBenchValue(pBench, nPrice, nBenchBase, pKey, map.nBase)));
    };
    // rcUpper is captured by reference, so moving its left edge below also shifts each later x.
    // The start point has to be taken before that move.
    auto xOf = [&](int nTime) {
        return TimeToX(rcUpper.left, rcUpper.top, rcUpper.right, rcUpper.bottom, nTime, TRUE);
    };
    int xLast = xOf(static_cast<int>(m_arrTradeStart[0]));
    const int yBase = yOf(nBenchBase);
    pDC->MoveTo(xLast, yBase);
    if (pData == NULL || pData->GetChart() != 3) {
        pDC->LineTo(xLast + kBenchLeadIn, yBase);
        rcUpper.left += kBenchLeadIn;
        xLast += kBenchLeadIn;
    }
    const int t = pBench->GetSymbolType();
    const int s = pBench->GetSubType();
    BOOL bLeadEnded = FALSE;
    for (int i = 0; i < nCount; ++i) {
        const int nTime = GetTickField(pBench, m_nTickSeries, i, MU_FIELD_TIME);
        const int nClose = GetTickField(pBench, m_nTickSeries, i, kCloseField);
        if (nTime == 0 || nTime == MU_NOVALUE || !IsValidPointPrice(t, s, nClose))
            continue;
        const int x = xOf(nTime);
        const int y = yOf(nClose);
        // The first usable record ends the lead: the line runs flat at the reference price up to
        // its x, and the LineTo further down then goes straight to its price.
        if (!bLeadEnded) {
            pDC->LineTo(x, yBase);
            bLeadEnded = TRUE;
        }
        // xLast never decreases, so a record that would lead back to the left is dropped. An equal
        // x is accepted and gives a vertical stroke.
        if (x <= 0 || y <= 0 || x < xLast)
            continue;
        pDC->LineTo(x, y);
        xLast = x;
    }
    pDC->SelectObject(pOld);
}

void CTickChartWnd::DoDrawTickBenchmark(CDC* pDC, CRect rcPrice, CStockKey* pBench, int nPos)
{
    CStockKey* pKey = GetStockKey();
    TickPriceMapping map;
    if (pDC == NULL || pBench == NULL || pKey == NULL || !GetPriceMapping(pKey, rcPrice, &map))
        return;
    BOOL bValid = FALSE;
    const int nBenchBase = GetBasePrice(pBench, &bValid);
    const int nCount = GetTickCurrentIndex(pBench, m_nPointSeries);
    if (!bValid || nBenchBase == 0 || nCount < 0)
        return;
    CTickModeData* pData = GetModeData();
    CColorSet* pColors = GetColorSet();
    CPen pen;
    const COLORREF cr = pColors != NULL ? pColors->GetColor(kFirstBenchColor + std::min(nPos, kBenchColors - 1)) : 0;
    // One pixel thinner than the configured width, but at least 1: width 3 gives 2, width 1 stays
    // 1.
    if (!pen.CreatePen(PS_SOLID, std::max((pData != NULL ? pData->GetLineWidth() : 1) - 1, 1), cr))
        return;
    int nFrom = 0;
    int nTo = 0;
    if (!GetBenchTickRange(pBench, nCount, &nFrom, &nTo))
        return;
    CPen* pOld = pDC->SelectObject(&pen);
    int px = 0;
    int py = 0;
    for (int i = nFrom; i <= nTo; ++i) {
        if (IsTrialTick(i))
            continue;
        const int nTime = GetTickField(pBench, m_nPointSeries, i, MU_FIELD_TIME);
        const int nPrice = GetTickField(pBench, m_nPointSeries, i, MU_FIELD_LAST);
        if (nTime == 0 || nTime == MU_NOVALUE || nPrice == 0 || nPrice == MU_NOVALUE)
            continue;
        const int x = SecsTimeToX(map.rcUpper, nTime);
        const int y = static_cast<int>(PriceToYDouble(ConvertBenchValue(pBench, nPrice, nBenchBase, pKey, map.nBase),
            map.rcUpper, map.rcLower, map.nBase, map.nHigh, map.nLow, map.bSingle));
        // Zero in px or py stands for "no previous point", so the first tick only sets the pen
        // position and the line starts there.
        if (px == 0 || py == 0 || x == 0 || y == 0) {
            pDC->MoveTo(x, y);
        } else if (x >= 0 && y >= 0) {
            if (x < px)
                continue;
            pDC->LineTo(x, y);
        }
        px = x;
        py = y;
    }
    pDC->SelectObject(pOld);
}
