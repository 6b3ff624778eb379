/*
 * Paints the chart in one of two modes chosen by m_bRedrawAll: everything, or the strip that holds
 * the newest rows. OnPaint and Print set m_nLastRow and then call DrawChart, which settles the
 * grid count and the rectangles, draws frame, labels and grid, and ends with DrawSeries.
 * DrawSeries sets m_nStartRow for the next strip and clears the flag, so code that depends on the
 * flag has to run before it. The rectangles stay in the members and place the drawing tools as
 * well.
 */
#include "panes/level2/BidAskChart.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "charts/tools/ToolMgr.h"
#include "outside/MULog/MULog.h"
#include "outside/muGraphic/DrawFunc.h"
#include "outside/muStock/StockKey.h"
#include "panes/ModeData.h"
#include "panes/level2/BidAskModeData.h"
#include "panes/quote/BidAskPaneWnd.h"
#include "charts/tools/ChartTools.h"
#include "quotedata/DrawPrimitives.h"

#include <algorithm>
#include <climits>
#include <cmath>

// The chart's drawing: frame, value labels and grid, the top band, hour
// lines, the series, and the strip of the newest rows between full paints.

namespace {

const CMULog s_log;
const int kBackColor = 20;
const int kTextColor = 21;
const int kFillColor = 41;
const int kFrameColor = 70;
const int kGridColor = 73;
const int kHourColor = 74;
const int kSeriesColors[3] = {28, 29, 78};
const BYTE kDotted = 0xAA;
const int kDataTool = 13;
const int kNoValue = INT_MIN;

} // namespace

CFont* CBidAskChart::GetSmallFont() const
{
    CBidAskModeData* pData = GetModeData();
    return pData != NULL ? pData->GetSmallerFont(1) : NULL;
}

// LOGFONT heights are negative when they mean character height, so -12 counts as 12. Without a
// font the result is 0.
int CBidAskChart::GetSmallFontHeight() const
{
    CFont* pFont = GetSmallFont();
    if (pFont == NULL)
        return 0;
    LOGFONT lf = {};
    pFont->GetLogFont(&lf);
    return std::abs(static_cast<int>(lf.lfHeight));
}

int CBidAskChart::GetMinAreaHeight() const
{
    return std::max(10, GetSmallFontHeight());
}

// The step between labels, not the value, picks the format, so labels of one kind agree in their
// decimals. A scale of 0 to 9 in 3 steps has a step of 3 and prints whole numbers; its half labels
// have a step of 1.5 and print one decimal. DrawChart must have set m_nGridCount before.
CString CBidAskChart::FormatLabel(double dValue, BOOL bHalf) const
{
    double dStep = m_nGridCount > 0 ? (m_dMax - m_dMin) / m_nGridCount : 0;
    if (bHalf)
        dStep /= 2;
    CString strText;
    if (dStep != std::trunc(dStep))
        strText.Format("%.1f", dValue);
    else
        strText.Format("%d", static_cast<int>(std::trunc(dValue)));
    return strText;
}

void CBidAskChart::DrawLabelText(CDC* pDC, int x, int y, const CString& strText)
{
    CFont* pFont = GetSmallFont();
    if (pFont == NULL)
        return;
    CFont* pOld = pDC->SelectObject(pFont);
    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    const int h = tm.tmHeight;
    // The box ends at x and is centred on y: a text height of 13 at y = 100 spans 93 to 106. Its
    // width is an estimate from the average character width.
    CRect rc(x - strText.GetLength() * tm.tmAveCharWidth - 6, y + h / 2 - h, x, y + h / 2);
    CRect client;
    GetClientRect(&client);
    const BOOL bTopOut = rc.top < client.top;
    const BOOL bBottomOut = rc.bottom > client.bottom;
    if (bTopOut && bBottomOut)
        rc.SetRectEmpty();
    else if (bTopOut)
        rc.OffsetRect(0, client.top - rc.top);
    else if (bBottomOut)
        rc.OffsetRect(0, client.bottom - rc.bottom);
    pDC->SetTextColor(Color(kTextColor));
    pDC->SetBkColor(Color(kBackColor));
    pDC->DrawText(strText, &rc, DT_RIGHT | DT_SINGLELINE);
    pDC->SelectObject(pOld);
}

