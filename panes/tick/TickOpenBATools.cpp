/*
 * Lets the drawing tools work on the open bid and ask chart by translating between pixels, rows
 * and tool points. GetSubChartRange supplies the rectangle and value range on which the
 * conversions rest, and FillToolPoint copies a row into a tool point. Moving a tool converts its
 * value to a pixel, shifts it and converts it back, possibly on the other sub-chart. The anchor
 * flag records whether the tool stands on the newest row, and MoveToolToLastRow uses it to decide
 * whether to follow new data.
 */
#include "panes/tick/TickOpenBAWnd.h"

#include "charts/ToolPoint.h"
#include "charts/tools/ToolArea.h"
#include "charts/tools/ToolMgr.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"
#include "tools/ExamineRow.h"

#include <algorithm>
#include <cmath>

// The chart as a drawing-tool host: sub-chart 0 the two lines on the value
// scale, 1 the difference bars. A tool point is the row's offset from the
// first visible row, a value on the sub-chart's scale, and the row's date,
// index, 0 and its bid, ask and difference.

namespace {

const int kChartWndType = 0x1001;
const int kKindCode = 8;
const int kLabelColor = 21;
const int kBackColor = 20;
const int kBidColor = 28;
const int kAskColor = 29;
const int kDiffColor = 34;

CString DateText(int nDate, const char* pszFormat)
{
    CString str;
    // Splits a date stored as yyyymmdd: 20240315 gives 2024, 3 and 15. The format must take
    // exactly three integers in that order.
    str.Format(pszFormat, nDate / 10000, nDate / 100 % 100, nDate % 100);
    return str;
}

CString LoadText(UINT nID)
{
    CString str;
    str.LoadString(nID);
    return str;
}

} // namespace

// The index is not checked here, so callers must pass a row that exists.
void CTickOpenBAWnd::FillToolPoint(int i, double dValue, CToolPoint* pPoint) const
{
    const OpenBidAskRow& row = m_rows[static_cast<size_t>(i)];
    // With the first visible row at 10, row 25 gets nPos 15 and nTime 25. nPos goes stale when the
    // chart scrolls, while nTime still names the row.
    pPoint->nPos = i - GetFirstVisible();
    pPoint->dValue = dValue;
    pPoint->nDate = row.date;
    pPoint->nTime = i;
    pPoint->nOpen = 0;
    pPoint->nHigh = row.openBid;
    pPoint->nLow = row.openAsk;
    pPoint->nClose = row.diff;
}

// An unknown sub-chart returns FALSE but still fills in the whole chart's rectangle and a range of
// 0 to 0, so the outputs are defined either way.
BOOL CTickOpenBAWnd::GetSubChartRange(int nSubChart, CRect* pRect, double* pLow, double* pHigh)
{
    *pLow = *pHigh = 0;
    if (nSubChart == 0) {
        *pRect = m_rcUpper;
        *pLow = m_nLower;
        *pHigh = m_nUpper;
        return TRUE;
    }
    if (nSubChart == 1) {
        *pRect = m_rcLower;
        CClientDC dc(this);
        int nLow = 0;
        int nHigh = 0;
        GetDiffRange(&dc, &nLow, &nHigh);
        *pLow = nLow;
        *pHigh = nHigh;
        return TRUE;
    }
    *pRect = m_rcChart;
    return FALSE;
}

int CTickOpenBAWnd::GetWndType()
{
    return kChartWndType;
}

BOOL CTickOpenBAWnd::GetChartRect(CRect* pRect, int nIndex)
{
    if (pRect == NULL)
        return FALSE;
    *pRect = nIndex == 0 ? m_rcUpper : nIndex == 1 ? m_rcLower : m_rcChart;
    return TRUE;
}

BOOL CTickOpenBAWnd::GetSubChartName(int nSubChart, CString* pName)
{
    if (nSubChart < 0 || nSubChart > 1)
        return FALSE;
    pName->Format("%d", nSubChart);
    return TRUE;
}

