/*
 * Translates between chart pixels and tool points, and places the drawing tool on the latest data.
 * A tool point holds a position in the sorted date set m_setDates, the period key found there and
 * a value on the vertical scale. The conversions share m_rcChart, m_setDates, m_dTop and
 * m_dBottom, so these must be current before a point is converted, and a stored position is valid
 * only for the date set it came from. SyncToolToLast rebuilds the date axis itself before it
 * positions the tool.
 */
#include "charts/compare/EffectCompareWnd.h"

#include "charts/ToolPoint.h"
#include "charts/compare/EffectModeData.h"
#include "charts/tools/ToolArea.h"
#include "charts/tools/ToolMgr.h"
#include "charts/tools/ToolRecord.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/EffectPaneWnd.h"

#include <algorithm>
#include <iterator>

int CEffectCompareWnd::IndexOfX(const CRect& rc, int x, int nFirst, int nLast)
{
    if (nFirst < 0 || nLast < 0 || nFirst > nLast || rc.Width() <= 0)
        return 0;
    const double w = static_cast<double>(rc.Width()) / (nLast - nFirst + 1);
    // Adding 0.5 before the cut rounds to the nearest position. A width of 100 with ten dates
    // gives 10 each, so an offset of 27 becomes 3.2 and yields 3. The right edge yields 10, one
    // past the last, so the caller must clamp.
    return static_cast<int>((x - rc.left) / w + nFirst + 0.5);
}

double CEffectCompareWnd::ValueOfY(const CRect& rc, int y, double dTop, double dBottom)
{
    if (rc.Height() <= 0)
        return dTop;
    // The value falls as y grows. With a height of 100 and a scale from 10 to 0, an offset of 50
    // gives 10 - 49.5 * 0.1 = 5.05.
    return dTop - (y - rc.top - 0.5) * (dTop - dBottom) / rc.Height();
}

BOOL CEffectCompareWnd::GetSubChartName(int nSubChart, CString* pName)
{
    if (pName != NULL)
        pName->Empty();
    // The chart has a single sub-chart, number 0; for any other number the name is emptied and the
    // result is FALSE.
    return nSubChart == 0;
}

int CEffectCompareWnd::HitTestSubChart(const POINT* pPt, CToolArea* pArea, BOOL)
{
    CRect rcHit = m_rcChart;
    // PtInRect leaves out the bottom edge, so the extra pixel lets a point exactly on that edge,
    // or just above the top, still hit.
    rcHit.InflateRect(0, 1);
    if (pPt == NULL || !rcHit.PtInRect(*pPt) || GetMainKey() == NULL)
        return -1;
    if (pArea != NULL && !GetSubChartScale(0, pArea))
        return -1;
    return 0;
}

BOOL CEffectCompareWnd::GetSubChartScale(int, CToolArea* pArea)
{
    if (pArea == NULL || m_rcChart.IsRectEmpty())
        return FALSE;
    // Area and data rectangle are the same, since no margin is set apart inside the chart.
    pArea->m_rcArea = m_rcChart;
    pArea->m_rcData = m_rcChart;
    pArea->m_nFrequency = GetFrequency(GetMainKey());
    pArea->m_bValid = TRUE;
    return TRUE;
}

BOOL CEffectCompareWnd::PixelToToolPoint(int nSubChart, const POINT* pPoint, CToolPoint* pTool)
{
    if (nSubChart < 0 || pPoint == NULL || pTool == NULL || m_rcChart.IsRectEmpty() || m_setDates.empty())
        return FALSE;
    // Points outside the chart are pulled in rather than refused, so dragging past an edge stays
    // on the nearest date. Vertically they land one pixel inside.
    const int x = std::clamp(static_cast<int>(pPoint->x), static_cast<int>(m_rcChart.left),
        static_cast<int>(m_rcChart.right));
    int y = pPoint->y;
    if (y < m_rcChart.top)
        y = m_rcChart.top + 1;
    else if (y > m_rcChart.bottom)
        y = m_rcChart.bottom - 1;
    const int nLast = static_cast<int>(m_setDates.size()) - 1;
    *pTool = CToolPoint();
    pTool->nPos = std::clamp(IndexOfX(m_rcChart, x, 0, nLast), 0, nLast);
    // The date set has no index access, so it is stepped through from the start; the clamp above
    // keeps the step within the set.
    pTool->nDate = *std::next(m_setDates.begin(), pTool->nPos);
    pTool->dValue = ValueOfY(m_rcChart, y, m_dTop, m_dBottom);
    return TRUE;
}

