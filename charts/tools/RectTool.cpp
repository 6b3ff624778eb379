/*
 * Draws a rectangle in two ways, as an inverted outline while it is placed and filled in the
 * record's style once stored, and hit-tests its whole inside.
 */
#include "charts/tools/RectTool.h"

#include "charts/tools/ToolPaneBase.h"
#include "charts/tools/ToolPen.h"

namespace {
const int kBackgroundColor = 0;
}

BOOL CRectTool::DrawRectFigure(CDC* pDC, int x1, int y1, int x2, int y2, const CRect& rcArea, COLORREF, BOOL)
{
    if (pDC == NULL || !SpansFigure(x1, y1, x2, y2))
        return FALSE;
    const int nSaved = pDC->SaveDC();
    pDC->IntersectClipRect(&rcArea);
    pDC->SelectStockObject(NULL_BRUSH);
    // This is R2_NOT whatever bXor says, so a second call with the same corners removes the
    // outline.
    pDC->SetROP2(R2_NOT);
    pDC->Rectangle(x1, y1, x2, y2);
    pDC->RestoreDC(nSaved);
    return TRUE;
}

void CRectTool::DrawStoredFigure(CToolPaneBase* pHost, CDC* pDC, CToolRecord* pRec, int x1, int y1, int x2, int y2,
    const CRect& rcArea)
{
    if (!SpansFigure(x1, y1, x2, y2))
        return;
    const COLORREF crBack = GetColor(pHost, kBackgroundColor);
    CToolLineStyle style = pRec->style;
    if (style.crLine == -1 || static_cast<COLORREF>(style.crLine) == crBack)
        style.crLine = static_cast<int>(GetColor(pHost, GetLineColorIndex()));
    const COLORREF crFill = style.crFill != -1 ? static_cast<COLORREF>(style.crFill) : crBack;
    const int nSaved = pDC->SaveDC();
    pDC->IntersectClipRect(&rcArea);
    pDC->SetROP2(R2_COPYPEN);
    CBrush brush(crFill);
    pDC->SelectObject(&brush);
    {
        // The scope ends the pen before RestoreDC, which in turn takes the brush out of the DC
        // before the brush is destroyed.
        CToolPen pen(pDC, style);
        FillFigure(pDC, CRect(x1, y1, x2, y2));
    }
    pDC->RestoreDC(nSaved);
}

BOOL CRectTool::HitTestRect(CToolPaneBase*, CToolRecord*, CPoint pt, int x1, int y1, int x2, int y2, const CRect&)
{
    // The anchors can be in any order, so corners (10,40) and (50,20) become (10,20) and (50,40).
    CRect rc(x1, y1, x2, y2);
    rc.NormalizeRect();
    CRgn rgn;
    return MakeFigureRegion(&rgn, rc) && rgn.PtInRegion(pt.x, pt.y);
}
