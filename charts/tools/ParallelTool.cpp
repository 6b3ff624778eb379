/*
 * Places, draws and hit-tests a family of parallel lines. Placing runs in two phases told apart by
 * the host's capture and m_bSecond: Begin starts the capture, EndBaseLine fixes the base line and
 * sets m_bSecond, and Finish stores the record; mouse and keys both go through these three. The
 * anchors in m_rec are the lasting positions, and DrawTracking maps the m_pt pixels from them
 * again. Drawing and hit-testing share one path, CalcChannelOffset for the spacing and then
 * CalcChannelPoints for one point per line, so both work on the same lines.
 */
#include "charts/tools/ParallelTool.h"

#include "charts/tools/SavedDC.h"
#include "charts/tools/ToolArea.h"
#include "charts/tools/ToolPaneBase.h"
#include "charts/tools/ToolPen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
const int kColorLine = 264;
const int kColorValueMark = 21;
// A family wider than this is a scale gone wrong, not a channel to draw.
const int kMaxLines = 2000;

int Truncated(double d)
{
    return static_cast<int>(d);
}
} // namespace

// Measures along the axes, not at right angles to the line. With start (0,0), end (100,50) and
// offset (40,60), the line is at x 120 when y is 60 and at y 20 when x is 40, so the result is
// (80,40).
BOOL CParallelTool::CalcChannelOffset(CPoint start, CPoint end, CPoint offset, const CRect& rcArea, CPoint* pOffset)
{
    if (rcArea.IsRectEmpty() || start == end || pOffset == NULL)
        return FALSE;
    // Ordering the ends by x makes MulDiv round the same way whichever end was dragged first.
    if (end.x < start.x)
        std::swap(start, end);
    const int x0 = start.x;
    const int y0 = start.y;
    const int x1 = end.x;
    const int y1 = end.y;
    int dx = 0;
    int dy = 0;
    if (x0 == x1) {
        dx = std::abs(offset.x - x0);
    } else if (y0 == y1) {
        dy = std::abs(offset.y - y0);
    } else {
        dx = std::abs(offset.x - (x0 + MulDiv(offset.y - y0, x1 - x0, y1 - y0)));
        dy = std::abs(offset.y - (y0 + MulDiv(offset.x - x0, y1 - y0, x1 - x0)));
    }
    // Only the distance across the line's run decides, the one CalcChannelPoints will step by: a
    // vertical line leaves dy at 0, and that must not reject it.
    const BOOL bSteep = std::abs(y1 - y0) >= std::abs(x1 - x0);
    if ((dx <= 2 && dy <= 2) || (bSteep && dx <= 2) || (!bSteep && dy <= 2))
        return FALSE;
    *pOffset = CPoint(dx, dy);
    return TRUE;
}

// A steep family steps across in x, a flat one in y, from the end pixel.
void CParallelTool::CalcChannelPoints(CPoint start, CPoint end, CPoint offset, const CRect& rcArea,
    std::vector<CPoint>* pPoints)
{
    const int dirx = end.x - start.x;
    const int diry = end.y - start.y;
    if (dirx == 0 && diry == 0)
        return;
    // The larger component decides the axis, so the divisor in the MulDiv calls below is never 0;
    // both being 0 has already returned.
    const BOOL bSteep = std::abs(diry) >= std::abs(dirx);
    const int nStep = bSteep ? offset.x : offset.y;
    if (nStep <= 0)
        return;
    int lo = 0;
    int hi = 0;
    int nFrom = 0;
    int nTo = 0;
    // lo and hi are where the base line, run on, meets the two edges it crosses the area between;
    // a shift by k steps moves both alike.
    if (bSteep) {
        const int xt = end.x + MulDiv(rcArea.top - end.y, dirx, diry);
        const int xb = end.x + MulDiv(rcArea.bottom - end.y, dirx, diry);
        lo = std::min(xt, xb);
        hi = std::max(xt, xb);
        nFrom = rcArea.left;
        nTo = rcArea.right;
    } else {
        const int yl = end.y + MulDiv(rcArea.left - end.x, diry, dirx);
        const int yr = end.y + MulDiv(rcArea.right - end.x, diry, dirx);
        lo = std::min(yl, yr);
        hi = std::max(yl, yr);
        nFrom = rcArea.top;
        nTo = rcArea.bottom;
    }
    // Keeps each k whose shifted span still touches the area. Take the flat line from (0,0) to
    // (100,50), a step of 40 and an area 300 wide and 200 high at the origin: lo is 0 and hi 150,
    // so k runs from ceil(-3.75) = -3 to floor(5) = 5, nine lines. The point for k = -3 is
    // (100,-70), outside the area, though its line reaches the right edge at y 30.
    const int kFirst = Truncated(std::ceil(static_cast<double>(nFrom - hi) / nStep));
    const int kLast = Truncated(std::floor(static_cast<double>(nTo - lo) / nStep));
    for (int k = kFirst; k <= kLast && k - kFirst < kMaxLines; ++k)
        pPoints->push_back(bSteep ? CPoint(end.x + k * nStep, end.y) : CPoint(end.x, end.y + k * nStep));
}