void CBidAskChart::DrawValueLabel(CDC* pDC, int x, int y, double dValue, BOOL bHalf)
{
    DrawLabelText(pDC, x, y, FormatLabel(dValue, bHalf));
}

void CBidAskChart::DrawBandLabel(CDC* pDC, int x, int y, BOOL bHalf)
{
    DrawLabelText(pDC, x, y, FormatLabel(m_dBandMax != 0 ? m_dBandMax : 10, bHalf));
}

// Returns the left margin for the value labels, measured on the longer of the two extreme values.
// DrawChart needs it before it can place the chart's left edge.
int CBidAskChart::CalcLabelWidth(CDC* pDC)
{
    const int nType = GetChartType();
    const char* pszFormat = IsWholeNumberSymbol() && nType >= 2 && nType <= 10 && nType != 4 ? "%.0f" : "%.1f";
    CString strMin;
    CString strMax;
    strMin.Format(pszFormat, m_dMin);
    strMax.Format(pszFormat, std::max(m_dMax, m_dBandMax));
    CString strText = strMin.GetLength() > strMax.GetLength() ? strMin : strMax;
    if (strText.GetLength() <= 1)
        strText = "00";
    CFont* pOld = pDC->SelectObject(GetSmallFont());
    const int cx = pDC->GetTextExtent(strText).cx;
    pDC->SelectObject(pOld);
    return cx + 6;
}

// Lays out the hour texts without drawing them. Boxes are tried from left to right, and one that
// meets the last accepted box is dropped, so on a narrow chart the earlier hour wins. The list is
// empty without a font or a positive trading span.
std::vector<CBidAskChart::HourLabel> CBidAskChart::PlaceHourLabels(CDC* pDC, const CRect& rcChart)
{
    std::vector<HourLabel> labels;
    CFont* pFont = GetSmallFont();
    const int nStart = GetTradeSeconds(TRUE);
    const int nEnd = GetTradeSeconds(FALSE);
    if (pFont == NULL || nEnd <= nStart)
        return labels;
    CFont* pOld = pDC->SelectObject(pFont);
    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    // Half a digit on either side: boxes that do not meet keep their texts a digit apart.
    const int nPad = (pDC->GetTextExtent("0").cx + 1) / 2;
    const int nTop = rcChart.bottom - 1 + tm.tmHeight / 2;
    CRect client;
    GetClientRect(&client);
    CRect rcLast;
    // Both end hours count: 32400 to 48600 seconds gives 13 - 9 + 1 = 5 labels, 9:00 to 13:00. The
    // texts count up from 9 whatever the start is.
    const int nHours = nEnd / 3600 - nStart / 3600 + 1;
    for (int k = 0; k < nHours; ++k) {
        const int x = ValueToX(nStart + 3600 * k, nStart, nEnd, rcChart);
        if (x > m_rcMain.right)
            continue;
        CString strText;
        strText.Format("%d:00", 9 + k);
        const int w = pDC->GetTextExtent(strText).cx;
        CRect rc(x - w / 2 - nPad, nTop, x - w / 2 + w + nPad, nTop + tm.tmHeight);
        if (rc.left < client.left && rc.right > client.right)
            continue;
        if (rc.left < client.left)
            rc.OffsetRect(client.left - rc.left, 0);
        else if (rc.right > client.right)
            rc.OffsetRect(client.right - rc.right, 0);
        CRect rcMeet;
        if (rcMeet.IntersectRect(&rc, &rcLast))
            continue;
        labels.push_back({strText, rc});
        rcLast = rc;
    }
    pDC->SelectObject(pOld);
    return labels;
}

