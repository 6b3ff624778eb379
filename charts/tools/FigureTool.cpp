/*
 * Carries a two-anchor figure from placement to stored record: it tracks the figure while it is
 * placed, draws it once stored and tests it for a hit. Mouse and key messages go to the base's
 * two-point placement with the same pixel pair, m_ptStart and m_ptEnd, which DrawTracking maps
 * afresh from the anchors of m_rec. Drawing and hit testing turn anchors into pixels first and
 * then call the derived tool's DrawFigure or HitTestFigure. The static ray functions take plain
 * pixels and use no tool state.
 */
#include "charts/tools/FigureTool.h"

#include "charts/tools/ToolArea.h"
#include "charts/tools/ToolPaneBase.h"
#include "charts/tools/ToolPen.h"

#include <cstdlib>
#include <utility>

namespace {
const int kToolColorBase = 260;
}

int CFigureTool::OnMouseMessage(CWnd* pHost, UINT nMsg, UINT nFlags, int x, int y)
{
    return PlaceTwoPoints(pHost, nMsg, nFlags, x, y, &m_ptStart, &m_ptEnd, this);
}

int CFigureTool::OnKeyMessage(CWnd* pHost, UINT nMsg, UINT nChar, UINT nRepCnt, UINT nFlags)
{
    return KeyTwoPoints(pHost, nMsg, nChar, nRepCnt, nFlags, &m_ptStart, &m_ptEnd, this);
}

BOOL CFigureTool::DrawShape(CWnd* pHost, CToolRecord*, CDC* pDC, int x1, int y1, int x2, int y2, CRect* pClip,
    BOOL bXor)
{
    if (pDC == NULL || pClip == NULL || (bXor && x1 == x2 && y1 == y2))
        return FALSE;
    // Copy mode draws with the pen the caller has selected. The inverted mode selects its own
    // one-pixel pen and returns TRUE whatever DrawFigure answers.
    if (!bXor)
        return DrawFigure(pDC, x1, y1, x2, y2, *pClip, GetColor(pHost, kToolColorBase + GetToolID()), FALSE);
    const COLORREF clr = GetColor(pHost, kToolColorBase + GetToolID());
    CPen pen(PS_SOLID, 1, clr);
    CPen* pOld = pDC->SelectObject(&pen);
    DrawFigure(pDC, x1, y1, x2, y2, *pClip, clr, TRUE);
    pDC->SelectObject(pOld);
    return TRUE;
}

void CFigureTool::DrawTracking(CWnd* pWnd, CDC* pDC, BOOL bErase)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL || pDC == NULL || !pHost->IsToolCapturing()) {
        CBaseTool::DrawTracking(pWnd, pDC, bErase);
        return;
    }
    m_bSuspended = bErase ? 1 : 0;
    int nStartShown = 0;
    int nEndShown = 0;
    CPoint ptQ;
    if (!MapRecordPoint(pHost, &m_rec, &m_rec.anchors[0], &m_ptStart, &nStartShown, TRUE)
        || !MapRecordPoint(pHost, &m_rec, &m_rec.anchors[1], &ptQ, &nEndShown, TRUE))
        return;
    if (ptQ != m_ptEnd) {
        // The chart moved under the cursor: the end follows the cursor.
        CPoint pt;
        ::GetCursorPos(&pt);
        pHost->ScreenToClient(&pt);
        CToolPoint tp;
        if (MapPoint(pHost, &pt, &tp, NULL, 0, 0, 0, FALSE)) {
            m_rec.anchors[1].nDate = tp.nDate;
            m_rec.anchors[1].nTime = tp.nTime;
            m_rec.anchors[1].dValue = tp.dValue;
        }
    }
    // Anchor 1 may just have been rewritten, so it is mapped again. m_ptEnd has to match it, or
    // the next call would take the difference for another move of the chart.
    if (!MapRecordPoint(pHost, &m_rec, &m_rec.anchors[1], &m_ptEnd, &nEndShown, TRUE))
        return;
    // With either anchor out of view only the value label is refreshed; neither guides nor figure
    // are drawn.
    if (!nStartShown || !nEndShown) {
        ShowValueLabel(pHost, &m_rec, &m_rec.anchors[1], TRUE);
        return;
    }
    if (ShowsGuides(pHost)) {
        DrawGuidesAt(pHost, pDC, &m_ptEnd);
        ShowValueLabel(pHost, &m_rec, &m_rec.anchors[1], bErase || m_bSuspended);
    }
    CToolArea area;
    pHost->GetSubChartScale(m_nSubChart, &area);
    DrawShape(pHost, &m_rec, pDC, m_ptStart.x, m_ptStart.y, m_ptEnd.x, m_ptEnd.y, &area.m_rcArea, TRUE);
}

void CFigureTool::DrawRecord(CWnd* pWnd, CDC* pDC, CToolRecord* pRec, CRgn*)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL || pDC == NULL || pRec == NULL)
        return;
    CPoint p0;
    CPoint p1;
    int nShown0 = 0;
    int nShown1 = 0;
    if (!MapRecordPoint(pHost, pRec, &pRec->anchors[0], &p0, &nShown0, FALSE)
        || !MapRecordPoint(pHost, pRec, &pRec->anchors[1], &p1, &nShown1, FALSE) || !nShown0 || !nShown1)
        return;
    CToolArea area;
    if (!FindRecordArea(pHost, pRec, TRUE, &area))
        return;
    DrawStoredFigure(pHost, pDC, pRec, p0.x, p0.y, p1.x, p1.y, area.m_rcArea);
}