BOOL CParallelTool::DrawChannelLines(CDC* pDC, CPoint start, CPoint end, CPoint offset, const CRect& rcArea)
{
    if (pDC == NULL || rcArea.IsRectEmpty())
        return FALSE;
    std::vector<CPoint> points;
    CalcChannelPoints(start, end, offset, rcArea, &points);
    CSavedDC saved(pDC);
    pDC->IntersectClipRect(&rcArea);
    for (const CPoint& p : points)
        DrawRay(pDC, end.x - start.x, end.y - start.y, p.x, p.y, rcArea);
    return TRUE;
}

BOOL CParallelTool::HitChannelLines(CPoint pt, CPoint start, CPoint end, CPoint offset, const CRect& rcArea)
{
    if (rcArea.IsRectEmpty() || !rcArea.PtInRect(pt))
        return FALSE;
    std::vector<CPoint> points;
    CalcChannelPoints(start, end, offset, rcArea, &points);
    for (const CPoint& p : points)
        if (IsNearLine(end.x - start.x, end.y - start.y, p.x, p.y, pt.x, pt.y))
            return TRUE;
    return FALSE;
}

void CParallelTool::HideMark(CToolPaneBase* pHost)
{
    pHost->ShowValueMark(-1.0, -1, CToolPoint(), GetColor(pHost, kColorValueMark), FALSE);
}

// The mouse and key handlers call this once before changing m_ptEnd, to take the old band away,
// and again after it to show the new one.
void CParallelTool::DrawBand(CToolPaneBase* pHost, CDC* pDC)
{
    CPen pen(PS_SOLID, 1, GetColor(pHost, kColorLine));
    CPen* pOld = pDC->SelectObject(&pen);
    DrawToolLine(pDC, m_ptStart.x, m_ptStart.y, m_ptEnd.x, m_ptEnd.y, TRUE, NULL);
    pDC->SelectObject(pOld);
}

// Unlike the band this is painted with R2_COPYPEN, so drawing it again leaves it on screen and
// removing it takes a repaint. Equal ends are skipped because they give the ray no direction.
void CParallelTool::DrawBaseLine(CToolPaneBase* pHost, CDC* pDC)
{
    CToolArea area;
    if (!pHost->GetSubChartScale(m_nSubChart, &area) || area.m_rcArea.IsRectEmpty() || m_ptStart == m_ptEnd)
        return;
    CPen pen(PS_SOLID, 1, GetColor(pHost, kColorLine));
    CSavedDC saved(pDC);
    pDC->SelectObject(&pen);
    pDC->SetROP2(R2_COPYPEN);
    pDC->IntersectClipRect(&area.m_rcArea);
    DrawRay(pDC, m_ptEnd.x - m_ptStart.x, m_ptEnd.y - m_ptStart.y, m_ptEnd.x, m_ptEnd.y, area.m_rcArea);
}

int CParallelTool::Begin(CToolPaneBase* pHost, int x, int y)
{
    CPoint pt;
    if (!TrackPoint(x, y, &pt, &m_rec.anchors[0], FALSE, FALSE, FALSE))
        return TOOL_NOTHANDLED;
    m_rec.anchors[1] = m_rec.anchors[2] = m_rec.anchors[0];
    m_ptStart = m_ptEnd = m_ptOffset = pt;
    m_bSecond = FALSE;
    {
        CClientDC dc(pHost);
        DrawBand(pHost, &dc);
        DrawGuidesAt(pHost, &dc, &m_ptEnd);
    }
    StampRecord(pHost, m_nFreq, 0);
    return TOOL_CAPTURE;
}

