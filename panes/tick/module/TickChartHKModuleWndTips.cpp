/*
 * Finds which price lines pass near the mouse and supplies their names as a tooltip. OnToolHitTest
 * tests a small rectangle around the mouse against the main line and the benchmark lines, then
 * packs the hits as bits into the tool ID. When the tooltip asks for its text, OnToolTipText gets
 * that ID back and GetTipNames reads the names from the bits, so the ID carries the result between
 * the two calls. Both kinds of line share HitTestLine and differ in how a price becomes a y.
 */
#include "panes/tick/module/TickChartHKModuleWnd.h"

#include "base/ThreadToolTip.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickLineTip.h"

#include <algorithm>
#include <cstdint>

// A tip names the symbols whose price lines pass under the mouse, tested
// segment by segment on the same mapping that draws them.

namespace {

const int kTradeList = 1;
const int kTipBenchmarks = 10;
const int kAreaPrice = 2;
const int kAreaBoth = 5;

// Zero and negative numbers count as missing, for times as well as prices.
BOOL IsValue(int nValue)
{
    return nValue > 0 && nValue != MU_NOVALUE;
}

BOOL IsDrawnTick(CStockKey* pKey, int i)
{
    return IsValue(CTickTimeMap::TickTime(pKey, i)) && IsValue(CTickTimeMap::TickPrice(pKey, i));
}

} // namespace

BOOL CTickChartHKModuleWnd::SegmentCrossesRect(int x1, int y1, int x2, int y2, CRect rc)
{
    return CTickLineTip::SegmentCrossesRect(POINT {x1, y1}, POINT {x2, y2}, rc);
}

// The result is a sum: 2 for the price area, 3 for the volume area, 5 where both contain the
// point, and 0 outside the plot or in neither.
int CTickChartHKModuleWnd::HitTestArea(int x, int y)
{
    CToolAreas a;
    const CPoint pt(x, y);
    if (!CalcToolAreas(&a) || !a.rcPlot.PtInRect(pt))
        return 0;
    return (!a.rcPrice.IsRectEmpty() && a.rcPrice.PtInRect(pt) ? kAreaPrice : 0)
        + (!a.rcVolume.IsRectEmpty() && a.rcVolume.PtInRect(pt) ? 3 : 0);
}

// Tests the line near column x in three steps: the trade's own point, the segment back to the
// previous drawn trade, and the vertical run of later trades in the same column. yOf maps a price
// to a y, and yStart is the height at which the line begins.
BOOL CTickChartHKModuleWnd::HitTestLine(
    CStockKey* pKey, CRect rcUpper, CRect rcTip, int x, const std::function<int(int)>& yOf, int yStart)
{
    int i = -1;
    const int n = pKey->GetTickCurrentIndex(kTradeList);
    if (!m_timeMap.TickIndexAtX(pKey, rcUpper, x, &i) || n <= 0 || !IsValue(CTickTimeMap::TickTime(pKey, i)))
        return FALSE;
    // A row with a time but no price is not on the line: the next one is.
    while (i < n && !IsDrawnTick(pKey, i))
        ++i;
    if (i >= n)
        return FALSE;
    auto pointOf = [&](int j) {
        return CPoint(m_timeMap.TimeToX(rcUpper, CTickTimeMap::TickTime(pKey, j)), yOf(CTickTimeMap::TickPrice(pKey, j)));
    };
    const CPoint p = pointOf(i);
    if (rcTip.PtInRect(p))
        return TRUE;
    // Rows without a time or price are skipped backwards too, so the segment joins two
    // neighbouring points of the line.
    int nPrev = i - 1;
    while (nPrev >= 0 && !IsDrawnTick(pKey, nPrev))
        --nPrev;
    // Before the first trade the line leads in from the session's open.
    const CPoint q = nPrev >= 0 ? pointOf(nPrev) : CPoint(m_timeMap.TimeToX(rcUpper, m_nSessionOpen[0]), yStart);
    // Equal points are not tested as a segment, because the point tests have already covered them.
    if (rcTip.PtInRect(q) || (p != q && SegmentCrossesRect(p.x, p.y, q.x, q.y, rcTip)))
        return TRUE;
    // The trades drawn in the same column make one vertical run.
    int yMin = p.y;
    int yMax = p.y;
    // The loop stops at the first trade in another column and so relies on rows being in time
    // order. Trades at y 100, 96 and 104 in one column give a run from 96 to 104, which a
    // rectangle can cross without containing any of the three points.
    for (int j = i + 1; j < n; ++j) {
        const int t = CTickTimeMap::TickTime(pKey, j);
        if (!IsValue(t))
            continue;
        if (m_timeMap.TimeToX(rcUpper, t) != p.x)
            break;
        if (IsValue(CTickTimeMap::TickPrice(pKey, j))) {
            const int yRow = yOf(CTickTimeMap::TickPrice(pKey, j));
            yMin = std::min(yMin, yRow);
            yMax = std::max(yMax, yRow);
        }
    }
    // With no height the run is just the point p, which was tested above.
    if (yMin == yMax)
        return FALSE;
    return rcTip.PtInRect(CPoint(p.x, yMin)) || rcTip.PtInRect(CPoint(p.x, yMax))
        || SegmentCrossesRect(p.x, yMin, p.x, yMax, rcTip);
}