int CTickOpenBAWnd::FindSubChart(LPCSTR pszName, BOOL)
{
    // The names are the numbers GetSubChartName writes. NULL becomes an empty string, which
    // matches neither and gives -1.
    const CString strName(pszName != NULL ? pszName : "");
    return strName == "0" ? 0 : strName == "1" ? 1 : -1;
}

int CTickOpenBAWnd::HitTestSubChart(CPoint point)
{
    return HitTestSubChart(&point, NULL, FALSE);
}

int CTickOpenBAWnd::HitTestSubChart(const POINT* pPt, CToolArea* pArea, BOOL)
{
    if (pPt == NULL)
        return -1;
    // The upper chart is tested first. pArea is filled only on a hit and is left as it was on a
    // miss.
    const int nFound = m_rcUpper.PtInRect(*pPt) ? 0 : m_rcLower.PtInRect(*pPt) ? 1 : -1;
    if (nFound >= 0 && pArea != NULL)
        GetSubChartScale(nFound, pArea);
    return nFound;
}

BOOL CTickOpenBAWnd::GetSubChartScale(int nSubChart, CToolArea* pArea)
{
    if (pArea != NULL) {
        pArea->m_rcArea = nSubChart == 0 ? m_rcUpper : nSubChart == 1 ? m_rcLower : m_rcChart;
        pArea->m_rcData = pArea->m_rcArea;
        pArea->m_nFrequency = kKindCode;
        pArea->m_bValid = TRUE;
    }
    return TRUE;
}

BOOL CTickOpenBAWnd::PixelToToolPoint(int nSubChart, const POINT* pPoint, CToolPoint* pTool)
{
    // An empty chart has no row to snap to, and FillToolPoint would index past the end.
    if (m_rows.empty() || pPoint == NULL || pTool == NULL)
        return FALSE;
    CRect rc;
    double lo = 0;
    double hi = 0;
    GetSubChartRange(nSubChart, &rc, &lo, &hi);
    // The x position snaps to the nearest row, while the y position stays free on the value scale.
    FillToolPoint(NearestIndex(pPoint->x), YToValue(pPoint->y, lo, hi, rc), pTool);
    return TRUE;
}

POINT CTickOpenBAWnd::ToolPointAt(int nSubChart, const CToolPoint& point)
{
    CRect rc;
    double lo = 0;
    double hi = 0;
    GetSubChartRange(nSubChart, &rc, &lo, &hi);
    // Uses the row index in nTime and not nPos, so the point stays on its row when the chart
    // scrolls.
    return {IndexToCenter(point.nTime), static_cast<int>(ValueToY(point.dValue, lo, hi, rc))};
}

BOOL CTickOpenBAWnd::ToolPointToPixelEx(int nSubChart, CPoint* pOut, CToolPoint* pPt, BOOL bForce, int* pInRange)
{
    if (m_rows.empty() || pPt == NULL)
        return FALSE;
    const int i = pPt->nTime;
    const BOOL bValid = i >= 0 && i < GetRowCount();
    if ((bValid || bForce) && pOut != NULL)
        *pOut = ToolPointAt(nSubChart, *pPt);
    // The two modes answer differently. With 100 rows and the first visible at 20, row 5 reports
    // FALSE here without bForce, being scrolled off, but TRUE with it; the return value is TRUE in
    // both cases.
    if (pInRange != NULL)
        *pInRange = bForce ? bValid : i >= GetFirstVisible() && i < GetRowCount();
    return bValid;
}

// The pixel is written even for a row outside the visible range, and the result tells the caller
// whether to use it.
BOOL CTickOpenBAWnd::ToolPointToPixel(int nSubChart, const CToolPoint* pTool, POINT* pPoint)
{
    if (m_rows.empty() || pTool == NULL || pPoint == NULL)
        return FALSE;
    *pPoint = ToolPointAt(nSubChart, *pTool);
    return pTool->nTime >= GetFirstVisible() && pTool->nTime < GetRowCount();
}