// Marks a break in the left axis beside the band. The middle half is wiped first, as the fill
// would otherwise cut through the ticks: a band from 10 to 30 gives y1 = 15, y4 = 25 and ticks at
// 15, 19, 21 and 25.
void CBidAskChart::DrawBandMarks(CDC* pDC, const CRect& band)
{
    if (band.IsRectEmpty())
        return;
    const int y1 = band.top + band.Height() / 4;
    const int y4 = y1 + band.Height() / 2;
    pDC->FillSolidRect(band.left - 1, y1, 1, y4 - y1, Color(kBackColor));
    CBidAskModeData* pData = GetModeData();
    CPen pen(PS_SOLID, pData != NULL ? pData->GetLineWidth() : 1, Color(kTextColor));
    CPen* pOld = pDC->SelectObject(&pen);
    for (int y : {y1, (y1 + y4) / 2 - 1, (y1 + y4) / 2 + 1, y4}) {
        pDC->MoveTo(band.left - 4, y);
        pDC->LineTo(band.left + 3, y);
    }
    pDC->SelectObject(pOld);
}

// Between full paints just the strip is filled, which erases its old lines before they are drawn
// again. It is at least one pixel wide and leaves the top and bottom pixel rows alone. r is a
// copy, so widening it does not reach the caller.
void CBidAskChart::DrawFrame(CDC* pDC, CRect r)
{
    if (m_bRedrawAll) {
        r.right += 1;
        pDC->FillSolidRect(&r, Color(kFillColor));
        pDC->SetBkColor(Color(kBackColor));
        CDrawFunc::DrawChartBorder(pDC, r, Color(kFrameColor), 1);
        return;
    }
    const int x1 = GetStripX(TRUE);
    const int x2 = GetStripX(FALSE);
    pDC->FillSolidRect(x1, r.top + 1, std::max(x2 - x1, 1), r.Height() - 2, Color(kFillColor));
}

