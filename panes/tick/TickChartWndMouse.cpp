/*
 * Finds which price lines run under the cursor and names them in a tool tip, and hands clicks,
 * drags and arrow keys to the inspection. OnToolHitTest checks a small cell around the point
 * against the main line and the compare lines, trade by trade or by minute as m_bTickStep says.
 * The hits form a mask that travels inside the tool id, and the tip's request for text turns it
 * back into names. Both sides must therefore walk the same key list in the same order.
 */
#include "panes/tick/TickChartWnd.h"

#include "outside/muStock/StockKey.h"
#include "panes/tick/TickLineTip.h"

#include <algorithm>
#include <cstring>
#include <functional>

// Mouse and keys go to the tool base as every sub-window's do; the chart
// names the line under the cursor in a tool tip.

namespace {

BOOL InCell(POINT pt, const CRect& rc)
{
    // All four edges count as inside, unlike PtInRect, which leaves out the right and bottom ones.
    return pt.x >= rc.left && pt.x <= rc.right && pt.y >= rc.top && pt.y <= rc.bottom;
}

BOOL IsValidEntry(int nTime, int nPrice)
{
    return nTime != MU_NOVALUE && nTime > 0 && nPrice != MU_NOVALUE && nPrice > 0;
}

// A point, its predecessor and the segment between them against the cell.
BOOL JoinHits(POINT p, POINT q, const CRect& rcCell)
{
    if (InCell(p, rcCell) || InCell(q, rcCell))
        return TRUE;
    // Two equal points make no segment, and the test above has already dealt with the point
    // itself.
    return (p.x != q.x || p.y != q.y) && CTickLineTip::SegmentCrossesRect(p, q, rcCell);
}

} // namespace

void CTickChartWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    CTickChildWnd::OnLButtonDown(nFlags, point);
    InspectAt(point);
}

void CTickChartWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    CTickChildWnd::OnMouseMove(nFlags, point);
    // Moving inspects only while the left button is held, so a plain hover is left to the tool
    // tip.
    if ((nFlags & MK_LBUTTON) != 0)
        InspectAt(point);
}

void CTickChartWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // An arrow key is used up only if the inspection could step. Otherwise it goes to the pane
    // like other keys, and to the base class if the pane does not take it.
    if ((nChar == VK_LEFT || nChar == VK_RIGHT) && InspectStep(nChar == VK_LEFT ? -1 : 1))
        return;
    if (!ForwardKeyToPane(nChar))
        CTickChildWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

int CTickChartWnd::HitTestArea(CPoint point)
{
    CRect r[9];
    if (GetSafeHwnd() == NULL || !CalcClientLayout(NULL, r) || !r[0].PtInRect(point))
        return 0;
    // The areas add up: a point in r[1] gives 2, one in r[3] gives 3, and one in both gives 5.
    // r[6] counts only where neither of them holds the point. OnToolHitTest relies on this, since
    // 2 and 5 are the values that include r[1].
    int nArea = 0;
    if (r[1].PtInRect(point))
        nArea += 2;
    if (r[3].PtInRect(point))
        nArea += 3;
    if (nArea == 0 && r[6].PtInRect(point))
        nArea = 4;
    return nArea;
}

BOOL CTickChartWnd::HitTestMinLine(CStockKey* pKey, const TickPriceMapping& map, CRect rcCell, CPoint point,
    int* pHit)
{
    return HitTestMinutes(pKey, map, rcCell, point, [](int nPrice) { return nPrice; }, pHit);
}

// Compare prices are converted to the main symbol's scale before they are mapped to y, so one
// mapping serves both lines.
BOOL CTickChartWnd::HitTestBenchMinLine(CStockKey* pBench, const TickPriceMapping& map, CRect rcCell, CPoint point,
    int* pHit)
{
    *pHit = 0;
    std::function<int(int)> toMain;
    if (!GetBenchConversion(pBench, &toMain))
        return FALSE;
    return HitTestMinutes(pBench, map, rcCell, point, toMain, pHit);
}