BOOL CTickOpenBAWnd::FindToolPoint(int, int nDate, int nIndex, double dValue, CToolPoint* pTool, BOOL* pExact)
{
    // The bounds are tested before the row is read. The date must match too, so an index saved
    // before the rows shifted is refused instead of naming another day.
    if (nIndex < 0 || nIndex >= GetRowCount() || m_rows[static_cast<size_t>(nIndex)].date != nDate || pTool == NULL)
        return FALSE;
    FillToolPoint(nIndex, dValue, pTool);
    if (pExact != NULL)
        *pExact = nIndex >= GetFirstVisible();
    return TRUE;
}

// dx counts rows and dy counts pixels. A move off the visible rows returns FALSE with pOut equal
// to pIn.
BOOL CTickOpenBAWnd::MoveToolPoint(int nSubChart, CToolPoint* pIn, CToolPoint* pOut, int dx, int dy,
    int* pNewSubChart, BOOL* pAtTop, BOOL* pAtBottom)
{
    if (pIn == NULL || pOut == NULL)
        return FALSE;
    *pOut = *pIn;
    const int i = pIn->nTime + dx;
    if (i < GetFirstVisible() || i >= GetRowCount())
        return FALSE;
    CRect rc;
    double lo = 0;
    double hi = 0;
    GetSubChartRange(nSubChart, &rc, &lo, &hi);
    // The height is carried as a pixel because the two sub-charts have different scales; the same
    // pixel can then be read on either.
    const double y = ValueToY(pIn->dValue, lo, hi, rc) + dy;
    double v = YToValue(static_cast<int>(y), lo, hi, rc);
    int nNew = nSubChart;
    BOOL bDown = FALSE;
    BOOL bUp = FALSE;
    // Reaching the low end leads to sub-chart 1 and reaching the high end to the one above, never
    // past 0. A point at the bottom of sub-chart 1 stays there but still reports bDown.
    if (v <= lo) {
        nNew = 1;
        bDown = TRUE;
    } else if (v >= hi) {
        nNew = std::max(nSubChart - 1, 0);
        bUp = TRUE;
    }
    if (nNew != nSubChart) {
        GetSubChartRange(nNew, &rc, &lo, &hi);
        // The value so far belongs to the old scale, so the pixel is read again on the new
        // sub-chart's range.
        v = YToValue(static_cast<int>(y), lo, hi, rc);
    }
    if (pNewSubChart != NULL)
        *pNewSubChart = nNew;
    if (pAtBottom != NULL)
        *pAtBottom = bDown;
    if (pAtTop != NULL)
        *pAtTop = bUp;
    FillToolPoint(i, v, pOut);
    // Replaces the offset FillToolPoint derived from the first visible row, so that the result is
    // exactly dx away from the input's offset.
    pOut->nPos = pIn->nPos + dx;
    SetInspectorPoint(nNew, kKindCode, pOut->nDate, i, v);
    return TRUE;
}

// Writes five items, so pRows must have room for five; 0 means nothing was written. The point's
// nHigh, nLow and nClose carry the bid, ask and difference that FillToolPoint put there.
int CTickOpenBAWnd::GetInspectorRows(int, CToolPoint* pPt, CInspectItem* pRows)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || GetColorSet() == NULL || pPt == NULL || pRows == NULL)
        return 0;
    const CString strUnit = GetUnitText();
    pRows[0] = CInspectItem(LoadText(39016), pKey->GetName(), GetSetColor(kLabelColor), "");
    pRows[1] = CInspectItem(LoadText(39003), DateText(pPt->nDate, "%4d/%02d/%02d"), GetSetColor(kLabelColor), "");
    pRows[2] = CInspectItem(LoadText(40441), FormatAmount(pPt->nHigh, FALSE) + strUnit, GetSetColor(kBidColor), "");
    pRows[3] = CInspectItem(LoadText(40442), FormatAmount(pPt->nLow, FALSE) + strUnit, GetSetColor(kAskColor), "");
    pRows[4] = CInspectItem(LoadText(40443), FormatAmount(pPt->nClose, FALSE) + strUnit, GetSetColor(kDiffColor), "");
    return 5;
}