void CFigureTool::DrawStoredFigure(CToolPaneBase*, CDC* pDC, CToolRecord* pRec, int x1, int y1, int x2, int y2,
    const CRect& rcArea)
{
    CToolPen pen(pDC, pRec->style);
    DrawFigure(pDC, x1, y1, x2, y2, rcArea, static_cast<COLORREF>(pRec->style.crLine), FALSE);
}

BOOL CFigureTool::HitTestRecord(CWnd* pWnd, CPoint* pPt, CToolRecord* pRec, BOOL bAnyFreq, BOOL bFindFlag)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL || pPt == NULL || pRec == NULL)
        return FALSE;
    CToolArea area;
    if (!FindRecordArea(pHost, pRec, bFindFlag, &area))
        return FALSE;
    // The point (-1, -1) skips the frequency, position and shape tests, so a record counts as hit
    // as soon as its area is found.
    const BOOL bAll = pPt->x == -1 && pPt->y == -1;
    if (!bAll) {
        if (!bAnyFreq && pRec->nFrequency != area.m_nFrequency)
            return FALSE;
        CPoint p0;
        CPoint p1;
        int nShown0 = 0;
        int nShown1 = 0;
        if (!MapRecordPoint(pHost, pRec, &pRec->anchors[0], &p0, &nShown0, FALSE)
            || !MapRecordPoint(pHost, pRec, &pRec->anchors[1], &p1, &nShown1, FALSE) || (!nShown0 && !nShown1))
            return FALSE;
        if (area.m_rcArea.IsRectEmpty() || !area.m_rcArea.PtInRect(*pPt)
            || !HitTestFigure(pHost, pRec, *pPt, p0.x, p0.y, p1.x, p1.y, area.m_rcArea))
            return FALSE;
    }
    // With bAnyFreq set a record of another frequency can be hit too, but it is not redrawn.
    if (pRec->nFrequency == area.m_nFrequency)
        RedrawRecord(pHost, pRec, &area.m_rcArea, FALSE);
    return TRUE;
}

BOOL CFigureTool::AreAnchorsVisible(CWnd* pHost, BOOL bFirstOnly)
{
    CPoint pt;
    int nShown = 0;
    if (!MapRecordPoint(pHost, &m_rec, &m_rec.anchors[0], &pt, &nShown, TRUE) || !nShown)
        return FALSE;
    return bFirstOnly || (MapRecordPoint(pHost, &m_rec, &m_rec.anchors[1], &pt, &nShown, TRUE) && nShown);
}

void CFigureTool::DrawDottedSegment(CDC* pDC, int x1, int y1, int x2, int y2, COLORREF clr, BOOL bXor)
{
    CPen dotted(PS_DOT, 1, clr);
    CPen* pOld = pDC->SelectObject(&dotted);
    DrawToolLine(pDC, x1, y1, x2, y2, bXor, NULL);
    pDC->SelectObject(pOld);
}

int CFigureTool::CalcRatioRays(int x1, int y1, int x2, int y2, const CRect& rcArea, const double* pRatios,
    int nRatios, CPoint* pStart, CPoint* pEnds)
{
    if (x1 == x2)
        return 0;
    if (x2 < x1) {
        // The rays run to the right, so the start must be the left anchor; x and y are swapped
        // together to keep each anchor whole.
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    *pStart = CPoint(x1, y1);
    // Level anchors would make every slope 0, and the edge is found by dividing by the slope, so
    // one ray goes straight to the right edge instead. pEnds needs room for nRatios points, and
    // for at least one here.
    if (y1 == y2) {
        pEnds[0] = CPoint(rcArea.right, y1);
        return 1;
    }
    const double dHeight = std::abs(y2 - y1);
    const BOOL bDown = y2 > y1;
    for (int i = 0; i < nRatios; ++i) {
        // From (0, 100) to (100, 200) a ratio of 0.5 gives v 50 and dSlope 0.5. With the bottom
        // edge at 300 the ray would end at x 400; with the right edge at 250 it is cut there
        // instead, at y 225.
        const double v = pRatios[i] * dHeight;
        const double dSlope = (y2 + (bDown ? -v : v) - y1) / (x2 - x1);
        const int yEdge = bDown ? rcArea.bottom : rcArea.top;
        CPoint end(static_cast<int>((yEdge - y1) / dSlope + x1), yEdge);
        if (end.x > rcArea.right)
            end = CPoint(rcArea.right, static_cast<int>((rcArea.right - x1) * dSlope + y1));
        pEnds[i] = end;
    }
    return nRatios;
}

BOOL CFigureTool::IsOnRays(CPoint pt, CPoint start, const CPoint* pEnds, int nEnds)
{
    for (int i = 0; i < nEnds; ++i) {
        CRgn band;
        // A ray whose band cannot be built is passed over, and the others are still tested.
        if (MakeLineBand(NULL, start.x, start.y, pEnds[i].x, pEnds[i].y, &band) && band.PtInRegion(pt.x, pt.y))
            return TRUE;
    }
    return FALSE;
}
