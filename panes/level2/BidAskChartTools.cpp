/*
 * Converts between pixels, pane rows and scale values for the drawing tools, and supplies the
 * texts of the inspector and the axis labels. The conversions take their rectangle and limits from
 * GetAreaScale, which reads what the last DrawChart stored, so they hold for that layout. Points
 * filled from a row carry its series values, and IsToolPointCurrent compares these with the series
 * to tell whether a point has gone stale. The anchor methods put the tool on the newest row, which
 * GetLastToolPoint finds.
 */
#include "panes/level2/BidAskChart.h"

#include "charts/ToolPoint.h"
#include "charts/tools/ToolArea.h"
#include "charts/tools/ToolMgr.h"
#include "outside/muStock/StockKey.h"
#include "panes/PaneWnd.h"
#include "panes/level2/BidAskModeData.h"
#include "panes/quote/BidAskPaneWnd.h"
#include "quotedata/DrawPrimitives.h"
#include "tools/ExamineRow.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

// The chart as a drawing-tool host: sub-chart 0 ("1") the main area,
// sub-chart 1 ("FIRST") the top band. A tool point is a pane row (its
// position and nTime) with a value in scale units times the divisor, the
// quote date, and the row's series truncated (nOpen to nClose: 0, 1, 2, 2).

namespace {

const int kNoValue = INT_MIN;
const int kChartWndType = 0x1001;
const int kTextColor = 21;
const int kBackColor = 20;
const UINT kTimeLabel = 40202;
const UINT kNameLabel = 39016;
const UINT kCursorLabel = 39018;
const UINT kPointFormat = 43758;
const UINT kPointFormatWhole = 43759;
const char* const kSubChartNames[2] = {"1", "FIRST"};

// The inspector shows values of these types as stored and divides those of the others by 100.
BOOL IsRatioType(int nType)
{
    return nType == 1 || nType == 4;
}

struct CInspectSeries {
    UINT nLabel;
    int nSeries;
    int nColor;
};

// nRows says how many entries of rows count; the rest are empty fillers. nTitleWhole replaces
// nTitle for whole-number symbols.
struct CInspectType {
    UINT nTitle;
    UINT nTitleWhole;
    int nRows;
    CInspectSeries rows[3];
};

const CInspectType* InspectTypeOf(int nType)
{
    static const CInspectType kRatio = {40224, 40224, 3, {{40209, 0, 28}, {40210, 1, 29}, {40211, 2, 78}}};
    static const CInspectType kVolume = {40222, 40225, 3, {{40203, 0, 76}, {40204, 1, 77}, {40205, 2, 78}}};
    static const CInspectType kCount = {40223, 40226, 3, {{40206, 0, 76}, {40207, 1, 77}, {40208, 2, 78}}};
    static const CInspectType kBeyondAdded = {40222, 40225, 2, {{40244, 0, 76}, {40245, 1, 77}, {}}};
    static const CInspectType kBeyond = {40222, 40225, 2, {{40246, 0, 76}, {40247, 1, 77}, {}}};
    static const CInspectType kBidAdded = {40222, 40225, 1, {{40248, 2, 78}, {}, {}}};
    static const CInspectType kBid = {40222, 40225, 1, {{40249, 2, 78}, {}, {}}};
    switch (nType) {
    case 1:
    case 4: return &kRatio;
    case 2:
    case 5: return &kVolume;
    case 3:
    case 6: return &kCount;
    case 7: return &kBeyondAdded;
    case 8: return &kBeyond;
    case 9: return &kBidAdded;
    case 10: return &kBid;
    default: return NULL;
    }
}

CString LoadText(UINT nID)
{
    CString str;
    str.LoadString(nID);
    return str;
}

// t counts seconds since midnight: 33005 gives 09:10:05. A missing or negative time prints as
// 00:00:00.
CString TimeText(int t)
{
    CString str;
    const int s = t == kNoValue || t < 0 ? 0 : t;
    str.Format("%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
    return str;
}

// Rows outside the series give 0, so callers need no range check. Truncation goes toward zero:
// 12.9 becomes 12 and -12.9 becomes -12.
int TruncOf(const std::vector<double>& series, int nRow)
{
    return nRow >= 0 && nRow < static_cast<int>(series.size())
        ? static_cast<int>(std::trunc(series[static_cast<size_t>(nRow)]))
        : 0;
}

} // namespace

int CBidAskChart::GetQuoteDate() const
{
    CStockKey* pKey = GetStockKey();
    return pKey != NULL ? pKey->GetField(MU_FIELD_DATE) : 0;
}

// For an area other than 0 and 1 the rectangle is emptied but the limits are not written, so
// callers set them to 0 beforehand.
BOOL CBidAskChart::GetAreaScale(int nArea, CRect* pRect, double* pMax, double* pMin) const
{
    if (nArea == 0) {
        *pRect = m_rcMain;
        *pMax = m_dMax;
        *pMin = m_dMin;
        return TRUE;
    }
    if (nArea == 1) {
        *pRect = m_rcBand;
        *pMax = m_dBandMax;
        *pMin = m_dBandMin;
        return TRUE;
    }
    pRect->SetRectEmpty();
    return FALSE;
}

void CBidAskChart::FillToolPoint(int nRow, double dValue, CToolPoint* pPoint) const
{
    pPoint->nPos = nRow;
    pPoint->dValue = dValue;
    pPoint->nDate = GetQuoteDate();
    pPoint->nTime = nRow;
    pPoint->nOpen = TruncOf(m_series[0], nRow);
    pPoint->nHigh = TruncOf(m_series[1], nRow);
    pPoint->nLow = TruncOf(m_series[2], nRow);
    pPoint->nClose = pPoint->nLow;
}

int CBidAskChart::GetWndType()
{
    return kChartWndType;
}

BOOL CBidAskChart::GetChartRect(CRect* pRect, int)
{
    if (pRect == NULL)
        return FALSE;
    if (m_rcChart.Width() < 10 || m_rcChart.Height() < GetMinAreaHeight()) {
        pRect->SetRectEmpty();
        return FALSE;
    }
    *pRect = m_rcChart;
    // Takes off the extra column that DrawChart added to m_rcChart, and one row at the bottom.
    pRect->right -= 1;
    pRect->bottom -= 1;
    return !m_rcChart.IsRectEmpty();
}

BOOL CBidAskChart::GetSubChartName(int nSubChart, CString* pName)
{
    if (nSubChart < 0 || nSubChart > 1)
        return FALSE;
    *pName = kSubChartNames[nSubChart];
    return TRUE;
}

int CBidAskChart::FindSubChart(LPCSTR pszName, BOOL)
{
    for (int i = 0; i < 2; ++i)
        if (pszName != NULL && CString(pszName) == kSubChartNames[i])
            return i;
    return -1;
}

int CBidAskChart::HitTestSubChart(CPoint point)
{
    return HitTestSubChart(&point, NULL, FALSE);
}

// The main area and the band end one column before m_rcChart does, so a point in that last column
// is in the chart but in no sub-chart and gives -1. Outside band mode m_rcBand is empty and holds
// no point. With pArea given, a hit also needs GetSubChartScale to succeed.
int CBidAskChart::HitTestSubChart(const POINT* pPt, CToolArea* pArea, BOOL)
{
    if (pPt == NULL || GetStockKey() == NULL || !m_rcChart.PtInRect(*pPt))
        return -1;
    const int nFound = m_rcMain.PtInRect(*pPt) ? 0 : m_rcBand.PtInRect(*pPt) ? 1 : -1;
    if (nFound >= 0 && pArea != NULL && !GetSubChartScale(nFound, pArea))
        return -1;
    return nFound;
}

// An index above 1 returns before pArea is touched. A negative index goes on with an empty
// rectangle, so pArea is filled but marked invalid.
BOOL CBidAskChart::GetSubChartScale(int nSubChart, CToolArea* pArea)
{
    CBidAskPaneWnd* pPane = GetPane();
    CBidAskModeData* pData = GetModeData();
    if (pPane == NULL || pData == NULL)
        return FALSE;
    CRect rc;
    BOOL bResult = FALSE;
    if (nSubChart == 0 || nSubChart == 1) {
        if (m_rcChart.Width() < 10 || m_rcChart.Height() < GetMinAreaHeight())
            return FALSE;
        double dMax = 0;
        double dMin = 0;
        GetAreaScale(nSubChart, &rc, &dMax, &dMin);
        bResult = TRUE;
    } else if (nSubChart >= 0) {
        return FALSE;
    }
    if (GetStockKey() == NULL || pPane->GetStatCount() == 0)
        return FALSE;
    if (pArea != NULL) {
        pArea->m_rcArea = rc;
        pArea->m_rcData = rc;
        pArea->m_rcData.right = RowToX(pPane->GetStatCount() - 1, m_rcChart);
        if (pData->GetChartFreq() == 105)
            pArea->m_nFrequency = 3;
        else if (pData->GetChartFreq() == 101)
            pArea->m_nFrequency = 2;
        pArea->m_bValid = bResult;
    }
    return bResult;
}

// Looks for the first row at or right of the pixel and compares it with its left neighbour: with
// rows at 100 and 110, pixel 106 takes the later one, 4 against 6. A pixel right of all rows gets
// the newest row. The search relies on RowToX not falling as the row grows.
BOOL CBidAskChart::PixelToToolPoint(int nSubChart, const POINT* pPoint, CToolPoint* pTool)
{
    CBidAskPaneWnd* pPane = GetPane();
    CRect rc;
    double dMax = 0;
    double dMin = 0;
    if (pPane == NULL || pPoint == NULL || pTool == NULL || !GetAreaScale(nSubChart, &rc, &dMax, &dMin))
        return FALSE;
    const int nRows = pPane->GetStatCount();
    if (nRows == 0)
        return FALSE;
    int nRow = nRows - 1;
    for (int r = 0; r < nRows; ++r) {
        const int x = RowToX(r, rc);
        if (x < pPoint->x)
            continue;
        // Midway between two rows is the earlier one's.
        nRow = r == 0 || x - pPoint->x < pPoint->x - RowToX(r - 1, rc) ? r : r - 1;
        break;
    }
    // A row that one of the series does not reach is refused, as FillToolPoint would put a 0 in
    // its place.
    for (const std::vector<double>& s : m_series)
        if (nRow >= static_cast<int>(s.size()))
            return FALSE;
    FillToolPoint(nRow, YToValue(pPoint->y, rc, dMax, dMin), pTool);
    return TRUE;
}

// bClamp does two things: unless bKeepRow is set it moves the point to the newest tick row, and it
// pulls a position past the right edge back to the last column, so with rc.right at 500 x becomes
// 499. Without bClamp such a point fails. pOut is written on success only.
BOOL CBidAskChart::ToolPointToPoint(int nSubChart, POINT* pOut, const CToolPoint* pPoint, BOOL bClamp, BOOL bKeepRow)
{
    CBidAskPaneWnd* pPane = GetPane();
    CRect rc;
    double dMax = 0;
    double dMin = 0;
    if (pPane == NULL || pOut == NULL || pPoint == NULL || m_rcChart.Width() <= 9
        || m_rcChart.Height() < GetMinAreaHeight() || !GetAreaScale(nSubChart, &rc, &dMax, &dMin))
        return FALSE;
    int nRow = pPoint->nPos;
    CStockKey* pKey = GetStockKey();
    if (bClamp && !bKeepRow && pKey != NULL)
        nRow = pKey->GetTickCurrentIndex(GetTickID()) - 1;
    int x = RowToX(nRow, rc);
    // For whole-number symbols row 0 stands at the start of trading, whatever time the row has.
    if (IsWholeNumberSymbol() && nRow == 0)
        x = ValueToX(GetTradeSeconds(TRUE), GetTradeSeconds(TRUE), GetTradeSeconds(FALSE), rc);
    if (x >= rc.right) {
        if (!bClamp)
            return FALSE;
        x = rc.right - 1;
    }
    pOut->x = x;
    pOut->y = ValueToY(pPoint->dValue, dMin, dMax, rc);
    return TRUE;
}

// Keeps the point's own row. On failure pOut is still written, with 0, 0.
BOOL CBidAskChart::ToolPointToPixelEx(int nSubChart, CPoint* pOut, CToolPoint* pPt, BOOL bClamp, int* pInRange)
{
    POINT pt = {0, 0};
    const BOOL bOk = ToolPointToPoint(nSubChart, &pt, pPt, bClamp, TRUE);
    if (pOut != NULL)
        *pOut = pt;
    if (pInRange != NULL)
        *pInRange = bOk;
    return bOk;
}

// Neither clamps nor checks the chart's size, so the pixel may lie outside the area.
BOOL CBidAskChart::ToolPointToPixel(int nSubChart, const CToolPoint* pTool, POINT* pPoint)
{
    CRect rc;
    double dMax = 0;
    double dMin = 0;
    if (GetPane() == NULL || pTool == NULL || pPoint == NULL || !GetAreaScale(nSubChart, &rc, &dMax, &dMin))
        return FALSE;
    pPoint->x = RowToX(pTool->nPos, rc);
    pPoint->y = ValueToY(pTool->dValue, dMin, dMax, rc);
    return TRUE;
}

// Rebuilds a point from a date and a row. It succeeds when the row is in the three series and the
// date equals the quote date, which counts as 0 while the quote is not valid. pTool->nPos may be
// set even if the search fails.
BOOL CBidAskChart::FindToolPoint(int nSubChart, int nDate, int nIndex, double dValue, CToolPoint* pTool, BOOL* pExact)
{
    if (pExact != NULL)
        *pExact = FALSE;
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || GetModeData() == NULL || nIndex < 0 || pTool == NULL)
        return FALSE;
    pTool->nPos = nIndex;
    const int nToday = pKey->IsQuoteValid() ? GetQuoteDate() : 0;
    const BOOL bInSeries = nIndex < static_cast<int>(m_series[0].size()) && nIndex < static_cast<int>(m_series[1].size())
        && nIndex < static_cast<int>(m_series[2].size());
    if (!bInSeries || nToday != nDate)
        return FALSE;
    FillToolPoint(nIndex, dValue, pTool);
    CRect rc;
    double dMax = 0;
    double dMin = 0;
    if (GetAreaScale(nSubChart, &rc, &dMax, &dMin) && ValueToY(dValue, dMin, dMax, rc) <= rc.top)
        pTool->dValue = dValue + 1.0;
    if (pExact != NULL)
        *pExact = TRUE;
    return TRUE;
}

