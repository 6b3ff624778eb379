/*
 * Fits a straight line to the closes of the bars between two anchors and lays two parallels around
 * it as a channel. SampleBars fills m_closes, m_highs and m_lows with pixel points, and
 * CalcChannelLines turns them into three lines across the area. ComputeChannel runs both for
 * drawing and for hit testing, and its callers then read the first and last bar from m_closes, so
 * it has to succeed before they do. While the range is being placed just an inverted band is
 * shown.
 */
#include "charts/tools/LRATool.h"

#include "charts/tools/SavedDC.h"
#include "charts/tools/ToolArea.h"
#include "charts/tools/ToolPaneBase.h"
#include "charts/tools/ToolPen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {
const int kColorLine = 271;
} // namespace

int CLRATool::OnMouseMessage(CWnd* pWnd, UINT nMsg, UINT nFlags, int x, int y)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL)
        return TOOL_NOTHANDLED;
    const CPoint pt(x, y);
    // Placement can start only in sub-chart 0. Once the host is capturing, messages from elsewhere
    // are passed on too, so a drag that leaves the sub-chart can still be finished.
    if (pHost->HitTestSubChart(&pt, NULL, FALSE) != 0 && !pHost->IsToolCapturing())
        return TOOL_NOTHANDLED;
    return CFigureTool::OnMouseMessage(pWnd, nMsg, nFlags, x, y);
}

int CLRATool::OnKeyMessage(CWnd* pWnd, UINT nMsg, UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL)
        return TOOL_NOTHANDLED;
    const CPoint pt = CursorIn(pHost);
    // Keys follow the cursor's position and, unlike the mouse, get no exception while capturing.
    if (pHost->HitTestSubChart(&pt, NULL, FALSE) != 0)
        return TOOL_NOTHANDLED;
    return CFigureTool::OnKeyMessage(pWnd, nMsg, nChar, nRepCnt, nFlags);
}

// Least squares over pixel points: slope is covariance over variance of x. (0, 10), (10, 20), (20,
// 30) give 200 / 200 = 1 and an intercept of 20 - 10 * 1 = 10. Fewer than two points, or points in
// one column, have no slope and fail.
BOOL CLRATool::FitLine(const std::vector<CPoint>& points, double* pIntercept, double* pSlope)
{
    const size_t n = points.size();
    if (n < 2)
        return FALSE;
    double dMeanX = 0;
    double dMeanY = 0;
    for (const CPoint& p : points) {
        dMeanX += p.x;
        dMeanY += p.y;
    }
    dMeanX /= static_cast<double>(n);
    dMeanY /= static_cast<double>(n);
    double dCov = 0;
    double dVarX = 0;
    for (const CPoint& p : points) {
        dCov += (p.y - dMeanY) * (p.x - dMeanX);
        dVarX += (p.x - dMeanX) * (p.x - dMeanX);
    }
    if (dVarX == 0)
        return FALSE;
    *pSlope = dCov / dVarX;
    *pIntercept = dMeanY - dMeanX * *pSlope;
    return TRUE;
}

BOOL CLRATool::CalcChannelLines(const std::vector<CPoint>& closes, const std::vector<CPoint>& highs,
    const std::vector<CPoint>& lows, BOOL bByCloses, const CRect& rcArea, CLine* pLines)
{
    double dIntercept = 0;
    double dSlope = 0;
    if (!FitLine(closes, &dIntercept, &dSlope))
        return FALSE;
    const std::vector<CPoint>& upper = bByCloses ? closes : highs;
    const std::vector<CPoint>& lower = bByCloses ? closes : lows;
    if (upper.empty() || lower.empty())
        return FALSE;
    // An offset is the intercept of the parallel through a point. Pixel rows grow downwards, so
    // the smallest offset is the upper line: with slope 1 a high at (10, 15) gives 5, above a
    // fitted intercept of 10.
    auto offsetOf = [dSlope](const CPoint& p) { return p.y - dSlope * p.x; };
    double dTop = offsetOf(upper[0]);
    for (const CPoint& p : upper)
        dTop = std::min(dTop, offsetOf(p));
    double dBottom = offsetOf(lower[0]);
    for (const CPoint& p : lower)
        dBottom = std::max(dBottom, offsetOf(p));
    const double intercepts[LINE_COUNT] = {dIntercept, dTop, dBottom};
    for (int i = 0; i < LINE_COUNT; ++i)
        pLines[i] = CLine(rcArea.left, static_cast<int>(intercepts[i] + dSlope * rcArea.left), rcArea.right,
            static_cast<int>(intercepts[i] + dSlope * rcArea.right));
    return TRUE;
}

