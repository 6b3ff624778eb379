/*
 * Places, draws and hit-tests an arrow held by a single anchor. Mouse and keyboard go to the
 * one-point placement of the base class, which calls back into DrawShape for the preview and for
 * the stored arrow. Drawing and hit-testing both take their outline from BuildArrow and
 * GetArrowSize, so the clickable shape follows the visible one when the bar width changes.
 */
#include "charts/tools/ArrowTool.h"

#include "charts/tools/ToolArea.h"
#include "charts/tools/ToolPaneBase.h"

namespace {
const int kUpColor = 278;
const int kDownColor = 279;
} // namespace

int CArrowTool::OnMouseMessage(CWnd* pHost, UINT nMsg, UINT nFlags, int x, int y)
{
    return PlaceOnePoint(pHost, nMsg, nFlags, x, y, &m_ptAnchor, this, 0);
}

int CArrowTool::OnKeyMessage(CWnd* pHost, UINT nMsg, UINT nChar, UINT nRepCnt, UINT nFlags)
{
    return KeyOnePoint(pHost, nMsg, nChar, nRepCnt, nFlags, &m_ptAnchor, this, 0);
}

// The requested colour ID is ignored, so a caller gets the arrow's own colour whatever it asks
// for.
COLORREF CArrowTool::GetColor(CWnd* pHost, int)
{
    return CBaseTool::GetColor(pHost, m_bUp ? kUpColor : kDownColor);
}

void CArrowTool::BuildArrow(BOOL bUp, CPoint pt, int a, POINT* pPoints)
{
    const int s = bUp ? 1 : -1;
    const int h = a / 2;
    // For a = 4, pointing up at (100, 50), the tip is (100, 42), the head's corners are (96, 46)
    // and (104, 46), and the shaft ends at y = 54. Pointing down only flips the signs of y.
    const POINT offsets[ARROW_POINTS] = {{0, -2 * a * s}, {-a, -a * s}, {-h, -a * s}, {-h, a * s}, {h, a * s},
        {h, -a * s}, {a, -a * s}};
    for (int i = 0; i < ARROW_POINTS; ++i)
        pPoints[i] = {pt.x + offsets[i].x, pt.y + offsets[i].y};
}

int CArrowTool::GetArrowSize(CWnd* pWnd)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    const int nSize = pHost != NULL ? pHost->GetKLineBarWidth() : 0;
    return nSize > 0 ? nSize : 2;
}

BOOL CArrowTool::DrawArrow(CWnd* pHost, CDC* pDC, CPoint pt, const CRect& rcArea, BOOL bXor)
{
    if (pDC == NULL)
        return FALSE;
    const COLORREF clr = GetColor(pHost, 0);
    POINT points[ARROW_POINTS];
    BuildArrow(m_bUp, pt, GetArrowSize(pHost), points);
    const int nSaved = pDC->SaveDC();
    pDC->IntersectClipRect(&rcArea);
    CPen pen(PS_SOLID, 1, clr);
    CBrush brush(clr);
    // R2_NOT inverts the pixels whatever the pen and brush, so drawing the same arrow twice
    // restores the screen.
    if (bXor)
        pDC->SetROP2(R2_NOT);
    else
        pDC->SelectObject(&pen);
    pDC->SelectObject(&brush);
    ::Polygon(pDC->GetSafeHdc(), points, ARROW_POINTS);
    // Deselects the pen and brush before their destructors delete them, and undoes the clipping.
    pDC->RestoreDC(nSaved);
    return TRUE;
}

BOOL CArrowTool::DrawShape(CWnd* pHost, CToolRecord*, CDC* pDC, int x1, int y1, int, int, CRect* pClip, BOOL bXor)
{
    return pClip != NULL && DrawArrow(pHost, pDC, CPoint(x1, y1), *pClip, bXor);
}

void CArrowTool::DrawTracking(CWnd* pWnd, CDC* pDC, BOOL bErase)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    if (pHost == NULL || pDC == NULL || !pHost->IsToolCapturing()) {
        CBaseTool::DrawTracking(pWnd, pDC, bErase);
        return;
    }
    int nShown = 0;
    CToolArea area;
    // Writes the fresh pixel into m_ptAnchor, where the next mouse move will erase the preview.
    if (!MapRecordPoint(pHost, &m_rec, &m_rec.anchors[0], &m_ptAnchor, &nShown, TRUE) || !nShown
        || !pHost->GetSubChartScale(m_nSubChart, &area))
        return;
    DrawArrow(pHost, pDC, m_ptAnchor, area.m_rcArea, TRUE);
}

void CArrowTool::DrawRecord(CWnd* pWnd, CDC* pDC, CToolRecord* pRec, CRgn*)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    CPoint pt;
    int nShown = 0;
    CToolArea area;
    if (pHost == NULL || pDC == NULL || pRec == NULL
        || !MapRecordPoint(pHost, pRec, &pRec->anchors[0], &pt, &nShown, FALSE) || !nShown
        || !FindRecordArea(pHost, pRec, TRUE, &area))
        return;
    DrawArrow(pHost, pDC, pt, area.m_rcArea, FALSE);
}

BOOL CArrowTool::HitTestRecord(CWnd* pWnd, CPoint* pPt, CToolRecord* pRec, BOOL bAnyFreq, BOOL bFindFlag)
{
    CToolPaneBase* pHost = AsHost(pWnd);
    CToolArea area;
    if (pHost == NULL || pPt == NULL || pRec == NULL || !FindRecordArea(pHost, pRec, bFindFlag, &area))
        return FALSE;
    // The point (-1, -1) skips the geometric test, so the record counts as hit once its area is
    // found.
    if (!(pPt->x == -1 && pPt->y == -1)) {
        CPoint pt;
        int nShown = 0;
        if ((!bAnyFreq && pRec->nFrequency != area.m_nFrequency)
            || !MapRecordPoint(pHost, pRec, &pRec->anchors[0], &pt, &nShown, FALSE) || !nShown
            || area.m_rcArea.IsRectEmpty() || !area.m_rcArea.PtInRect(*pPt))
            return FALSE;
        if (!HitTestArrow(pHost, pt, *pPt))
            return FALSE;
    }
    if (pRec->nFrequency == area.m_nFrequency)
        RedrawRecord(pHost, pRec, &area.m_rcArea, FALSE);
    return TRUE;
}

BOOL CArrowTool::HitTestArrow(CWnd* pHost, CPoint anchor, CPoint pt) const
{
    POINT points[ARROW_POINTS];
    BuildArrow(m_bUp, anchor, GetArrowSize(pHost), points);
    CRgn rgn;
    return rgn.CreatePolygonRgn(points, ARROW_POINTS, ALTERNATE) && rgn.PtInRegion(pt.x, pt.y);
}