// Ends the first phase. TOOL_HANDLED keeps the capture for the second click, while TOOL_RELEASE
// gives up the placing without a record.
int CParallelTool::EndBaseLine(CToolPaneBase* pHost, int x, int y)
{
    if (!AreAnchorsVisible(pHost, FALSE)) {
        HideMark(pHost);
        return TOOL_RELEASE;
    }
    CPoint pt;
    TrackPoint(x, y, &pt, &m_rec.anchors[1], TRUE, FALSE, FALSE);
    m_rec.anchors[2] = m_rec.anchors[1];
    CClientDC dc(pHost);
    DrawBand(pHost, &dc);
    m_ptEnd = m_ptOffset = pt;
    // A click without a drag leaves a base line without direction, so the second phase is not
    // entered.
    if (m_ptEnd == m_ptStart) {
        CPoint ptGone;
        TrackPoint(NO_PIXEL, NO_PIXEL, &ptGone, NULL, FALSE, TRUE, FALSE);
        return TOOL_RELEASE;
    }
    m_bSecond = TRUE;
    DrawBaseLine(pHost, &dc);
    return TOOL_HANDLED;
}

int CParallelTool::Finish(CToolPaneBase* pHost, int x, int y)
{
    if (!AreAnchorsVisible(pHost, FALSE)) {
        HideMark(pHost);
        return TOOL_RELEASE;
    }
    TrackPoint(x, y, &m_ptOffset, &m_rec.anchors[2], FALSE, TRUE, FALSE);
    CToolArea area;
    pHost->GetSubChartScale(m_nSubChart, &area);
    CPoint offset;
    // An offset point within 2 pixels of the base line adds no record, yet the placing still ends.
    if (CalcChannelOffset(m_ptStart, m_ptEnd, m_ptOffset, area.m_rcArea, &offset)) {
        {
            CClientDC dc(pHost);
            CPen pen(PS_SOLID, 1, GetColor(pHost, kColorLine));
            CPen* pOld = dc.SelectObject(&pen);
            DrawChannelLines(&dc, m_ptStart, m_ptEnd, offset, area.m_rcArea);
            dc.SelectObject(pOld);
        }
        m_rec.nFrequency = area.m_nFrequency;
        m_rec.bWholeChart = 0;
        pHost->NormalizeSubChartName(&m_rec.strSubChart);
        AddRecordToPane(pHost, &m_rec);
    }
    // Runs in both cases, because the base line painted during placing has to go even when no
    // record was added.
    pHost->InvalidateTools(m_nSubChart, m_rec.strSubChart);
    m_bSecond = FALSE;
    return TOOL_RELEASE;
}

int CParallelTool::OnMouseMessage(CWnd* pWnd, UINT nMsg, UINT, int x, int y)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL)
        return TOOL_NOTHANDLED;
    const BOOL bCapturing = pHost->IsToolCapturing();
    // A press starts the placing, is swallowed while the base line is being dragged, and finishes
    // once the second phase has begun.
    if (nMsg == WM_LBUTTONDOWN)
        return !bCapturing ? Begin(pHost, x, y) : m_bSecond ? Finish(pHost, x, y) : TOOL_HANDLED;
    if (nMsg == WM_LBUTTONUP)
        return bCapturing && !m_bSecond ? EndBaseLine(pHost, x, y) : TOOL_NOTHANDLED;
    if (nMsg != WM_MOUSEMOVE)
        return TOOL_NOTHANDLED;
    CPoint pt;
    if (bCapturing && !m_bSecond) {
        if (!AreAnchorsVisible(pHost, FALSE)) {
            m_ptStart.x = m_ptEnd.x = m_ptOffset.x = NO_PIXEL;
            for (CToolAnchor& a : m_rec.anchors)
                a.nDate = -1;
            HideMark(pHost);
            return TOOL_HANDLED;
        }
        TrackPoint(x, y, &pt, &m_rec.anchors[1], TRUE, FALSE, FALSE);
        m_rec.anchors[2] = m_rec.anchors[1];
        CClientDC dc(pHost);
        DrawBand(pHost, &dc);
        m_ptEnd = pt;
        DrawBand(pHost, &dc);
        return TOOL_HANDLED;
    }
    // In the second phase only the offset point and its anchor follow the mouse; no parallel is
    // drawn before Finish.
    if (bCapturing && m_ptOffset.x != NO_PIXEL) {
        TrackPoint(x, y, &m_ptOffset, &m_rec.anchors[2], TRUE, FALSE, FALSE);
        return TOOL_NOTHANDLED;
    }
    TrackPoint(x, y, &pt, NULL, FALSE, FALSE, FALSE);
    return TOOL_NOTHANDLED;
}