BOOL CBidAskChart::MoveToolPoint(int nSubChart, CToolPoint* pIn, CToolPoint* pOut, int dx, int dy, int* pNewSubChart,
    BOOL* pAtTop, BOOL* pAtBottom)
{
    CBidAskPaneWnd* pPane = GetPane();
    if (pPane == NULL || pIn == NULL || pOut == NULL)
        return FALSE;
    const int nRows = pPane->GetStatCount();
    int nRow = pIn->nPos;
    if (dx != 0 && nRows > 0) {
        const int nDir = dx > 0 ? 1 : -1;
        // A step is one row, however large dx is. Rows with time 0 are then skipped in the same
        // direction until a filled row or an end is reached: from row 5, with rows 6 and 7 at 0,
        // the point lands on 8.
        nRow = std::clamp(nRow + nDir, 0, nRows - 1);
        while (nRow > 0 && nRow < nRows - 1 && pPane->GetStatValue(nRow, 0) == 0)
            nRow += nDir;
    }
    CRect rc;
    double dMax = 0;
    double dMin = 0;
    GetAreaScale(nSubChart, &rc, &dMax, &dMin);
    const int y = ValueToY(pIn->dValue, dMin, dMax, rc);
    // A vertical step is 3 pixels per unit of dy. Past the edge between the areas the point
    // changes area but keeps its row and value; pAtTop and pAtBottom tell at which side it enters
    // the new one. Without a band, moving up stays in the main area.
    const int d = dy * 3;
    int nArea = nSubChart;
    BOOL bTop = FALSE;
    BOOL bBottom = FALSE;
    BOOL bCrossed = FALSE;
    if (nSubChart == 1 && y + d > m_rcBand.bottom) {
        nArea = 0;
        bTop = TRUE;
        bCrossed = TRUE;
    } else if (nSubChart == 0 && y + d < m_rcMain.top && m_bBandMode) {
        nArea = 1;
        bBottom = TRUE;
        bCrossed = TRUE;
    }
    double dValue = pIn->dValue;
    if (bCrossed) {
        nRow = pIn->nPos;
    } else {
        dValue = YToValue(y + d, rc, dMax, dMin);
        // If the step left the value as it was, the change is taken from the pixel on the other
        // side and mirrored: 100 with dy = -1, and 98 one pixel below, gives 102.
        if (dValue == pIn->dValue)
            dValue = pIn->dValue + (pIn->dValue - YToValue(y - dy, rc, dMax, dMin));
    }
    if (pNewSubChart != NULL)
        *pNewSubChart = nArea;
    if (pAtTop != NULL)
        *pAtTop = bTop;
    if (pAtBottom != NULL)
        *pAtBottom = bBottom;
    const int nValue = static_cast<int>(std::trunc(dValue));
    pOut->nOpen = pOut->nHigh = pOut->nLow = pOut->nClose = nValue;
    pOut->nDate = GetQuoteDate();
    pOut->nPos = pOut->nTime = nRow;
    pOut->dValue = dValue;
    // Reaching the newest row anchors the tool; stepping back from it does not release the anchor
    // here.
    if (nRow >= nRows - 1)
        SetToolAnchor(TRUE);
    return FALSE;
}

