// The compare chart as the drawing tools' host: its one sub-chart is the
// chart area, whose points the main chart object maps on the main series.
#include "charts/compare/DuelChartWnd.h"

#include "base/ModuleMgr.h"
#include "base/ColorSet.h"
#include "charts/ToolLabelText.h"
#include "charts/settings/KChartModeData.h"
#include "charts/tools/ToolArea.h"
#include "charts/tools/ToolMgr.h"
#include "charts/tools/ToolRecord.h"
#include "outside/muStock/StockKey.h"
#include "panes/PaneItem.h"
#include "panes/tick/TADataSeries.h"
#include "charts/tools/ChartTools.h"
#include "tools/ExamineRow.h"

#include <algorithm>
#include <vector>

namespace {

// Both drawing calls in DrawToolsLayer pass this same name that GetSubChartName hands out, so the
// two must stay equal.
const CString SUB_CHART_NAME = "4";
constexpr int COLOR_LABEL_TEXT = 20;
constexpr int COLOR_LABEL_BACK = 21;

} // namespace

// The index is not looked at: there is one sub-chart, so every index gets its name.
BOOL CDuelChartWnd::GetSubChartName(int, CString* pName)
{
    if (pName != NULL)
        *pName = SUB_CHART_NAME;
    return TRUE;
}

// The gate for most methods below: it succeeds only for sub-chart 0 with mode data and a chart
// that has an area. pArea is written only on success.
BOOL CDuelChartWnd::GetSubChartScale(int nSubChart, CToolArea* pArea)
{
    if (nSubChart != 0 || pArea == NULL || GetModeData() == NULL || m_rcChart.IsRectEmpty())
        return FALSE;
    pArea->m_rcArea = m_rcChart;
    pArea->m_rcData = m_rcChart;
    pArea->m_nFrequency = DataFrequency();
    pArea->m_bValid = TRUE;
    return TRUE;
}

// Returns sub-chart 0 or -1 for a miss. With bYOnly any x will do. The bottom edge is outside, as
// in PtInRect: in a chart from 40 to 300, y 299 hits and 300 misses.
int CDuelChartWnd::HitTestSubChart(const POINT* pPt, CToolArea* pArea, BOOL bYOnly)
{
    if (pPt == NULL || m_rcChart.IsRectEmpty())
        return -1;
    const BOOL bIn = bYOnly ? pPt->y >= m_rcChart.top && pPt->y < m_rcChart.bottom : m_rcChart.PtInRect(*pPt);
    if (!bIn || (pArea != NULL && !GetSubChartScale(0, pArea)))
        return -1;
    return 0;
}

// The height is tested last, after the conversion, so pTool may already be filled when this
// returns FALSE. A point left or right of the chart is not turned down here.
BOOL CDuelChartWnd::PixelToToolPoint(int nSubChart, const POINT* pPoint, CToolPoint* pTool)
{
    CStockKey* pKey = GetStockKey();
    CToolArea area;
    return pKey != NULL && pPoint != NULL && GetSubChartScale(nSubChart, &area)
        && m_mainObj.PointToAnchor(pKey, 0, area.m_rcArea, static_cast<UINT>(m_nLeftGap), *pPoint, pTool, IsLog())
        && pPoint->y >= area.m_rcArea.top && pPoint->y < area.m_rcArea.bottom;
}

// Gives a pixel for bars outside the window as well and reports through pInRange whether the
// position is within it; ToolPointToPixel is the strict form that fails for those.
BOOL CDuelChartWnd::ToolPointToPixelEx(int nSubChart, CPoint* pOut, CToolPoint* pPt, BOOL, int* pInRange)
{
    CToolArea area;
    const std::shared_ptr<CTADataSeries> pMain = m_mainObj.GetMainDataSet();
    if (pOut == NULL || pPt == NULL || !pMain || !GetSubChartScale(nSubChart, &area))
        return FALSE;
    // Starts at the chart's top left, a defined point before AnchorToPoint fills it in.
    POINT pt = {0, area.m_rcArea.top};
    if (!m_mainObj.AnchorToPoint(0, area.m_rcArea, static_cast<UINT>(m_nLeftGap), &pt, pPt, IsLog()))
        return FALSE;
    if (pInRange != NULL)
        *pInRange = pPt->nPos >= 0 && pPt->nPos < pMain->GetExtra();
    *pOut = CPoint(pt.x, pt.y);
    return TRUE;
}