// pbHit is written only on a hit, so the caller must clear it first. The line leads in from the
// reference price.
BOOL CTickChartHKModuleWnd::HitTestMainLine(CStockKey* pKey, CRect rcUpper, CRect rcLower, CRect rcTip, int x, int,
    int, int nHigh, int nLow, int nRef, BOOL bSingle, BOOL* pbHit)
{
    auto yOf = [&](int p) { return CTickTimeMap::PriceToY(p, rcUpper, rcLower, nRef, nHigh, nLow, bSingle); };
    if (!HitTestLine(pKey, rcUpper, rcTip, x, yOf, yOf(nRef)))
        return FALSE;
    *pbHit = TRUE;
    return TRUE;
}

BOOL CTickChartHKModuleWnd::HitTestBenchmarkLine(CStockKey* pKey, CRect rcUpper, CRect rcLower, CRect rcTip, int x,
    int, int, int nHigh, int nLow, int nRef, BOOL bSingle, BOOL* pbHit)
{
    const int nKeyRef = CTickPriceScale::GetRefPrice(pKey);
    // Both reference prices are needed, and this test also keeps the division below from dividing
    // by zero.
    if (!IsValue(nKeyRef) || !IsValue(nRef))
        return FALSE;
    // On the main symbol's scale, as the line is drawn.
    auto yOf = [&](int p) {
        // The price is rebased to the main symbol's reference. With nRef 5000 and nKeyRef 20000, a
        // price of 20400 becomes 5000 * 20400 / 20000 = 5100, so a 2% rise has the same height on
        // both lines. The factor 1.0 makes the product a double, which avoids integer overflow.
        return static_cast<int>(CTickTimeMap::PriceToYExact(
            nRef * 1.0 * p / nKeyRef, rcUpper, rcLower, nRef, nHigh, nLow, bSingle));
    };
    const int yStart = CTickTimeMap::PriceToY(nRef, rcUpper, rcLower, nRef, nHigh, nLow, bSingle);
    if (!HitTestLine(pKey, rcUpper, rcTip, x, yOf, yStart))
        return FALSE;
    *pbHit = TRUE;
    return TRUE;
}

// Bit 0 stands for the main symbol and bit i + 1 for the benchmark at position i. Hits on the main
// line and on positions 0 and 2 give 1 + 2 + 8 = 11.
int CTickChartHKModuleWnd::GetTipKeyMask(CRect rcPrice, CRect rcTip, int x, int y, int nArea)
{
    CStockKey* pKey = GetPaneKey();
    CScaleRects sc;
    if (pKey == NULL || !GetToolScale(rcPrice, &sc))
        return 0;
    BOOL abHit[kTipBenchmarks + 1] = {};
    HitTestMainLine(
        pKey, sc.rcUpper, sc.rcLower, rcTip, x, y, nArea, sc.nHigh, sc.nLow, sc.nRef, sc.bSingle, &abHit[0]);
    if (m_arrBenchmarkKeys.GetSize() > 0 && m_benchmarkKeys.IsShown()) {
        // The limit matches the size of abHit; benchmarks beyond the tenth are not tested.
        const int nKeys = static_cast<int>(std::min<INT_PTR>(m_arrBenchmarkKeys.GetSize(), kTipBenchmarks));
        for (int i = 0; i < nKeys; ++i)
            if (auto* pBench = static_cast<CStockKey*>(m_arrBenchmarkKeys[i]))
                HitTestBenchmarkLine(pBench, sc.rcUpper, sc.rcLower, rcTip, x, y, nArea, sc.nHigh, sc.nLow, sc.nRef,
                    sc.bSingle, &abHit[i + 1]);
    }
    int nMask = 0;
    for (int j = 0; j <= kTipBenchmarks; ++j)
        nMask |= abHit[j] ? 1 << j : 0;
    return nMask;
}