// Returns the number of rows written, or -1 if something needed is missing. pRows must have room
// for 7: time, name, title, up to three series and the cursor value. A type without a table gets
// 3.
int CBidAskChart::GetInspectorRows(int, CToolPoint* pPt, CInspectItem* pRows)
{
    CBidAskPaneWnd* pPane = GetPane();
    CStockKey* pKey = GetStockKey();
    CBidAskModeData* pData = GetModeData();
    if (pPane == NULL || pKey == NULL || pData == NULL || pPt == NULL || pRows == NULL)
        return -1;
    const int nRow = std::clamp(pPt->nPos, 0, std::max(pPane->GetStatCount() - 1, 0));
    const BOOL bWhole = IsWholeNumberSymbol();
    const char* pszFormat = bWhole ? "%.0f" : pPane->HasDataType(0) || pPane->HasDataType(1) ? "%.2f" : "%.3f";
    int n = 0;
    pRows[n++] = CInspectItem(LoadText(kTimeLabel), TimeText(pPane->GetStatValue(nRow, 0)), Color(kTextColor), "");
    pRows[n++] = CInspectItem(LoadText(kNameLabel), pKey->GetName(), Color(kTextColor), "");
    const int nType = pData->GetChartType();
    if (const CInspectType* pType = InspectTypeOf(nType)) {
        pRows[n++] = CInspectItem(LoadText(bWhole ? pType->nTitleWhole : pType->nTitle), "", Color(kTextColor), "");
        const double dDivisor = IsRatioType(nType) ? 1 : 100;
        for (int i = 0; i < pType->nRows; ++i) {
            const CInspectSeries& s = pType->rows[i];
            const std::vector<double>& series = m_series[s.nSeries];
            const double v = nRow < static_cast<int>(series.size()) ? series[static_cast<size_t>(nRow)] / dDivisor : 0;
            CString strValue;
            strValue.Format(pszFormat, v);
            // A small negative value such as -0.004 prints as -0.00 with two decimals; the sign is
            // dropped.
            if (strValue == "-0.00" || strValue == "-0.000")
                strValue.Format(pszFormat, 0.0);
            strValue.Format(pszFormat, std::atof(strValue.GetString()));
            pRows[n++] = CInspectItem(LoadText(s.nLabel), strValue, Color(s.nColor), "");
        }
    }
    CString strCursor;
    const double s = GetScaleDivisor();
    strCursor.Format(bWhole && nType >= 2 && nType <= 10 && !IsRatioType(nType) ? "%.0f" : "%.1f", pPt->dValue / s);
    pRows[n++] = CInspectItem(LoadText(kCursorLabel), strCursor, Color(kTextColor), "");
    return n;
}