BOOL CDuelChartWnd::ToolPointToPixel(int nSubChart, const CToolPoint* pTool, POINT* pPoint)
{
    // A copy, because the call below takes a pointer it may write through while pTool is const.
    CToolPoint point = *pTool;
    CPoint pt;
    int nInRange = 0;
    if (pPoint == NULL || !ToolPointToPixelEx(nSubChart, &pt, &point, FALSE, &nInRange) || !nInRange)
        return FALSE;
    *pPoint = pt;
    return TRUE;
}

// nIndex is passed on as the bar's time; callers here hand in the anchor's nTime. pExact is
// cleared first, so it is defined on failure too.
BOOL CDuelChartWnd::FindToolPoint(int nSubChart, int nDate, int nIndex, double dValue, CToolPoint* pTool,
    BOOL* pExact)
{
    *pExact = FALSE;
    CStockKey* pKey = GetStockKey();
    CToolArea area;
    return pKey != NULL && GetSubChartScale(nSubChart, &area)
        && m_mainObj.FindAnchor(pKey, 0, nDate, nIndex, dValue, pTool, pExact);
}

BOOL CDuelChartWnd::SetAnchorBarIndex(int, CToolPoint* pPt, CToolAnchor* pAnchor, int, BOOL)
{
    if (pPt == NULL || pAnchor == NULL)
        return FALSE;
    // nPos counts from the first shown bar, the anchor from the first bar of the series: with
    // m_nFirst 200, position 15 is bar 215.
    pAnchor->nBarIndex = m_nFirst + pPt->nPos;
    return TRUE;
}

BOOL CDuelChartWnd::FormatValue(int nSubChart, double dValue, CString* pText)
{
    CStockKey* pKey = GetStockKey();
    CToolArea area;
    if (pText == NULL || pKey == NULL || !GetSubChartScale(nSubChart, &area))
        return FALSE;
    return FormatToolValueText(m_mainObj, pKey, 0, area.m_rcArea, static_cast<UINT>(m_nLeftGap), dValue, pText);
}

void CDuelChartWnd::FormatTimeLabel(int nSubChart, CToolPoint* pPt, CString* pText)
{
    CStockKey* pKey = GetStockKey();
    CToolArea area;
    if (pPt == NULL || pText == NULL || pKey == NULL || !GetSubChartScale(nSubChart, &area))
        return;
    FormatToolTimeText(m_mainObj, pKey, 0, area.m_rcArea, static_cast<UINT>(m_nLeftGap), *pPt, pText);
}

int CDuelChartWnd::GetBarPitch()
{
    CKChartModeData* pData = GetModeData();
    // Without mode data the pitch is 1 rather than 0, so it stays usable as a step or divisor.
    return pData != NULL ? pData->GetBarWidth() : 1;
}

// Finished tools need a pane item, which holds their list. The tool now in use belongs to the
// screen and is left out of a printout.
void CDuelChartWnd::DrawToolsLayer(CDC* pDC)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || GetModeData() == NULL)
        return;
    const int nSaved = pDC->SaveDC();
    // One pixel more on the right and bottom, as in DrawBars, so that tools can reach the chart's
    // last column and row.
    const CRect rcClip(m_rcChart.left, m_rcChart.top, m_rcChart.right + 1, m_rcChart.bottom + 1);
    pDC->IntersectClipRect(&rcClip);
    if (GetPaneItem() != NULL) {
        const int nFreq = DataFrequency();
        DrawChartTools(this, pDC, nFreq, &SUB_CHART_NAME, NULL);
        DrawMarkedChartTools(this, pDC, nFreq, &SUB_CHART_NAME, NULL);
    }
    if (!IsToolDrawingOff() && !pDC->IsPrinting())
        DrawCurrentTool(pDC);
    pDC->RestoreDC(nSaved);
}

