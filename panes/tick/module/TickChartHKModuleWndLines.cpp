/*
 * Draws the benchmark lines first and the main symbol's line last, so that it lies on top.
 * DrawPriceLines fetches one price scale and hands it to both, and both kinds of line set out from
 * the first session's open at the reference price. A benchmark is drawn trade by trade in one
 * colour. The main line gathers the trades of a pixel column in CLineColumn and draws that column
 * once a later one begins, with pens that can show direction.
 */
#include "panes/tick/module/TickChartHKModuleWnd.h"

#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"

#include <algorithm>
#include <cmath>

namespace {

const int kTradeList = 1;
const int kColorMain = 78;
const int kColorRise = 76;
const int kColorFall = 77;
const int kFirstBenchmarkColor = 79;
const int kLastBenchmarkSlot = 9;

// One pixel column of the main line: the rows of its first, highest, lowest
// and last trade.
struct CLineColumn {
    int x = 0;
    int yFirst = 0;
    int yHigh = 0;
    int yLow = 0;
    int yLast = 0;
    int nFirstPrice = 0;
    int nLastPrice = 0;
    // The last price of the column before; against nFirstPrice it picks the pen for the joining
    // segment.
    int nPrevLastPrice = 0;
};

} // namespace

void CTickChartHKModuleWnd::DrawPriceLines(CDC* pDC, CRect rcPrice)
{
    CStockKey* pKey = GetPaneKey();
    if (pKey == NULL)
        return;
    const int nTickCount = pKey->GetTickCurrentIndex(kTradeList);
    CRect rcUpper;
    CRect rcLower;
    int nTop = 0;
    int nBottom = 0;
    int nMid = 0;
    BOOL bSingle = FALSE;
    if (!m_priceScale.GetScaleRects(rcPrice, &rcUpper, &rcLower, &nTop, &nBottom, &nMid, &bSingle))
        return;
    const int nDate = pKey->GetField(MU_FIELD_DATE);
    for (INT_PTR i = 0; i < m_arrBenchmarkKeys.GetSize(); ++i) {
        auto* pBench = static_cast<CStockKey*>(m_arrBenchmarkKeys[i]);
        // The time axis shows one day, so a benchmark on another trading date would be laid over
        // the wrong trades.
        if (pBench == NULL || pBench->GetField(MU_FIELD_DATE) != nDate || pBench->GetTickCurrentIndex(kTradeList) <= 0)
            continue;
        DrawBenchmarkLine(pDC, pBench, rcUpper, rcLower, nTop, nBottom, nMid, bSingle, static_cast<int>(i));
    }
    DrawMainPriceLine(pDC, pKey, rcUpper, rcLower, nTop, nBottom, nMid, nTickCount, bSingle);
}

void CTickChartHKModuleWnd::DrawBenchmarkLine(CDC* pDC, CStockKey* pKey, CRect rcUpper, CRect rcLower, int nTop,
    int nBottom, int nMid, BOOL bSingle, int nIndex)
{
    CTickModeData* pSettings = GetPaneSettings();
    // One thinner than the main line; for a main width of 1 this gives 0, which GDI draws one
    // pixel wide.
    const int nWidth = pSettings != NULL ? pSettings->GetLineWidth() - 1 : 0;
    const int r = CTickPriceScale::GetRefPrice(pKey);
    const int n = pKey->GetTickCurrentIndex(kTradeList);
    if (r <= 0 || r == MU_NOVALUE || n < 1)
        return;
    int nFirst = 0;
    while (nFirst < n && !CTickTimeMap::IsValidTick(pKey, nFirst))
        ++nFirst;
    // Without a row to lead in to there is no line to draw.
    if (nFirst == n)
        return;
    CPen pen;
    // Indexes 0 to 9 take colours 79 to 88; later benchmarks share 88.
    if (!pen.CreatePen(PS_SOLID, nWidth, GetSetColor(kFirstBenchmarkColor + std::min(nIndex, kLastBenchmarkSlot))))
        return;
    CPen* pOld = pDC->SelectObject(&pen);
    // Moved by its own reference onto the main symbol's: the lines compare percentage moves.
    auto yOf = [&](int p) {
        // With nMid 20000 and r 5000, a price of 5100 becomes 20400: up 2% on both scales.
        return static_cast<int>(CTickTimeMap::PriceToYExact(
            static_cast<double>(nMid) * p / r, rcUpper, rcLower, nMid, nTop, nBottom, bSingle));
    };
    auto xOf = [&](int i) { return m_timeMap.TimeToX(rcUpper, CTickTimeMap::TickTime(pKey, i)); };
    // Leads in from the reference level at the open. The loop then starts with a move to the first
    // valid trade, as xPrev and yPrev are still 0.
    pDC->MoveTo(m_timeMap.TimeToX(rcUpper, m_nSessionOpen[0]),
        CTickTimeMap::PriceToY(nMid, rcUpper, rcLower, nMid, nTop, nBottom, bSingle));
    pDC->LineTo(xOf(nFirst), yOf(CTickTimeMap::TickPrice(pKey, nFirst)));
    int xPrev = 0;
    int yPrev = 0;
    for (int i = 0; i < n; ++i) {
        if (!CTickTimeMap::IsValidTick(pKey, i))
            continue;
        const int x = xOf(i);
        const int y = yOf(CTickTimeMap::TickPrice(pKey, i));
        // Zero stands for no usable position: a zero coordinate in this point or the one before
        // breaks the line, and the pen only moves.
        const BOOL bRestart = xPrev == 0 || yPrev == 0 || x == 0 || y == 0;
        const BOOL bDrawable = x > 0 && y > 0;
        // A late trade left of the drawn column is left out.
        if (!bRestart && bDrawable && x < xPrev)
            continue;
        if (bRestart)
            pDC->MoveTo(x, y);
        else if (bDrawable)
            pDC->LineTo(x, y);
        xPrev = x;
        yPrev = y;
    }
    // The old pen goes back before the new one is destroyed, since GDI should not delete an object
    // that is still selected.
    pDC->SelectObject(pOld);
}

