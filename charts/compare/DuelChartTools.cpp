// The compare chart as the drawing tools' host: its one sub-chart is the
// chart area, whose points the main chart object maps on the main series.
#include "charts/compare/DuelChartWnd.h"

#include "charts/ToolLabelText.h"
#include "charts/settings/KChartModeData.h"
#include "charts/tools/ToolArea.h"
#include "charts/tools/ToolRecord.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TADataSeries.h"
#include "quotedata/ChartTools.h"
#include "tools/ExamineRow.h"

#include <algorithm>
#include <vector>

namespace {

const CString SUB_CHART_NAME = "4";

} // namespace

BOOL CDuelChartWnd::GetSubChartName(int, CString* pName)
{
    if (pName != NULL)
        *pName = SUB_CHART_NAME;
    return TRUE;
}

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

int CDuelChartWnd::HitTestSubChart(const POINT* pPt, CToolArea* pArea, BOOL bYOnly)
{
    if (pPt == NULL || m_rcChart.IsRectEmpty())
        return -1;
    const BOOL bIn = bYOnly ? pPt->y >= m_rcChart.top && pPt->y < m_rcChart.bottom : m_rcChart.PtInRect(*pPt);
    if (!bIn || (pArea != NULL && !GetSubChartScale(0, pArea)))
        return -1;
    return 0;
}

BOOL CDuelChartWnd::PixelToToolPoint(int nSubChart, const POINT* pPoint, CToolPoint* pTool)
{
    CStockKey* pKey = GetStockKey();
    CToolArea area;
    return pKey != NULL && pPoint != NULL && GetSubChartScale(nSubChart, &area)
        && m_mainObj.PointToAnchor(pKey, 0, area.m_rcArea, static_cast<UINT>(m_nLeftGap), *pPoint, pTool, IsLog())
        && pPoint->y >= area.m_rcArea.top && pPoint->y < area.m_rcArea.bottom;
}

BOOL CDuelChartWnd::ToolPointToPixelEx(int nSubChart, CPoint* pOut, CToolPoint* pPt, BOOL, int* pInRange)
{
    CToolArea area;
    const std::shared_ptr<CTADataSeries> pMain = m_mainObj.GetMainDataSet();
    if (pOut == NULL || pPt == NULL || !pMain || !GetSubChartScale(nSubChart, &area))
        return FALSE;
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
    CToolPoint point = *pTool;
    CPoint pt;
    int nInRange = 0;
    if (pPoint == NULL || !ToolPointToPixelEx(nSubChart, &pt, &point, FALSE, &nInRange) || !nInRange)
        return FALSE;
    *pPoint = pt;
    return TRUE;
}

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
    return pData != NULL ? pData->GetBarWidth() : 1;
}

void CDuelChartWnd::DrawToolsLayer(CDC* pDC)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || GetModeData() == NULL)
        return;
    const int nSaved = pDC->SaveDC();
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

int CDuelChartWnd::GetInspectorRows(int nSubChart, CToolPoint* pPt, CInspectItem* pRows)
{
    CStockKey* pKey = GetStockKey();
    if (nSubChart != 0 || pPt == NULL || pRows == NULL || pKey == NULL)
        return 0;
    std::vector<CInspectItem> arRows;
    const auto addSymbol = [&](CTAObj& obj, CStockKey* pSymbol, BOOL bWithDate) {
        std::vector<CInspectItem> arPrices;
        if (obj.GetPriceRowGroup(pSymbol, *pPt, arPrices) == 0)
            return;
        const COLORREF crText = arPrices.front().crColor;
        arRows.emplace_back(pSymbol->GetName(), CString(), crText, CString());
        arRows.insert(arRows.end(), arPrices.begin() + (bWithDate ? 0 : 1), arPrices.end());
    };
    addSymbol(m_mainObj, pKey, TRUE);
    if (HasCompareSeries() && m_pCompareKey != NULL)
        addSymbol(m_compareObj, m_pCompareKey, FALSE);
    const int nCount = std::min(static_cast<int>(arRows.size()), INSPECT_ROWS);
    std::copy(arRows.begin(), arRows.begin() + nCount, pRows);
    return nCount;
}
