/*
 * Answers what the drawing tools and the inspector ask about the mini K-line by pairing m_mini,
 * which knows the laid-out rectangles and the bar offset, with m_pChart, which converts between
 * pixels and anchors. The conversions check their pointers and the key, then let GetSubChartScale
 * confirm the sub-chart, and only then read m_mini's rectangle. ShowValueMark keeps the cursor
 * mark in m_cursor, from which UpdateCursorLabels places the labels. Moving a tool or setting the
 * inspector point also tells SetToolAnchor whether the tool stands on the last bar.
 */
#include "panes/tick/TickKWnd.h"

#include "base/AppContext.h"
#include "charts/TAObj.h"
#include "charts/tools/ToolArea.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"
#include "tools/ExamineRow.h"

// The mini K-line as a host of the pane's drawing tools: sub-chart 0 the
// price area, 1 the volume. Every conversion is the chart object's, over the
// area and the bar offset the window laid out.

namespace {

constexpr int kChartWndType = 0x1001;
constexpr int kInspectorRowCapacity = 172;
constexpr int kRowChartType = 1;

} // namespace

int CTickKWnd::GetWndType()
{
    return kChartWndType;
}

// Lays the window out again from its present client size before reading the area, so the answer
// does not depend on an earlier paint. The layout is redone even when pRect is null.
BOOL CTickKWnd::GetChartRect(CRect* pRect, int)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    CalcLayout(rcClient);
    if (pRect != NULL)
        *pRect = m_mini.GetChartRect();
    return TRUE;
}

BOOL CTickKWnd::GetSubChartName(int nSubChart, CString* pName)
{
    if (pName == NULL || GetModeData() == NULL)
        return FALSE;
    CMiniKChart::GetSubChartName(nSubChart, pName);
    return TRUE;
}

int CTickKWnd::FindSubChart(LPCSTR pszName, BOOL)
{
    return CMiniKChart::FindSubChart(pszName);
}

void CTickKWnd::NormalizeSubChartName(CString* pName)
{
    CMiniKChart::NormalizeSubChartName(pName);
}

int CTickKWnd::HitTestSubChart(CPoint point)
{
    return m_mini.HitTest(point);
}

// When pArea is given, a hit counts only if its scale could be filled in; otherwise the hit turns
// into -1, so the caller does not go on with a sub-chart number and an unfilled area. A null pPt
// is a miss.
int CTickKWnd::HitTestSubChart(const POINT* pPt, CToolArea* pArea, BOOL)
{
    const int nHit = pPt != NULL ? m_mini.HitTest(*pPt) : -1;
    if (nHit >= 0 && pArea != NULL && !GetSubChartScale(nHit, pArea))
        return -1;
    return nHit;
}

// The conversions here pass a null pArea and use the result alone, as the test that a sub-chart
// can be converted on.
BOOL CTickKWnd::GetSubChartScale(int nSubChart, CToolArea* pArea)
{
    return m_mini.GetSubChartScale(nSubChart, pArea, GetFrequency(GetStockKey(), GetModeData()));
}

BOOL CTickKWnd::PixelToToolPoint(int nSubChart, const POINT* pPoint, CToolPoint* pTool)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || pPoint == NULL || pTool == NULL || !GetSubChartScale(nSubChart, NULL))
        return FALSE;
    return m_pChart->PointToAnchor(pKey, nSubChart, m_mini.GetSubRect(nSubChart),
        static_cast<UINT>(m_mini.GetBarOffset()), *pPoint, pTool, FALSE);
}

BOOL CTickKWnd::FormatValue(int nSubChart, double dValue, CString* pText)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || pText == NULL)
        return FALSE;
    m_pChart->FormatChartValue(pKey, nSubChart, dValue, *pText);
    return TRUE;
}

BOOL CTickKWnd::ToolPointToPixel(int nSubChart, const CToolPoint* pTool, POINT* pPoint)
{
    if (GetStockKey() == NULL || pTool == NULL || pPoint == NULL || !GetSubChartScale(nSubChart, NULL))
        return FALSE;
    return m_pChart->AnchorToPoint(nSubChart, m_mini.GetSubRect(nSubChart), static_cast<UINT>(m_mini.GetBarOffset()),
        pPoint, pTool, FALSE);
}

// TRUE means that pOut was written, not that the point is in range: the chart's own result goes
// out through pInRange, and a caller that needs it has to pass that pointer.
BOOL CTickKWnd::ToolPointToPixelEx(int nSubChart, CPoint* pOut, CToolPoint* pPt, BOOL, int* pInRange)
{
    if (GetStockKey() == NULL || GetModeData() == NULL || pOut == NULL || pPt == NULL
        || !GetSubChartScale(nSubChart, NULL))
        return FALSE;
    POINT pt = {0, 0};
    const BOOL bLoaded = m_pChart->AnchorToPointClamped(nSubChart, m_mini.GetSubRect(nSubChart),
        static_cast<UINT>(m_mini.GetBarOffset()), &pt, pPt, TRUE, NULL, FALSE);
    if (pInRange != NULL)
        *pInRange = bLoaded;
    *pOut = CPoint(pt.x, pt.y);
    return TRUE;
}