// Lists the main symbol's name and price rows, then the compare symbol's. If each group has 6
// rows, that is 1 + 6 and 1 + 5, so 13 in all. pRows must have room for INSPECT_ROWS entries; rows
// beyond that are cut off the end.
int CDuelChartWnd::GetInspectorRows(int nSubChart, CToolPoint* pPt, CInspectItem* pRows)
{
    CStockKey* pKey = GetStockKey();
    if (nSubChart != 0 || pPt == NULL || pRows == NULL || pKey == NULL)
        return 0;
    std::vector<CInspectItem> arRows;
    const auto addSymbol = [&](CTAObj& obj, CStockKey* pSymbol, BOOL bWithDate) {
        std::vector<CInspectItem> arPrices;
        // A symbol without price rows gets no name row either, and front() below is not reached on
        // an empty list.
        if (obj.GetPriceRowGroup(pSymbol, *pPt, arPrices) == 0)
            return;
        const COLORREF crText = arPrices.front().crColor;
        arRows.emplace_back(pSymbol->GetName(), CString(), crText, CString());
        // The compare group drops its first row, the date, as the main group is meant to show it
        // already.
        arRows.insert(arRows.end(), arPrices.begin() + (bWithDate ? 0 : 1), arPrices.end());
    };
    addSymbol(m_mainObj, pKey, TRUE);
    if (HasCompareSeries() && m_pCompareKey != NULL)
        addSymbol(m_compareObj, m_pCompareKey, FALSE);
    const int nCount = std::min(static_cast<int>(arRows.size()), INSPECT_ROWS);
    std::copy(arRows.begin(), arRows.begin() + nCount, pRows);
    return nCount;
}

// Moves a point by dx and dy, scrolling the chart when needed. The at-top and at-bottom results
// come from the last move made, and the sub-chart is reported as 0 even if the move failed.
BOOL CDuelChartWnd::MoveToolPoint(int nSubChart, CToolPoint* pIn, CToolPoint* pOut, int dx, int dy,
    int* pNewSubChart, BOOL* pAtTop, BOOL* pAtBottom)
{
    CStockKey* pKey = GetStockKey();
    CToolArea area;
    CAnchorMoveFlags flags;
    BOOL bMoved = pIn != NULL && pOut != NULL && pKey != NULL && GetSubChartScale(nSubChart, &area)
        && m_mainObj.MoveAnchor(pKey, 0, 1, area.m_rcArea, pIn, pOut, dx, dy, &flags, IsLog());
    // A point at an end of the window asks for a scroll: the window moves
    // under it and the point, counted from the new first slot, moves again.
    if (bMoved && flags.nState != 2) {
        // Both ends are kept from before the scroll: the first to recount the position, the last
        // to see whether the window moved.
        const int nOldFirst = m_nFirst;
        const int nOldLast = m_nLast;
        int nLeft = dx;
        // ScrollBars runs only when ScrollByPages leaves a rest in nLeft.
        if (ScrollByPages(nLeft) && (nLeft == 0 || ScrollBars(nLeft))) {
            CToolPoint moved = *pIn;
            // Keeps the point on the same bar: if the first slot goes from 200 to 190, position 0
            // becomes 10.
            moved.nPos -= m_nFirst - nOldFirst;
            bMoved = m_mainObj.MoveAnchor(pKey, 0, 1, area.m_rcArea, &moved, pOut, dx, dy, &flags, IsLog());
        }
        // Repaints even if the second move failed, since the bars have shifted by then.
        if (m_nLast != nOldLast) {
            Invalidate(FALSE);
            UpdateWindow();
        }
    }
    if (pNewSubChart != NULL)
        *pNewSubChart = 0;
    if (pAtTop != NULL)
        *pAtTop = flags.bHitTop;
    if (pAtBottom != NULL)
        *pAtBottom = flags.bHitBottom;
    if (bMoved)
        SetToolAnchor(flags.bAtLast && ShowsNewestBar());
    return bMoved;
}

// Finds the anchor's position, maps it to a pixel and then replaces the x. The calls depend on
// each other in this order, since FindToolPoint fills the tp that the next one reads.
BOOL CDuelChartWnd::MapOffscreenPoint(int nSubChart, CToolRecord*, CToolAnchor* pAnchor, CPoint* pOut,
    int* pInRange, BOOL)
{
    CToolPoint tp;
    BOOL bShown = FALSE;
    CToolArea area;
    if (pAnchor == NULL || pOut == NULL || !GetSubChartScale(nSubChart, &area)
        || !FindToolPoint(nSubChart, pAnchor->nDate, pAnchor->nTime, pAnchor->dValue, &tp, &bShown)
        || !ToolPointToPixelEx(nSubChart, pOut, &tp, FALSE, pInRange))
        return FALSE;
    // The bar pitch carries a bar that is not shown past the chart's edge.
    pOut->x = m_mainObj.AnchorColumnX(area.m_rcArea, static_cast<UINT>(m_nLeftGap), tp.nPos);
    return TRUE;
}