// Both base prices must be valid, or there is no conversion and the line is not tested. They are
// looked up once and held by value, but the two keys are held as pointers, so the function must
// not outlive them; ReplaceBenchKey deletes a compare key.
BOOL CTickChartWnd::GetBenchConversion(CStockKey* pBench, std::function<int(int)>* pToMain)
{
    CStockKey* pKey = GetStockKey();
    BOOL bBenchValid = FALSE;
    BOOL bMainValid = FALSE;
    const int nBenchBase = pBench != NULL ? GetBasePrice(pBench, &bBenchValid) : MU_NOVALUE;
    const int nMainBase = pKey != NULL ? GetBasePrice(pKey, &bMainValid) : MU_NOVALUE;
    if (!bBenchValid || !bMainValid)
        return FALSE;
    *pToMain = [this, pBench, pKey, nBenchBase, nMainBase](int nPrice) {
        return static_cast<int>(ConvertBenchValue(pBench, nPrice, nBenchBase, pKey, nMainBase));
    };
    return TRUE;
}

// The result tells whether the series has entries at all; a hit is reported through pHit alone.
// The main line and the compare lines share this search and differ only in toMain.
BOOL CTickChartWnd::HitTestMinutes(CStockKey* pKey, const TickPriceMapping& map, CRect rcCell, CPoint point,
    const std::function<int(int)>& toMain, int* pHit)
{
    *pHit = 0;
    const int nCount = GetTickCurrentIndex(pKey, m_nTickSeries);
    if (nCount <= 0)
        return FALSE;
    const CRect& rc = map.rcUpper;
    auto entry = [&](int i, POINT* p) {
        const int t = GetTickField(pKey, m_nTickSeries, i, MU_FIELD_TIME);
        const int nPrice = GetTickField(pKey, m_nTickSeries, i, MU_FIELD_LAST);
        // An invalid entry leaves p as it was, so callers must look at the result before they use
        // the point.
        if (!IsValidEntry(t, nPrice))
            return FALSE;
        p->x = TimeToX(rc.left, rc.top, rc.right, rc.bottom, t, FALSE);
        p->y = map.ToY(toMain(nPrice));
        return TRUE;
    };
    // The entry under x ends the segment that spans it: the first valid one
    // drawn at or right of it.
    int i = 0;
    POINT p {};
    // With valid entries at x 100, 104, 104 and 110 and the cursor at 102, this stops at the first
    // 104. The segment tested is then 100 to 104.
    while (i < nCount && (!entry(i, &p) || p.x < point.x))
        ++i;
    // The cursor is right of the last entry, where no line is drawn.
    if (i >= nCount)
        return TRUE;
    POINT q {};
    int j = i - 1;
    while (j >= 0 && !entry(j, &q))
        --j;
    if (j < 0) {
        // The first trade joins the lead-in at the base price.
        if (m_arrTradeStart.GetSize() == 0)
            return TRUE;
        q.x = TimeToX(rc.left, rc.top, rc.right, rc.bottom, static_cast<int>(m_arrTradeStart[0]), FALSE);
        q.y = map.ToY(map.nBase);
    }
    if (JoinHits(p, q, rcCell)) {
        *pHit = 1;
        return TRUE;
    }
    // Entries drawn at the same x make one vertical span.
    int yLow = p.y;
    int yHigh = p.y;
    POINT r {};
    for (int k = i + 1; k < nCount; ++k) {
        if (!entry(k, &r))
            continue;
        // Entries are taken in time order, so the first one at another x ends the span. In the
        // example above the second 104 is included and 110 stops the loop.
        if (r.x != p.x)
            break;
        yLow = std::min(yLow, static_cast<int>(r.y));
        yHigh = std::max(yHigh, static_cast<int>(r.y));
    }
    if (yLow != yHigh && JoinHits({p.x, yLow}, {p.x, yHigh}, rcCell))
        *pHit = 1;
    return TRUE;
}