BOOL CTickOpenBAWnd::RefreshInspectorRows(CToolPoint* pPt, int, int)
{
    // A point is still good if its row is on screen and bears the same date; after the rows have
    // shifted the dates differ and the result is FALSE.
    if (pPt == NULL || pPt->nTime < GetFirstVisible() || pPt->nTime >= GetRowCount())
        return FALSE;
    return m_rows[static_cast<size_t>(pPt->nTime)].date == pPt->nDate;
}

void CTickOpenBAWnd::FormatTimeLabel(int, CToolPoint* pPt, CString* pText)
{
    CStockKey* pKey = GetStockKey();
    if (pText == NULL)
        return;
    // Emptied before the key is checked, so a caller never keeps the label of an earlier point.
    pText->Empty();
    if (pKey == NULL || pPt == NULL)
        return;
    const CString strUnit = GetUnitText();
    *pText = pKey->GetName() + " " + DateText(pPt->nDate, "%4d/%02d/%02d");
    const int values[3] = {pPt->nHigh, pPt->nLow, pPt->nClose};
    // Relies on resources 40441 to 40443 being consecutive and in the order of values: bid, ask,
    // difference.
    for (int k = 0; k < 3; ++k)
        *pText += " " + LoadText(40441 + static_cast<UINT>(k)) + ":" + FormatAmount(values[k], FALSE) + strUnit;
}

void CTickOpenBAWnd::ShowValueMark(double dValue, int nSubChart, CToolPoint pt, COLORREF, BOOL bShow)
{
    CRect rc;
    double lo = 0;
    double hi = 0;
    GetSubChartRange(nSubChart, &rc, &lo, &hi);
    CTickModeData* pData = GetModeData();
    CFont* pFont = pData != NULL ? pData->GetSmallerFont(1) : NULL;
    if (rc.IsRectEmpty() || pFont == NULL || m_wndDate.GetSafeHwnd() == NULL || m_wndValue.GetSafeHwnd() == NULL)
        return;
    if (!bShow || nSubChart < 0) {
        m_wndDate.Hide(NULL);
        m_wndValue.Hide(NULL);
        return;
    }
    CClientDC dc(this);
    const COLORREF crText = GetSetColor(kLabelColor);
    const COLORREF crBack = GetSetColor(kBackColor);
    const CString strDate = DateText(pt.nDate, "%d/%d/%d");
    const CString strValue = FormatAmount(dValue, TRUE);
    const CSize szDate = CToolYValueWnd::CalcWindowSize(&dc, pFont, strDate);
    const CSize szValue = CToolYValueWnd::CalcWindowSize(&dc, pFont, strValue);
    const BOOL bDateChanged = m_wndDate.UpdateLayout(strDate, pFont, crText, crBack);
    const BOOL bValueChanged = m_wndValue.UpdateLayout(strValue, pFont, crText, crBack);
    // Centres the label on its row but keeps it within the date strip. In a strip from 0 to 200, a
    // label 60 wide for a row at 190 would start at 160 and is held at 140. The inner max covers a
    // strip narrower than the label, as std::clamp needs an upper bound no lower than the lower
    // one.
    const int xLeft = std::clamp(IndexToCenter(pt.nTime) - szDate.cx / 2, static_cast<int>(m_rcDate.left),
        std::max(static_cast<int>(m_rcDate.right) - szDate.cx, static_cast<int>(m_rcDate.left)));
    const int y = static_cast<int>(ValueToY(dValue, lo, hi, rc));
    // The same centring and clamping vertically, on the strip of value labels.
    const int yTop = std::clamp(y - szValue.cy / 2, static_cast<int>(m_rcLabels.top),
        std::max(static_cast<int>(m_rcLabels.bottom) - szValue.cy, static_cast<int>(m_rcLabels.top)));
    m_wndDate.ShowAt(CRect(CPoint(xLeft, m_rcDate.top), szDate), bDateChanged, NULL);
    m_wndValue.ShowAt(CRect(CPoint(m_rcLabels.left, yTop), szValue), bValueChanged, NULL);
    UpdateWindow();
}