BOOL CBidAskChart::DrawChart(CDC* pDC)
{
    CColorSet* pColors = GetColorSetOf(this);
    CBidAskModeData* pData = GetModeData();
    if (pColors == NULL || pData == NULL)
        return FALSE;
    CFont* pTextFont = pData->GetFont(0);
    LOGFONT lf = {};
    if (pTextFont != NULL)
        pTextFont->GetLogFont(&lf);
    const int nTextHeight = std::abs(static_cast<int>(lf.lfHeight));
    const int nSmall = std::max(GetSmallFontHeight(), 1);
    CBrush brush(Color(kFrameColor));
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    pDC->SetTextColor(Color(kTextColor));
    CRect client;
    GetClientRect(&client);
    const int nReserve = (IsTabShown() ? BIDASK_TAB_HEIGHT : 0) + nSmall * 3 / 2;
    // A trial rectangle that settles the grid before the label margin is known. With a height of
    // 250 and a small font of 12, 250 / 72 = 3 allows half labels, and 250 / 12 = 20 is capped to
    // 3 grid steps.
    const CRect rcFirst(client.left, nTextHeight / 2 * 3, client.right - 18, client.bottom - nReserve);
    m_bHalfLabels = rcFirst.Height() / (nSmall * 6) > 2;
    m_nGridCount = std::min(rcFirst.Height() / nSmall, 3);
    if (m_nGridCount < 1) {
        m_rcChart = rcFirst;
        pDC->SelectObject(pOldBrush);
        return FALSE;
    }
    const int w = CalcLabelWidth(pDC);
    const CRect rcChart(client.left + w, nTextHeight / 2, client.right - 18, client.bottom - nReserve);
    m_rcChart = rcChart;
    m_rcChart.right += 1;
    if (m_bBandMode) {
        m_rcBand = CRect(rcChart.left, rcChart.top, rcChart.right, rcChart.top + rcChart.Height() / 10);
        m_rcMain = CRect(rcChart.left, m_rcBand.bottom, rcChart.right, rcChart.bottom);
    } else {
        m_rcBand.SetRectEmpty();
        m_rcMain = rcChart;
    }
    if (m_rcMain.Width() < 10 || m_rcMain.Height() < 11) {
        pDC->SelectObject(pOldBrush);
        return FALSE;
    }
    DrawFrame(pDC, rcChart);
    double dStep = (m_dMax - m_dMin) / m_nGridCount;
    double dLabelMin = m_dMin;
    double dLabelMax = m_dMax;
    // A flat scale has no step, so labels and grid fall back to 0, 1, 2 up to the grid count. The
    // members keep their values, and the series are still placed by them.
    if (dStep == 0) {
        dStep = 1;
        dLabelMin = 0;
        dLabelMax = m_nGridCount;
    }
    const double s = GetScaleDivisor();
    const int x = m_rcMain.left - 2;
    if (m_bRedrawAll) {
        if (m_bBandMode && rcChart.Height() > nSmall) {
            DrawBandLabel(pDC, x, rcChart.top, FALSE);
            DrawBandMarks(pDC, m_rcBand);
        }
        DrawValueLabel(pDC, x, m_rcMain.bottom, dLabelMin, FALSE);
        DrawValueLabel(pDC, x, m_rcMain.top, dLabelMax, FALSE);
    }
    auto gridLine = [&](double v, BOOL bHalf) {
        const int y = ValueToY(s * v, dLabelMin, dLabelMax, m_rcMain);
        if (m_bRedrawAll) {
            DrawPatternLine(pDC, m_rcMain.left, y, m_rcMain.right, y, kDotted, Color(kGridColor), Color(kBackColor));
            DrawValueLabel(pDC, x, y, v, bHalf);
        } else {
            DrawPatternLine(pDC, GetStripX(TRUE), y, GetStripX(FALSE), y, kDotted, Color(kGridColor),
                Color(kBackColor));
        }
    };
    // Without a band the line at the top of the scale would fall on the frame. For 0 to 300 in 3
    // steps the lines are 100 and 200, plus 300 in band mode, where it divides the band from the
    // main area.
    const int nLast = m_bBandMode ? m_nGridCount : m_nGridCount - 1;
    for (int i = 1; i <= nLast; ++i)
        gridLine(dLabelMin + i * dStep, FALSE);
    if (m_bHalfLabels) {
        for (int j = 0; j < m_nGridCount; ++j)
            gridLine(dLabelMin + (j + 0.5) * dStep, TRUE);
    }
    const int nStart = GetTradeSeconds(TRUE);
    const int nEnd = GetTradeSeconds(FALSE);
    const int nHours = nEnd / 3600 - nStart / 3600 + 1;
    for (int k = 1; k < nHours && nEnd > nStart; ++k) {
        const int xh = ValueToX(nStart + 3600 * k, nStart, nEnd, rcChart);
        if (xh <= m_rcMain.right)
            DrawPatternLine(pDC, xh, rcChart.top + 1, xh, rcChart.bottom - 1, kDotted, Color(kGridColor),
                Color(kBackColor));
    }
    const std::vector<HourLabel> labels = PlaceHourLabels(pDC, rcChart);
    if (!labels.empty()) {
        CFont* pOldFont = pDC->SelectObject(GetSmallFont());
        pDC->SetTextColor(Color(kHourColor));
        pDC->SetBkColor(Color(kBackColor));
        for (const HourLabel& label : labels) {
            CRect rc = label.rc;
            pDC->DrawText(label.strText, &rc, DT_CENTER | DT_SINGLELINE);
        }
        pDC->SelectObject(pOldFont);
    }
    pDC->SelectObject(pOldBrush);
    // Comes last so that the lines lie over the grid, and because it clears m_bRedrawAll.
    DrawSeries(pDC);
    return TRUE;
}