BOOL CEffectCompareWnd::ToolPointToPixel(int, const CToolPoint* pTool, POINT* pPoint)
{
    if (pTool == NULL || pPoint == NULL || m_setDates.empty())
        return FALSE;
    pPoint->x = XOfIndex(m_rcChart, pTool->nPos, 0, static_cast<int>(m_setDates.size()) - 1);
    const int y = YOfValue(pTool->dValue, m_rcChart, m_dTop, m_dBottom);
    // A value outside the chart leaves pPoint->y as the caller set it, and the result is still
    // TRUE. ToolPointToPixelEx therefore starts from zero.
    if (y >= m_rcChart.top && y <= m_rcChart.bottom)
        pPoint->y = y;
    return TRUE;
}

BOOL CEffectCompareWnd::ToolPointToPixelEx(int nSubChart, CPoint* pOut, CToolPoint* pPt, BOOL, int* pInRange)
{
    POINT pt = {0, 0};
    const BOOL bMapped = ToolPointToPixel(nSubChart, pPt, &pt);
    // Written whether or not the mapping succeeded; a failed one gives 0, 0.
    if (pOut != NULL)
        *pOut = pt;
    if (pInRange != NULL)
        *pInRange = bMapped;
    return bMapped;
}

BOOL CEffectCompareWnd::FindToolPoint(int, int nDate, int, double dValue, CToolPoint* pTool, BOOL* pExact)
{
    if (pTool == NULL || m_setDates.size() < 2 || nDate < 0)
        return FALSE;
    const auto it = m_setDates.find(nDate);
    // A date that is not on the axis still succeeds, with position -1 and *pExact FALSE, so
    // callers must check one of them before using the position.
    pTool->nPos = it != m_setDates.end() ? static_cast<int>(std::distance(m_setDates.begin(), it)) : -1;
    pTool->nDate = nDate;
    pTool->dValue = dValue;
    if (pExact != NULL)
        *pExact = pTool->nPos >= 0;
    return TRUE;
}

BOOL CEffectCompareWnd::MoveToolPoint(int nSubChart, CToolPoint* pIn, CToolPoint* pOut, int dx, int dy,
    int* pNewSubChart, BOOL* pAtTop, BOOL* pAtBottom)
{
    if (pIn == NULL || pOut == NULL || m_setDates.empty())
        return FALSE;
    const int nLast = static_cast<int>(m_setDates.size()) - 1;
    *pOut = *pIn;
    // dx counts dates rather than pixels, and the move stops at the first or last date. The date
    // is then read again so that it matches the position.
    pOut->nPos = std::clamp(pIn->nPos + dx, 0, nLast);
    pOut->nDate = *std::next(m_setDates.begin(), pOut->nPos);
    if (dy != 0) {
        // One vertical step is a fiftieth of the visible range, and a positive dy moves down. On a
        // scale from 10 to 0 the step is 0.2, so dy 3 takes 5 to 4.4. A move below the bottom
        // stops a tenth of a step above it, at 0.02.
        const double dStep = (m_dTop - m_dBottom) / 50;
        pOut->dValue = pIn->dValue - dy * dStep;
        if (pOut->dValue > m_dTop)
            pOut->dValue = m_dTop;
        else if (pOut->dValue < m_dBottom)
            pOut->dValue = m_dBottom + dStep / 10;
    }
    if (pNewSubChart != NULL)
        *pNewSubChart = nSubChart;
    if (pAtTop != NULL)
        *pAtTop = FALSE;
    if (pAtBottom != NULL)
        *pAtBottom = FALSE;
    return TRUE;
}

BOOL CEffectCompareWnd::SetAnchorBarIndex(int, CToolPoint* pPt, CToolAnchor* pAnchor, int, BOOL)
{
    if (pPt == NULL || pAnchor == NULL)
        return FALSE;
    pAnchor->nBarIndex = pPt->nPos;
    return TRUE;
}