BOOL CDuelChartWnd::ShiftAnchor(int nSubChart, CToolAnchor* pIn, CToolAnchor* pOut, CPoint* pFrom, CPoint* pTo,
    int* pState)
{
    return ShiftAnchorOn(m_mainObj, static_cast<UINT>(m_nLeftGap), nSubChart, pIn, pOut, pFrom, pTo, pState);
}

// Updates the bar index from the anchor's date and time. If no bar is found the old index stays,
// and the result is still TRUE.
BOOL CDuelChartWnd::CompleteShiftedAnchor(CToolAnchor* pAnchor, int)
{
    CStockKey* pKey = GetStockKey();
    if (pAnchor == NULL || pKey == NULL || GetModeData() == NULL)
        return FALSE;
    CToolPoint tp;
    BOOL bShown = FALSE;
    if (m_mainObj.FindAnchor(pKey, 0, pAnchor->nDate, pAnchor->nTime, pAnchor->dValue, &tp, &bShown))
        pAnchor->nBarIndex = m_nFirst + tp.nPos;
    return TRUE;
}

// Reads the main series' price, date and time for placing a tool. pValue is written only on
// success.
BOOL CDuelChartWnd::GetCursorValues(int nSubChart, double* pValue, int* pDate, int* pTime)
{
    int nClose = 0;
    if (nSubChart != 0 || GetStockKey() == NULL
        || !m_mainObj.GetInstantBarInfo(GetStockKey(), &nClose, pDate, pTime, TRUE))
        return FALSE;
    *pValue = nClose;
    return TRUE;
}

// Switching the mode on restarts the tool at the values GetCursorValues gives. It is released
// first, so if there are no values it stays released.
void CDuelChartWnd::OnModeChange(BOOL bEnable)
{
    if (!bEnable || GetModeData() == NULL)
        return;
    ReleaseTool();
    double dValue = 0.0;
    int nDate = 0;
    int nTime = 0;
    if (!GetCursorValues(GetToolSubChart(), &dValue, &nDate, &nTime))
        return;
    AttachTool();
    // Follows AttachTool, as there must be a tool to place, and comes before FinishToolOperation,
    // which closes the move.
    RepositionTool(TRUE, TRUE, dValue, nDate, nTime);
    FinishToolOperation(TRUE, TRUE);
    SetToolAnchor(TRUE);
}

void CDuelChartWnd::MoveToolToNewest(BOOL bSecond)
{
    CToolMgr* pMgr = GetToolMgr();
    double dValue = 0.0;
    int nDate = 0;
    int nTime = 0;
    // Acts only if the tool is in this very window; otherwise it would be pulled away from another
    // chart.
    if (pMgr == NULL || !pMgr->IsToolWnd(this) || !GetCursorValues(0, &dValue, &nDate, &nTime))
        return;
    RepositionTool(TRUE, FALSE, dValue, nDate, nTime);
    FinishToolOperation(TRUE, bSecond);
    SetToolAnchor(TRUE);
}

// Brings the stored bar indexes of the tools in line with the loaded bars. Without bFull only
// anchors with index -1 are filled in; with bFull every anchor is worked out again, except in
// tools equal to a saved record. TRUE does not mean that anything changed.
BOOL CDuelChartWnd::SyncToolData(BOOL bFull)
{
    CPaneItem* pItem = GetPaneItem();
    CStockKey* pKey = GetStockKey();
    if (pItem == NULL || pKey == NULL)
        return FALSE;
    std::vector<CToolRecord> saved;
    IModuleMgr::ParseToolData(pItem->GetToolSymbol(), pItem->GetLoadedToolDataCommand(), saved);
    const int nFreq = DataFrequency();
    const int nBars = m_mainObj.GetBarCount();
    // The bars added since the last load: 1200 now and 1000 before give 200. A shorter series
    // counts as 0.
    const int nAdded = std::max(0, nBars - m_mainObj.GetPreviousBarCount());
    // A copy of the list, so ReplaceTool in the loop does not disturb the walk. i must remain the
    // tool's place in the pane item's own list.
    const std::vector<CToolRecord> tools = pItem->GetToolList();
    for (size_t i = 0; i < tools.size(); ++i) {
        CToolRecord tool = tools[i];
        // Indexes count bars of one frequency, so tools drawn on another are left alone.
        if (tool.nFrequency != nFreq || (bFull && std::find(saved.begin(), saved.end(), tool) != saved.end()))
            continue;
        BOOL bChanged = FALSE;
        for (CToolAnchor& anchor : tool.anchors) {
            if (!bFull && anchor.nBarIndex != -1)
                continue;
            CToolPoint tp;
            BOOL bShown = FALSE;
            int nBarIndex = anchor.nBarIndex;
            if (m_mainObj.FindAnchor(pKey, 0, anchor.nDate, anchor.nTime, anchor.dValue, &tp, &bShown))
                nBarIndex = m_nFirst + tp.nPos;
            else if (bFull && anchor.nBarIndex + nAdded < nBars)
                nBarIndex = anchor.nBarIndex + nAdded;
            bChanged = bChanged || nBarIndex != anchor.nBarIndex;
            anchor.nBarIndex = nBarIndex;
        }
        // Unchanged tools are not written back.
        if (bChanged)
            pItem->ReplaceTool(static_cast<int>(i), tool);
    }
    return TRUE;
}