// Draws the rows from m_nStartRow to m_nLastRow for the shown series. If one of the three series
// does not reach m_nLastRow, none is drawn here, so the lines do not end at different rows.
void CBidAskChart::DrawSeries(CDC* pDC)
{
    CBidAskPaneWnd* pPane = GetPane();
    CStockKey* pKey = GetStockKey();
    CBidAskModeData* pData = GetModeData();
    if (pPane == NULL || pKey == NULL || pData == NULL)
        return;
    const int nRows = pPane->GetStatCount();
    const double d = GetChartType() == 1 || GetChartType() == 4 ? 1 : 100;
    const BOOL bFits = m_nLastRow >= 0 && m_nLastRow < static_cast<int>(m_series[0].size())
        && m_nLastRow < static_cast<int>(m_series[1].size()) && m_nLastRow < static_cast<int>(m_series[2].size());
    for (int k = 0; k < 3 && bFits; ++k) {
        if (!m_bShown[k])
            continue;
        CPen pen(PS_SOLID, pData->GetLineWidth(), Color(kSeriesColors[k]));
        CPen* pOld = pDC->SelectObject(&pen);
        for (int r = m_nStartRow; r <= m_nLastRow; ++r) {
            const double v = m_series[k][static_cast<size_t>(r)];
            const BOOL bInBand = r == m_nStartRow && m_bBandMode && v >= std::trunc(m_dMax) * d;
            const int y = ValueToY(v, m_dMin, m_dMax, bInBand ? m_rcBand : m_rcMain);
            const int x = RowToX(r, m_rcMain);
            // The first row just sets the pen position. A series of one row has nothing to
            // connect, so it gets a one-pixel dash; LineTo leaves out its end point.
            if (r == m_nStartRow) {
                pDC->MoveTo(x, y);
                if (m_series[k].size() == 1)
                    pDC->LineTo(x + 1, y);
            } else if (r == nRows - 1 || pPane->GetStatValue(r, 0) > pPane->GetStatValue(r - 1, 0)) {
                // Rows whose time is not later than that of the row before are passed over: for
                // times 100, 100, 105 the line runs from the first to the third. The pane's newest
                // row is drawn in any case.
                pDC->LineTo(x, y);
                pDC->MoveTo(x, y);
            }
        }
        pDC->SelectObject(pOld);
    }
    if (pKey->GetTickCurrentIndex(GetTickID()) - 1 > m_nLastRow)
        DrawPendingSegment(pDC);
    // The next strip starts one row back so that its line joins the one already drawn: after row
    // 40 it begins at 39.
    m_nStartRow = std::max(m_nLastRow - 1, 0);
    m_bRedrawAll = 0;
}

// Bridges the gap from the last drawn row to the newest row of the series once the tick index has
// run ahead. Frequencies other than 101 and 105 draw nothing and leave m_nLastRow as it was.
void CBidAskChart::DrawPendingSegment(CDC* pDC)
{
    CBidAskModeData* pData = GetModeData();
    CBidAskPaneWnd* pPane = GetPane();
    if (pData == NULL || pPane == NULL || GetStockKey() == NULL)
        return;
    const int nFreq = pData->GetChartFreq();
    if (nFreq != 101 && nFreq != 105)
        return;
    const int e = static_cast<int>(m_series[0].size()) - 1;
    if (e < 0)
        return;
    auto timeOf = [pPane](int r) {
        const int t = pPane->GetStatValue(r, 0);
        return t == kNoValue ? 0 : t;
    };
    for (int k = 0; k < 3; ++k) {
        if (!m_bShown[k] || m_nLastRow < 0 || m_nLastRow >= static_cast<int>(m_series[k].size()))
            continue;
        if (nFreq == 105 && timeOf(pPane->GetStatCount() - 1) <= 0)
            break;
        CPen pen(PS_SOLID, pData->GetLineWidth(), Color(kSeriesColors[k]));
        CPen* pOld = pDC->SelectObject(&pen);
        const double a = m_series[k][static_cast<size_t>(m_nLastRow)];
        const double b = m_series[k][static_cast<size_t>(e)];
        const BOOL bBand = m_bBandMode && m_nLastRow == 0 && a >= std::trunc(m_dMax) * 100;
        const int ya = bBand ? ValueToY(a, m_dBandMin, m_dBandMax, m_rcBand) : ValueToY(a, m_dMin, m_dMax, m_rcMain);
        if (e > 0) {
            const int xa = RowToX(m_nLastRow, m_rcMain);
            if (timeOf(m_nLastRow) > 0)
                pDC->MoveTo(xa, ya);
            // With frequency 101 the segment stops at the column of the row before the newest,
            // though at the newest value; with 105 it reaches the newest row's own column.
            if (xa >= m_rcMain.left && timeOf(e) > 0)
                pDC->LineTo(RowToX(nFreq == 101 ? e - 1 : e, m_rcMain), ValueToY(b, m_dMin, m_dMax, m_rcMain));
        } else {
            pDC->MoveTo(nFreq == 101 ? RowToX(0, m_rcMain) : m_rcMain.left, ya);
        }
        pDC->SelectObject(pOld);
    }
    // DrawSeries derives the next start row from this, so it has to be brought up to date here.
    m_nLastRow = GetLastRow();
}