BOOL CTickChartWnd::HitTestSecsLine(CStockKey* pKey, const TickPriceMapping& map, CRect rcCell, CPoint point,
    int* pHit)
{
    *pHit = 0;
    const int nCount = GetTickCurrentIndex(pKey, m_nPointSeries);
    if (nCount <= 0)
        return FALSE;
    const CRect& rc = map.rcUpper;
    const int i = XToTickIndexNearest(rc.left, rc.top, rc.right, rc.bottom, point.x, nCount);
    // The nearest index may belong to a trade scrolled out on the left or to none at all; neither
    // has a line under the cursor.
    if (i < std::max(m_nFirstShown, 0) || i >= nCount)
        return TRUE;
    auto price = [&](int k) { return GetTickField(pKey, m_nPointSeries, k, MU_FIELD_LAST); };
    if (price(i) == MU_NOVALUE || price(i) <= 0)
        return TRUE;
    const POINT p {TickIndexToX(rc.left, rc.top, rc.right, rc.bottom, i), map.ToY(price(i))};
    int j = i - 1;
    // The search does not stop at m_nFirstShown, so the first trade shown is still joined to the
    // one before it.
    while (j >= 0 && (price(j) == MU_NOVALUE || price(j) <= 0))
        --j;
    // With no earlier valid price the line starts at the base price, one pixel inside the left
    // edge.
    const POINT q = j >= 0 ? POINT {TickIndexToX(rc.left, rc.top, rc.right, rc.bottom, j), map.ToY(price(j))}
                           : POINT {rc.left + 1, map.ToY(map.nBase)};
    *pHit = JoinHits(p, q, rcCell) ? 1 : 0;
    return TRUE;
}

BOOL CTickChartWnd::HitTestBenchSecsLine(CStockKey* pBench, const TickPriceMapping& map, CRect rcCell,
    CPoint point, int* pHit)
{
    *pHit = 0;
    CStockKey* pKey = GetStockKey();
    std::function<int(int)> toMain;
    const int nCount = GetTickCurrentIndex(pKey, m_nPointSeries);
    if (nCount <= 0 || !GetBenchConversion(pBench, &toMain))
        return FALSE;
    const CRect& rc = map.rcUpper;
    const int i = XToTickIndexNearest(rc.left, rc.top, rc.right, rc.bottom, point.x, nCount);
    if (i < std::max(m_nFirstShown, 0) || i >= nCount)
        return TRUE;
    // The compare trade of the main trade under x: its last at or before that time.
    const int t = GetTickField(pKey, m_nPointSeries, i, MU_FIELD_TIME);
    auto time = [&](int k) { return GetTickField(pBench, m_nPointSeries, k, MU_FIELD_TIME); };
    auto price = [&](int k) { return GetTickField(pBench, m_nPointSeries, k, MU_FIELD_LAST); };
    int k = GetTickCurrentIndex(pBench, m_nPointSeries) - 1;
    // With a main trade at 36000 and compare trades at 35990, 35998 and 36005, this settles on
    // 35998.
    while (k >= 0 && (time(k) == MU_NOVALUE || time(k) <= 0 || time(k) > t))
        --k;
    if (k < 0 || !IsValidEntry(time(k), price(k)))
        return TRUE;
    // The point takes its x from the main trade and its y from the compare trade, because the axis
    // counts the main symbol's trades. The predecessor has no main index of its own and is placed
    // by its time.
    const POINT p {TickIndexToX(rc.left, rc.top, rc.right, rc.bottom, i), map.ToY(toMain(price(k)))};
    int j = k - 1;
    while (j >= 0 && !IsValidEntry(time(j), price(j)))
        --j;
    const POINT q = j >= 0
        ? POINT {TimeToSlotX(rc.left, rc.top, rc.right, rc.bottom, time(j)), map.ToY(toMain(price(j)))}
        : POINT {rc.left + 1, map.ToY(map.nBase)};
    *pHit = JoinHits(p, q, rcCell) ? 1 : 0;
    return TRUE;
}

