#include "charts/TAChartWnd.h"

#include "charts/TAObj.h"
#include "charts/ToolLabelText.h"
#include "charts/settings/KChartModeData.h"
#include "charts/tools/ToolRecord.h"
#include "panes/tick/TADataSeries.h"
#include "panes/PaneItem.h"
#include "charts/tools/ChartTools.h"

#include <algorithm>

// The chart's answers to the drawing tools that the built conversions do not
// give already: names in their stored form, pixels with their in-range flag,
// key moves, labels and the paint of the placed tools.

void CTAChartWnd::NormalizeSubChartName(CString* pName)
{
    if (pName != NULL)
        StripAreaIndex(*pName);
}

int CTAChartWnd::HitTestSubChart(const POINT* pPt, CToolArea* pArea, BOOL bYOnly)
{
    return pPt != NULL ? HitTestSubChart(CPoint(pPt->x, pPt->y), pArea, bYOnly) : -1;
}

// A point whose bar is not shown still maps: the flag tells, and the caller
// places it past the edge (MapOffscreenPoint).
BOOL CTAChartWnd::ToolPointToPixelEx(int nSubChart, CPoint* pOut, CToolPoint* pPt, BOOL, int* pInRange)
{
    POINT pt = {0, 0};
    BOOL bShown = FALSE;
    if (pOut == NULL || pPt == NULL || !MapToolPoint(nSubChart, pPt, &pt, &bShown))
        return FALSE;
    if (pInRange != NULL)
        *pInRange = bShown;
    *pOut = CPoint(pt.x, pt.y);
    return TRUE;
}

// The bar pitch carries an anchor's bar past the shown ones; its value keeps its height.
BOOL CTAChartWnd::MapOffscreenPoint(int nSubChart, CToolRecord* pRec, CToolAnchor* pAnchor, CPoint* pOut, int*,
    BOOL)
{
    CToolArea area;
    CToolPoint tp;
    BOOL bExact = FALSE;
    if (pRec == NULL || pAnchor == NULL || pOut == NULL || !GetSubChartScale(nSubChart, &area)
        || !FindToolPoint(nSubChart, pAnchor->nDate, pAnchor->nTime, pAnchor->dValue, &tp, &bExact))
        return FALSE;
    POINT pt = {0, 0};
    BOOL bShown = FALSE;
    if (!MapToolPoint(nSubChart, &tp, &pt, &bShown))
        return FALSE;
    pOut->x = m_pTAObj->AnchorColumnX(area.m_rcArea, static_cast<UINT>(m_nReserveWidth), tp.nPos);
    pOut->y = pt.y;
    return TRUE;
}

BOOL CTAChartWnd::MoveToolPoint(int nSubChart, CToolPoint* pIn, CToolPoint* pOut, int dx, int dy, int* pNewSubChart,
    BOOL* pAtTop, BOOL* pAtBottom)
{
    CAnchorMoveFlags flags;
    flags.nNextChart = nSubChart;
    const BOOL bMoved =
        pIn != NULL && pOut != NULL && MoveToolPoint(nSubChart, static_cast<const CToolPoint*>(pIn), pOut, dx, dy, &flags);
    if (pNewSubChart != NULL)
        *pNewSubChart = flags.nNextChart;
    if (pAtTop != NULL)
        *pAtTop = flags.bHitTop;
    if (pAtBottom != NULL)
        *pAtBottom = flags.bHitBottom;
    return bMoved;
}

BOOL CTAChartWnd::ShiftAnchor(int nSubChart, CToolAnchor* pIn, CToolAnchor* pOut, CPoint* pFrom, CPoint* pTo,
    int* pState)
{
    return ShiftAnchorOn(*m_pTAObj, static_cast<UINT>(m_nReserveWidth), nSubChart, pIn, pOut, pFrom, pTo, pState);
}

BOOL CTAChartWnd::SetAnchorBarIndex(int, CToolPoint* pPt, CToolAnchor* pAnchor, int, BOOL)
{
    if (pPt == NULL || pAnchor == NULL)
        return FALSE;
    VisibleToBarIndex(pPt->nPos, &pAnchor->nBarIndex);
    return TRUE;
}

BOOL CTAChartWnd::FormatValue(int nSubChart, double dValue, CString* pText)
{
    CStockKey* pKey = GetStockKey();
    CToolArea area;
    if (pText == NULL || pKey == NULL || !GetSubChartScale(nSubChart, &area))
        return FALSE;
    return FormatToolValueText(*m_pTAObj, pKey, nSubChart, area.m_rcArea, static_cast<UINT>(m_nReserveWidth), dValue,
        pText);
}

void CTAChartWnd::FormatTimeLabel(int nSubChart, CToolPoint* pPt, CString* pText)
{
    CStockKey* pKey = GetStockKey();
    CToolArea area;
    if (pPt == NULL || pText == NULL || pKey == NULL || !GetSubChartScale(nSubChart, &area))
        return;
    FormatToolTimeText(*m_pTAObj, pKey, nSubChart, area.m_rcArea, static_cast<UINT>(m_nReserveWidth), *pPt, pText);
}

void CTAChartWnd::InvalidateTools(int, LPCSTR)
{
    Invalidate(FALSE);
}

int CTAChartWnd::GetChartType()
{
    CKChartModeData* pData = GetModeData();
    return pData != NULL ? pData->GetChartTypeOf(pData->GetFreq()) : -1;
}

CFont* CTAChartWnd::GetToolFont()
{
    CKChartModeData* pData = GetModeData();
    return pData != NULL ? pData->GetSmallerFont(1) : NULL;
}

void CTAChartWnd::ShowValueMark(double, int nSubChart, CToolPoint pt, COLORREF, BOOL bShow)
{
    ToolLabelState state;
    state.nArea = nSubChart;
    state.bShow = bShow && nSubChart >= 0;
    state.point = pt;
    SetToolLabelPoint(state);
}

void CTAChartWnd::DrawPlacedTools(CDC* pDC)
{
    CStockKey* pKey = GetStockKey();
    CKChartModeData* pData = GetModeData();
    CPaneItem* pItem = GetPaneItem();
    if (pDC == NULL || pKey == NULL || pData == NULL || pItem == NULL)
        return;
    // The pane keeps each symbol's drawings under its own key: the shown
    // symbol's are the ones drawn, and new ones go under it.
    CString strSymbol;
    if (pData->QuerySymbolID(&strSymbol) && !strSymbol.IsEmpty()
        && strSymbol.CompareNoCase(pItem->GetToolSymbol()) != 0)
        pItem->SetToolSymbol(strSymbol);
    DrawPlacedChartTools(this, pDC, GetEffectiveFrequency(pKey, pData), std::min<int>(m_nAreaCount, AREA_COUNT));
}