void CBidAskChart::OnPaint()
{
    CPaintDC dc(this);
    IAppContext* pApp = GetAppContext();
    LARGE_INTEGER start {};
    const BOOL bTimed = pApp != NULL && pApp->IsLogPerformance() && pApp->GetPerfCountsPerMs() > 0;
    if (bTimed)
        QueryPerformanceCounter(&start);
    CRect rcUpdate(dc.m_ps.rcPaint);
    CToolMgr* pMgr = GetToolMgr();
    // An update that starts in the window's upper left corner is taken as a full paint. The same
    // holds while kDataTool is the current tool.
    if ((pMgr != NULL && pMgr->GetCurrentToolID() == kDataTool) || (rcUpdate.left == 0 && rcUpdate.top == 0))
        RedrawAll();
    const BOOL bAll = m_bRedrawAll;
    if (m_bRedrawAll)
        dc.FillSolidRect(&rcUpdate, Color(kBackColor));
    m_nLastRow = GetLastRow();
    DrawChart(&dc);
    m_wndTab.SelectCurrentTab();
    CRgn rgn;
    CRect rcClip(m_rcMain);
    // A region leaves out its right and bottom edges, so the clip is one pixel larger to keep the
    // area's last column and row.
    rcClip.InflateRect(0, 0, 1, 1);
    rgn.CreateRectRgnIndirect(&rcClip);
    dc.SelectClipRgn(&rgn);
    CBidAskModeData* pData = GetModeData();
    const CString strSymbol = pData != NULL ? pData->GetID() : CString();
    DrawChartTools(this, &dc, pData != NULL ? pData->GetChartFreq() : 0, &strSymbol, NULL);
    dc.SelectClipRgn(NULL);
    DrawCurrentTool(&dc);
    if (!bTimed)
        return;
    LARGE_INTEGER end {};
    QueryPerformanceCounter(&end);
    const int nElapsed = static_cast<int>((end.QuadPart - start.QuadPart) / pApp->GetPerfCountsPerMs());
    if (bAll)
        s_log(MULOG_LEVEL_TRACE).Write("BidAskChart OnPaint ReDraw All ([%d]millisecs)!", nElapsed);
    else
        s_log(MULOG_LEVEL_TRACE).Write("BidAskChart OnPaint over elaspse ([%d]millisecs)!", nElapsed);
}

// Draws the whole chart in client coordinates. RedrawAll must come before DrawChart, or just the
// strip might be drawn. The tab strip is a window of its own and is printed separately.
void CBidAskChart::Print(CDC* pDC, int nScale)
{
    if (pDC == NULL)
        return;
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, Color(kBackColor));
    m_nLastRow = GetLastRow();
    RedrawAll();
    DrawChart(pDC);
    CBidAskModeData* pData = GetModeData();
    if (pData == NULL || pData->GetShowTab() == 0 || pData->GetShowChart() == 0 || m_wndTab.GetSafeHwnd() == NULL)
        return;
    m_wndTab.SelectCurrentTab();
    CRect rcTab;
    m_wndTab.GetWindowRect(&rcTab);
    ScreenToClient(&rcTab);
    const CPoint ptOld = pDC->SetViewportOrg(0, 0);
    // The viewport origin is in device units, so the tab's client offset is scaled: a tab at 5,
    // 200 with nScale 4 moves by 20, 800.
    pDC->SetViewportOrg(ptOld.x + rcTab.left * nScale, ptOld.y + rcTab.top * nScale);
    m_wndTab.Print(pDC, nScale);
    pDC->SetViewportOrg(ptOld.x, ptOld.y);
}