// Truncated values are compared, so a change from 12.1 to 12.9 leaves the point current while one
// to 13.0 does not.
BOOL CBidAskChart::IsToolPointCurrent(const CToolPoint* pPoint) const
{
    if (GetModeData() == NULL || GetStockKey() == NULL || pPoint == NULL)
        return FALSE;
    return TruncOf(m_series[0], pPoint->nPos) == pPoint->nOpen && TruncOf(m_series[1], pPoint->nPos) == pPoint->nHigh
        && TruncOf(m_series[2], pPoint->nPos) == pPoint->nLow;
}

BOOL CBidAskChart::RefreshInspectorRows(CToolPoint* pPt, int, int)
{
    return IsToolPointCurrent(pPt);
}

// pText is left as it was when the point is invalid or its row is not in the second series. A row
// past the newest tick is pulled back to it and then held within the pane's rows.
void CBidAskChart::FormatTimeLabel(int, CToolPoint* pPt, CString* pText)
{
    CBidAskPaneWnd* pPane = GetPane();
    CStockKey* pKey = GetStockKey();
    if (pPane == NULL || pKey == NULL || pPt == NULL || pText == NULL || pPt->nPos < 0 || pPt->nTime < 0
        || pPt->nPos >= static_cast<int>(m_series[1].size()))
        return;
    int nRow = pPt->nPos;
    const int nTicks = pKey->GetTickCurrentIndex(GetTickID());
    if (nRow >= nTicks)
        nRow = nTicks - 1;
    nRow = std::clamp(nRow, 0, std::max(pPane->GetStatCount() - 1, 0));
    const int nType = GetChartType();
    const BOOL bWhole = IsWholeNumberSymbol() && nType >= 2 && nType <= 10 && !IsRatioType(nType);
    const double r = IsRatioType(nType) || bWhole ? 1 : 100;
    auto valueAt = [&](int k) {
        return nRow < static_cast<int>(m_series[k].size()) ? m_series[k][static_cast<size_t>(nRow)] / r : 0.0;
    };
    pText->Format(LoadText(bWhole ? kPointFormatWhole : kPointFormat), pKey->GetName().GetString(),
        TimeText(pPane->GetStatValue(nRow, 0)).GetString(), valueAt(0), valueAt(1), valueAt(2));
}