BOOL CTickKWnd::FindToolPoint(int nSubChart, int nDate, int nIndex, double dValue, CToolPoint* pTool, BOOL* pExact)
{
    CStockKey* pKey = GetStockKey();
    // Cleared before the first exit, so a failed search does not leave the caller's old value
    // standing.
    if (pExact != NULL)
        *pExact = FALSE;
    if (pKey == NULL || pTool == NULL)
        return FALSE;
    BOOL bVisible = FALSE;
    if (!m_pChart->FindAnchor(pKey, nSubChart, nDate, nIndex, dValue, pTool, &bVisible))
        return FALSE;
    // What goes out as exact is the visibility FindAnchor reported for the anchor it found.
    if (pExact != NULL)
        *pExact = bVisible;
    return TRUE;
}

BOOL CTickKWnd::MoveToolPoint(int nSubChart, CToolPoint* pIn, CToolPoint* pOut, int dx, int dy, int* pNewSubChart,
    BOOL* pAtTop, BOOL* pAtBottom)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || pIn == NULL || pOut == NULL || !GetSubChartScale(nSubChart, NULL))
        return FALSE;
    CAnchorMoveFlags flags;
    // Preset to the current sub-chart, so pNewSubChart gets a sensible number if MoveAnchor does
    // not write the field.
    flags.nNextChart = nSubChart;
    const BOOL bMoved = m_pChart->MoveAnchor(pKey, nSubChart, 2, m_mini.GetSubRect(nSubChart), pIn, pOut, dx, dy,
        &flags, FALSE);
    // The flags are handed on whatever bMoved says, so callers have to take success from the
    // return value.
    SetToolAnchor(flags.bAtLast);
    if (pNewSubChart != NULL)
        *pNewSubChart = flags.nNextChart;
    if (pAtTop != NULL)
        *pAtTop = flags.bHitTop;
    if (pAtBottom != NULL)
        *pAtBottom = flags.bHitBottom;
    return bMoved;
}

// The chart gives the rows at the point in groups, which are then flattened into pRows. The
// caller's array must have room for kInspectorRowCapacity items, because its real size is not
// passed in.
int CTickKWnd::GetInspectorRows(int, CToolPoint* pPt, CInspectItem* pRows)
{
    CStockKey* pKey = GetStockKey();
    CInspectLines groups;
    if (pKey == NULL || GetModeData() == NULL || pPt == NULL || pRows == NULL
        || m_pChart->GetDataRowGroups(pKey, *pPt, groups, kRowChartType) == 0)
        return 0;
    return FlattenInspectLines(groups, pRows, kInspectorRowCapacity);
}

// Refreshes nothing itself: the answer only says whether the chart has a bar at the point.
BOOL CTickKWnd::RefreshInspectorRows(CToolPoint* pPt, int, int)
{
    CStockKey* pKey = GetStockKey();
    return pKey != NULL && pPt != NULL && m_pChart->HasBarAt(pKey, pPt);
}

void CTickKWnd::FormatTimeLabel(int, CToolPoint* pPt, CString* pText)
{
    if (pPt == NULL || pText == NULL)
        return;
    // BarDateText wants a bar record, so one is made up with the point's date and time and zero
    // everywhere else.
    MUHistData bar{};
    bar.lDate = pPt->nDate;
    bar.lTime = pPt->nTime;
    *pText = CTAObj::BarDateText(&bar, GetFrequency(GetStockKey(), GetModeData()));
}

BOOL CTickKWnd::SelectTool(int nToolID)
{
    return IsChartAvailable() && CTickChildWnd::SelectTool(nToolID);
}

void CTickKWnd::ShowValueMark(double, int nSubChart, CToolPoint pt, COLORREF, BOOL bShow)
{
    // Stored before the update, since UpdateCursorLabels reads the mark from m_cursor and can thus
    // place it again later without being told it anew.
    m_cursor.nSubChart = nSubChart;
    m_cursor.point = pt;
    m_cursor.bShow = bShow;
    UpdateCursorLabels(GetStockKey(), GetModeData());
}

void CTickKWnd::UpdateCursorLabels(CStockKey* pKey, CTickModeData* pData)
{
    if (pKey == NULL || pData == NULL)
        return;
    // An unavailable chart hides the labels here without clearing m_cursor.bShow, so the next
    // update after it becomes available shows them again.
    m_mini.PlaceCursorLabels(this, pKey, pData, GetColorSet() != NULL ? GetColorSet() : GetColorSetOf(this),
        m_cursor.nSubChart, m_cursor.point, m_cursor.bShow && IsChartAvailable());
}

// Asking has a side effect: the answer is also recorded through SetToolAnchor, and
// SetInspectorPoint calls this for that effect alone.
BOOL CTickKWnd::IsToolAtLastBar(int nDate, int nTimeKey)
{
    BOOL bLast = FALSE;
    m_pChart->IsLastBarAt(GetStockKey(), nDate, nTimeKey, &bLast);
    SetToolAnchor(bLast);
    return bLast;
}

void CTickKWnd::SetInspectorPoint(int, int, int nDate, int nIndex, double)
{
    IsToolAtLastBar(nDate, nIndex);
}

CFont* CTickKWnd::GetToolFont()
{
    CTickModeData* pData = GetModeData();
    return pData != NULL ? pData->GetSmallerFont(1) : NULL;
}