int CEffectCompareWnd::FindBarByKey(int nKey, const CString& strSymbol) const
{
    CEffectModeData* pData = GetSettings();
    const CSeries* pSeries = FindSeries(strSymbol);
    if (nKey <= 0 || pData == NULL || pSeries == NULL)
        return -1;
    const int nFreqType = pData->GetFreqType();
    const std::vector<MUHistData>& bars = pSeries->bars;
    // The binary search needs the bars in ascending order of period key, and the key must be built
    // here just as in the equality test after it.
    const auto it = std::lower_bound(bars.begin(), bars.end(), nKey, [nFreqType](const MUHistData& bar, int k) {
        return PeriodKey(bar.lTradeDate > 0 ? bar.lTradeDate : bar.lDate, nFreqType) < k;
    });
    // A bar with the right key but no positive close counts as not found, so callers never receive
    // a bar without a price.
    if (it == bars.end() || PeriodKey(it->lTradeDate > 0 ? it->lTradeDate : it->lDate, nFreqType) != nKey
        || it->lClose <= 0)
        return -1;
    return static_cast<int>(std::distance(bars.begin(), it));
}

BOOL CEffectCompareWnd::SyncToolToLast(BOOL bFlag)
{
    CEffectModeData* pData = GetSettings();
    // The axis is rebuilt before the last date is read, and fewer than one date ends here.
    if (pData == NULL || BuildDateAxis() < 1)
        return FALSE;
    CStringArray symbols;
    symbols.Add(pData->GetSymbol());
    CStringArray others;
    pData->GetOthersID(others);
    symbols.Append(others);
    const int nLast = *m_setDates.rbegin();
    // The main symbol is tried first, then the compared ones in settings order. The first with a
    // priced bar on the last date supplies the tool's value.
    for (INT_PTR i = 0; i < symbols.GetSize(); ++i) {
        if (symbols[i].IsEmpty())
            continue;
        const int nBar = FindBarByKey(nLast, symbols[i]);
        const CSeries* pSeries = nBar >= 0 ? FindSeries(symbols[i]) : NULL;
        if (pSeries == NULL)
            continue;
        // A bar index of 0 or more proves the series is not empty, so front() is valid. A first
        // close of 2000 and a last of 2500 give 25.0; a first close that is not positive gives 0.
        const int nFirstClose = pSeries->bars.front().lClose;
        const double dValue = nFirstClose > 0
            ? (pSeries->bars[static_cast<size_t>(nBar)].lClose - nFirstClose) * 100.0 / nFirstClose
            : 0.0;
        AttachTool();
        RepositionTool(TRUE, bFlag, dValue, nLast, static_cast<int>(m_setDates.size()) - 1);
        FinishToolOperation(TRUE, bFlag);
        SetToolAnchor(TRUE);
        return TRUE;
    }
    return FALSE;
}

void CEffectCompareWnd::ResetSeries()
{
    CToolMgr* pMgr = GetToolMgr();
    // Only the window the tool manager names as its tool window may take the tool again. It is
    // released before being attached, and then placed on the new last date.
    if (GetSettings() != NULL && pMgr != NULL && pMgr->IsToolWnd(this)) {
        ReleaseTool();
        AttachTool();
        SyncToolToLast(TRUE);
    }
    if (GetSafeHwnd() != NULL)
        Invalidate(TRUE);
}

LRESULT CEffectCompareWnd::OnModeChange(WPARAM, LPARAM lParam)
{
    if (lParam == 1)
        SyncToolToLast(TRUE);
    return 0;
}

BOOL CEffectCompareWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CPageViewWnd* pView = CPaneWnd::GetPageViewOf(this);
    HCURSOR hCursor = NULL;
    // While the page view supplies a cursor, it wins. TRUE ends the handling here, as the base
    // class could otherwise set its own cursor over it.
    if (pView != NULL && pView->GetSyncAssignCursor(&hCursor) && hCursor != NULL) {
        ::SetCursor(hCursor);
        return TRUE;
    }
    return CToolPaneBase::OnSetCursor(pWnd, nHitTest, message);
}