// One shown anchor is enough, but both columns must lie within the area, its edges included.
BOOL CLRATool::IsRangeInArea(CToolPaneBase* pHost, CToolRecord* pRec, const CRect& rcArea)
{
    CPoint p0;
    CPoint p1;
    int nShown0 = 0;
    int nShown1 = 0;
    return pHost != NULL && pRec != NULL && !rcArea.IsRectEmpty()
        && MapRecordPoint(pHost, pRec, &pRec->anchors[0], &p0, &nShown0, FALSE)
        && MapRecordPoint(pHost, pRec, &pRec->anchors[1], &p1, &nShown1, FALSE) && (nShown0 || nShown1)
        && p0.x >= rcArea.left && p0.x <= rcArea.right && p1.x >= rcArea.left && p1.x <= rcArea.right;
}

// One entry per new bar stepping right by the bar pitch, in the record's own sub-chart.
BOOL CLRATool::SampleBars(CToolPaneBase* pHost, CToolRecord* pRec, int x1, int x2, const CRect& rcArea)
{
    // The three lists are members that outlive the call, so they are emptied before any return; a
    // failed call cannot leave an earlier record's bars behind.
    m_closes.clear();
    m_highs.clear();
    m_lows.clear();
    const int nStep = pHost->GetBarPitch();
    const int nSubChart = pHost->FindSubChart(pRec->strSubChart, TRUE);
    if (nStep <= 0 || nSubChart < 0)
        return FALSE;
    if (x2 < x1)
        std::swap(x1, x2);
    int nLastPos = 0;
    BOOL bFirst = TRUE;
    for (int x = x1; x <= x2 && x < rcArea.right; x += nStep) {
        const POINT probe = {x, rcArea.top + rcArea.Height() / 2};
        CToolPoint tp;
        // Several probes may land on one bar; taking it once keeps it from weighing more in the
        // fit.
        if (!pHost->PixelToToolPoint(nSubChart, &probe, &tp) || (!bFirst && tp.nPos <= nLastPos))
            continue;
        bFirst = FALSE;
        nLastPos = tp.nPos;
        const int prices[3] = {tp.nClose, tp.nHigh, tp.nLow};
        std::vector<CPoint>* outs[3] = {&m_closes, &m_highs, &m_lows};
        for (int i = 0; i < 3; ++i) {
            CToolPoint at = tp;
            at.dValue = prices[i];
            POINT px = {0, 0};
            // One price that cannot be mapped gives up the whole sample, which keeps the three
            // lists from being used at different lengths.
            if (!pHost->ToolPointToPixel(nSubChart, &at, &px))
                return FALSE;
            outs[i]->push_back(CPoint(px.x, px.y));
        }
    }
    return !m_closes.empty();
}

BOOL CLRATool::ComputeChannel(CToolPaneBase* pHost, CToolRecord* pRec, int x1, int x2, const CRect& rcArea,
    CLine* pLines)
{
    const int nChartType = pHost->GetChartType();
    // A negative chart type has no channel. Type 0 takes the parallels from the closes, other
    // types from the highs and lows.
    if (nChartType < 0 || !SampleBars(pHost, pRec, x1, x2, rcArea))
        return FALSE;
    return CalcChannelLines(m_closes, m_highs, m_lows, nChartType == 0, rcArea, pLines);
}