// Shows the value beside the area and the row's time under the chart, in two label windows. To
// hide them, their texts are cleared first, and UpdateWindow then paints any pending update at
// once.
void CBidAskChart::ShowValueMark(double dValue, int nSubChart, CToolPoint pt, COLORREF, BOOL bShow)
{
    CBidAskPaneWnd* pPane = GetPane();
    CFont* pFont = GetSmallFont();
    if (pPane == NULL || pFont == NULL || m_wndValueLabel.GetSafeHwnd() == NULL || m_wndTimeLabel.GetSafeHwnd() == NULL)
        return;
    if (!bShow || nSubChart < 0 || nSubChart > 1) {
        m_wndValueLabel.UpdateLayout("", pFont, Color(kTextColor), Color(kBackColor));
        m_wndTimeLabel.UpdateLayout("", pFont, Color(kTextColor), Color(kBackColor));
        m_wndValueLabel.Hide(NULL);
        m_wndTimeLabel.Hide(NULL);
        UpdateWindow();
        return;
    }
    CRect rc;
    double dMax = 0;
    double dMin = 0;
    GetAreaScale(nSubChart, &rc, &dMax, &dMin);
    const int nRow = std::clamp(pt.nPos, 0, std::max(pPane->GetStatCount() - 1, 0));
    int xTime = RowToX(nRow, m_rcChart);
    if (IsWholeNumberSymbol() && nRow == 0)
        xTime = ValueToX(GetTradeSeconds(TRUE), GetTradeSeconds(TRUE), GetTradeSeconds(FALSE), m_rcChart);
    const double s = GetScaleDivisor();
    double v = dValue;
    // Keeps the mark inside the scale: with s = 100 and dMax = 50, a value of 5000 or more becomes
    // 4999. Below the bottom it becomes the bottom itself.
    if (v >= s * dMax)
        v = s * dMax - 1;
    else if (v < s * dMin)
        v = s * dMin;
    const int nType = GetChartType();
    CString strValue;
    strValue.Format(IsWholeNumberSymbol() && nType >= 2 && nType <= 10 && !IsRatioType(nType) ? "%.0f" : "%.1f", v / s);
    const CString strTime = TimeText(pPane->GetStatValue(nRow, 0));
    CClientDC dc(this);
    const CSize szValue = CToolYValueWnd::CalcWindowSize(&dc, pFont, strValue);
    const CSize szTime = CToolYValueWnd::CalcWindowSize(&dc, pFont, strTime);
    const BOOL bValueChanged = m_wndValueLabel.UpdateLayout(strValue, pFont, Color(kTextColor), Color(kBackColor));
    const BOOL bTimeChanged = m_wndTimeLabel.UpdateLayout(strTime, pFont, Color(kTextColor), Color(kBackColor));
    const int yValue = ValueToY(v, dMin, dMax, rc);
    const CRect rcValue(CPoint(rc.left - 2 - szValue.cx, yValue - szValue.cy / 2), szValue);
    CRect rcTime(CPoint(xTime - szTime.cx / 2, m_rcChart.bottom + 1), szTime);
    if (rcTime.right > m_rcChart.right)
        rcTime.OffsetRect(m_rcChart.right - rcTime.right, 0);
    m_wndValueLabel.ShowAt(rcValue, bValueChanged, NULL);
    m_wndTimeLabel.ShowAt(rcTime, bTimeChanged, NULL);
    UpdateWindow();
}