void CTickChartHKModuleWnd::DrawMainPriceLine(CDC* pDC, CStockKey* pKey, CRect rcUpper, CRect rcLower, int nTop,
    int nBottom, int nMid, int nTickCount, BOOL bSingle)
{
    CTickModeData* pSettings = GetPaneSettings();
    const int nWidth = pSettings != NULL ? pSettings->GetLineWidth() : 1;
    CPen penLevel;
    CPen penRise;
    CPen penFall;
    const BOOL bMulti = m_priceScale.IsMultiColorLine();
    if (!penLevel.CreatePen(PS_SOLID, nWidth, GetSetColor(kColorMain))
        || (bMulti
            && (!penRise.CreatePen(PS_SOLID, nWidth, GetSetColor(kColorRise))
                || !penFall.CreatePen(PS_SOLID, nWidth, GetSetColor(kColorFall)))))
        return;
    CPen* pRise = bMulti ? &penRise : &penLevel;
    CPen* pFall = bMulti ? &penFall : &penLevel;
    int nStart = 0;
    if (!m_priceScale.NextValidTick(kTradeList, nTickCount, &nStart))
        return;
    const int x0 = m_timeMap.TimeToX(rcUpper, m_nSessionOpen[0]);
    const int y0 = CTickTimeMap::PriceToY(nMid, rcUpper, rcLower, nMid, nTop, nBottom, bSingle);
    pDC->MoveTo(x0, y0);
    CPen* pOld = pDC->SelectObject(&penLevel);
    // The walk starts from a made-up column at the open and the reference price, so the first real
    // column has something to join and compare with.
    CLineColumn col;
    col.x = x0;
    col.yFirst = col.yHigh = col.yLow = col.yLast = y0;
    col.nFirstPrice = col.nLastPrice = col.nPrevLastPrice = nMid;
    // Draws the gathered column and leaves the position at its last trade, where the next segment
    // begins. A previous last price of 100 and a first price of 102 select the rising pen for the
    // join.
    auto flush = [&]() {
        CPen* pInto = col.nPrevLastPrice > col.nFirstPrice ? pFall
            : col.nPrevLastPrice < col.nFirstPrice        ? pRise
                                                          : &penLevel;
        pDC->SelectObject(pInto);
        pDC->LineTo(col.x, col.yFirst);
        // Within a column: from the high down and from the low up, meeting at the last trade.
        if (col.yHigh != col.yLast) {
            pDC->SelectObject(pFall);
            pDC->MoveTo(col.x, col.yHigh);
            pDC->LineTo(col.x, col.yLast);
        }
        if (col.yLow != col.yLast) {
            pDC->SelectObject(pRise);
            pDC->MoveTo(col.x, col.yLow);
            pDC->LineTo(col.x, col.yLast);
        }
        pDC->MoveTo(col.x, col.yLast);
    };
    for (int i = nStart; i < nTickCount; ++i) {
        if (!CTickTimeMap::IsValidTick(pKey, i))
            continue;
        const int nPrice = CTickTimeMap::TickPrice(pKey, i);
        const int x = m_timeMap.TimeToX(rcUpper, CTickTimeMap::TickTime(pKey, i));
        const int y = CTickTimeMap::PriceToY(nPrice, rcUpper, rcLower, nMid, nTop, nBottom, bSingle);
        // Trades without a usable position or left of the current column are skipped, since a
        // column already drawn isn't reopened.
        if (x <= 0 || y <= 0 || x < col.x)
            continue;
        if (x == col.x) {
            // A smaller y is higher on screen. Rows 50, 40, 60, 55 in one column leave first 50,
            // high 40, low 60 and last 55; flush then draws 40 to 55 as falling and 60 to 55 as
            // rising.
            if (y < col.yHigh)
                col.yHigh = y;
            else if (y > col.yLow)
                col.yLow = y;
            col.yLast = y;
            col.nLastPrice = nPrice;
            continue;
        }
        flush();
        // Kept aside because the lines below overwrite nLastPrice with the new column's price.
        const int nPrev = col.nLastPrice;
        col.x = x;
        col.yFirst = col.yHigh = col.yLow = col.yLast = y;
        col.nFirstPrice = col.nLastPrice = nPrice;
        col.nPrevLastPrice = nPrev;
    }
    // The loop draws a column only when a later one begins, so the newest is still waiting here.
    if (nTickCount > 0)
        flush();
    pDC->SelectObject(pOld);
}