BOOL CLRATool::DrawChannel(CToolPaneBase* pHost, CToolRecord* pRec, CDC* pDC, int x1, int x2, const CRect& rcArea,
    COLORREF clrMarker)
{
    CLine lines[LINE_COUNT];
    if (!ComputeChannel(pHost, pRec, x1, x2, rcArea, lines))
        return FALSE;
    CSavedDC saved(pDC);
    pDC->IntersectClipRect(&rcArea);
    pDC->SetROP2(R2_COPYPEN);
    pDC->SetBkMode(TRANSPARENT);
    for (const CLine& line : lines) {
        pDC->MoveTo(line.pt1());
        pDC->LineTo(line.pt2());
    }
    CPen dotted(PS_DOT, 1, clrMarker);
    pDC->SelectObject(&dotted);
    // The markers stand on the first and last sampled bars, which need not be the anchors' exact
    // columns.
    for (const int x : {m_closes.front().x, m_closes.back().x}) {
        pDC->MoveTo(x, rcArea.top);
        pDC->LineTo(x, rcArea.bottom);
    }
    return TRUE;
}

BOOL CLRATool::DrawFigure(CDC* pDC, int x1, int, int x2, int, const CRect& rcArea, COLORREF, BOOL bXor)
{
    if (pDC == NULL || !bXor)
        return FALSE;
    // Inverting the same band twice restores the screen, so one call shows it and the next removes
    // it. The columns are ordered because the range may be dragged to the left.
    const CRect rcBand(std::min(x1, x2), rcArea.top, std::max(x1, x2), rcArea.bottom);
    return ::InvertRect(pDC->GetSafeHdc(), &rcBand);
}

BOOL CLRATool::DrawShape(CWnd* pWnd, CToolRecord* pRec, CDC* pDC, int x1, int y1, int x2, int y2, CRect* pClip,
    BOOL bXor)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    CToolArea area;
    if (pHost == NULL || pDC == NULL || pClip == NULL || !pHost->GetSubChartScale(m_nSubChart, &area)
        || !IsRangeInArea(pHost, &m_rec, area.m_rcArea))
        return FALSE;
    if (bXor)
        return DrawFigure(pDC, x1, y1, x2, y2, *pClip, 0, TRUE);
    return DrawChannel(pHost, pRec, pDC, x1, x2, *pClip, GetColor(pHost, kColorLine));
}

void CLRATool::DrawStoredFigure(CToolPaneBase* pHost, CDC* pDC, CToolRecord* pRec, int x1, int, int x2, int,
    const CRect& rcArea)
{
    if (!IsRangeInArea(pHost, pRec, rcArea))
        return;
    CToolPen pen(pDC, pRec->style);
    DrawChannel(pHost, pRec, pDC, x1, x2, rcArea, static_cast<COLORREF>(pRec->style.crLine));
}

BOOL CLRATool::HitTestFigure(CToolPaneBase* pHost, CToolRecord* pRec, CPoint pt, int x1, int, int x2, int,
    const CRect& rcArea)
{
    CLine lines[LINE_COUNT];
    if (pHost == NULL || !IsRangeInArea(pHost, pRec, rcArea) || !ComputeChannel(pHost, pRec, x1, x2, rcArea, lines))
        return FALSE;
    for (const CLine& line : lines)
        if (IsNearLine(line.pt2().x - line.pt1().x, line.pt2().y - line.pt1().y, line.pt1().x, line.pt1().y, pt.x,
                pt.y))
            return TRUE;
    // The two vertical markers can be hit as well, within two pixels. m_closes was filled by
    // ComputeChannel above and is not empty once that succeeds.
    return std::abs(m_closes.front().x - pt.x) <= 2 || std::abs(m_closes.back().x - pt.x) <= 2;
}