int CParallelTool::OnKeyMessage(CWnd* pWnd, UINT nMsg, UINT nChar, UINT nRepCnt, UINT nFlags)
{
    int nResult = CBaseTool::OnKeyMessage(pWnd, nMsg, nChar, nRepCnt, nFlags);
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL || nMsg != WM_KEYDOWN)
        return nResult;
    const BOOL bCapturing = pHost->IsToolCapturing();
    if (nChar == VK_ESCAPE && bCapturing && m_bSecond) {
        pHost->SendMessage(WM_CANCELMODE);
        return TOOL_HANDLED;
    }
    // Enter and Space stand for the mouse at the cursor: the first one begins, the second fixes
    // the base line and the third finishes.
    if (nChar == VK_RETURN || nChar == VK_SPACE) {
        const CPoint pt = CursorIn(pHost);
        if (!bCapturing)
            return Begin(pHost, pt.x, pt.y);
        if (!m_bSecond) {
            const int nEnd = EndBaseLine(pHost, pt.x, pt.y);
            return nEnd == TOOL_RELEASE ? nEnd : nResult;
        }
        return Finish(pHost, pt.x, pt.y);
    }
    if (nResult == TOOL_HANDLED && bCapturing) {
        POINT px = {m_ptEnd.x, m_ptEnd.y};
        pHost->ToolPointToPixel(m_nSubChart, &m_tpTrack, &px);
        if (m_bSecond) {
            TrackPoint(px.x, px.y, &m_ptOffset, &m_rec.anchors[2], FALSE, FALSE, FALSE);
        } else {
            CClientDC dc(pHost);
            DrawBand(pHost, &dc);
            // Date, time and value come from the tracked point, while the bar index is carried
            // over from the old anchor.
            m_rec.anchors[1]
                = CToolAnchor {m_tpTrack.nDate, m_tpTrack.nTime, m_tpTrack.dValue, m_rec.anchors[1].nBarIndex};
            m_rec.anchors[2] = m_rec.anchors[1];
            m_ptEnd = CPoint(px.x, px.y);
            DrawBand(pHost, &dc);
        }
        StampRecord(pHost, m_nFreq, 0);
    }
    return nResult;
}

void CParallelTool::OnCancelMode(CWnd* pWnd)
{
    CBaseTool::OnCancelMode(pWnd);
    if (CToolPaneBase* pHost = AsHost(pWnd))
        HideMark(pHost);
    m_bSecond = FALSE;
}

// Looks at the two ends of the base line only and ignores its flag, so the offset point may be out
// of view while placing goes on.
BOOL CParallelTool::AreAnchorsVisible(CWnd* pHost, BOOL)
{
    CPoint pt;
    int nShown0 = 0;
    int nShown1 = 0;
    return MapRecordPoint(pHost, &m_rec, &m_rec.anchors[0], &pt, &nShown0, TRUE) && nShown0
        && MapRecordPoint(pHost, &m_rec, &m_rec.anchors[1], &pt, &nShown1, TRUE) && nShown1;
}