void CTickOpenBAWnd::SetInspectorPoint(int, int, int nDate, int nIndex, double)
{
    // Only a point on the newest date follows new data.
    SetToolAnchor(nIndex == GetRowCount() - 1 && nIndex >= 0 && m_rows[static_cast<size_t>(nIndex)].date == nDate);
}

// The value is the last row's bid on sub-chart 0 and its difference on sub-chart 1. On FALSE the
// outputs are left untouched.
BOOL CTickOpenBAWnd::GetLastDataPos(double* pValue, int* pDate, int* pRow)
{
    if (m_rows.empty())
        return FALSE;
    const OpenBidAskRow& last = m_rows.back();
    const int nSubChart = GetToolSubChart();
    if (nSubChart != 0 && nSubChart != 1)
        return FALSE;
    *pValue = nSubChart == 0 ? last.openBid : last.diff;
    *pDate = last.date;
    *pRow = GetRowCount() - 1;
    return TRUE;
}

// With bAnchored TRUE the tool moves only if it stood on the newest row, so one the user placed on
// an older row stays put. With FALSE it moves regardless, provided this window holds the tool.
void CTickOpenBAWnd::MoveToolToLastRow(BOOL bAnchored)
{
    CToolMgr* pMgr = GetToolMgr();
    double dValue = 0;
    int nDate = 0;
    int nRow = 0;
    if (pMgr == NULL || !pMgr->IsToolWnd(this) || (bAnchored && !HasToolAnchor())
        || !GetLastDataPos(&dValue, &nDate, &nRow))
        return;
    RepositionTool(TRUE, FALSE, dValue, nDate, nRow);
    FinishToolOperation(TRUE, FALSE);
}

void CTickOpenBAWnd::EnableDrawTool(BOOL bEnable)
{
    if (!bEnable || m_rows.empty())
        return;
    ReleaseTool();
    double dValue = 0;
    int nDate = 0;
    int nRow = 0;
    if (!GetLastDataPos(&dValue, &nDate, &nRow))
        return;
    AttachTool();
    RepositionTool(TRUE, TRUE, dValue, nDate, nRow);
    FinishToolOperation(TRUE, TRUE);
    // The tool has just been placed on the last row, so it starts out following new data.
    SetToolAnchor(TRUE);
}

void CTickOpenBAWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    CToolMgr* pMgr = GetToolMgr();
    if (pMgr == NULL)
        return;
    if (CTickPaneWnd* pPane = GetOwnerTickPane()) {
        CToolPaneBase* pActive = pPane->GetActiveToolChild();
        // Another chart in the pane holds the tool, so it is repainted at once before this window
        // becomes the active one.
        if (pActive != NULL && pActive != this && pMgr->IsToolWnd(pActive)) {
            pActive->Invalidate(FALSE);
            pActive->UpdateWindow();
        }
        Default();
        pPane->SetActiveToolChild(this);
    } else {
        Default();
    }
    CToolPaneBase::OnLButtonDown(nFlags, point);
}

void CTickOpenBAWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    CTickChildWnd::OnMouseMove(nFlags, point);
    CTickPaneWnd* pPane = GetOwnerTickPane();
    // Hovering reaches the tool code only for the pane's active tool child; the ordinary mouse
    // handling above runs in either case.
    if (pPane != NULL && pPane->GetActiveToolChild() == this)
        CToolPaneBase::OnMouseMove(nFlags, point);
}