// Centres the label on x and pushes it left if it passes nRight. The right edge is the left plus
// the width, so odd widths stay exact: width 61 at x 380 gives 350..411, and with nRight 398 it
// moves to 337..398.
CRect CDuelChartWnd::PlaceDateLabel(int x, CSize size, int nTop, int nRight)
{
    CRect rc(x - size.cx / 2, nTop, x - size.cx / 2 + size.cx, nTop + size.cy);
    if (rc.right > nRight)
        rc.OffsetRect(nRight - rc.right, 0);
    return rc;
}

// Shows or hides the value and date labels of the tool. The value and colour handed in are not
// used: texts and position come from CalcToolLabels for pt.
void CDuelChartWnd::ShowValueMark(double, int nSubChart, CToolPoint pt, COLORREF, BOOL bShow)
{
    CRect rcCovered;
    // The labels are windows over the chart, so the part that one reports as covered must be
    // painted again. rcCovered is shared by both, hence a repaint after each call.
    const auto repaint = [this, &rcCovered] {
        if (!rcCovered.IsRectEmpty())
            InvalidateRect(&rcCovered, FALSE);
    };
    CKChartModeData* pData = GetModeData();
    CColorSet* pColors = GetChartColorSet();
    CStockKey* pKey = GetStockKey();
    CToolArea area;
    CString strValue;
    CString strDate;
    CPoint at;
    const BOOL bLabels = bShow && nSubChart >= 0 && pData != NULL && pColors != NULL && pKey != NULL
        && m_wndValue.GetSafeHwnd() != NULL && GetSubChartScale(nSubChart, &area)
        && m_mainObj.CalcToolLabels(pKey, 0, area.m_rcArea, static_cast<UINT>(m_nLeftGap), pt, IsLog(), &strValue,
            &strDate, &at);
    m_bLabelsShown = bLabels;
    if (!bLabels) {
        // Also reached when the labels cannot be worked out, so no old value stays on screen. A
        // label without a window is passed over.
        for (CToolYValueWnd* pLabel : {&m_wndValue, &m_wndDate}) {
            if (pLabel->GetSafeHwnd() == NULL)
                continue;
            pLabel->Hide(&rcCovered);
            repaint();
        }
        return;
    }
    CFont* pFont = pData->GetSmallerFont(1);
    const COLORREF crText = pColors->GetColor(COLOR_LABEL_TEXT);
    const COLORREF crBack = pColors->GetColor(COLOR_LABEL_BACK);
    CClientDC dc(this);
    const CSize szValue = CToolYValueWnd::CalcWindowSize(&dc, pFont, strValue);
    const CSize szDate = CToolYValueWnd::CalcWindowSize(&dc, pFont, strDate);
    // Tells whether text or look changed; ShowAt gets this with the new place.
    const BOOL bValueChanged = m_wndValue.UpdateLayout(strValue, pFont, crText, crBack);
    const BOOL bDateChanged = m_wndDate.UpdateLayout(strDate, pFont, crText, crBack);
    // Centres the value label on the point's height: y 150 and a height of 15 give a top of 143.
    const int nValueTop = at.y - szValue.cy / 2;
    m_wndValue.ShowAt(CRect(m_rcRightAxis.left, nValueTop, m_rcRightAxis.left + szValue.cx, nValueTop + szValue.cy),
        bValueChanged, &rcCovered);
    repaint();
    m_wndDate.ShowAt(PlaceDateLabel(at.x, szDate, m_rcTimeAxis.top, m_rcRightAxis.right), bDateChanged, &rcCovered);
    repaint();
}