void CParallelTool::DrawTracking(CWnd* pWnd, CDC* pDC, BOOL bErase)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL || pDC == NULL || !pHost->IsToolCapturing()) {
        CBaseTool::DrawTracking(pWnd, pDC, bErase);
        return;
    }
    m_bSuspended = bErase ? 1 : 0;
    int nShown0 = 0;
    int nShown1 = 0;
    // The chart may have scrolled or been rescaled since the last event, so the pixels are taken
    // from the anchors again before drawing.
    if (!MapRecordPoint(pHost, &m_rec, &m_rec.anchors[0], &m_ptStart, &nShown0, TRUE)
        || !MapRecordPoint(pHost, &m_rec, &m_rec.anchors[1], &m_ptEnd, &nShown1, TRUE))
        return;
    if (m_bSecond && m_ptOffset.x != NO_PIXEL)
        MapRecordPoint(pHost, &m_rec, &m_rec.anchors[2], &m_ptOffset, NULL, TRUE);
    // A base line end out of view ends the placing: the anchors' dates are cleared and the capture
    // is dropped here, without a TOOL_RELEASE.
    if (!nShown0 || !nShown1) {
        HideMark(pHost);
        m_ptOffset = CPoint(NO_PIXEL, NO_PIXEL);
        for (CToolAnchor& a : m_rec.anchors)
            a.nDate = 0;
        pHost->SetToolCapturing(FALSE);
        return;
    }
    if (m_bSecond) {
        DrawBaseLine(pHost, pDC);
        if (ShowsGuides(pHost) && m_ptOffset.x != NO_PIXEL) {
            DrawGuidesAt(pHost, pDC, &m_ptOffset);
            ShowValueLabel(pHost, &m_rec, &m_rec.anchors[2], bErase || m_bSuspended);
        }
        return;
    }
    if (ShowsGuides(pHost)) {
        DrawGuidesAt(pHost, pDC, &m_ptEnd);
        ShowValueLabel(pHost, &m_rec, &m_rec.anchors[1], bErase || m_bSuspended);
    }
    DrawBand(pHost, pDC);
}

void CParallelTool::DrawRecord(CWnd* pWnd, CDC* pDC, CToolRecord* pRec, CRgn*)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL || pDC == NULL || pRec == NULL)
        return;
    CPoint pts[3];
    int nShown[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i)
        if (!MapRecordPoint(pHost, pRec, &pRec->anchors[static_cast<size_t>(i)], &pts[i], &nShown[i], FALSE))
            return;
    // While a tool is capturing, a record whose offset point is out of view is still drawn;
    // otherwise all three anchors must be shown.
    if (!nShown[0] || !nShown[1] || (!pHost->IsToolCapturing() && !nShown[2]))
        return;
    CToolArea area;
    CPoint offset;
    if (!FindRecordArea(pHost, pRec, TRUE, &area) || !CalcChannelOffset(pts[0], pts[1], pts[2], area.m_rcArea, &offset))
        return;
    CToolPen pen(pDC, pRec->style);
    DrawChannelLines(pDC, pts[0], pts[1], offset, area.m_rcArea);
}

// The point (-1,-1) stands for no point: the hit test is skipped and the record is only redrawn. A
// record of another frequency can be hit with bAnyFreq, but is not redrawn.
BOOL CParallelTool::HitTestRecord(CWnd* pWnd, CPoint* pPt, CToolRecord* pRec, BOOL bAnyFreq, BOOL bFindFlag)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL || pPt == NULL || pRec == NULL)
        return FALSE;
    CToolArea area;
    if (!FindRecordArea(pHost, pRec, bFindFlag, &area))
        return FALSE;
    const BOOL bSameFreq = pRec->nFrequency == area.m_nFrequency;
    if (!(pPt->x == -1 && pPt->y == -1)) {
        if (!bSameFreq && !bAnyFreq)
            return FALSE;
        CPoint pts[3];
        int nShown[3] = {0, 0, 0};
        for (int i = 0; i < 3; ++i)
            if (!MapRecordPoint(pHost, pRec, &pRec->anchors[static_cast<size_t>(i)], &pts[i], &nShown[i], FALSE))
                return FALSE;
        CPoint offset;
        if ((!nShown[0] && !nShown[1] && !nShown[2])
            || !CalcChannelOffset(pts[0], pts[1], pts[2], area.m_rcArea, &offset)
            || !HitChannelLines(*pPt, pts[0], pts[1], offset, area.m_rcArea))
            return FALSE;
    }
    if (bSameFreq)
        RedrawRecord(pHost, pRec, &area.m_rcArea, FALSE);
    return TRUE;
}