// The anchor follows the selected row: with a tick index of 41, row 40 or later sets it and row 39
// clears it.
void CBidAskChart::SetInspectorPoint(int, int, int, int nIndex, double)
{
    CStockKey* pKey = GetStockKey();
    if (pKey != NULL)
        SetToolAnchor(nIndex >= pKey->GetTickCurrentIndex(GetTickID()) - 1);
}

CPaneItem* CBidAskChart::GetPaneItem()
{
    CBidAskPaneWnd* pPane = GetPane();
    return pPane != NULL ? pPane->GetPaneItem() : NULL;
}

CWnd* CBidAskChart::GetOwnerPane()
{
    return GetPane();
}

// The newest row is taken from the third series, and its truncated value becomes the point's
// value. Fails while that series is empty or the quote has no date.
BOOL CBidAskChart::GetLastToolPoint(CToolPoint* pPoint)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || pPoint == NULL || m_series[2].empty() || pKey->GetField(MU_FIELD_DATE) == kNoValue)
        return FALSE;
    const int nRow = static_cast<int>(m_series[2].size()) - 1;
    FillToolPoint(nRow, TruncOf(m_series[2], nRow), pPoint);
    return TRUE;
}

void CBidAskChart::AnchorToolAtLastPoint(BOOL bDo)
{
    CToolPoint point;
    if (!bDo || !GetLastToolPoint(&point))
        return;
    RepositionTool(TRUE, FALSE, point.dValue, point.nDate, point.nTime);
    FinishToolOperation(TRUE, FALSE);
    SetToolAnchor(TRUE);
}

// Takes the tool off and attaches it again at the newest row; a tool that is not on this window is
// left alone. The release comes before the search for that row, so with an empty series the tool
// stays released.
void CBidAskChart::ReanchorTool()
{
    CToolMgr* pMgr = GetToolMgr();
    if (pMgr == NULL)
        return;
    const BOOL bAttached = pMgr->IsToolWnd(this);
    if (bAttached)
        ReleaseTool();
    CToolPoint point;
    if (!bAttached || !GetLastToolPoint(&point))
        return;
    AttachTool();
    RepositionTool(TRUE, FALSE, point.dValue, point.nDate, point.nTime);
    FinishToolOperation(TRUE, FALSE);
    SetToolAnchor(TRUE);
}