INT_PTR CTickChartHKModuleWnd::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    auto* pThis = const_cast<CTickChartHKModuleWnd*>(this);
    CToolAreas a;
    if (pThis->GetPaneKey() == NULL || !pThis->CalcToolAreas(&a))
        return static_cast<INT_PTR>(pTI->uId);
    pTI->uId = 0;
    const CRect rcTip = CTickLineTip::TipRect(point);
    pTI->rect = rcTip;
    CRect rcMeet;
    if (!rcMeet.IntersectRect(&rcTip, &a.rcPlot))
        return 0;
    const int nArea = pThis->HitTestArea(point.x, point.y);
    // Tips belong to the price lines, so a point in the volume area alone gets none.
    if (nArea != kAreaPrice && nArea != kAreaBoth)
        return 0;
    const int nMask = pThis->GetTipKeyMask(a.rcPrice, rcTip, point.x, point.y, nArea);
    if (nMask == 0)
        return 0;
    // Every 3 x 3 cell is a tool of its own, so a move along a line asks anew.
    const uint32_t nCode = static_cast<uint32_t>(((point.y / 3 % 100) * 100 + point.x / 3 % 100) * 10 + nArea);
    // The cell and area go above bit 16 and the mask below it. For the point (130, 64) in area 2
    // the code is (21 * 100 + 43) * 10 + 2 = 21432.
    const uint32_t nID = (nCode << 16) + static_cast<uint32_t>(nMask);
    pTI->hwnd = m_hWnd;
    pTI->uId = nID;
    // The text is not built here: the control requests it by notification when it needs it, which
    // leads to OnToolTipText.
    pTI->lpszText = LPSTR_TEXTCALLBACK;
    return static_cast<INT_PTR>(nID);
}

CString CTickChartHKModuleWnd::GetTipNames(UINT_PTR nToolID)
{
    // Only the low eight bits are names: the main symbol and seven benchmarks.
    const UINT_PTR nBits = nToolID & 0xFF;
    CString strText;
    // Bits without a benchmark behind them are ignored, which keeps the index j - 1 inside the
    // array.
    const int nLast = static_cast<int>(std::min<INT_PTR>(m_arrBenchmarkKeys.GetSize(), kTipBenchmarks));
    for (int j = 0; j <= nLast; ++j) {
        if ((nBits & (static_cast<UINT_PTR>(1) << j)) == 0)
            continue;
        CStockKey* pKey = j == 0 ? GetPaneKey() : static_cast<CStockKey*>(m_arrBenchmarkKeys[j - 1]);
        const CString strName = pKey != NULL ? pKey->GetName() : CString();
        // The line break is added only between two non-empty names, so a missing name leaves no
        // blank line.
        if (!strText.IsEmpty() && !strName.IsEmpty())
            strText += "\r\n";
        strText += strName;
    }
    return strText;
}

BOOL CTickChartHKModuleWnd::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    if (GetThreadToolTip() == NULL || pNMHDR->hwndFrom == NULL)
        return FALSE;
    // The text pointers are members because the tooltip still reads the text after this handler
    // has returned.
    CTickLineTip::AnswerText(
        pNMHDR, GetTipNames(CTickLineTip::NotifiedToolID(pNMHDR)), &m_pszTipTextA, &m_pszTipTextW, pResult);
    return TRUE;
}