int CTickChartWnd::HitTestSeries(CRect rcPrice, CRect rcCell, CPoint point, int)
{
    CStockKey* pKey = GetStockKey();
    TickPriceMapping map;
    if (pKey == NULL || !GetPriceMapping(pKey, rcPrice, &map))
        return 0;
    int nHit = 0;
    // In tick step the main symbol's trades make up the axis, so without them no compare line can
    // be tested either. By minute the compare lines are still tried.
    if (m_bTickStep && GetTickCurrentIndex(pKey, m_nPointSeries) <= 0)
        return 0;
    if (m_bTickStep)
        HitTestSecsLine(pKey, map, rcCell, point, &nHit);
    else
        HitTestMinLine(pKey, map, rcCell, point, &nHit);
    int nMask = nHit;
    if (!IsBenchmarkShown())
        return nMask;
    // Two bits a series: compare key k of the list in use is pair k + 1.
    const CPtrArray& keys = m_arrBenchKeys[GetBenchmarkSel()];
    // Seven compare keys and the main line fill 16 bits, which is the room the tool id keeps for
    // the mask.
    for (INT_PTR k = 0; k < keys.GetSize() && k < 7; ++k) {
        auto* pBench = static_cast<CStockKey*>(keys[k]);
        if (pBench == NULL)
            continue;
        nHit = 0;
        if (m_bTickStep)
            HitTestBenchSecsLine(pBench, map, rcCell, point, &nHit);
        else
            HitTestBenchMinLine(pBench, map, rcCell, point, &nHit);
        // Hits on the main line and on the second compare key (k = 1) give 1 | 1 << 4 = 17. A NULL
        // key is skipped but keeps its pair, so the later ones do not shift.
        nMask |= nHit << (2 * (k + 1));
    }
    return nMask;
}

INT_PTR CTickChartWnd::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    auto* pThis = const_cast<CTickChartWnd*>(this);
    CRect r[9];
    if (pTI == NULL || pThis->GetStockKey() == NULL || !pThis->CalcClientLayout(NULL, r))
        return pTI != NULL ? static_cast<INT_PTR>(pTI->uId) : -1;
    pTI->uId = 0;
    const CRect rcCell = CTickLineTip::TipRect(point);
    pTI->rect = rcCell;
    if (!r[0].PtInRect(point))
        return 0;
    const int nArea = pThis->HitTestArea(point);
    if (nArea != 2 && nArea != 5)
        return 0;
    const int nMask = pThis->HitTestSeries(r[1], rcCell, point, nArea);
    if (nMask == 0)
        return 0;
    // Every 3 x 3 cell of the window is a tool of its own. The cell number
    // can pass 16 bits, so it is kept whole above the mask.
    const INT_PTR nCell = (point.y / 3 % 100) * 1000 + (point.x / 3 % 100) * 10 + nArea;
    const INT_PTR nID = (nCell << 16) | (nMask & 0xFFFF);
    pTI->hwnd = m_hWnd;
    pTI->uId = static_cast<UINT_PTR>(nID);
    // The names are not built here; the tip asks for them through OnToolTipNeedText when it is
    // about to show.
    pTI->lpszText = LPSTR_TEXTCALLBACK;
    return nID;
}

// Reads the mask as HitTestSeries wrote it: 17 gives the main name and the second compare key's
// name, on two lines.
CString CTickChartWnd::GetToolTipNames(int nMask)
{
    CString strText;
    CStockKey* pKey = GetStockKey();
    if (pKey != NULL && (nMask & 3) != 0)
        strText = pKey->GetName();
    const CPtrArray& keys = m_arrBenchKeys[GetBenchmarkSel()];
    for (INT_PTR k = 0; k < keys.GetSize() && k < 7; ++k) {
        auto* pBench = static_cast<CStockKey*>(keys[k]);
        if (pBench == NULL || ((nMask >> (2 * (k + 1))) & 3) == 0)
            continue;
        if (!strText.IsEmpty())
            strText += "\r\n";
        strText += pBench->GetName();
    }
    return strText;
}

BOOL CTickChartWnd::OnToolTipNeedText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    if (pNMHDR->hwndFrom == NULL)
        return FALSE;
    // The low bits of the id are the mask, so the lines need no second hit test.
    const UINT_PTR nID = CTickLineTip::NotifiedToolID(pNMHDR);
    CTickLineTip::AnswerText(pNMHDR, GetToolTipNames(static_cast<int>(nID & 0xFF)), &m_pszTipTextA, &m_pszTipTextW,
        pResult);
    return TRUE;
}
