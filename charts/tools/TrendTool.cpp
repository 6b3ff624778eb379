#include "charts/tools/TrendTool.h"

BOOL CTrendTool::DrawLine(CDC* pDC, int x0, int y0, int x1, int y1, const CRect& rcClip, BOOL bXor)
{
    if (pDC == NULL || rcClip.IsRectEmpty())
        return FALSE;
    int xa = 0;
    int ya = 0;
    int xb = x1;
    int yb = y1;
    ClipLineToRect(&xa, &ya, &xb, &yb, x1 - x0, y1 - y0, rcClip.left, rcClip.top, rcClip.right, rcClip.bottom);
    const int nSaved = pDC->SaveDC();
    pDC->IntersectClipRect(&rcClip);
    if (bXor)
        pDC->SetROP2(R2_NOT);
    pDC->MoveTo(xa, ya);
    pDC->LineTo(xb, yb);
    pDC->RestoreDC(nSaved);
    return TRUE;
}

BOOL CTrendTool::DrawFigure(CDC* pDC, int x1, int y1, int x2, int y2, const CRect& rcArea, COLORREF clr, BOOL bXor)
{
    return DrawLine(pDC, x1, y1, x2, y2, rcArea, bXor);
}

BOOL CTrendTool::HitTestFigure(CToolPaneBase*, CToolRecord*, CPoint pt, int x1, int y1, int x2, int y2, const CRect&)
{
    return IsNearLine(x2 - x1, y2 - y1, x2, y2, pt.x, pt.y);
}
