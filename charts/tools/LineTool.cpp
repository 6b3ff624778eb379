/*
 * Draws a segment clipped to the area, and hits it by testing the point against a region built
 * around it.
 */
#include "charts/tools/LineTool.h"

#include "charts/tools/ToolPaneBase.h"

BOOL CLineTool::DrawFigure(CDC* pDC, int x1, int y1, int x2, int y2, const CRect& rcArea, COLORREF clr, BOOL bXor)
{
    if (pDC == NULL || (x1 == x2 && y1 == y2))
        return FALSE;
    const int nSaved = pDC->SaveDC();
    // R2_NOT inverts the pixels, so a second identical call erases the segment; otherwise the pen
    // already selected in pDC draws.
    pDC->SetROP2(bXor ? R2_NOT : R2_COPYPEN);
    pDC->IntersectClipRect(&rcArea);
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
    pDC->RestoreDC(nSaved);
    return TRUE;
}

BOOL CLineTool::HitTestFigure(
    CToolPaneBase* pHost, CToolRecord* pRec, CPoint pt, int x1, int y1, int x2, int y2, const CRect&)
{
    if (pHost == NULL)
        return FALSE;
    CClientDC dc(pHost);
    CRgn band;
    return MakeLineBand(&dc, x1, y1, x2, y2, &band) && band.PtInRegion(pt.x, pt.y);
}
